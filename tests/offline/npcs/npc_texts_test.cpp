/*
 * Checks the wording helpers behind the NPC labels. They take stored numbers and names as they
 * are: negatives and unknown values get a text or nothing, never a refusal. droppedItemText turns
 * a Windows-1252 name into UTF-8, keeping its padding but stopping at the first NUL.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/npcs/npc_texts.h"

namespace vorkan::offline {
namespace {

TEST(NpcTexts, RegenerationTimeInSecondsWithItsPlural) {
    const struct {
        std::int32_t apparition;
        std::string text;
    } cases[] = {
        {0, "Régénération immédiate"}, {1, "1 seconde"},   {2, "2 secondes"},
        {3600, "3600 secondes"},       {-1, "-1 seconde"}, {-30, "-30 seconde"},
    };
    // Only values of 2 or more take the plural, so -30 still reads seconde.
    for (const auto& c : cases) EXPECT_EQ(regenerationText(c.apparition), c.text) << c.apparition;
}

TEST(NpcTexts, DayAndNightOnlyForTheThreeKnownValues) {
    EXPECT_EQ(dayNightText(0), "Jour et Nuit");
    EXPECT_EQ(dayNightText(1), "Jour");
    EXPECT_EQ(dayNightText(2), "Nuit");
    EXPECT_EQ(dayNightText(3), "");
    EXPECT_EQ(dayNightText(-1), "");
}

TEST(NpcTexts, DropSlotTexts) {
    EXPECT_EQ(dropSlotCaption(3), "Objet n°3");
    EXPECT_EQ(dropSlotCaption(10), "Objet n°10");
    EXPECT_EQ(dropChanceText(20), "1/20");
    EXPECT_EQ(dropChanceText(0), "1/0");
    EXPECT_EQ(droppedItemText(0, "Epee"), "Pas d'objet droppé");
    EXPECT_EQ(droppedItemText(4,
                              "\xC9p\xE9"
                              "e courte        "),
              "Épée courte        ");
    EXPECT_EQ(droppedItemText(4, std::string("Cl\xE9\0zz", 6)), "Clé");
    EXPECT_EQ(droppedItemText(-2, ""), "");
}

}  // namespace
}  // namespace vorkan::offline
