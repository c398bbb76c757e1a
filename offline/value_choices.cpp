/*
 * Finds or adds the entry for a value by a linear search over the entries in their order.
 */
#include "value_choices.h"

#include <algorithm>

namespace vorkan::offline {

ValueChoices::ValueChoices(std::vector<ValueChoice> entries) : entries_(std::move(entries)) {}

std::size_t ValueChoices::entryShowing(std::int32_t value) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [value](const ValueChoice& entry) { return entry.value == value; });
    if (found != entries_.end()) return static_cast<std::size_t>(found - entries_.begin());
    // The new entry is appended, so the next call for the same value finds it: entries {1, 2} and
    // the value 12 give index 2, labelled "12 (inconnu)".
    entries_.push_back({value, unknownValueLabel(value)});
    return entries_.size() - 1;
}

std::string unknownValueLabel(std::int32_t value) {
    return std::to_string(value) + " (inconnu)";
}

}  // namespace vorkan::offline
