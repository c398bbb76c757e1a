#pragma once
// Copies of sprite sheet cells into the windows' picture boxes. What lies
// outside the sheet is drawn black; an item icon off its sheet shows a
// warning sign instead, so that it is not taken for a black icon.
#include <QImage>
#include <QPixmap>

#include <cstdint>

#include "offline/data/sheet_cells.h"

class QLabel;

namespace vorkan::offline {

// Shows the cell in the box at (0, 0), at the cell's size.
void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell);

// Icon `icon` of the item sheet, or the warning sign when it is not whole on the sheet.
QPixmap itemIconPicture(const QImage& itemSheet, std::int32_t icon);

// The same in the box, at (0, 0), the box's tooltip saying why when the icon
// is off the sheet (and empty otherwise).
void drawItemIcon(QLabel* box, const QImage& itemSheet, std::int32_t icon);

}  // namespace vorkan::offline
