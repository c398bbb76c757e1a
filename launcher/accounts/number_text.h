#pragma once
// Numbers the account file holds as text.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorkan::accounts {

// A decimal integer with an optional minus sign, and nothing else.
inline std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t number = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace vorkan::accounts
