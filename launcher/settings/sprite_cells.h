#pragma once
// The cells the class and projectile editors preview.
#include "launcher/character_sprites.h"

namespace vorkan::settings {

using launcher::SheetCell;

// The class editor shows the fourth pose (96 pixels in) of character `row`.
SheetCell classPreviewCell(int row, int cellHeight);
// Projectile picture p is row p of the projectile sheet's first column.
SheetCell projectileCell(int picture);

}  // namespace vorkan::settings
