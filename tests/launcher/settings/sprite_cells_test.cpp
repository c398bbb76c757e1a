/*
 * Tests the sheet rectangles given as x, y, width, height. `classPreviewCell(n, h)` takes the
 * fourth 32-pixel column (x 96) at row n, so y is n × h. For example, 5 with 64-pixel cells gives
 * y 320. `projectileCell(n)` takes column 0 at y n × 32, so 12 gives 384.
 */
#include <gtest/gtest.h>

#include "launcher/settings/sprite_cells.h"

namespace vorkan::settings {
namespace {

TEST(SpriteCells, ClassPreviewIsTheFourthPoseOfTheRow) {
    EXPECT_EQ(classPreviewCell(5, launcher::kTallCharacterCellHeight), (SheetCell{96, 320, 32, 64}));
    EXPECT_EQ(classPreviewCell(5, launcher::kShortCharacterCellHeight), (SheetCell{96, 160, 32, 32}));
    EXPECT_EQ(classPreviewCell(0, launcher::kShortCharacterCellHeight), (SheetCell{96, 0, 32, 32}));
}

TEST(SpriteCells, ProjectilePictureIsARowOfTheFirstColumn) {
    EXPECT_EQ(projectileCell(12), (SheetCell{0, 384, 32, 32}));
    // Picture 500, the projectile bar's maximum, lands at y 16000.
    EXPECT_EQ(projectileCell(500), (SheetCell{0, 16000, 32, 32}));
}

}  // namespace
}  // namespace vorkan::settings
