#pragma once
// The access levels of a character, as the server numbers them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorkan::server {

// Level 0 "Joueur" to 5 "VIP" (UTF-8).
inline constexpr std::array<std::string_view, 6> kAccessLevelNames{
    "Joueur", "Modérateur", "Mappeur", "Développeur", "Administrateur", "VIP",
};
inline constexpr std::int32_t kHighestAccessLevel = static_cast<std::int32_t>(kAccessLevelNames.size()) - 1;
inline constexpr std::int32_t kAdministratorLevel = 4;
static_assert(kAccessLevelNames[static_cast<std::size_t>(kAdministratorLevel)] == "Administrateur");

// None for a level outside 0..kHighestAccessLevel.
constexpr std::optional<std::string_view> accessLevelName(std::int32_t level) {
    if (level < 0 || level > kHighestAccessLevel) return std::nullopt;
    return kAccessLevelNames[static_cast<std::size_t>(level)];
}

}  // namespace vorkan::server
