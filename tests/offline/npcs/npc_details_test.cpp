/*
 * Checks the label texts the NPC browser is filled from. npcDetails maps each label name to its
 * text for a whole record. dropSlotDetails does the same for one drop slot chosen by its 1-based
 * number, naming the item through a callback. Texts stay in Windows-1252, which is why the
 * expected strings write accented letters as byte escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/npcs/npc_details.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

// at throws std::out_of_range for a label the details lack, so a missing label fails the test
// instead of comparing as empty.
std::string textOf(const RecordDetails& details, const char* label) {
    return details.values.at(label).text;
}

TEST(NpcDetails, FieldsAndTheTextsThatWordThem) {
    NpcRecord npc;
    npc.Nom.assign("Garde");
    npc.Vie = 120;
    npc.ArmeRequise = -1;
    npc.JourNuit = 2;
    npc.Apparition = 0;
    npc.Comportement = 1;
    const auto details = npcDetails(npc);
    EXPECT_EQ(textOf(details, "lblNom"), "Garde" + std::string(15, ' '));
    EXPECT_EQ(textOf(details, "lblDiscution"), "");  // never read from a file: NUL bytes
    EXPECT_EQ(textOf(details, "lblVieMax"), "120");
    EXPECT_EQ(textOf(details, "lblArme"), "-1");
    EXPECT_EQ(textOf(details, "lblJN"), "Nuit");
    // The literal is split wherever a hex escape is followed by a letter that is also a hex digit,
    // since the escape would otherwise swallow it.
    EXPECT_EQ(textOf(details, "lblSecRegen"),
              "R\xE9g\xE9n\xE9ration imm\xE9"
              "diate");
    EXPECT_EQ(textOf(details, "lblComportement"), "Attaque quand attaqu\xE9");

    npc.JourNuit = 3;
    npc.Comportement = 200;
    EXPECT_EQ(textOf(npcDetails(npc), "lblJN"), "");  // nothing of the NPC shown before stays
    EXPECT_EQ(textOf(npcDetails(npc), "lblComportement"), "");
}

TEST(NpcDetails, ADropSlotNamesItsItemByNumber) {
    NpcRecord npc;
    npc.Objets[0] = {0, 5, 3};
    npc.Objets[9] = {7, -2, 20};
    const auto itemName = [](std::int32_t n) { return n == 7 ? std::string("P\xE9pite\0xx", 9) : std::string("?"); };

    // Slot 1 reads Objets[0] and slot 10 reads Objets[9]. Item 0 gives the no-drop text, while the
    // slot's value and chance are still shown.
    const auto first = dropSlotDetails(npc, 1, itemName);
    EXPECT_EQ(textOf(first, "lblScrItem"),
              "Objet n\xB0"
              "1");
    EXPECT_EQ(textOf(first, "lblNameItem"), "Pas d'objet dropp\xE9");
    EXPECT_EQ(textOf(first, "lblValueItem"), "5");
    EXPECT_EQ(textOf(first, "lblChanceItem"), "1/3");

    const auto last = dropSlotDetails(npc, 10, itemName);
    EXPECT_EQ(textOf(last, "lblScrItem"),
              "Objet n\xB0"
              "10");
    EXPECT_EQ(textOf(last, "lblNameItem"), "P\xE9pite");  // up to the name's first NUL
    EXPECT_EQ(textOf(last, "lblValueItem"), "-2");
    EXPECT_EQ(textOf(last, "lblChanceItem"), "1/20");
}

}  // namespace
}  // namespace vorkan::offline
