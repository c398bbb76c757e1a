/*
 * Picks the character sprite cell height from the TaillePersos setting, read from Data.ini at each
 * call.
 */
#include "character_sprites.h"

#include "launcher/value_text.h"
#include "store/server_store.h"

namespace vorkan::launcher {

int characterCellHeight(std::string_view taillePersos) {
    return isWholeNumberOne(taillePersos) ? kTallCharacterCellHeight : kShortCharacterCellHeight;
}

int readCharacterCellHeight(const ServerStore& store) {
    return characterCellHeight(store.readIni("Data.ini", "AJOUT", "TaillePersos"));
}

}  // namespace vorkan::launcher
