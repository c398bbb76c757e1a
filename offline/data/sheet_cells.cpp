/*
 * Computes the pixel rectangle of a sprite sheet that pictures an item icon, a character or big
 * sprite, or a spell frame. The arithmetic is 64-bit, so large or negative numbers give a cell off
 * the sheet rather than overflowing. It also tests whether a cell lies whole on a sheet and
 * centres the NPC preview in its 73-pixel frame.
 */
#include "offline/data/sheet_cells.h"

namespace vorkan::offline {
namespace {

constexpr std::int64_t kIconSize = 32;
constexpr std::int64_t kIconsPerRow = 6;
constexpr std::int64_t kBigSize = 64;
constexpr std::int64_t kShownColumn = 3;

// Rounds down, also for negative numbers.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const auto q = a / b;
    // C++ division truncates toward zero: -7 / 6 is -1 with remainder -1, so 1 is taken off to
    // give -2.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

SheetCell itemIconCell(std::int32_t icon) {
    // Icon 7 gives row 1, column 1, cell (32, 32). Icon -1 gives row -1, column 5, cell (160,
    // -32), which `cellOnSheet` rejects.
    const auto row = floorDiv(icon, kIconsPerRow);
    const auto column = icon - kIconsPerRow * row;
    return {column * kIconSize, row * kIconSize, kIconSize, kIconSize};
}

bool cellOnSheet(const SheetCell& cell, std::int64_t width, std::int64_t height) {
    return cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= width && cell.y + cell.height <= height;
}

bool itemIconOnSheet(std::int32_t icon, std::int64_t width, std::int64_t height) {
    return cellOnSheet(itemIconCell(icon), width, height);
}

std::string itemIconHint(std::int32_t icon, std::int64_t width, std::int64_t height) {
    if (itemIconOnSheet(icon, width, height)) return {};
    return "L'icône n° " + std::to_string(icon) + " est hors de la planche des objets : elle ne peut pas être montrée.";
}

SheetCell characterSpriteCell(std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight) {
    const std::int64_t height = spriteHeight;
    // Sprite s starts 32 pixels below row s - 1: with height 32, sprite 1 gives y 32 and sprite 2
    // gives y 64; x is 96 for width 32.
    return {kShownColumn * spriteWidth, sprite * height - height + 32, spriteWidth, height};
}

SheetCell bigSpriteCell(std::int32_t sprite) {
    return {kShownColumn * kBigSize, std::int64_t{sprite} * kBigSize, kBigSize, kBigSize};
}

SheetCell spellFrameCell(std::int32_t frame, std::int32_t animation) {
    return {std::int64_t{frame} * kIconSize, std::int64_t{animation} * kIconSize, kIconSize, kIconSize};
}

SheetCell npcSpriteCell(bool big, std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight) {
    return big ? bigSpriteCell(sprite) : characterSpriteCell(sprite, spriteWidth, spriteHeight);
}

PreviewPlace npcPreviewPlace(bool big, std::int32_t spriteWidth, std::int32_t spriteHeight) {
    constexpr double kFrame = 73;
    // A 64-pixel cell centred in 73 pixels: (73 - 64) / 2 = 4.5.
    if (big) return {4.5, 4.5};
    // Width 32 and height 64 give left 20.5 and top 4.5.
    return {(kFrame - spriteWidth) / 2, (kFrame - spriteHeight) / 2};
}

}  // namespace vorkan::offline
