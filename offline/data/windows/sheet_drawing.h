#pragma once
// Copies of sprite sheet cells into the windows' picture boxes. What lies
// outside the sheet is drawn black.
#include <QImage>

#include <cstdint>

#include "offline/data/sheet_cells.h"

class QLabel;

namespace vorkan::offline {

// Shows the cell in the box at (0, 0), at the cell's size.
void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell);

// Icon `icon` of the item sheet in the box.
void drawItemIcon(QLabel* box, const QImage& itemSheet, std::int32_t icon);

}  // namespace vorkan::offline
