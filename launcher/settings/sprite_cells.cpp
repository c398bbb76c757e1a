#include "sprite_cells.h"

#include <algorithm>
#include <cctype>

#include "store/server_store.h"

namespace vorkan::settings {
namespace {

bool isWholeNumber(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

SheetCell sheetCell(int column, int row, int height) {
    return {column * kCellWidth, row * height, kCellWidth, height};
}

int characterCellHeight(std::string_view taillePersos) {
    if (!isWholeNumber(taillePersos)) return kShortCellHeight;
    const auto significant = taillePersos.substr(std::min(taillePersos.find_first_not_of('0'), taillePersos.size()));
    return significant == "1" ? kTallCellHeight : kShortCellHeight;
}

int characterCellHeight(const ServerStore& store) {
    return characterCellHeight(store.readIni("Data.ini", "AJOUT", "TaillePersos"));
}

SheetCell classPreviewCell(int row, int cellHeight) {
    constexpr int kPreviewColumn = 3;
    return sheetCell(kPreviewColumn, row, cellHeight);
}

SheetCell projectileCell(int picture) {
    return sheetCell(0, picture, kShortCellHeight);
}

}  // namespace vorkan::settings
