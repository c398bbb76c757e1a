#pragma once
// Sprite sheets drawn here, so that the demo server, the tests and the
// fuzzers need no artwork from elsewhere. Layouts follow what the editors read.
#include "art/bitmap.h"

namespace vorkan::art {

// One character per row of 32-pixel-wide cells `cellHeight` high, eight
// walking poses per row.
Bitmap drawCharacterSheet(int characters, int cellHeight);
// One large creature per row of 64 x 64 cells, eight poses per row.
Bitmap drawBigSpriteSheet(int creatures);
// Six 32 x 32 item icons per row.
Bitmap drawItemSheet(int rows);
// One spell animation per row of twelve 32 x 32 frames.
Bitmap drawSpellSheet(int spells);
// One 32 x 32 projectile per row.
Bitmap drawArrowSheet(int arrows);

}  // namespace vorkan::art
