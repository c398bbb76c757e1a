#include "offline/items/item_page.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "offline/data/record_names.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

struct ExportGroup {
    std::string_view caption;  // UTF-8
    std::uint8_t firstType;
    std::uint8_t lastType;
    bool typeColumn;
};

constexpr std::array<ExportGroup, 12> kGroups{{
    {"Armes", 1, 2, true},
    {"Armures", 3, 3, false},
    {"Casques", 4, 4, false},
    {"Boucliers", 5, 5, false},
    {"Jambières", 18, 18, false},
    {"Chaussures", 19, 19, false},
    {"Potions", 6, 11, true},
    {"Clés", 12, 12, false},
    {"Argent", 13, 13, false},
    {"Scripts", 16, 16, false},
    {"Injectables", 17, 17, false},
    {"Sorts", 14, 14, false},
}};

// Names and descriptions as stored; the type's name only in three-column tables.
std::vector<PageColumn<ItemRecord>> columnsOf(const ExportGroup& group) {
    std::vector<PageColumn<ItemRecord>> columns{storedColumn(fieldRef<&ItemRecord::Nom>())};
    if (group.typeColumn) {
        columns.push_back(textColumn<ItemRecord>(
            "Type", [](const ItemRecord& item) { return utf8ToCp1252(records::itemTypeName(item.Type)); }));
    }
    columns.push_back(storedColumn(fieldRef<&ItemRecord::Description>()));
    return columns;
}

const ExportGroup* groupOf(std::uint8_t type) {
    for (const auto& group : kGroups) {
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
            if (groupOf(item.Type) == &group) rows.push_back(&item);
        }
        const auto columns = columnsOf(group);
        page.table<ItemRecord>(group.caption, columns, rows);
    }
    return page.finish();
}

}  // namespace vorkan::offline
