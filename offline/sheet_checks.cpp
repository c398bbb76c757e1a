/*
 * Lists, for each browser window, the sheet images it needs under GFX/, each paired with the
 * French message shown when that file is missing; the NPC browser needs two sheets and each other
 * browser needs one.
 */
#include "sheet_checks.h"

namespace vorkan::offline {
namespace {

SheetCheck check(const std::string& folder, const std::string& name) {
    return {folder + name, "Le fichier " + name +
                               " n'existe pas, vous devez l'ajouter pour que le programme fonctionne correctement."};
}

}  // namespace

std::vector<SheetCheck> sheetChecksOf(SheetUser window) {
    switch (window) {
        case SheetUser::NpcBrowser: return {check("GFX/", "Sprites.bmp"), check("GFX/", "BigSprites.bmp")};
        case SheetUser::ItemBrowser: return {check("GFX/", "items.bmp")};
        case SheetUser::SpellBrowser: return {check("GFX/", "Spells.bmp")};
        case SheetUser::ShopBrowser: return {check("GFX/", "Items.bmp")};
    }
    // Reached only for a value outside the enum, which gets no checks.
    return {};
}

}  // namespace vorkan::offline
