/*
 * Loads a whole picture sheet into a label sized to it, and shows one cell by moving that label so
 * the cell's top-left corner lands at its parent's origin.
 */
#include "window_setup.h"

#include <QLabel>
#include <QPixmap>

#include "launcher/settings/sprite_cells.h"
#include "ui/pictures.h"

namespace vorkan::settings {

bool loadSheetInto(QLabel* holder, const ServerStore& store, const char* relative) {
    const QImage sheet = ui::loadSheet(store, relative);
    if (sheet.isNull()) return false;
    holder->setPixmap(QPixmap::fromImage(sheet));
    holder->resize(sheet.size());
    return true;
}

void showCell(QLabel* holder, const SheetCell& cell) {
    // A cell at x 0, y 128 moves the label to (0, -128).
    holder->move(-static_cast<int>(cell.x), -static_cast<int>(cell.y));
}

}  // namespace vorkan::settings
