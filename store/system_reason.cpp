/*
 * Turns a std::error_code into the French reason shown in failure messages. An empty code gives a
 * fixed sentence, thirteen common conditions get fixed wordings, and any other error keeps the
 * system's own message text.
 */
#include "system_reason.h"

#include <array>
#include <utility>

namespace vorkan {

std::string frenchReason(const std::error_code& error) {
    // The system's text for no error would read "Success" in a failure's message.
    if (!error) return "le système n'a pas donné de raison";
    // The pairs use portable std::errc conditions, so one wording serves whatever native value the
    // system reports; they are tried in order and the first match wins.
    static const std::array<std::pair<std::errc, const char*>, 13> kWordings{{
        {std::errc::permission_denied, "accès refusé"},
        {std::errc::operation_not_permitted, "opération non permise"},
        {std::errc::no_space_on_device, "le disque est plein"},
        {std::errc::read_only_file_system, "le disque est en lecture seule"},
        {std::errc::no_such_file_or_directory, "fichier ou dossier introuvable"},
        {std::errc::file_exists, "un fichier ou un dossier porte déjà ce nom"},
        {std::errc::is_a_directory, "un dossier porte ce nom"},
        {std::errc::not_a_directory, "un élément du chemin n'est pas un dossier"},
        {std::errc::filename_too_long, "le nom est trop long"},
        {std::errc::io_error, "erreur de lecture ou d'écriture sur le disque"},
        {std::errc::device_or_resource_busy, "le fichier est utilisé par un autre programme"},
        {std::errc::too_many_files_open, "trop de fichiers ouverts"},
        {std::errc::file_too_large, "le fichier est trop grand"},
    }};
    for (const auto& [condition, wording] : kWordings) {
        // Comparing an error_code with an errc goes through the code's category, so a
        // system-specific code matches when its category maps it to that condition.
        if (error == condition) return wording;
    }
    // An unlisted reason keeps the system's text, which need not be French.
    return error.message();
}

}  // namespace vorkan
