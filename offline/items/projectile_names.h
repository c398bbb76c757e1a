#pragma once
// The projectiles of Arrows.ini (server/projectiles.h), as the item windows name them.
#include <cstdint>
#include <string>
#include <vector>

#include "offline/data/list_entries.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Key ArrowName of section "Arrow<N>" of Arrows.ini, as stored
// (Windows-1252); empty when the file, the section or the key is missing,
// or the file cannot be read.
std::string projectileName(const ServerStore& store, std::int32_t number);

// The item editor's projectile list: "Aucun" (0), then every projectile
// from 1 to server::kMaxProjectileNumber that has a name, in number order.
std::vector<ListEntry> projectileEntries(const ServerStore& store);

}  // namespace vorkan::offline
