#pragma once
// What the item editor offers besides the groups it shares with the browser
// (itemGroupsOf): the entries of its lists and the range of each number box.
#include <cstdint>
#include <limits>
#include <vector>

#include "offline/data/list_entries.h"
#include "offline/data/typed_number.h"

namespace vorkan::offline {

// Types 0 to 19 named as the browser names them (0 "Objet inconnu").
std::vector<ListEntry> itemTypeEntries();
// Rarities 0 to 3, access levels 0 to 5, as the browser names them.
std::vector<ListEntry> rarityEntries();
std::vector<ListEntry> accessEntries();

inline constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Number boxes whose range does not depend on the server. Requirements and
// bonuses may be negative: the browser shows them in red.
inline constexpr NumberField kIconField{"Icône", NumberReading::Whole, 0, kIntMax};
inline constexpr NumberField kLevelField{"Niveau requis", NumberReading::Whole, 0,
                                         std::numeric_limits<std::int16_t>::max()};
inline constexpr NumberField kDurabilityField{"Durabilité", NumberReading::Whole, -1, kIntMax,
                                              " (-1 pour une durabilité infinie)"};
inline constexpr NumberField kBonusField{"Dommages / Défense", NumberReading::Whole, kIntMin, kIntMax};
inline constexpr NumberField kAttackSpeedField{"Vitesse d'attaque", NumberReading::Whole, 0, kIntMax};
inline constexpr NumberField kPotionField{"Modification de", NumberReading::Whole, 0, kIntMax};
inline constexpr NumberField kScriptField{"Numéro de la case de script", NumberReading::Whole, 0, kIntMax};
inline constexpr NumberField kCostumeField{"Numéro du costume (sprite)", NumberReading::Whole, 0, kIntMax};

// A requirement or a bonus: any whole number of the field.
constexpr NumberField statField(std::string_view label) {
    return {label, NumberReading::Whole, kIntMin, kIntMax};
}

// The spell of a spell scroll: 0 to the number of spells.
NumberField spellNumberField(std::int32_t spellCount);

}  // namespace vorkan::offline
