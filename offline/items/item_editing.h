#pragma once
// What the item editor offers besides the groups it shares with the browser
// (itemGroupsOf): the entries of its lists and the range of each number box.
#include <cstdint>
#include <limits>
#include <vector>

#include "offline/data/list_entries.h"
#include "offline/data/typed_number.h"
#include "offline/records/records.h"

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
inline constexpr NumberField kIconField{"Icône", 0, kIntMax};
inline constexpr NumberField kLevelField{"Niveau requis", 0, std::numeric_limits<std::int16_t>::max()};
inline constexpr NumberField kDurabilityField{"Durabilité", -1, kIntMax, " (-1 pour une durabilité infinie)"};
inline constexpr NumberField kAttackSpeedField{"Vitesse d'attaque", 0, kIntMax};
inline constexpr NumberField kPotionField{"Modification de", 0, kIntMax};
inline constexpr NumberField kScriptField{"Numéro de la case de script", 0, kIntMax};
inline constexpr NumberField kCostumeField{"Numéro du costume (sprite)", 0, kIntMax};

// A requirement or a bonus: any whole number of the field.
constexpr NumberField statField(std::string_view label) {
    return {label, kIntMin, kIntMax};
}

// The spell of a spell scroll: 0 to the number of spells.
NumberField spellNumberField(std::int32_t spellCount);

// `Data2`, named as its box is captioned for the type: "Dommages" for
// weapons, "Défense" otherwise; any whole number of the field.
NumberField bonusField(std::int32_t type);

// An item new to the server, as the editor starts it: blank name and
// description, no class required ("Aucune"), every other number 0. A
// user who changes nothing else must not make a warrior-only item.
records::ItemRecord newItem();

}  // namespace vorkan::offline
