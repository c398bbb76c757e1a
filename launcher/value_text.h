#pragma once
// Values the server's INI files hold as text, read the way the launcher's
// editors read them.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/spaces.h"

namespace vorkan::launcher {

// A decimal integer with an optional minus sign, and nothing else.
inline std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

using vorkan::trimSpaces;

// Digits only, leading zeros allowed, equal to one: the on-switch and the
// tall-sprite setting.
inline bool isWholeNumberOne(std::string_view text) {
    const auto significant = text.find_first_not_of('0');
    return significant != std::string_view::npos && text.substr(significant) == "1";
}

}  // namespace vorkan::launcher
