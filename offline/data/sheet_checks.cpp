/*
 * Lists, for each window, the sheet files under GFX/ to check. Each comes with its French message
 * for a missing file and for an unreadable one. The NPC browser checks two sheets, Sprites before
 * BigSprites; each other window checks one.
 */
#include "offline/data/sheet_checks.h"

namespace vorkan::offline {
namespace {

SheetCheck check(SheetFile sheet, const std::string& name) {
    return {sheet, "GFX/" + name,
            "Le fichier " + name + " n'existe pas, vous devez l'ajouter pour que le programme fonctionne correctement.",
            "Le fichier " + name +
                " n'est pas une image BMP lisible, vous devez le remplacer pour que le programme fonctionne "
                "correctement."};
}

}  // namespace

std::vector<SheetCheck> sheetChecksOf(SheetUser window) {
    switch (window) {
    case SheetUser::NpcBrowser:
        return {check(SheetFile::Sprites, "Sprites.bmp"), check(SheetFile::BigSprites, "BigSprites.bmp")};
    // Both this window and the shop browser check the Items sheet, each under the file name
    // written here.
    case SheetUser::ItemBrowser: return {check(SheetFile::Items, "items.bmp")};
    case SheetUser::SpellBrowser: return {check(SheetFile::Spells, "Spells.bmp")};
    case SheetUser::ShopBrowser: return {check(SheetFile::Items, "Items.bmp")};
    }
    // Reached only for a value outside the named members; it gives no checks.
    return {};
}

}  // namespace vorkan::offline
