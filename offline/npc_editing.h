#pragma once
// Rules of the NPC editor that its controls cannot express by themselves.
#include <cstdint>
#include <string_view>

#include "store/status.h"

namespace vorkan::offline {

// `JourNuit` as the two boxes "Nuit" and "Jour": 0 both, 1 "Jour" only, 2
// "Nuit" only; any other value leaves both ticked.
struct DayNightBoxes {
    bool nuit = true;
    bool jour = true;
    bool operator==(const DayNightBoxes&) const = default;
};
DayNightBoxes dayNightBoxes(std::int32_t jourNuit);

// The value the boxes give: 0 both ticked, 1 "Jour" only, 2 "Nuit" only;
// with neither ticked the stored value stays.
std::int32_t dayNightFromBoxes(DayNightBoxes boxes, std::int32_t stored);

// The respawn time typed in "Temps de réapparition" (UTF-8): a whole number
// of seconds, spaces around it allowed. Anything else is refused with a
// message naming the field, since reading it as 0 would make the NPC come
// back at once.
Result<std::int32_t> respawnSeconds(std::string_view typed);

}  // namespace vorkan::offline
