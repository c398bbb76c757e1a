/*
 * Checks the functions behind the shop grid: where each of the 66 cells stands, which icon a cell
 * shows, what a click reveals of the given item, and the text of a cell's tooltip. All use an
 * eight-item table in which item 5 is Epee with icon 14 and item 7 has no name and icon 3.
 */
#include <gtest/gtest.h>

#include <set>

#include "offline/shops/shop_grid.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using records::TradeSlot;

RecordTable<ItemRecord> items() {
    RecordTable<ItemRecord> list(8);  // items 0 to 7
    list.edit(5).Nom.assign("Epee");
    list.edit(5).Pic = 14;
    list.edit(7).Pic = 3;
    return list;
}

// Cell numbers do not run in order across the grid, so each spot is checked by its column and row.
TEST(ShopGrid, CellsStandWhereTheGridPutsThem) {
    EXPECT_EQ(shopCellPlace(0), (GridPlace{0, 0}));
    EXPECT_EQ(shopCellPlace(21), (GridPlace{10, 1}));
    EXPECT_EQ(shopCellPlace(23), (GridPlace{1, 2}));
    EXPECT_EQ(shopCellPlace(33), (GridPlace{2, 2}));
    EXPECT_EQ(shopCellPlace(24), (GridPlace{3, 2}));
    EXPECT_EQ(shopCellPlace(32), (GridPlace{0, 3}));
    EXPECT_EQ(shopCellPlace(34), (GridPlace{1, 3}));
    EXPECT_EQ(shopCellPlace(55), (GridPlace{2, 4}));
    EXPECT_EQ(shopCellPlace(54), (GridPlace{0, 5}));
    EXPECT_EQ(shopCellPlace(65), (GridPlace{10, 5}));
    // Every place holds exactly one cell.
    std::set<std::pair<int, int>> places;
    // 66 distinct pairs mean no two cells share a place.
    for (int cell = 0; cell < kShopCells; ++cell) places.insert({shopCellPlace(cell).column, shopCellPlace(cell).row});
    EXPECT_EQ(places.size(), 66u);
}

TEST(ShopGrid, CellsShowTheReceivedItemsIcon) {
    EXPECT_EQ(cellIcon(TradeSlot{0, 0, 7, 1}, items()), 3);
    // A received item of 0 shows no icon even when an item is given.
    EXPECT_EQ(cellIcon(TradeSlot{5, 2, 0, 0}, items()), std::nullopt);
    // Numbers outside the item list show an empty cell, never another record.
    EXPECT_EQ(cellIcon(TradeSlot{0, 0, 8, 1}, items()), std::nullopt);
    EXPECT_EQ(cellIcon(TradeSlot{0, 0, -3, 1}, items()), std::nullopt);
    records::ShopShelf shelf;
    shelf.Slots[33].ObjetRecu = 5;
    const auto icons = shelfIcons(shelf, items());
    EXPECT_EQ(icons[33], 14);
    EXPECT_EQ(icons[32], std::nullopt);
}

TEST(ShopGrid, AClickShowsTheGivenItemAndQuantity) {
    // The name keeps its padding to 20 characters; a given item of 0 gives no result, and an item
    // past the list keeps its quantity with an empty name and no icon.
    EXPECT_EQ(givenItem(TradeSlot{5, 20, 0, 0}, items()), (GivenItem{"Epee                ", 20, 14}));
    EXPECT_EQ(givenItem(TradeSlot{0, 20, 7, 1}, items()), std::nullopt);
    EXPECT_EQ(givenItem(TradeSlot{99, 4, 0, 0}, items()), (GivenItem{"", 4, std::nullopt}));
}

struct CellTip {
    const char* what;
    TradeSlot slot;
    std::string tip;
};

// Sheet width and height are in pixels, 32 per icon. The received line comes first, names appear
// trimmed, item 7 with no name reads "(sans nom)" and numbers outside the list read
// "(inexistant)".
TEST(ShopGrid, ACellsTooltipNamesBothItemsWithTheirQuantities) {
    const CellTip cases[] = {
        {"empty slot", {0, 0, 0, 0}, ""},
        {"both items",
         {5, 20, 7, 1},
         "Objet reçu : n° 7 (sans nom), quantité 1\nObjet donné : n° 5 « Epee », quantité 20"},
        {"received only", {0, 0, 5, 3}, "Objet reçu : n° 5 « Epee », quantité 3"},
        {"given only", {5, 2, 0, 0}, "Objet donné : n° 5 « Epee », quantité 2"},
        {"item beyond the list",
         {99, 4, -3, 1},
         "Objet reçu : n° -3 (inexistant), quantité 1\nObjet donné : n° 99 (inexistant), quantité 4"},
    };
    // A sheet of 6 x 3 icons, numbers 0 to 17.
    for (const auto& c : cases) EXPECT_EQ(slotToolTip(c.slot, items(), 6 * 32, 3 * 32), c.tip) << c.what;
}

// The extra line appears only when the received item's icon row lies past the sheet's height.
TEST(ShopGrid, ACellsTooltipSaysWhenItsIconIsOffTheSheet) {
    // Item 5's icon is 14: row 2, below a sheet of two rows.
    EXPECT_EQ(slotToolTip(TradeSlot{0, 0, 5, 1}, items(), 6 * 32, 2 * 32),
              "Objet reçu : n° 5 « Epee », quantité 1\n"
              "L'icône n° 14 est hors de la planche des objets : elle ne peut pas être montrée.");
    EXPECT_EQ(slotToolTip(TradeSlot{0, 0, 5, 1}, items(), 6 * 32, 3 * 32), "Objet reçu : n° 5 « Epee », quantité 1");
    // Only the icon the cell shows, the received item's, is told of.
    EXPECT_EQ(slotToolTip(TradeSlot{5, 1, 0, 0}, items(), 6 * 32, 2 * 32), "Objet donné : n° 5 « Epee », quantité 1");
}

}  // namespace
}  // namespace vorkan::offline
