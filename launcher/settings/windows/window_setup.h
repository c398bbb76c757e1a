#pragma once
// What the settings editors' windows have in common: sheets shown through a
// clipping window.
class QLabel;

namespace vorkan {
class ServerStore;
struct SheetCell;
}  // namespace vorkan

namespace vorkan::settings {

// Puts the sheet into `holder`, sized to it; false when the file is missing
// or is not a picture.
bool loadSheetInto(QLabel* holder, const ServerStore& store, const char* relative);

// Moves the sheet held in a clipping window so that `cell` shows at its
// top-left corner.
void showCell(QLabel* holder, const SheetCell& cell);

}  // namespace vorkan::settings
