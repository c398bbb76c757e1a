/*
 * Finds a spell's sound file. It searches the server folder first, through the empty prefix, then
 * each first-level folder with a backslash added. It returns the first match together with its
 * resolved path, or nothing.
 */
#include "spell_sound.h"

#include "spell_values.h"
#include "store/server_store.h"

namespace vorkan::offline {

std::optional<SoundFile> findSpellSound(const ServerStore& store, std::int32_t sound) {
    const auto fileName = soundFileName(sound);
    std::vector<std::string> folders{""};
    for (auto& folder : store.findFolders("*")) folders.push_back(std::move(folder) + "\\");
    for (const auto& folder : folders) {
        const auto found = store.findFiles(folder + fileName);
        if (found.empty()) continue;
        const auto name = folder + found.front();
        return SoundFile{name, store.resolve(name)};
    }
    return std::nullopt;
}

}  // namespace vorkan::offline
