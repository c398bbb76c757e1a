#pragma once
// Sprite sheets are bitmaps of the server folder; windows show cells of them.
#include <QImage>

#include <string_view>

#include "store/sheet_cell.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::ui {

// The sheet in a 32-bit format, or a null image when the file is missing or
// not a picture.
QImage loadSheet(const ServerStore& store, std::string_view relative);

// The cell's pixels; what lies beyond the sheet is black. An empty image for
// a cell of no size.
QImage cellOf(const QImage& sheet, const SheetCell& cell);

}  // namespace vorkan::ui
