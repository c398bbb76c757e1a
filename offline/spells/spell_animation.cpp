/*
 * Moves the preview's frame and cycle count on each tick. With a 40 ms frame time and a last step
 * at 1000, the frame steps at 1041 but not at 1040.
 */
#include "offline/spells/spell_animation.h"

namespace vorkan::offline {

std::optional<SheetCell> SpellAnimation::tick(const SpellTiming& spell, std::int64_t nowMs) {
    if (spell.animation <= 0 || cyclesPlayed_ == spell.cycles) return std::nullopt;
    if (frame_ > 10) {
        ++cyclesPlayed_;
        frame_ = 0;
    }
    if (spell.frameTime + lastStepMs_ < nowMs) {
        lastStepMs_ = nowMs;
        ++frame_;
    }
    return spellFrameCell(frame_, spell.animation);
}

}  // namespace vorkan::offline
