/*
 * Produces the UTF-8 texts the NPC windows show for respawn time, day and night, drop slot and
 * drop chance. An item's name is converted from its stored Windows-1252 bytes.
 */
#include "offline/npcs/npc_texts.h"

#include "offline/data/record_text.h"
#include "store/cp1252.h"

namespace vorkan::offline {

std::string regenerationText(std::int32_t apparition) {
    if (apparition == 0) return "Régénération immédiate";
    // 1 gives "1 seconde", -3 gives "-3 seconde", and 45 gives "45 secondes".
    return std::to_string(apparition) + (apparition < 2 ? " seconde" : " secondes");
}

std::string_view dayNightText(std::int32_t jourNuit) {
    switch (jourNuit) {
    case 0: return "Jour et Nuit";
    case 1: return "Jour";
    case 2: return "Nuit";
    default: return {};
    }
}

std::string dropSlotCaption(std::int32_t slot) {
    return "Objet n°" + std::to_string(slot);
}

std::string dropChanceText(std::int32_t chance) {
    return "1/" + std::to_string(chance);
}

std::string droppedItemText(std::int32_t numero, std::string_view itemName) {
    if (numero == 0) return "Pas d'objet droppé";
    // Only the bytes shownBytes keeps are converted to UTF-8.
    return cp1252ToUtf8(shownBytes(itemName));
}

}  // namespace vorkan::offline
