#include "offline/data/record_names.h"

#include <array>

namespace vorkan::records {
namespace {

// The name at `value` in a table whose first entry stands for `first`.
template <std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, std::int32_t first, std::int32_t value,
                        std::string_view otherwise) {
    const auto index = static_cast<std::int64_t>(value) - first;
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return otherwise;
    return names[static_cast<std::size_t>(index)];
}

constexpr std::array<std::string_view, 19> kItemTypes{
    "Arme",       "Epee a deux mains", "Armure",     "Casque",     "Bouclier",  "Potion +HP", "Potion +MP",
    "Potion +SP", "Potion -HP",        "Potion -MP", "Potion -SP", "Cle",       "Currency",   "Sort",
    "Costume",    "Scripté",           "Injectable", "Jambière",   "Chaussure",
};

constexpr std::array<std::string_view, 4> kRarities{"Commune", "Rare", "Super Rare", "Unique"};

constexpr std::array<std::string_view, 6> kAccessLevels{
    "Joueur", "Modérateur", "Mappeur", "Développeur", "Administrateur", "VIP",
};

constexpr std::array<std::string_view, kBehaviourCount> kBehavioursInBrowser{
    "Attaque au premier signe", "Attaque quand attaqué", "Amis", "Magasin", "Garde",
};
constexpr std::array<std::string_view, kBehaviourCount> kBehavioursInEditor{
    "Attaque à portée", "Attaque lorsue attaqué", "Amis", "Commercant", "Garde",
};

constexpr std::string_view kClassFolder = "Classes";
constexpr std::string_view kClassPrefix = "class";
constexpr std::string_view kClassExtension = ".ini";

constexpr std::array<std::string_view, 7> kSpellTypes{
    "Soin", "Mana", "Boost", "Blessure", "Psycho", "Ralenti", "Script",
};

}  // namespace

std::string_view itemTypeName(std::int32_t type) {
    return nameIn(kItemTypes, 1, type, "Objet inconnu");
}

std::string_view rarityName(std::int32_t rarity) {
    return nameIn(kRarities, 0, rarity, "Rareté inconnue");
}

std::string_view accessName(std::int32_t access) {
    return nameIn(kAccessLevels, 0, access, "Accès inconnu");
}

std::string_view behaviourName(std::int32_t behaviour, BehaviourWording wording) {
    const auto& names = wording == BehaviourWording::Browser ? kBehavioursInBrowser : kBehavioursInEditor;
    return nameIn(names, 0, behaviour, "");
}

std::string_view spellTypeName(std::int32_t type) {
    return nameIn(kSpellTypes, 1, type, "");
}

std::string className(const ServerStore& store, std::int32_t classNumber) {
    // Spelled as the class editor writes the files, so that resolving the
    // name finds them without listing the folder.
    const auto name = std::string(kClassFolder) + "\\" + std::string(kClassPrefix) + std::to_string(classNumber) +
                      std::string(kClassExtension);
    return className(ListedFile{name, store.resolve(name)});
}

NumberedFiles listClassFiles(const ServerStore& store) {
    return NumberedFiles(store, kClassFolder, kClassPrefix, kClassExtension);
}

std::string className(const ListedFile& classFile) {
    auto bytes = readWholeFile(classFile.path);
    return IniValues(bytes ? std::move(bytes).value() : std::string()).read("CLASS", "Name", kOfflineValueLimit);
}

}  // namespace vorkan::records
