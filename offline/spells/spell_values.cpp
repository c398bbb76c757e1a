/*
 * Shows and encodes spell values for both spell windows: fixed type names, class names read from
 * the store, effect captions, and the labels of the editor's bars. newSpell sets the values the
 * editor starts from when a spell has no name.
 */
#include "offline/spells/spell_values.h"

#include <array>

#include "server/classes.h"
#include "store/server_store.h"

namespace vorkan::offline {
namespace {

constexpr std::array<std::string_view, 7> kTypeEntries{
    "Soin (+HP)", "Mana (+MP)", "Boost (+SP)", "Blessure (-HP)", "Psycho (-MP)", "Ralenti (-SP)", "Script",
};

}  // namespace

std::vector<ListEntry> spellTypeEntries() {
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < kTypeEntries.size(); ++i) {
        // Entry i is given the value i + 1, so "Soin (+HP)" is 1 and "Script" is 7.
        entries.push_back({static_cast<std::int64_t>(i + 1), std::string(kTypeEntries[i])});
    }
    return entries;
}

std::vector<ListEntry> classEntries(const ServerStore& store, std::int32_t maxClasses) {
    return classChoices(store, maxClasses, 1);
}

std::string classRequirementName(const ServerStore& store, std::int32_t classReq) {
    if (classReq == 0) return "Aucune";
    if (classReq < 0) return {};
    // ClassReq 3 names class 2.
    return server::className(store, classReq - 1, kOfflineValueLimit);
}

std::optional<std::string_view> effectCaption(std::int32_t type) {
    if (type <= 0) return std::nullopt;
    // Type 2 gives "Ajout : ", type 5 gives "Retrait : ", and type 9 gives "Script : ".
    if (type <= 3) return "Ajout : ";
    if (type <= 6) return "Retrait : ";
    return "Script : ";
}

std::string_view zoneText(std::int32_t zone) {
    return zone == 1 ? "Oui" : "Non";
}

std::string soundFileName(std::int32_t sound) {
    // Sound 12 gives "Magic12.wav".
    return "Magic" + std::to_string(sound) + ".wav";
}

std::string levelLabel(std::int32_t level) {
    return level == 0 ? "Sort Admin" : std::to_string(level);
}

std::string cycleLabel(std::int32_t cycles) {
    return std::to_string(cycles) + " fois";
}

std::string soundLabel(std::int32_t sound) {
    return sound == 0 ? "Pas de son" : std::to_string(sound);
}

records::SpellRecord newSpell() {
    records::SpellRecord spell;
    spell.Nom = records::FixedText<20>("");
    spell.ClassReq = 0;
    spell.Type = 1;
    spell.Anim = 1;
    spell.Temps = 40;
    spell.Cycle = 1;
    return spell;
}

std::int32_t levelBarMaximum(std::int32_t maxLevel) {
    // A maxLevel of 0 gives 500. A maxLevel of 80 gives 80.
    return maxLevel > 0 ? maxLevel : kLevelBarDefaultMaximum;
}

SpellTiming spellTiming(const records::SpellRecord& spell) {
    return {spell.Anim, spell.Temps, spell.Cycle};
}

}  // namespace vorkan::offline
