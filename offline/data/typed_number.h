#pragma once
// What an editor's number box accepts: a whole number within its field's
// range. Anything else is refused with a message naming the field, so that a
// save never stores a value the user did not see in the box.
#include <cstdint>
#include <limits>
#include <string_view>

#include "store/status.h"

namespace vorkan::offline {

// A box whose text must be a whole number, spaces around it allowed.
struct NumberField {
    std::string_view label;  // UTF-8, the caption of the box
    std::int32_t minimum = 0;
    std::int32_t maximum = std::numeric_limits<std::int32_t>::max();
    std::string_view hint = {};  // UTF-8, said after the range when a value is refused
};

// The value of the typed text (UTF-8), or a French message naming the field
// and its range.
Result<std::int32_t> typedNumber(std::string_view typed, const NumberField& field);

}  // namespace vorkan::offline
