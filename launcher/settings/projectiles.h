#pragma once
// The projectile editor's reading and writing of Arrows.ini (server/projectiles.h).
#include <optional>
#include <string>

#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::settings {

inline constexpr int kMaxProjectilePicture = 500;
inline constexpr int kMaxProjectileRange = 30;

struct Projectile {
    int number = 1;
    std::string name;  // as typed
    int picture = 1;
    int range = 1;
};

// The three values stored under a projectile number, as read.
struct StoredProjectile {
    std::string name, picture, range;
};

// What the file holds under the number, when it holds any of the three keys.
std::optional<StoredProjectile> readProjectile(const ServerStore& store, int number);

// True when saving `projectile` would change a projectile the file holds.
bool replacesAnother(const StoredProjectile& stored, const Projectile& projectile);

// Replaces the three values of the projectile's section in place, or appends
// the section; the rest of the file stays as it was, and so does a value
// equal to the one stored.
Status saveProjectile(ServerStore& store, const Projectile& projectile);

}  // namespace vorkan::settings
