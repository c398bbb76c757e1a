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
    for (int cell = 0; cell < kShopCells; ++cell) places.insert({shopCellPlace(cell).column, shopCellPlace(cell).row});
    EXPECT_EQ(places.size(), 66u);
}

TEST(ShopGrid, CellsShowTheReceivedItemsIcon) {
    EXPECT_EQ(cellIcon(TradeSlot{0, 0, 7, 1}, items()), 3);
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
    EXPECT_EQ(givenItem(TradeSlot{5, 20, 0, 0}, items()), (GivenItem{"Epee                ", 20, 14}));
    EXPECT_EQ(givenItem(TradeSlot{0, 20, 7, 1}, items()), std::nullopt);
    EXPECT_EQ(givenItem(TradeSlot{99, 4, 0, 0}, items()), (GivenItem{"", 4, std::nullopt}));
}

}  // namespace
}  // namespace vorkan::offline
