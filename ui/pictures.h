#pragma once
// Sprite sheets are bitmaps of the server folder; windows show cells of them.
#include <QImage>
#include <QRect>
#include <string_view>

namespace vorkan {
class ServerStore;
}

namespace vorkan::ui {

// The sheet, or a null image when the file is missing or not a picture.
QImage loadSheet(const ServerStore& store, std::string_view relative);

// The cell of the sheet at `cell`; what lies beyond the sheet is black.
QImage cellOf(const QImage& sheet, const QRect& cell);

}  // namespace vorkan::ui
