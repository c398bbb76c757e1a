/*
 * Builds the item editor's list entries and number-box rules from the shared naming functions and
 * type captions, and starts new items with no class required. Each list comes from namedValues,
 * which walks every value from 0 up to a last one, so entries come in number order with no gaps.
 */
#include "offline/items/item_editing.h"

#include <algorithm>
#include <string>

#include "offline/data/offline_data.h"
#include "offline/data/record_names.h"
#include "offline/items/item_details.h"
#include "server/access_levels.h"
#include "server/item_types.h"

namespace vorkan::offline {
namespace {

// Calls `name` once per value. For example, `last` 3 gives four entries, 0 to 3, and a negative
// `last` gives an empty list.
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
    // A negative count is clamped so the range never ends below its start: -2 gives 0 to 0.
    return {"Numéro du sort", 0, std::max(spellCount, 0)};
}

NumberField bonusField(std::int32_t type) {
    const auto caption = bonusCaption(type);
    // Cuts the caption at " :", so "Dommages : " gives "Dommages". If " :" were absent, find would
    // return npos and the whole caption would be kept.
    return {caption.substr(0, caption.find(" :")), kIntMin, kIntMax};
}

records::ItemRecord newItem() {
    auto item = blankRecord<records::ItemRecord>();
    // Set after blanking, because a blank record leaves this number at 0 rather than -1.
    item.ClassReq = kNoItemClass;
    return item;
}

}  // namespace vorkan::offline
