/*
 * Turns a position on a picture sheet into a pixel rectangle: columns are always 32 pixels wide,
 * and rows take the height the caller gives.
 */
#include "sprite_cells.h"

namespace vorkan::settings {
namespace {

constexpr int kCellSide = 32;

SheetCell sheetCell(int column, int row, int height) {
    // Row 2 at height 48 gives y 96, and column 3 gives x 96.
    return {column * kCellSide, row * height, kCellSide, height};
}

}  // namespace

SheetCell classPreviewCell(int row, int cellHeight) {
    constexpr int kPreviewColumn = 3;
    return sheetCell(kPreviewColumn, row, cellHeight);
}

SheetCell projectileCell(int picture) {
    return sheetCell(0, picture, kCellSide);
}

}  // namespace vorkan::settings
