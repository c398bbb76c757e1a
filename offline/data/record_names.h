#pragma once
// Names of record field values, as the offline editor's windows show them.
// Names are UTF-8 text of the suite, except `className`, which returns the
// class file's bytes (Windows-1252) as stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/numbered_files.h"
#include "store/server_store.h"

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

// Key `Name` of section `CLASS` of "Classes\class<N>.ini"; empty when the
// file or the key is missing.
std::string className(const ServerStore& store, std::int32_t classNumber);
// The class files present, found with one listing of the Classes folder,
// for a list of every class.
NumberedFiles listClassFiles(const ServerStore& store);
// The same key of a listed class file, read by its path.
std::string className(const ListedFile& classFile);

}  // namespace vorkan::records
