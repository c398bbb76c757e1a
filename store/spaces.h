#pragma once
#include <string_view>

namespace vorkan {

// The text without the spaces around it; only spaces: a value quoted in a
// file may keep its tabs.
inline std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace vorkan
