#pragma once
// The shop editor's trade slots: what the user changed in the 6 × 66 slots,
// kept apart from the record until "Modifier", so that a save writes only
// the numbers the user changed and a cancel writes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "offline/data/typed_number.h"
#include "offline/records/records.h"
#include "offline/shops/shop_grid.h"

namespace vorkan::offline {

enum class SlotField { ObjetDonne, QuantiteDonnee, ObjetRecu, QuantiteRecue };

// What a box of the field accepts: an item number from 0 (none) to the
// number of items, or a quantity of 0 or more.
NumberField slotFieldRule(SlotField field, std::int32_t itemCount);

std::int32_t& slotValue(records::TradeSlot& slot, SlotField field);

class ShopSlotEdits {
public:
    // What the user typed in a field's box: the value when the rule takes
    // it, else the field keeps its last value and the text is refused.
    void type(SlotAddress at, SlotField field, std::string_view typed, const NumberField& rule);

    // The text still refused for the field, nullptr when none.
    const std::string* refusedText(SlotAddress at, SlotField field) const;
    struct Refusal {
        SlotAddress at;
        SlotField field;
        std::string message;  // UTF-8, naming the shelf, the slot and the field
    };
    // The first field still refused, in shelf and slot order.
    std::optional<Refusal> firstRefusal() const;

    // Whether the user changed or typed anything.
    bool any() const { return !values_.empty() || !refused_.empty(); }

    // The slot of `shop` with the user's values.
    records::TradeSlot slotOf(const records::ShopRecord& shop, SlotAddress at) const;
    // `current` with the user's values in the fields the user changed.
    records::ShopRecord applyTo(records::ShopRecord current) const;

private:
    using Key = std::tuple<SlotAddress, SlotField>;
    std::map<Key, std::int32_t> values_;
    std::map<Key, std::pair<std::string, std::string>> refused_;  // typed text, message
};

}  // namespace vorkan::offline
