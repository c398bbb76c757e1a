/*
 * Reads the projectile file through the server store and names projectiles for the item windows.
 * projectileName reads the file again on each call, while projectileEntries reads it once for the
 * whole list.
 */
#include "offline/items/projectile_names.h"

#include "server/projectiles.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {

namespace {

// A file that cannot be read names no projectile; the data check says why.
IniValues projectileFile(const ServerStore& store) {
    auto file = store.readIniFile(server::kProjectileFile);
    // An unreadable file becomes an empty IniValues, so every lookup gives an empty name instead
    // of an error.
    return file ? std::move(file).value() : IniValues();
}

}  // namespace

std::string projectileName(const ServerStore& store, std::int32_t number) {
    return server::projectileName(projectileFile(store), number, kOfflineValueLimit);
}

std::vector<ListEntry> projectileEntries(const ServerStore& store) {
    std::vector<ListEntry> entries{{0, "Aucun"}};
    const auto file = projectileFile(store);
    for (std::int32_t number = 1; number <= server::kMaxProjectileNumber; ++number) {
        const auto name = server::projectileName(file, number, kOfflineValueLimit);
        // Unnamed numbers are skipped, so list positions and projectile numbers can differ. Names
        // are converted to UTF-8 here, whereas projectileName returns them as stored.
        if (!name.empty()) entries.push_back({number, cp1252ToUtf8(name)});
    }
    return entries;
}

}  // namespace vorkan::offline
