/*
 * Builds a projectile's section name, "Arrow" followed by its number, and reads that section's
 * name key from parsed INI values.
 */
#include "server/projectiles.h"

#include "store/ini_text.h"

namespace vorkan::server {

std::string projectileSection(std::int32_t number) {
    return "Arrow" + std::to_string(number);
}

std::string projectileName(const IniValues& arrows, std::int32_t number, std::size_t limit) {
    return arrows.read(projectileSection(number), kProjectileNameKey, limit);
}

}  // namespace vorkan::server
