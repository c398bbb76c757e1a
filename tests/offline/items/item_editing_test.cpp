/*
 * Tests the pieces the item editor builds its controls from. These are the captioned entries of
 * its type, rarity, access, class and projectile lists, and the limits typedNumber applies to the
 * spell, durability and level boxes. The class and projectile lists are read from files on a
 * temporary server.
 */
#include <gtest/gtest.h>

#include "offline/items/item_editing.h"
#include "offline/items/projectile_names.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

// Flattens entries to value and caption pairs, so a whole list compares in one expectation.
std::vector<std::pair<std::int64_t, std::string>> entries(const std::vector<ListEntry>& list) {
    std::vector<std::pair<std::int64_t, std::string>> pairs;
    for (const auto& entry : list) pairs.emplace_back(entry.value, entry.caption);
    return pairs;
}

using Entries = std::vector<std::pair<std::int64_t, std::string>>;

TEST(ItemEditorLists, TypesRaritiesAndAccessLevelsAreNamedAsTheBrowserNamesThem) {
    const auto types = entries(itemTypeEntries());
    // Twenty types, numbered 0 to 19, captioned as the browser captions them.
    ASSERT_EQ(types.size(), 20u);
    EXPECT_EQ(types[0], (std::pair<std::int64_t, std::string>{0, "Objet inconnu"}));
    EXPECT_EQ(types[2], (std::pair<std::int64_t, std::string>{2, "Epee a deux mains"}));
    EXPECT_EQ(types[16], (std::pair<std::int64_t, std::string>{16, "Scripté"}));
    EXPECT_EQ(types[19], (std::pair<std::int64_t, std::string>{19, "Chaussure"}));
    EXPECT_EQ(entries(rarityEntries()), (Entries{{0, "Commune"}, {1, "Rare"}, {2, "Super Rare"}, {3, "Unique"}}));
    EXPECT_EQ(entries(accessEntries()).back(), (std::pair<std::int64_t, std::string>{5, "VIP"}));
}

TEST(ItemEditorLists, ClassesAreNumberedAsTheirFilesWithMinusOneForNone) {
    test::TempServer server;
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    server.write("Classes/class2.ini", "[CLASS]\r\nName=Pr\xEAtre\r\n");
    server.write("Classes/class3.ini", "[CLASS]\r\nName=Hors liste\r\n");
    // A class limit of 2 gives -1 and then 0 to 2. class1.ini is absent and gets an empty caption,
    // and class3.ini lies past the limit and is left out. A limit of -1 leaves only Aucune.
    EXPECT_EQ(entries(classChoices(server.store(), 2, 0)),
              (Entries{{-1, "Aucune"}, {0, "Guerrier"}, {1, ""}, {2, "Prêtre"}}));
    EXPECT_EQ(entries(classChoices(server.store(), -1, 0)), (Entries{{-1, "Aucune"}}));
}

TEST(ItemEditorLists, ProjectilesAreThoseOfArrowsIniThatHaveAName) {
    test::TempServer server;
    server.write("Arrows.ini",
                 "[Arrow3]\r\nArrowName=Fl\xE8"
                 "che\r\n[Arrow1]\r\nArrowName=Pierre\r\n[Arrow2]\r\nArrowPic=4\r\n"
                 "[Arrow500]\r\nArrowName=Dernier\r\n[Arrow501]\r\nArrowName=Trop loin\r\n");
    // Entries come sorted by number whatever their order in the file. Arrow2 has no ArrowName and
    // Arrow501 lies past 500, so both are skipped. A server without Arrows.ini gives only Aucun.
    EXPECT_EQ(entries(projectileEntries(server.store())),
              (Entries{{0, "Aucun"}, {1, "Pierre"}, {3, "Flèche"}, {500, "Dernier"}}));
    test::TempServer empty;
    EXPECT_EQ(entries(projectileEntries(empty.store())), (Entries{{0, "Aucun"}}));
}

TEST(ItemEditorNumbers, ASpellNumberGoesUpToTheSpellsAndZeroWithoutSpells) {
    // Spell numbers run from 0 to the spell count, and a negative count still allows 0. Durability
    // takes -1 but not -2, and the level field refuses 32768.
    EXPECT_TRUE(typedNumber("3", spellNumberField(3)));
    EXPECT_FALSE(typedNumber("4", spellNumberField(3)));
    EXPECT_TRUE(typedNumber("0", spellNumberField(-2)));
    EXPECT_FALSE(typedNumber("1", spellNumberField(-2)));
    EXPECT_TRUE(typedNumber("-1", kDurabilityField));
    EXPECT_FALSE(typedNumber("-2", kDurabilityField));
    EXPECT_FALSE(typedNumber("32768", kLevelField));
}

}  // namespace
}  // namespace vorkan::offline
