/*
 * Two helpers for editor texts: one shows a stored field up to its first NUL, the other turns a
 * typed text into Windows-1252 bytes or a French refusal.
 */
#include "record_text.h"

#include "store/cp1252.h"

namespace vorkan::offline {

std::string_view textBeforeNul(std::string_view stored) {
    // With no NUL, find gives npos and the whole text is kept; "Bob" followed by NULs gives "Bob".
    return stored.substr(0, stored.find('\0'));
}

Result<std::string> typedFieldBytes(std::string_view typedUtf8, std::string_view fieldCaption) {
    if (const auto refused = firstCharacterOutsideCp1252(typedUtf8)) {
        return Result<std::string>::failure("Le champ « " + std::string(fieldCaption) + " » contient « " + *refused +
                                            " », que les fichiers du serveur ne peuvent pas enregistrer "
                                            "(seuls les caractères Windows-1252 sont acceptés).");
    }
    return utf8ToCp1252(typedUtf8);
}

}  // namespace vorkan::offline
