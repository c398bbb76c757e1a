#pragma once
// Sprite sheets are bitmaps of the server folder; windows show cells of them.
#include <QImage>

#include <cstdint>
#include <string_view>

#include "store/sheet_cell.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::ui {

// The most pixels a sheet may have: 128 MB as a 32-bit picture, far more
// than the game's sheets need.
inline constexpr std::int64_t kSheetPixelLimit = std::int64_t{32} << 20;

// The sheet in a 32-bit format, or a null image when the file is missing, is
// not a BMP picture (sheets are read as BMP whatever their content looks
// like) or is bigger than kSheetPixelLimit.
QImage loadSheet(const ServerStore& store, std::string_view relative);

// The cell's pixels; what lies beyond the sheet is black. An empty image for
// a cell of no size.
QImage cellOf(const QImage& sheet, const SheetCell& cell);

}  // namespace vorkan::ui
