/*
 * Maps JourNuit to the day and night boxes and back. Going from the boxes to the value keeps the
 * stored value when neither box is ticked.
 */
#include "offline/npcs/npc_editing.h"

namespace vorkan::offline {

DayNightBoxes dayNightBoxes(std::int32_t jourNuit) {
    switch (jourNuit) {
    case 1: return {false, true};
    case 2: return {true, false};
    default: return {true, true};
    }
}

std::int32_t dayNightFromBoxes(DayNightBoxes boxes, std::int32_t stored) {
    if (boxes.nuit && boxes.jour) return 0;
    if (boxes.jour) return 1;
    if (boxes.nuit) return 2;
    return stored;
}

}  // namespace vorkan::offline
