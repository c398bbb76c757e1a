/*
 * Maps trade slots onto the grid and describes them. kCellAt places each cell, and the icon,
 * preview and tooltip helpers look up the slot's item numbers in the item table. They treat 0 as
 * no item and a number that recordAt does not find as nonexistent.
 */
#include "offline/shops/shop_grid.h"

#include "offline/data/offline_data.h"
#include "offline/data/sheet_cells.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

// The cell numbers of each row, from left to right.
constexpr int kCellAt[kShopRows][kShopColumns] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},           {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
    {22, 23, 33, 24, 25, 26, 27, 28, 29, 30, 31}, {32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43},
    {44, 45, 55, 46, 47, 48, 49, 50, 51, 52, 53}, {54, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65},
};

// "n° 7 « Épée »", "n° 7 (sans nom)", "n° 900 (inexistant)".
std::string itemText(std::int32_t number, const RecordTable<records::ItemRecord>& items) {
    const auto text = "n° " + std::to_string(number);
    // A number outside the item table yields no record and the "(inexistant)" text.
    const auto* item = recordAt(items, number);
    if (!item) return text + " (inexistant)";
    const auto name = editableBytes(item->Nom.view());
    if (name.empty()) return text + " (sans nom)";
    // The stored name is Windows-1252 and is converted so the whole text is UTF-8.
    return text + " « " + cp1252ToUtf8(name) + " »";
}

}  // namespace

// A linear search over the 66 entries: cell 33 is found at row 2, column 2, and cell 24 at column
// 3 of that row.
GridPlace shopCellPlace(int cell) {
    for (int row = 0; row < kShopRows; ++row) {
        for (int column = 0; column < kShopColumns; ++column) {
            if (kCellAt[row][column] == cell) return {column, row};
        }
    }
    // A cell outside 0..65 gets the default place {0, 0}, the same place as cell 0.
    return {};
}

std::optional<std::int32_t> cellIcon(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items) {
    // The cell shows the item the slot hands out (ObjetRecu), not the one it asks for.
    if (slot.ObjetRecu == 0) return std::nullopt;
    const auto* item = recordAt(items, slot.ObjetRecu);
    if (!item) return std::nullopt;
    return item->Pic;
}

std::array<std::optional<std::int32_t>, kShopCells> shelfIcons(const records::ShopShelf& shelf,
                                                               const RecordTable<records::ItemRecord>& items) {
    std::array<std::optional<std::int32_t>, kShopCells> icons;
    // Cell i shows slot i, matching SlotAddress's slot index.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = cellIcon(shelf.Slots[i], items);
    return icons;
}

std::optional<GivenItem> givenItem(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items) {
    if (slot.ObjetDonne == 0) return std::nullopt;
    const auto* item = recordAt(items, slot.ObjetDonne);
    // An item number outside the table still yields a preview, with an empty name and no icon but
    // the slot's quantity.
    if (!item) return GivenItem{"", slot.QuantiteDonnee, std::nullopt};
    return GivenItem{item->Nom.str(), slot.QuantiteDonnee, item->Pic};
}

std::string slotToolTip(const records::TradeSlot& slot, const RecordTable<records::ItemRecord>& items,
                        std::int64_t sheetWidth, std::int64_t sheetHeight) {
    std::string tip;
    // Separates lines with '\n' but puts none before the first, so an empty slot gives an empty
    // tip.
    const auto addLine = [&tip](const std::string& line) {
        if (!tip.empty()) tip += '\n';
        tip += line;
    };
    if (slot.ObjetRecu != 0) {
        // For example "Objet reçu : n° 7 « Épée », quantité 1"; the received item comes first,
        // then the item given.
        addLine("Objet reçu : " + itemText(slot.ObjetRecu, items) + ", quantité " + std::to_string(slot.QuantiteRecue));
    }
    if (slot.ObjetDonne != 0) {
        addLine("Objet donné : " + itemText(slot.ObjetDonne, items) + ", quantité " +
                std::to_string(slot.QuantiteDonnee));
    }
    if (const auto icon = cellIcon(slot, items)) {
        // The sheet hint is added only when itemIconHint returns text.
        if (const auto hint = itemIconHint(*icon, sheetWidth, sheetHeight); !hint.empty()) addLine(hint);
    }
    return tip;
}

}  // namespace vorkan::offline
