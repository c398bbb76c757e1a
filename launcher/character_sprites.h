#pragma once
// The launcher's editors preview characters from the character sheet: one
// sprite per row of 32-pixel-wide cells, 64 pixels high when the server's
// sprite-size setting ([AJOUT] TaillePersos of Data.ini) is 1, else 32.
#include <string_view>

#include "store/sheet_cell.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::launcher {

inline constexpr int kCharacterCellWidth = 32;
inline constexpr int kShortCharacterCellHeight = 32;
inline constexpr int kTallCharacterCellHeight = 64;

using vorkan::SheetCell;

// Tall cells only for a whole number equal to 1 (leading zeros allowed);
// empty text, other numbers and anything else give short cells.
int characterCellHeight(std::string_view taillePersos);
// Reads the setting now: it may change while an editor is open.
int readCharacterCellHeight(const ServerStore& store);

}  // namespace vorkan::launcher
