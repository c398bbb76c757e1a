/*
 * Checks how a stored sprite number picks a cell of the sprite sheet, how a stored scroll position
 * is read back, and how the preview switches between two columns. spriteCell reads the number as
 * text and returns the cell at the given column and row. It gives nothing for text that is not a
 * usable number.
 */
#include <gtest/gtest.h>

#include "launcher/accounts/sprite_preview.h"
#include "support/case_name.h"

namespace vorkan::accounts {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// One row of the table: the stored text, the column x and row height passed in, and the cell
// expected back.
struct CellCase {
    const char* what;
    const char* sprite;
    int cellX, cellHeight;
    // The row's y is the number times the row height, so "3" with 64-pixel rows gives 192. The
    // expected cell is always 32 wide. nullopt is expected for negative, non-numeric, empty or
    // too-large text.
    std::optional<SheetCell> cell;
};

class SpriteCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(SpriteCells, RowOfTheSpriteAtTheStepsColumn) {
    const auto& c = GetParam();
    EXPECT_EQ(spriteCell(c.sprite, c.cellX, c.cellHeight), c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteCells,
    ::testing::Values(CellCase{"row zero", "0", 96, 32, SheetCell{96, 0, 32, 32}},
                      CellCase{"short rows", "3", 128, 32, SheetCell{128, 96, 32, 32}},
                      CellCase{"tall rows", "3", 96, 64, SheetCell{96, 192, 32, 64}},
                      CellCase{"beyond 16 bits", "600", 128, 64, SheetCell{128, 38400, 32, 64}},
                      CellCase{"last scroll bar row", "1000", 96, 64, SheetCell{96, 64000, 32, 64}},
                      CellCase{"beyond the scroll bar", "4000", 96, 32, SheetCell{96, 128000, 32, 32}},
                      CellCase{"negative", "-1", 96, 32, std::nullopt},
                      CellCase{"not a number", "abc", 96, 32, std::nullopt},
                      CellCase{"empty", "", 96, 32, std::nullopt},
                      CellCase{"too far for a picture", "99999999999", 96, 64, std::nullopt}),
    vorkan::test::CaseName());

// Stored positions above 1000 come back as 1000. Negative or unreadable text comes back as 0.
TEST(SpriteScrollBar, StoredValuesAreKeptWithinItsRange) {
    const std::pair<const char*, int> cases[] = {{"0", 0},  {"512", 512}, {"1000", 1000}, {"2000", 1000},
                                                 {"-5", 0}, {"abc", 0},   {"", 0}};
    for (const auto& [stored, position] : cases) EXPECT_EQ(spriteScrollPosition(stored), position) << stored;
}

// cellX starts at 96, and each tick switches it between 96 and 128.
TEST(SpriteAlternation, StartsAtTheFirstCellAndAlternates) {
    SpriteAlternation alternation;
    EXPECT_EQ(alternation.cellX(), 96);
    alternation.tick();
    EXPECT_EQ(alternation.cellX(), 128);
    alternation.tick();
    EXPECT_EQ(alternation.cellX(), 96);
}

}  // namespace
}  // namespace vorkan::accounts
