#pragma once
// What the settings editors' windows have in common: scroll bars that step by one and
// report a new value on an arrow, the track or the thumb's release only.
class QLabel;
class QScrollBar;
class QWidget;

namespace vorkan {
class ServerStore;
}

namespace vorkan::launcher {
struct SheetCell;
}

namespace vorkan::settings {

void setUpStepScrollBar(QScrollBar* bar, int minimum, int maximum);

// Puts the sheet into `holder`, sized to it; false when the file is missing
// or is not a picture.
bool loadSheetInto(QLabel* holder, const ServerStore& store, const char* relative);

// Moves the sheet held in a clipping window so that `cell` shows at its
// top-left corner.
void showCell(QLabel* holder, const launcher::SheetCell& cell);

}  // namespace vorkan::settings
