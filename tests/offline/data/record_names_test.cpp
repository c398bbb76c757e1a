/*
 * Checks that each lookup from a stored record number to its display label gives the expected
 * text. Numbers outside a lookup's known range get a fallback: an "unknown" label for item types,
 * rarities and access levels, and empty text for spell types and behaviours. A shared helper runs
 * one lookup over a list of value/label pairs. Behaviours have two wordings, and both are checked
 * for each value.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/data/record_names.h"

namespace vorkan::records {
namespace {

// One stored value paired with the label its lookup must return for it.
struct NameCase {
    std::int32_t value;
    std::string_view name;
};

// Accepts any lookup shaped `string_view(int32_t)`, so several label tables share one loop.
// EXPECT_EQ keeps going after a miss, and the streamed value shows which pair failed.
void expectNames(std::string_view (*lookup)(std::int32_t), std::initializer_list<NameCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(lookup(c.value), c.name) << "value " << c.value;
}

// 20 and 255 lie above the listed types and -1 lies below them. All three give the same label as
// 0, so both ends of the range are covered.
TEST(RecordNames, ItemTypes) {
    expectNames(itemTypeName, {{0, "Objet inconnu"},
                               {1, "Arme"},
                               {2, "Epee a deux mains"},
                               {6, "Potion +HP"},
                               {11, "Potion -SP"},
                               {12, "Cle"},
                               {13, "Currency"},
                               {16, "Scripté"},
                               {18, "Jambière"},
                               {19, "Chaussure"},
                               {20, "Objet inconnu"},
                               {255, "Objet inconnu"},
                               {-1, "Objet inconnu"}});
}

TEST(RecordNames, Rarities) {
    expectNames(rarityName, {{0, "Commune"},
                             {1, "Rare"},
                             {2, "Super Rare"},
                             {3, "Unique"},
                             {4, "Rareté inconnue"},
                             {-1, "Rareté inconnue"}});
}

TEST(RecordNames, AccessLevels) {
    expectNames(accessName, {{0, "Joueur"},
                             {1, "Modérateur"},
                             {2, "Mappeur"},
                             {3, "Développeur"},
                             {4, "Administrateur"},
                             {5, "VIP"},
                             {6, "Accès inconnu"},
                             {-1, "Accès inconnu"}});
}

// Spell types have no "unknown" label. The values 0 and 8, just outside 1..7, read as empty text.
TEST(RecordNames, SpellTypes) {
    expectNames(spellTypeName, {{0, ""},
                                {1, "Soin"},
                                {2, "Mana"},
                                {3, "Boost"},
                                {4, "Blessure"},
                                {5, "Psycho"},
                                {6, "Ralenti"},
                                {7, "Script"},
                                {8, ""}});
}

// Each behaviour value is looked up twice. Without a wording argument it gives the browser text,
// and with BehaviourWording::Editor it gives the editor text.
TEST(RecordNames, BehavioursInBothWordings) {
    struct Case {
        std::int32_t value;
        std::string_view browser;
        std::string_view editor;
    };
    for (const auto& c :
         {Case{0, "Attaque au premier signe", "Attaque à portée"},
          Case{1, "Attaque quand attaqué", "Attaque lorsue attaqué"}, Case{2, "Amis", "Amis"},
          Case{3, "Magasin", "Commercant"}, Case{4, "Garde", "Garde"}, Case{5, "", ""}, Case{255, "", ""}}) {
        // Values 5 and 255 give empty text in both wordings, so there is no fallback label here
        // either.
        EXPECT_EQ(behaviourName(c.value), c.browser) << c.value;
        EXPECT_EQ(behaviourName(c.value, BehaviourWording::Editor), c.editor) << c.value;
    }
}

}  // namespace
}  // namespace vorkan::records
