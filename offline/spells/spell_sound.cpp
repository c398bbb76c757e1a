/*
 * Finds a spell's sound file and words the status text around playing it. findSpellSound searches
 * the server folder and then each first-level folder. lookUpSpellSound turns sound 0, a missing
 * file or a found file into an optional file and a status text. soundFailureText words a play that
 * failed.
 */
#include "offline/spells/spell_sound.h"

#include "offline/spells/spell_values.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {

std::optional<SoundFile> findSpellSound(const ServerStore& store, std::int32_t sound) {
    const auto fileName = soundFileName(sound);
    std::vector<std::string> folders{""};
    for (auto& folder : store.findFolders("*")) folders.push_back(std::move(folder) + "\\");
    for (const auto& folder : folders) {
        const auto found = store.findFiles(folder + fileName);
        // Only the first name that findFiles returns is used.
        if (found.empty()) continue;
        const auto name = folder + found.front();
        return SoundFile{name, store.resolve(name)};
    }
    return std::nullopt;
}

SoundLookup lookUpSpellSound(const ServerStore& store, std::int32_t sound) {
    // Sound 0 is never searched for.
    if (sound == 0) return {std::nullopt, "Pas de son : le numéro de son est 0"};
    auto file = findSpellSound(store, sound);
    if (!file) {
        // Sound 4 missing gives "Magic4.wav introuvable dans le dossier du serveur et ses
        // dossiers".
        return {std::nullopt, soundFileName(sound) + " introuvable dans le dossier du serveur et ses dossiers"};
    }
    auto status = "Lecture de " + inQuotes(file->name);
    return {std::move(file), std::move(status)};
}

std::string soundFailureText(const SoundFile& file, std::string_view reason) {
    return "Impossible de jouer " + inQuotes(file.name) + " : " + std::string(reason);
}

}  // namespace vorkan::offline
