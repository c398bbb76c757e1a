#include "character_sprites.h"

#include <algorithm>
#include <cctype>

#include "store/server_store.h"

namespace vorkan::launcher {

int characterCellHeight(std::string_view taillePersos) {
    const bool wholeNumber = !taillePersos.empty() && std::all_of(taillePersos.begin(), taillePersos.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!wholeNumber) return kShortCharacterCellHeight;
    const auto significant = taillePersos.substr(std::min(taillePersos.find_first_not_of('0'), taillePersos.size()));
    return significant == "1" ? kTallCharacterCellHeight : kShortCharacterCellHeight;
}

int readCharacterCellHeight(const ServerStore& store) {
    return characterCellHeight(store.readIni("Data.ini", "AJOUT", "TaillePersos"));
}

}  // namespace vorkan::launcher
