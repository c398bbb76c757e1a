#include "offline/items/projectile_names.h"

#include "server/projectiles.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {

std::string projectileName(const ServerStore& store, std::int32_t number) {
    return server::projectileName(store.readIniFile(server::kProjectileFile), number, kOfflineValueLimit);
}

std::vector<ListEntry> projectileEntries(const ServerStore& store) {
    std::vector<ListEntry> entries{{0, "Aucun"}};
    const auto file = store.readIniFile(server::kProjectileFile);
    for (std::int32_t number = 1; number <= server::kMaxProjectileNumber; ++number) {
        const auto name = server::projectileName(file, number, kOfflineValueLimit);
        if (!name.empty()) entries.push_back({number, cp1252ToUtf8(name)});
    }
    return entries;
}

}  // namespace vorkan::offline
