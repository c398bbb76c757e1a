/*
 * Converts between the stored JourNuit value and the two day and night boxes, and reads a typed
 * respawn time as a whole number of seconds. Text that is not a plain integer gives a failure
 * carrying the message instead of a number.
 */
#include "npc_editing.h"

#include <charconv>
#include <string>

namespace vorkan::offline {

DayNightBoxes dayNightBoxes(std::int32_t jourNuit) {
    switch (jourNuit) {
    case 1: return {false, true};
    case 2: return {true, false};
    default: return {true, true};
    }
}

std::int32_t dayNightFromBoxes(DayNightBoxes boxes, std::int32_t stored) {
    // Both ticked is tested first, so it gives 0 before either single case. Neither ticked returns
    // stored unchanged: stored 2 stays 2.
    if (boxes.nuit && boxes.jour) return 0;
    if (boxes.jour) return 1;
    if (boxes.nuit) return 2;
    return stored;
}

Result<std::int32_t> respawnSeconds(std::string_view typed) {
    const auto first = typed.find_first_not_of(' ');
    const auto last = typed.find_last_not_of(' ');
    std::string_view number =
        first == std::string_view::npos ? std::string_view{} : typed.substr(first, last - first + 1);
    // from_chars refuses a leading '+', so it is dropped. "+-5" keeps it, so that text still
    // fails.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);

    std::int32_t seconds = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), seconds);
    // Empty text, a value past the int32 range and trailing characters such as "12a" all fail. "
    // +30 " trims to "+30", loses the '+' and gives 30.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
        return Result<std::int32_t>::failure(
            "Le champ « Temps de réapparition » doit contenir un nombre entier de secondes (0 pour une "
            "réapparition immédiate).");
    }
    return seconds;
}

}  // namespace vorkan::offline
