#include "offline/items/projectile_names.h"

#include "store/server_store.h"

namespace vorkan::offline {

std::string projectileName(const ServerStore& store, std::int32_t number) {
    return store.readIni("Arrows.ini", "Arrow" + std::to_string(number), "ArrowName", kOfflineValueLimit);
}

}  // namespace vorkan::offline
