#pragma once
// Small helpers shared by the settings windows' tests.
#include <QScrollBar>

#include "art/bitmap.h"
#include "support/top_windows.h"

namespace vorkan::test {

// A sheet one cell wide per column whose rows are red, green, blue, ...
inline art::Bitmap rowColouredSheet(int columns, int rows, int cellHeight) {
    static const art::Rgb colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    art::Bitmap sheet(columns * 32, rows * cellHeight);
    for (int row = 0; row < rows; ++row)
        sheet.fillRect(0, row * cellHeight, columns * 32, cellHeight, colours[row % 4]);
    return sheet;
}

// What a click on the track or an arrow does: the value changes at once.
inline void stepTo(QScrollBar* bar, int value) {
    bar->setValue(value);
}

}  // namespace vorkan::test
