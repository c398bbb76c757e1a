#pragma once
// The spell preview's timer state: on each tick the frame moves on when the
// spell's frame time has passed, and after frame 11 a cycle is counted and
// the frame starts again, until the spell's number of cycles is played.
#include <cstdint>
#include <optional>

#include "offline/data/sheet_cells.h"

namespace vorkan::offline {

struct SpellTiming {
    std::int32_t animation = 0;  // `Anim`: row of the spell sheet, 0 or less = none
    std::int32_t frameTime = 0;  // `Temps`: milliseconds per frame
    std::int32_t cycles = 0;     // `Cycle`: times the animation is played
};

class SpellAnimation {
public:
    // One timer tick at `nowMs` (the system clock in milliseconds). Returns
    // the cell to draw, or nothing when the preview keeps its last picture.
    std::optional<SheetCell> tick(const SpellTiming& spell, std::int64_t nowMs);

    // Plays the animation its number of cycles again; the frame and the time
    // of the last step are kept.
    void replay() { cyclesPlayed_ = 0; }

    std::int32_t frame() const { return frame_; }
    std::int32_t cyclesPlayed() const { return cyclesPlayed_; }

private:
    std::int32_t frame_ = 0;
    std::int32_t cyclesPlayed_ = 0;
    std::int64_t lastStepMs_ = 0;
};

}  // namespace vorkan::offline
