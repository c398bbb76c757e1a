#pragma once
// What the NPC preview shows: which sheet, which cell, and where the preview
// box stands in its 73-pixel frame. The browser and the editor share one
// rule for the sheet: a `Big` other than 0 means the big sprite sheet.
#include <cstdint>
#include <optional>

#include "offline/data/sheet_cells.h"
#include "offline/records/records.h"

namespace vorkan::offline {

constexpr bool usesBigSheet(std::int32_t big) {
    return big != 0;
}

enum class NpcSheet { None, Character, Big };

struct NpcSpriteView {
    NpcSheet sheet = NpcSheet::None;  // None: the box is cleared
    SheetCell cell;                   // the box's size is the cell's
    PreviewPlace place;
    bool operator==(const NpcSpriteView&) const = default;
};

// The editor's preview: sprite `sprite` of the sheet chosen by "Big NPC".
NpcSpriteView npcSpriteView(bool big, std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight);

// The browser's preview of an NPC: nothing, in a box sized and placed for a
// character sprite, when its name is blank.
NpcSpriteView npcSpriteView(const records::NpcRecord& npc, std::int32_t spriteWidth, std::int32_t spriteHeight);

// The preview timer's step: on each tick the window says what should be
// shown, and the step answers what to draw, nothing when the box already
// shows it, so that a 50 ms timer costs nothing while the NPC stays the same.
class NpcSpriteStep {
public:
    std::optional<NpcSpriteView> tick(const NpcSpriteView& wanted);
    // The box lost its picture (a new sheet, a resize): the next tick draws.
    void forget() { shown_.reset(); }

private:
    std::optional<NpcSpriteView> shown_;
};

}  // namespace vorkan::offline
