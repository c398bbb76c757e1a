#pragma once
// Which cell of a sprite sheet shows a record.
#include <cstdint>
#include <string>

#include "store/sheet_cell.h"

namespace vorkan::offline {

// Icon p of the item sheet: six 32 x 32 icons per row.
SheetCell itemIconCell(std::int32_t icon);

// Whether the cell lies whole on a sheet of `width` x `height` pixels: what
// lies beyond is drawn black, which shows nothing of the record.
bool cellOnSheet(const SheetCell& cell, std::int64_t width, std::int64_t height);
// The same for icon p of the item sheet.
bool itemIconOnSheet(std::int32_t icon, std::int64_t width, std::int64_t height);
// What a picture of icon p says when the icon is not whole on the item sheet
// (UTF-8); empty when it is.
std::string itemIconHint(std::int32_t icon, std::int64_t width, std::int64_t height);
// Sprite s of the character sheet, fourth column; a height of 0 gives an
// empty cell.
SheetCell characterSpriteCell(std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight);
// Sprite s of the big sprite sheet, fourth column of 64 x 64 cells.
SheetCell bigSpriteCell(std::int32_t sprite);
// Frame f of spell animation a: one animation per row of 32 x 32 frames.
SheetCell spellFrameCell(std::int32_t frame, std::int32_t animation);

// The cell an NPC preview shows: the big sheet's cell when `big`, otherwise
// the character sheet's.
SheetCell npcSpriteCell(bool big, std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight);

// Where the NPC preview box stands in its 73-pixel square frame: centred,
// so a half pixel is possible; its size is the cell's.
struct PreviewPlace {
    double left = 0;
    double top = 0;
    bool operator==(const PreviewPlace&) const = default;
};
PreviewPlace npcPreviewPlace(bool big, std::int32_t spriteWidth, std::int32_t spriteHeight);

}  // namespace vorkan::offline
