/*
 * Reads one projectile's section of the projectile file and writes it back through IniEdit. Typed
 * values are compared with the stored text, so a value equal to what is stored keeps its line.
 */
#include "projectiles.h"

#include "server/projectiles.h"
#include "store/ini_edit.h"
#include "store/ini_text.h"
#include "store/server_store.h"

namespace vorkan::settings {

using server::kProjectileFile;
using server::kProjectileNameKey;
using server::kProjectilePictureKey;
using server::kProjectileRangeKey;
using server::projectileSection;

std::optional<StoredProjectile> readProjectile(const ServerStore& store, int number) {
    // A file that cannot be read holds no projectile here; a save then says why.
    const auto bytes = store.readIniBytes(kProjectileFile);
    // An unreadable file is treated as holding no projectile.
    if (!bytes) return std::nullopt;
    const IniText text(bytes.value());
    const auto section = projectileSection(number);
    // A section with none of the three keys counts as no projectile. If it has any one of them,
    // all three are returned, with absent keys as IniText::read gives them.
    if (!text.contains(section, kProjectileNameKey) && !text.contains(section, kProjectilePictureKey) &&
        !text.contains(section, kProjectileRangeKey)) {
        return std::nullopt;
    }
    return StoredProjectile{text.read(section, kProjectileNameKey), text.read(section, kProjectilePictureKey),
                            text.read(section, kProjectileRangeKey)};
}

bool replacesAnother(const StoredProjectile& stored, const Projectile& projectile) {
    // Values are compared as untrimmed text, so a stored picture of " 5" or "05" differs from 5
    // and counts as a replacement.
    return stored.name != projectile.name || stored.picture != std::to_string(projectile.picture) ||
           stored.range != std::to_string(projectile.range);
}

Status saveProjectile(ServerStore& store, const Projectile& projectile) {
    // A value the file already holds keeps its line, quotes and spaces included.
    const auto stored = readProjectile(store, projectile.number).value_or(StoredProjectile{});
    const auto section = projectileSection(projectile.number);
    return IniEdit(store, kProjectileFile)
        .update(section, kProjectileNameKey, stored.name, projectile.name)
        .update(section, kProjectilePictureKey, stored.picture, std::to_string(projectile.picture))
        .update(section, kProjectileRangeKey, stored.range, std::to_string(projectile.range))
        .commit();
}

}  // namespace vorkan::settings
