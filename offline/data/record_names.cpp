/*
 * Maps numeric record field values to the French labels the editor windows show. Each kind has a
 * table looked up by its offset from the value the table's first entry stands for. A value outside
 * a table gives a fallback chosen per function: an "unknown" label for item types and rarities, an
 * empty view for behaviours and spell types. Access levels take the server's own names.
 */
#include "offline/data/record_names.h"

#include <array>

#include "server/access_levels.h"
#include "server/item_types.h"

namespace vorkan::records {
namespace {

// The name at `value` in a table whose first entry stands for `first`.
template <std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, std::int32_t first, std::int32_t value,
                        std::string_view otherwise) {
    // Widened to 64 bits before subtracting, so no 32-bit value minus `first` can overflow; for
    // spell types (first 1), value 3 gives index 2, "Boost".
    const auto index = static_cast<std::int64_t>(value) - first;
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return otherwise;
    return names[static_cast<std::size_t>(index)];
}

// Sized from the server's first and last item type, so entry k must name type kFirst + k.
constexpr std::array<std::string_view, server::item_type::kLast - server::item_type::kFirst + 1> kItemTypes{
    "Arme",       "Epee a deux mains", "Armure",     "Casque",     "Bouclier",  "Potion +HP", "Potion +MP",
    "Potion +SP", "Potion -HP",        "Potion -MP", "Potion -SP", "Cle",       "Currency",   "Sort",
    "Costume",    "Scripté",           "Injectable", "Jambière",   "Chaussure",
};

constexpr std::array<std::string_view, 4> kRarities{"Commune", "Rare", "Super Rare", "Unique"};

// Entry k names the same behaviour in both tables; only the wording differs.
constexpr std::array<std::string_view, kBehaviourCount> kBehavioursInBrowser{
    "Attaque au premier signe", "Attaque quand attaqué", "Amis", "Magasin", "Garde",
};
constexpr std::array<std::string_view, kBehaviourCount> kBehavioursInEditor{
    "Attaque à portée", "Attaque lorsue attaqué", "Amis", "Commercant", "Garde",
};

constexpr std::array<std::string_view, 7> kSpellTypes{
    "Soin", "Mana", "Boost", "Blessure", "Psycho", "Ralenti", "Script",
};

}  // namespace

std::string_view itemTypeName(std::int32_t type) {
    return nameIn(kItemTypes, server::item_type::kFirst, type, "Objet inconnu");
}

std::string_view rarityName(std::int32_t rarity) {
    return nameIn(kRarities, 0, rarity, "Rareté inconnue");
}

std::string_view accessName(std::int32_t access) {
    // The server's table decides which levels have names; any level it does not name reads as this
    // fallback.
    return server::accessLevelName(access).value_or("Accès inconnu");
}

std::string_view behaviourName(std::int32_t behaviour, BehaviourWording wording) {
    const auto& names = wording == BehaviourWording::Browser ? kBehavioursInBrowser : kBehavioursInEditor;
    return nameIn(names, 0, behaviour, "");
}

std::string_view spellTypeName(std::int32_t type) {
    // Spell types start at 1, so 0 and 8 both give an empty view.
    return nameIn(kSpellTypes, 1, type, "");
}

}  // namespace vorkan::records
