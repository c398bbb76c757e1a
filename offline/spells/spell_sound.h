#pragma once
// Where the sound of a spell is: the file "Magic<N>.wav" (any letter case)
// in the server folder or in one of its first-level folders, as servers
// keep their sounds in a folder of their own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

// What a sound button does for `sound`: the file to play, if any, and the
// status text (UTF-8) saying what is played or why nothing is.
struct SoundLookup {
    std::optional<SoundFile> file;
    std::string status;
};
SoundLookup lookUpSpellSound(const ServerStore& store, std::int32_t sound);

// The status text when the found file could not be played; `reason` (UTF-8)
// comes from the sound output.
std::string soundFailureText(const SoundFile& file, std::string_view reason);

}  // namespace vorkan::offline
