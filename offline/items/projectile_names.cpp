#include "offline/items/projectile_names.h"

#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {
namespace {

std::string sectionOf(std::int32_t number) {
    return "Arrow" + std::to_string(number);
}

}  // namespace

std::string projectileName(const ServerStore& store, std::int32_t number) {
    return store.readIni("Arrows.ini", sectionOf(number), "ArrowName", kOfflineValueLimit);
}

std::vector<ListEntry> projectileEntries(const ServerStore& store) {
    std::vector<ListEntry> entries{{0, "Aucun"}};
    const auto file = store.readIniFile("Arrows.ini");
    for (std::int32_t number = 1; number <= kMaxProjectileNumber; ++number) {
        const auto name = file.read(sectionOf(number), "ArrowName", kOfflineValueLimit);
        if (!name.empty()) entries.push_back({number, cp1252ToUtf8(name)});
    }
    return entries;
}

}  // namespace vorkan::offline
