#include "projectiles.h"

#include "store/ini_edit.h"

namespace vorkan::settings {

std::string projectileSection(int number) {
    return "Arrow" + std::to_string(number);
}

Status saveProjectile(ServerStore& store, const Projectile& projectile) {
    const auto section = projectileSection(projectile.number);
    return IniEdit(store, "Arrows.ini")
        .write(section, "ArrowName", projectile.name)
        .write(section, "ArrowPic", std::to_string(projectile.picture))
        .write(section, "ArrowRange", std::to_string(projectile.range))
        .commit();
}

}  // namespace vorkan::settings
