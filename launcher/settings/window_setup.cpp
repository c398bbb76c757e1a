/*
 * Helpers shared by editor windows: one sets up a scroll bar, and the others show one cell of a
 * picture sheet by loading the whole sheet into a label and moving that label.
 */
#include "window_setup.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>

#include "launcher/settings/sprite_cells.h"
#include "ui/pictures.h"

namespace vorkan::settings {

void setUpStepScrollBar(QScrollBar* bar, int minimum, int maximum) {
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // With tracking off, valueChanged fires when the thumb is released, not while it is dragged.
    bar->setTracking(false);
    bar->setValue(minimum);
}

bool loadSheetInto(QLabel* holder, const ServerStore& store, const char* relative) {
    const QImage sheet = ui::loadSheet(store, relative);
    if (sheet.isNull()) return false;
    holder->setPixmap(QPixmap::fromImage(sheet));
    holder->resize(sheet.size());
    return true;
}

void showCell(QLabel* holder, const SheetCell& cell) {
    // A negative offset slides the sheet up and left inside its parent: a cell at x 96 moves the
    // label to -96.
    holder->move(-cell.x, -cell.y);
}

}  // namespace vorkan::settings
