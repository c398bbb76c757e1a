#pragma once
// Arrows.ini: one section "Arrow<N>" per projectile, holding its name, its
// picture (row of GFX\Arrows.bmp) and its range in tiles.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorkan {
class IniValues;
}

namespace vorkan::server {

inline constexpr std::string_view kProjectileFile = "Arrows.ini";
inline constexpr std::string_view kProjectileNameKey = "ArrowName";
inline constexpr std::string_view kProjectilePictureKey = "ArrowPic";
inline constexpr std::string_view kProjectileRangeKey = "ArrowRange";

// Highest projectile number the projectile editor writes.
inline constexpr std::int32_t kMaxProjectileNumber = 500;

// "Arrow<N>".
std::string projectileSection(std::int32_t number);

// The projectile's name as stored (Windows-1252), at most `limit` bytes;
// empty when the section or the key is missing.
std::string projectileName(const IniValues& arrows, std::int32_t number, std::size_t limit);

}  // namespace vorkan::server
