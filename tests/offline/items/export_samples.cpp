/*
 * Builds the item records and reads the expected files used by the export tests. exportItem stores
 * a type with a name and description converted from UTF-8 to Windows-1252. sampleItems gathers
 * fourteen such items with accents, markup, quotes, an empty description and a type past the named
 * ones. exportData returns a file's bytes from the directory given by VORKAN_EXPORT_TEST_DATA.
 */
#include "offline/items/export_samples.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/cp1252.h"

namespace vorkan::test {

records::ItemRecord exportItem(std::uint8_t type, std::string_view name, std::string_view description) {
    records::ItemRecord item;
    item.Type = type;
    item.Nom.assign(utf8ToCp1252(name));
    item.Description.assign(utf8ToCp1252(description));
    return item;
}

std::vector<records::ItemRecord> sampleItems() {
    return {
        exportItem(2, "Epée de Frêne", "Une lame à deux mains, lourde et lente."),
        exportItem(15, "Tenue de bal", "Un costume."),
        exportItem(9, "Poison", "Retire des points de vie."),
        exportItem(1, R"(Dague <i>&</i> "A")", "Tranche <script>alert(1)</script>"),
        exportItem(18, "Jambières de cuir", "Protègent les jambes."),
        exportItem(0, "Caillou", "Sans usage."),
        exportItem(12, "Clé du donjon", "Ouvre la porte du donjon."),
        exportItem(6, "Potion de vie", "Rend 50 points de vie."),
        exportItem(14, "Parchemin de soin", "Apprend le sort Soin."),
        exportItem(20, "Objet futur", "Type inconnu."),
        exportItem(13, "Pièce d'or", "La monnaie du royaume."),
        exportItem(19, "Bottes", ""),
        exportItem(3, "Cotte de mailles", "Armure légère."),
        exportItem(16, "Levier", "Ouvre un passage secret."),
    };
}

std::string exportData(std::string_view name) {
    // Read in binary mode so line endings reach the comparison unchanged; the whole stream buffer
    // is copied into a string in one step.
    std::ifstream in(std::filesystem::path(VORKAN_EXPORT_TEST_DATA) / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace vorkan::test
