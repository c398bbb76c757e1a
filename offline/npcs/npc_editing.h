#pragma once
// Rules of the NPC editor that its controls cannot express by themselves.
#include <cstdint>
#include <limits>

#include "offline/data/typed_number.h"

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

// The editor's number boxes. A respawn time that is not a number is refused,
// since reading it as 0 would make the NPC come back at once; a drop chance
// is one in the number, so neither nothing nor 0 can be one.
inline constexpr NumberField kRespawnField{"Temps de réapparition", 0, std::numeric_limits<std::int32_t>::max(),
                                           " (0 pour une réapparition immédiate)"};
inline constexpr NumberField kDropChanceField{"Chance de lacher", 1, std::numeric_limits<std::int32_t>::max(),
                                              " (1 pour un objet toujours lâché)"};

}  // namespace vorkan::offline
