#pragma once
// Texts the NPC windows build from an NPC record (UTF-8).
#include <cstdint>
#include <string>
#include <string_view>

namespace vorkan::offline {

// `Apparition`: "Régénération immédiate" for 0, the number followed by
// " seconde" below 2 (1 or negative) and by " secondes" from 2 up.
std::string regenerationText(std::int32_t apparition);

// `JourNuit`: "Jour et Nuit", "Jour", "Nuit" for 0, 1, 2; empty for any
// other value, so that no text of the NPC shown before stays.
std::string_view dayNightText(std::int32_t jourNuit);

// "Objet n°3": the slot number right after "n°".
std::string dropSlotCaption(std::int32_t slot);

// "1/20": one chance in `Chance`.
std::string dropChanceText(std::int32_t chance);

// "Pas d'objet droppé" for item 0; otherwise the item's name, given as its
// stored bytes (Windows-1252), up to its first NUL.
std::string droppedItemText(std::int32_t numero, std::string_view itemName);

}  // namespace vorkan::offline
