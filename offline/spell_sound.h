#pragma once
// Where the sound of a spell is: the file "Magic<N>.wav" (any letter case)
// in the server folder or in one of its first-level folders, as servers
// keep their sounds in a folder of their own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

struct SoundFile {
    std::string name;  // relative to the server folder, spelled as on disk (Windows-1252)
    std::filesystem::path path;
};

// The server folder is searched first, then its folders in name order.
std::optional<SoundFile> findSpellSound(const ServerStore& store, std::int32_t sound);

}  // namespace vorkan::offline
