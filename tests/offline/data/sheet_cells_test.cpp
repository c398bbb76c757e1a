/*
 * Tests the arithmetic that places a numbered picture on a sprite sheet. Item icons, character
 * sprites, big sprites and spell frames each yield a SheetCell of x, y, width and height.
 * itemIconOnSheet accepts only whole cells. NPC previews choose a sheet and a position in their
 * frame. sheetChecksOf gives each window its sheet files and warning texts in order.
 */
#include <gtest/gtest.h>

#include "offline/data/sheet_cells.h"
#include "offline/data/sheet_checks.h"

namespace vorkan::offline {
namespace {

TEST(SheetCells, ItemIconsSixToARow) {
    // Six 32-pixel icons to a row: 14 is column 2 of row 2, so x and y are both 64.
    EXPECT_EQ(itemIconCell(14), (SheetCell{64, 64, 32, 32}));
    EXPECT_EQ(itemIconCell(5), (SheetCell{160, 0, 32, 32}));
    EXPECT_EQ(itemIconCell(6), (SheetCell{0, 32, 32, 32}));
    // Rounding down keeps negative numbers above the sheet, not on its first row.
    EXPECT_EQ(itemIconCell(-1), (SheetCell{160, -32, 32, 32}));
}

// A 192 by 64 sheet holds icons 0..11. With width 191, column 5 loses a pixel, so icon 5 no longer
// fits.
TEST(SheetCells, AnItemIconIsOnTheSheetOnlyWhole) {
    // Six icons to a row, two rows; a sheet one pixel short of its last column.
    EXPECT_TRUE(itemIconOnSheet(0, 192, 64));
    EXPECT_TRUE(itemIconOnSheet(11, 192, 64));
    EXPECT_FALSE(itemIconOnSheet(12, 192, 64));
    EXPECT_FALSE(itemIconOnSheet(-1, 192, 64));
    EXPECT_FALSE(itemIconOnSheet(5, 191, 64));
    EXPECT_FALSE(itemIconOnSheet(0, 0, 0));
}

TEST(SheetCells, CharacterSpritesDependOnTheCellHeight) {
    // For height 64 the cell sits 32 pixels above number × height: 5 gives 320 - 32 = 288, and 0
    // gives -32. For height 32 it is 5 × 32 = 160.
    EXPECT_EQ(characterSpriteCell(5, 32, 32), (SheetCell{96, 160, 32, 32}));
    EXPECT_EQ(characterSpriteCell(5, 32, 64), (SheetCell{96, 288, 32, 64}));
    EXPECT_EQ(characterSpriteCell(0, 32, 64), (SheetCell{96, -32, 32, 64}));
    // A zero height is passed through as is.
    EXPECT_EQ(characterSpriteCell(5, 32, 0).height, 0);
}

TEST(SheetCells, BigSpritesAndSpellFrames) {
    // Big sprites use 64-pixel cells: y = 5 × 64 = 320. The spell frame is column 3 and row 2 in
    // 32-pixel cells, giving 96 and 64.
    EXPECT_EQ(bigSpriteCell(5), (SheetCell{192, 320, 64, 64}));
    EXPECT_EQ(spellFrameCell(3, 2), (SheetCell{96, 64, 32, 32}));
    // No overflow for the largest record values.
    EXPECT_EQ(bigSpriteCell(2147483647).y, 2147483647LL * 64);
}

TEST(SheetCells, NpcPreviewsTakeTheirSheetAndCentreInTheirFrame) {
    // The big flag selects bigSpriteCell and ignores the width and height given.
    EXPECT_EQ(npcSpriteCell(true, 5, 32, 32), bigSpriteCell(5));
    EXPECT_EQ(npcSpriteCell(false, 5, 32, 64), characterSpriteCell(5, 32, 64));
    EXPECT_EQ(npcPreviewPlace(true, 32, 64), (PreviewPlace{4.5, 4.5}));
    // A 64-pixel side sits at 4.5 and a 32-pixel side at 20.5, which is 16 further in, half the
    // difference of 32.
    EXPECT_EQ(npcPreviewPlace(false, 32, 64), (PreviewPlace{20.5, 4.5}));
    EXPECT_EQ(npcPreviewPlace(false, 32, 32), (PreviewPlace{20.5, 20.5}));
}

// The NPC browser checks Sprites.bmp, then BigSprites.bmp. Each check carries one text for a
// missing file and another for a file that is not a readable BMP. The item and shop windows name
// their sheet with different letter case.
TEST(SheetChecks, EachWindowTestsItsSheetsInOrder) {
    const auto npc = sheetChecksOf(SheetUser::NpcBrowser);
    ASSERT_EQ(npc.size(), 2u);
    EXPECT_EQ(npc[0].file, "GFX/Sprites.bmp");
    EXPECT_EQ(npc[0].warning,
              "Le fichier Sprites.bmp n'existe pas, vous devez l'ajouter pour que le programme fonctionne "
              "correctement.");
    EXPECT_EQ(npc[0].unreadable,
              "Le fichier Sprites.bmp n'est pas une image BMP lisible, vous devez le remplacer pour que le programme "
              "fonctionne correctement.");
    EXPECT_EQ(npc[1].file, "GFX/BigSprites.bmp");
    EXPECT_EQ(sheetChecksOf(SheetUser::ItemBrowser)[0].warning.substr(0, 20), "Le fichier items.bmp");
    EXPECT_EQ(sheetChecksOf(SheetUser::ShopBrowser)[0].warning.substr(0, 20), "Le fichier Items.bmp");
    EXPECT_EQ(sheetChecksOf(SheetUser::SpellBrowser)[0].file, "GFX/Spells.bmp");
}

}  // namespace
}  // namespace vorkan::offline
