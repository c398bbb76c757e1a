/*
 * Reads a whole number typed into a record field and checks it against the field's range. On
 * failure it gives a French message naming the field's label, its range and its hint.
 */
#include "offline/data/typed_number.h"

#include <charconv>
#include <optional>
#include <string>

#include "store/spaces.h"

namespace vorkan::offline {
namespace {

// Nothing when the text is not a whole number; a value beyond the 64-bit
// range is out of every field's range anyway.
std::optional<std::int64_t> wholeNumber(std::string_view typed) {
    auto number = trimSpaces(typed);
    // `from_chars` does not accept a leading '+', so one is dropped. "+-5" keeps its '+' and is
    // refused, and a lone "+" is refused too.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') number.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Text left after the number, as in "12a", or an empty text is refused.
    if (number.empty() || end != number.data() + number.size()) return std::nullopt;
    // An overflowing value, even a huge negative one, becomes the 64-bit maximum, which lies above
    // every field's maximum.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

Result<std::int32_t> typedNumber(std::string_view typed, const NumberField& field) {
    const auto value = wholeNumber(typed);
    if (!value || *value < field.minimum || *value > field.maximum) {
        return Result<std::int32_t>::failure("Le champ « " + std::string(field.label) +
                                             " » doit contenir un nombre entier de " + std::to_string(field.minimum) +
                                             " à " + std::to_string(field.maximum) + std::string(field.hint) + ".");
    }
    return static_cast<std::int32_t>(*value);
}

}  // namespace vorkan::offline
