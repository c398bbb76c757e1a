/*
 * Words the French question shown before a save overwrites a record file whose fingerprint no
 * longer matches the one kept at load or last save. An empty string means the file is unchanged
 * and no question is needed.
 */
#include "offline/data/record_saving.h"

#include "store/cp1252.h"

namespace vorkan::offline {

std::string questionBeforeOverwrite(const records::RecordFingerprint& loaded,
                                    const Result<records::RecordFingerprint>& now, std::string_view fileName) {
    const auto file = "Le fichier " + inQuotes(fileName);
    const std::string overwrite = "\nL'écraser quand même ? Ce qu'il contient maintenant sera perdu.";
    // When the file's current state cannot be read, the read error comes first and the question
    // asks to overwrite without knowing.
    if (!now) {
        return now.message() + "\nL'éditeur ne peut pas vérifier si " + inQuotes(fileName) +
               " a changé depuis qu'il l'a lu.\nL'écraser quand même ?";
    }
    if (now.value() == loaded) return {};
    // Tested before `loaded.present`, so a file present at load and gone now is reported as
    // deleted.
    if (!now.value().present)
        return file + " a été supprimé depuis que l'éditeur l'a lu ou enregistré.\nL'écrire à nouveau ?";
    if (!loaded.present)
        return file + " a été créé par un autre programme depuis le chargement des données." + overwrite;
    return file + " a été modifié par un autre programme depuis que l'éditeur l'a lu ou enregistré." + overwrite;
}

}  // namespace vorkan::offline
