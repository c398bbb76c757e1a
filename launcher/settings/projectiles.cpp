#include "projectiles.h"

#include "store/ini_edit.h"
#include "store/ini_text.h"
#include "store/server_store.h"

namespace vorkan::settings {
namespace {

constexpr std::string_view kProjectileFile = "Arrows.ini";

}  // namespace

std::string projectileSection(int number) {
    return "Arrow" + std::to_string(number);
}

std::optional<StoredProjectile> readProjectile(const ServerStore& store, int number) {
    const auto bytes = store.readFile(kProjectileFile);
    if (!bytes) return std::nullopt;
    const IniText text(bytes.value());
    const auto section = projectileSection(number);
    if (!text.contains(section, "ArrowName") && !text.contains(section, "ArrowPic") &&
        !text.contains(section, "ArrowRange")) {
        return std::nullopt;
    }
    return StoredProjectile{text.read(section, "ArrowName"), text.read(section, "ArrowPic"),
                            text.read(section, "ArrowRange")};
}

bool replacesAnother(const StoredProjectile& stored, const Projectile& projectile) {
    return stored.name != projectile.name || stored.picture != std::to_string(projectile.picture) ||
           stored.range != std::to_string(projectile.range);
}

Status saveProjectile(ServerStore& store, const Projectile& projectile) {
    // A value the file already holds keeps its line, quotes and spaces included.
    const auto stored = readProjectile(store, projectile.number).value_or(StoredProjectile{});
    const auto section = projectileSection(projectile.number);
    return IniEdit(store, kProjectileFile)
        .update(section, "ArrowName", stored.name, projectile.name)
        .update(section, "ArrowPic", stored.picture, std::to_string(projectile.picture))
        .update(section, "ArrowRange", stored.range, std::to_string(projectile.range))
        .commit();
}

}  // namespace vorkan::settings
