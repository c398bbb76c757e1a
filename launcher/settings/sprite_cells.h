#pragma once
// Sprite sheets hold one picture per row of 32-pixel-wide cells; a preview
// shows one cell. Character cells are 32 or 64 pixels high, as the server's
// sprite-size setting says.
#include <string_view>

namespace vorkan {
class ServerStore;
}

namespace vorkan::settings {

inline constexpr int kCellWidth = 32;
inline constexpr int kShortCellHeight = 32;
inline constexpr int kTallCellHeight = 64;

struct SheetCell {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const SheetCell&) const = default;
};

// The cell in `column` and `row` of a sheet whose cells are `height` high.
SheetCell sheetCell(int column, int row, int height);

// The stored [AJOUT] TaillePersos value 1 means tall cells; any other value,
// empty text or text that is not a whole number means short ones.
int characterCellHeight(std::string_view taillePersos);
// Reads the setting from Data.ini now.
int characterCellHeight(const ServerStore& store);

// The class editor shows the fourth pose (96 pixels in) of character `row`.
SheetCell classPreviewCell(int row, int cellHeight);
// Projectile picture p is row p of the projectile sheet's first column.
SheetCell projectileCell(int picture);

}  // namespace vorkan::settings
