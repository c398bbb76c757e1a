/*
 * Turns what the user types in a trade slot's four boxes into numbers. slotFieldRule picks the
 * range, type stores either the accepted value or the refused text with its message, and slotOf
 * and applyTo lay the accepted values over a stored shop. Both maps are keyed by slot and field,
 * so a later accepted value for a box erases that box's refusal.
 */
#include "offline/shops/shop_editing.h"

#include <algorithm>
#include <limits>

#include "offline/shops/shop_grid.h"

namespace vorkan::offline {
namespace {

// Quantities run from 0 to the int32 maximum; slotFieldRule fills in the label for each field.
constexpr NumberField kQuantityRule{"", 0, std::numeric_limits<std::int32_t>::max()};

std::string_view labelOf(SlotField field) {
    switch (field) {
    case SlotField::ObjetDonne: return "Objet donné";
    case SlotField::QuantiteDonnee: return "Quantité donnée";
    case SlotField::ObjetRecu: return "Objet reçu";
    // Falls through to the return below, so QuantiteRecue and any value outside the enum get the
    // last label.
    case SlotField::QuantiteRecue: break;
    }
    return "Quantité reçue";
}

bool isItem(SlotField field) {
    return field == SlotField::ObjetDonne || field == SlotField::ObjetRecu;
}

}  // namespace

NumberField slotFieldRule(SlotField field, std::int32_t itemCount) {
    // A negative item count is clamped to 0, leaving only 0 (no item) acceptable.
    if (isItem(field)) return {labelOf(field), 0, std::max(itemCount, 0), " (0 pour aucun objet)"};
    auto rule = kQuantityRule;
    rule.label = labelOf(field);
    return rule;
}

std::int32_t& slotValue(records::TradeSlot& slot, SlotField field) {
    switch (field) {
    case SlotField::ObjetDonne: return slot.ObjetDonne;
    case SlotField::QuantiteDonnee: return slot.QuantiteDonnee;
    case SlotField::ObjetRecu: return slot.ObjetRecu;
    case SlotField::QuantiteRecue: break;
    }
    return slot.QuantiteRecue;
}

void ShopSlotEdits::type(SlotAddress at, SlotField field, std::string_view typed, const NumberField& rule) {
    const Key key{at, field};
    const auto value = typedNumber(typed, rule);
    if (value) {
        refused_.erase(key);
        values_[key] = value.value();
        return;
    }
    // values_ is left untouched, so the box keeps its last accepted value. Shelf 0, slot 0 gives
    // "Rayon « Armes », emplacement n° 1 : " followed by the rule's message.
    refused_[key] = {std::string(typed), "Rayon « " + std::string(kShelfNames[at.shelf]) + " », emplacement n° " +
                                             std::to_string(at.slot + 1) + " : " + value.message()};
}

const std::string* ShopSlotEdits::refusedText(SlotAddress at, SlotField field) const {
    const auto found = refused_.find({at, field});
    return found == refused_.end() ? nullptr : &found->second.first;
}

std::optional<ShopSlotEdits::Refusal> ShopSlotEdits::firstRefusal() const {
    if (refused_.empty()) return std::nullopt;
    // The map orders keys by shelf, then slot (the defaulted <=>), then field in enum order, so
    // begin() is the earliest refused box.
    const auto& [key, refusal] = *refused_.begin();
    return Refusal{std::get<0>(key), std::get<1>(key), refusal.second};
}

records::TradeSlot ShopSlotEdits::slotOf(const records::ShopRecord& shop, SlotAddress at) const {
    // The address must lie within 6 shelves and 66 slots; std::array's operator[] does not check
    // it.
    auto slot = shop.Rayons[at.shelf].Slots[at.slot];
    for (const auto field :
         {SlotField::ObjetDonne, SlotField::QuantiteDonnee, SlotField::ObjetRecu, SlotField::QuantiteRecue}) {
        if (const auto found = values_.find({at, field}); found != values_.end())
            slotValue(slot, field) = found->second;
    }
    return slot;
}

// current is taken by value; fields the user never changed keep current's numbers.
records::ShopRecord ShopSlotEdits::applyTo(records::ShopRecord current) const {
    for (const auto& [key, value] : values_) {
        const auto& [at, field] = key;
        slotValue(current.Rayons[at.shelf].Slots[at.slot], field) = value;
    }
    return current;
}

}  // namespace vorkan::offline
