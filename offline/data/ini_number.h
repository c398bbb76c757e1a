#pragma once
#include <cstdint>
#include <string_view>

namespace vorkan::offline {

// How the offline editor turns an INI value (or a typed number) into a whole
// number: the decimal number at the start of the text, leading spaces
// skipped, rounded to the nearest whole number with halves going to the even
// neighbour; 0 when the text does not start with a number. Values beyond the
// 32-bit range stop at its ends.
std::int32_t iniNumber(std::string_view text);

// Whether the text starts with a number as iniNumber reads it: "abc" or an
// empty text does not, and reads as 0.
bool holdsIniNumber(std::string_view text);

// The same number before it stops at the 32-bit range's ends: a value beyond
// that range stays beyond it (its magnitude stops at 2^40).
std::int64_t iniNumberUnclamped(std::string_view text);

}  // namespace vorkan::offline
