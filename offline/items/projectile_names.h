#pragma once
// Projectiles are named in Arrows.ini, one section "Arrow<N>" per number.
#include <cstdint>
#include <string>
#include <vector>

#include "offline/data/list_entries.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Highest projectile number the projectile editor writes.
inline constexpr std::int32_t kMaxProjectileNumber = 500;

// Key ArrowName of section "Arrow<N>" of Arrows.ini, as stored
// (Windows-1252); empty when the file, the section or the key is missing.
std::string projectileName(const ServerStore& store, std::int32_t number);

// The item editor's projectile list: "Aucun" (0), then every projectile
// from 1 to kMaxProjectileNumber that has a name, in number order.
std::vector<ListEntry> projectileEntries(const ServerStore& store);

}  // namespace vorkan::offline
