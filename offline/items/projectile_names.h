#pragma once
// Projectiles are named in Arrows.ini, one section "Arrow<N>" per number.
#include <cstdint>
#include <string>

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Key ArrowName of section "Arrow<N>" of Arrows.ini, as stored
// (Windows-1252); empty when the file, the section or the key is missing.
std::string projectileName(const ServerStore& store, std::int32_t number);

}  // namespace vorkan::offline
