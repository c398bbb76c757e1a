#pragma once
// The shop browser's grid: 66 cells, one per trade slot of a shelf, in six
// rows of eleven; cell i shows slot i + 1. The cells are not in reading
// order: cells 33 and 55 stand in the third column of rows 2 and 4.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/record_table.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// The tabs of the shelves 1 to 6, as the shop windows caption them (UTF-8).
inline constexpr std::array<std::string_view, records::kShelves> kShelfNames{"Armes",   "Boucliers", "Armures",
                                                                             "Casques", "Magies",    "Autres"};

inline constexpr int kShopColumns = 11;
inline constexpr int kShopRows = 6;
inline constexpr int kShopCells = static_cast<int>(records::kTradeSlots);
static_assert(kShopCells == kShopColumns * kShopRows);
// The cell that previews the item given for the selected slot.
inline constexpr int kShopPreviewCell = 66;

// Shelf 0..5 and slot 0..65, as the record's arrays count them; the slot's
// cell in the grid has the slot's index.
struct SlotAddress {
    std::size_t shelf = 0;
    std::size_t slot = 0;
    auto operator<=>(const SlotAddress&) const = default;
};

struct GridPlace {
    int column = 0;
    int row = 0;
    bool operator==(const GridPlace&) const = default;
};

// Where cell 0..65 stands.
GridPlace shopCellPlace(int cell);

// The icon a cell shows: `Pic` of the slot's received item, or none for an
// empty slot (0) or a number outside the item list.
std::optional<std::int32_t> cellIcon(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items);

// The icons of the 66 cells of a shelf.
std::array<std::optional<std::int32_t>, kShopCells> shelfIcons(const records::ShopShelf& shelf,
                                                               const RecordTable<records::ItemRecord>& items);

// What a click on a slot shows: the name of the item given (Windows-1252,
// as stored; empty for a number outside the item list), the quantity and the
// icon to preview. Nothing for a slot that gives no item.
struct GivenItem {
    std::string name;
    std::int32_t quantity = 0;
    std::optional<std::int32_t> icon;
    bool operator==(const GivenItem&) const = default;
};
std::optional<GivenItem> givenItem(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items);

// A cell's tooltip (UTF-8): the item the slot obtains and the item given for
// it, each with its number, name and quantity, and a word when the icon the
// cell shows lies off the item sheet (`sheetWidth` x `sheetHeight` pixels);
// empty for a slot that names no item.
std::string slotToolTip(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items,
                        std::int64_t sheetWidth, std::int64_t sheetHeight);

}  // namespace vorkan::offline
