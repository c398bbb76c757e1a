/*
 * Checks the lists and labels the spell editor and browser show: spell types, class lists read
 * from Classes/classN.ini, the class named by a requirement, effect captions, zone and sound
 * texts, bar labels, a new spell's defaults and the level bar's maximum.
 */
#include <gtest/gtest.h>

#include "offline/spells/spell_values.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

// captionsOf and valuesOf split list entries so a whole list can be compared at once.
std::vector<std::string> captionsOf(const std::vector<ListEntry>& entries) {
    std::vector<std::string> captions;
    for (const auto& entry : entries) captions.push_back(entry.caption);
    return captions;
}

std::vector<std::int64_t> valuesOf(const std::vector<ListEntry>& entries) {
    std::vector<std::int64_t> values;
    for (const auto& entry : entries) values.push_back(entry.value);
    return values;
}

void writeClass(test::TempServer& server, int number, const std::string& name) {
    server.write("Classes/class" + std::to_string(number) + ".ini", "[CLASS]\r\nName=" + name + "\r\n");
}

// Type entries carry values 1 to 7, one more than their index, matching the record's type numbers.
TEST(SpellTypes, EntryIStandsForTheRecordsTypeIPlusOne) {
    const auto types = spellTypeEntries();
    EXPECT_EQ(captionsOf(types), (std::vector<std::string>{"Soin (+HP)", "Mana (+MP)", "Boost (+SP)", "Blessure (-HP)",
                                                           "Psycho (-MP)", "Ralenti (-SP)", "Script"}));
    EXPECT_EQ(valuesOf(types), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}));
}

// maxClasses 3 reads class0.ini to class3.ini into values 1 to 4 after Aucune at 0. The missing
// class2.ini leaves an empty caption, and the name is converted from Windows-1252 to UTF-8.
TEST(SpellClasses, MaxClassesThreeGivesAucunePlusFourClasses) {
    test::TempServer server;
    writeClass(server, 0, "Guerrier");
    writeClass(server, 1, "Mage");
    writeClass(server, 3, "Archer \xE9lite");  // Windows-1252 é
    const auto classes = classEntries(server.store(), 3);
    EXPECT_EQ(captionsOf(classes), (std::vector<std::string>{"Aucune", "Guerrier", "Mage", "", "Archer élite"}));
    EXPECT_EQ(valuesOf(classes), (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

TEST(SpellClasses, NegativeOrHugeMaxClassesStaysSmall) {
    test::TempServer server;
    writeClass(server, 0, "Guerrier");
    // A negative maximum gives only Aucune.
    EXPECT_EQ(captionsOf(classEntries(server.store(), -7)), std::vector<std::string>{"Aucune"});
    // Bounded: "Aucune" and classes 0 to 32765 fill the 32767 rows a list can count.
    EXPECT_EQ(classEntries(server.store(), 2000000000).size(), 32767u);
}

// File names match regardless of case, class01.ini is not class 1, other extensions and a folder
// named class3.ini are skipped, and class4.ini lies past the maximum.
TEST(SpellClasses, TheListNamesTheClassFilesThereUpToMaxClasses) {
    test::TempServer server;
    server.write("Classes/CLASS2.INI", "[CLASS]\r\nName=Mage\r\n");
    writeClass(server, 0, "Guerrier");
    writeClass(server, 4, "Au-dela");
    server.write("Classes/class01.ini", "[CLASS]\r\nName=Zero un\r\n");  // not class 1
    server.write("Classes/class1.txt", "[CLASS]\r\nName=Texte\r\n");
    server.makeFolder("Classes/class3.ini");
    EXPECT_EQ(captionsOf(classEntries(server.store(), 3)),
              (std::vector<std::string>{"Aucune", "Guerrier", "", "Mage", ""}));
}

// Requirement n names class file n - 1, and 0 means Aucune. Numbers past the files, negative ones
// and the lowest int32 give an empty name.
TEST(SpellBrowserTexts, ClassRequirementCountsFromOneWithZeroForNone) {
    test::TempServer server;
    writeClass(server, 0, "Guerrier");
    writeClass(server, 1, "Mage");
    auto& store = server.store();
    EXPECT_EQ(classRequirementName(store, 0), "Aucune");
    EXPECT_EQ(classRequirementName(store, 2), "Mage");
    EXPECT_EQ(classRequirementName(store, 1), "Guerrier");
    EXPECT_EQ(classRequirementName(store, 9), "");
    EXPECT_EQ(classRequirementName(store, -1), "");
    EXPECT_EQ(classRequirementName(store, std::numeric_limits<std::int32_t>::min()), "");
}

// Types 1 to 3 add, 4 to 6 take away, 7 and above run a script, and 0 or below has no caption.
TEST(SpellBrowserTexts, EffectCaptionByType) {
    struct Case {
        std::int32_t type;
        std::optional<std::string_view> caption;
    };
    for (const auto& c :
         {Case{1, "Ajout : "}, Case{3, "Ajout : "}, Case{4, "Retrait : "}, Case{5, "Retrait : "}, Case{6, "Retrait : "},
          Case{7, "Script : "}, Case{9, "Script : "}, Case{0, std::nullopt}, Case{-2, std::nullopt}}) {
        EXPECT_EQ(effectCaption(c.type), c.caption) << c.type;
    }
    EXPECT_EQ(zoneText(1), "Oui");
    EXPECT_EQ(zoneText(2), "Non");
    EXPECT_EQ(soundFileName(4), "Magic4.wav");
}

// Level 0 and sound 0 get their own words; other values show as numbers, and cycles add "fois".
TEST(SpellEditorTexts, LabelFormatsOnceABarMoves) {
    EXPECT_EQ(levelLabel(0), "Sort Admin");
    EXPECT_EQ(levelLabel(12), "12");
    EXPECT_EQ(cycleLabel(1), "1 fois");
    EXPECT_EQ(cycleLabel(10), "10 fois");
    EXPECT_EQ(soundLabel(0), "Pas de son");
    EXPECT_EQ(soundLabel(7), "7");
}

// A new spell has a 20-space name, type 1, animation 1 at 40 ms for one cycle, and every other
// number 0.
TEST(SpellEditorValues, NewSpellDefaults) {
    const auto spell = newSpell();
    EXPECT_EQ(spell.Nom.view(), std::string(20, ' '));
    EXPECT_EQ(spell.ClassReq, 0);
    EXPECT_EQ(spell.Type, 1);  // the first entry, "Soin (+HP)"
    EXPECT_EQ(spell.NivReq, 0);
    EXPECT_EQ(spell.CoutMP, 0);
    EXPECT_EQ(spell.Portee, 0);
    EXPECT_EQ(spell.Son, 0);
    EXPECT_EQ(spell.Nombre, 0);
    EXPECT_EQ(spell.Zone, 0);
    EXPECT_EQ(spell.Anim, 1);
    EXPECT_EQ(spell.Temps, 40);
    EXPECT_EQ(spell.Cycle, 1);
    EXPECT_EQ(spell.Reserve1, 0);
    EXPECT_EQ(spell.Reserve2, 0);
}

// A positive maximum is kept as is; 0 or below falls back to 500 so the bar has a range.
TEST(SpellEditorValues, LevelBarAlwaysHasARange) {
    EXPECT_EQ(levelBarMaximum(100), 100);
    EXPECT_EQ(levelBarMaximum(1), 1);
    EXPECT_EQ(levelBarMaximum(0), 500);  // missing MAX_LEVEL reads as 0
    EXPECT_EQ(levelBarMaximum(-20), 500);
    EXPECT_EQ(levelBarMaximum(5000), 5000);
}

}  // namespace
}  // namespace vorkan::offline
