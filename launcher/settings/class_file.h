#pragma once
// A character class of the game server: Classes\class<N>.ini, numbered from 0.
// The class editor only ever creates a new file, under the first free number.
// Classes\info.ini's MaxClasses is the highest class number the game and the
// offline editor look at; it changes only when the user agrees.
#include <optional>
#include <string>

#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::settings {

inline constexpr int kMaxSpriteRow = 1000;

// Texts go to the file as typed, unchecked.
struct ClassDraft {
    std::string name;
    int maleSprite = 0;
    int femaleSprite = 0;
    std::string strength, defence, speed, magic;
    std::string startMap, startX, startY;
};

// The lowest number whose class file is missing, so a gap left by a removed
// class is filled before a higher number is used.
int firstFreeClassNumber(const ServerStore& store);

// Writes the draft as a complete class file under the first free number and
// gives that number.
Result<int> createClass(ServerStore& store, const ClassDraft& draft);

// MaxClasses of Classes\info.ini, when it holds a whole number.
std::optional<int> readMaxClasses(const ServerStore& store);
// Sets MaxClasses, creating the file when it is missing; the rest of the
// file stays as it was.
Status setMaxClasses(ServerStore& store, int highest);

}  // namespace vorkan::settings
