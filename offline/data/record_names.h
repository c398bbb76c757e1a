#pragma once
// Names of record field values, as the offline editor's windows show them
// (UTF-8). Class names are in server/classes.h.
#include <cstdint>
#include <string_view>

namespace vorkan::records {

// Item `Type`: 1 "Arme" to 19 "Chaussure"; any other value "Objet inconnu".
std::string_view itemTypeName(std::int32_t type);
// Item `Rarete`: 0 "Commune" to 3 "Unique"; any other value "Rareté inconnue".
std::string_view rarityName(std::int32_t rarity);
// Access level 0 "Joueur" to 5 "VIP"; any other value "Accès inconnu".
std::string_view accessName(std::int32_t access);

// NPC `Comportement`: the browser and the editor word the same values differently.
enum class BehaviourWording { Browser, Editor };
inline constexpr std::int32_t kBehaviourCount = 5;
// Empty for values outside 0..4.
std::string_view behaviourName(std::int32_t behaviour, BehaviourWording wording = BehaviourWording::Browser);

// Spell `Type`: 1 "Soin" to 7 "Script"; empty for any other value.
std::string_view spellTypeName(std::int32_t type);

}  // namespace vorkan::records
