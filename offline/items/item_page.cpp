/*
 * Renders the chosen items as an HTML page with one table per entry of kGroups, in kGroups order.
 * For each group, itemPage collects the items that groupOf maps to it, builds the group's columns
 * with columnsOf, and hands both to HtmlPage. Types outside every specific range fall to "Autres",
 * whose range 0 to 255 spans every value an unsigned byte can hold.
 */
#include "offline/items/item_page.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "offline/data/record_names.h"
#include "server/item_types.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

// One table of the page: its caption and the inclusive range of types it takes. typeColumn adds a
// column naming each row's type, for groups that hold several types.
struct ExportGroup {
    std::string_view caption;  // UTF-8
    std::uint8_t firstType;
    std::uint8_t lastType;
    bool typeColumn;
};

namespace item_type = server::item_type;

// A type lands in the first group whose range holds it; the last one takes
// every type the others leave, so that every item chosen has its place.
constexpr std::array<ExportGroup, 14> kGroups{{
    {"Armes", item_type::kWeapon, item_type::kTwoHandedSword, true},
    {"Armures", item_type::kArmour, item_type::kArmour, false},
    {"Casques", item_type::kHelmet, item_type::kHelmet, false},
    {"Boucliers", item_type::kShield, item_type::kShield, false},
    {"Jambières", item_type::kLegs, item_type::kLegs, false},
    {"Chaussures", item_type::kBoots, item_type::kBoots, false},
    {"Potions", item_type::kFirstPotion, item_type::kLastPotion, true},
    {"Clés", item_type::kKey, item_type::kKey, false},
    {"Argent", item_type::kCurrency, item_type::kCurrency, false},
    {"Scripts", item_type::kScripted, item_type::kScripted, false},
    {"Injectables", item_type::kInjectable, item_type::kInjectable, false},
    {"Sorts", item_type::kSpellScroll, item_type::kSpellScroll, false},
    {"Costumes", item_type::kCostume, item_type::kCostume, false},
    {"Autres", 0, 255, false},
}};

// Names and descriptions as stored; the type's name only in three-column tables.
std::vector<PageColumn<ItemRecord>> columnsOf(const ExportGroup& group) {
    // The name always comes first and the description last. When asked for, the type sits between
    // them, giving Nom, Type, Description.
    std::vector<PageColumn<ItemRecord>> columns{storedColumn(fieldRef<&ItemRecord::Nom>())};
    if (group.typeColumn) {
        // The type's name is UTF-8 and is converted to Windows-1252 to match the stored names and
        // descriptions on the page.
        columns.push_back(textColumn<ItemRecord>(
            "Type", [](const ItemRecord& item) { return utf8ToCp1252(records::itemTypeName(item.Type)); }));
    }
    columns.push_back(storedColumn(fieldRef<&ItemRecord::Description>()));
    return columns;
}

const ExportGroup* groupOf(std::uint8_t type) {
    for (const auto& group : kGroups) {
        // The first match wins, so the order of kGroups settles overlaps. "Autres", being last,
        // only receives types that no earlier group took.
        if (type >= group.firstType && type <= group.lastType) return &group;
    }
    return nullptr;
}

}  // namespace

std::string itemPage(std::span<const ItemRecord> chosen) {
    HtmlPage page("Liste des objets");
    for (const auto& group : kGroups) {
        std::vector<const ItemRecord*> rows;
        for (const auto& item : chosen) {
            // Compares addresses to identify the group. Items keep the order given, so each table
            // lists its items in item-number order.
            if (groupOf(item.Type) == &group) rows.push_back(&item);
        }
        const auto columns = columnsOf(group);
        // Called for every group, even with no rows, so each group's table is always on the page.
        page.table<ItemRecord>(group.caption, columns, rows);
    }
    return page.finish();
}

}  // namespace vorkan::offline
