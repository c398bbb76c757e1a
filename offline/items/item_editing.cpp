#include "offline/items/item_editing.h"

#include <algorithm>
#include <string>

#include "offline/data/record_names.h"
#include "server/access_levels.h"
#include "server/item_types.h"

namespace vorkan::offline {
namespace {

std::vector<ListEntry> namedValues(std::int32_t last, std::string_view (*name)(std::int32_t)) {
    std::vector<ListEntry> entries;
    for (std::int32_t value = 0; value <= last; ++value) entries.push_back({value, std::string(name(value))});
    return entries;
}

}  // namespace

std::vector<ListEntry> itemTypeEntries() {
    return namedValues(server::item_type::kLast, records::itemTypeName);
}

std::vector<ListEntry> rarityEntries() {
    return namedValues(3, records::rarityName);
}

std::vector<ListEntry> accessEntries() {
    return namedValues(server::kHighestAccessLevel, records::accessName);
}

NumberField spellNumberField(std::int32_t spellCount) {
    return {"Numéro du sort", NumberReading::Whole, 0, std::max(spellCount, 0)};
}

}  // namespace vorkan::offline
