#include "offline/data/record_text.h"

#include "store/cp1252.h"

namespace vorkan::offline {

std::string_view shownBytes(std::string_view stored) {
    return stored.substr(0, stored.find('\0'));
}

std::string_view editableBytes(std::string_view stored) {
    const auto shown = shownBytes(stored);
    return shown.substr(0, shown.find_last_not_of(' ') + 1);
}

Result<std::string> typedBytes(std::string_view utf8, std::string_view fieldLabel) {
    if (const auto unheld = firstCharacterOutsideCp1252(utf8)) {
        return Result<std::string>::failure("Le champ « " + std::string(fieldLabel) + " » contient le caractère « " +
                                            *unheld +
                                            " », que les fichiers du serveur ne peuvent pas enregistrer. "
                                            "Remplacez-le ou retirez-le.");
    }
    return utf8ToCp1252(utf8);
}

}  // namespace vorkan::offline
