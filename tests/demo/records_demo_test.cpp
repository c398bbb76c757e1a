/*
 * Loads the demo server's item, NPC, spell and shop records and checks the mix the demo is built
 * to show: named, blank and absent records within the Data.ini counts, every spell type, spell
 * sounds found and missing, and exactly four errors from the data check.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "demo_server.h"
#include "offline/check/command_line.h"
#include "offline/records/record_file.h"
#include "offline/spells/spell_sound.h"
#include "store/cp1252.h"
#include "support/temp_server.h"

namespace vorkan::records {
namespace {

TEST(DemoRecords, HoldNamedBlankAndMissingRecordsWithinTheCounts) {
    test::TempServer server;
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    const auto& store = server.store();

    const auto sword = loadRecord<ItemRecord>(store, 1);
    ASSERT_TRUE(sword.ok()) << sword.message();
    // The name is a fixed-width Windows-1252 field, so after conversion to UTF-8 the expected text
    // keeps its padding spaces.
    EXPECT_EQ(cp1252ToUtf8(sword.value().record.Nom.view()), "Épée courte         ");
    // Item 11 and NPC 7 are files that load but whose name is blank, which is not the same as a
    // missing file.
    EXPECT_TRUE(loadRecord<ItemRecord>(store, 11).value().record.Nom.isBlank());
    EXPECT_TRUE(loadRecord<NpcRecord>(store, 7).value().record.Nom.isBlank());
    EXPECT_EQ(loadRecord<ShopRecord>(store, 1).value().record.Rayons[0].Slots[0].ObjetRecu, 1);
    // The port's bazaar trades on every shelf, so that each tab of the shop browser shows something.
    // Held by name: a range-for over a member of the temporary result would read a destroyed record.
    const auto bazaar = loadRecord<ShopRecord>(store, 4);
    ASSERT_TRUE(bazaar.ok());
    for (const auto& shelf : bazaar.value().record.Rayons) {
        EXPECT_NE(shelf.Slots[0].ObjetRecu, 0);
    }

    // Records 1 to the count of Data.ini, with some numbers left without a file.
    struct Kind {
        RecordFolder folder;
        const char* count;
    };
    // Each kind pairs the listing of its record files with the Data.ini key that holds its count.
    for (const auto& kind : {Kind{RecordFolder::list<ItemRecord>(store), "MAX_ITEMS"},
                             Kind{RecordFolder::list<NpcRecord>(store), "MAX_NPCS"},
                             Kind{RecordFolder::list<SpellRecord>(store), "MAX_SPELLS"},
                             Kind{RecordFolder::list<ShopRecord>(store), "MAX_SHOPS"}}) {
        // std::stoi throws on a value that is not a number, which fails the test instead of
        // skipping the kind.
        const auto count = std::stoi(store.readIni("Data.ini", "MAX", kind.count));
        EXPECT_TRUE(kind.folder.contains(1)) << kind.count;
        // No record file lies past the count.
        EXPECT_FALSE(kind.folder.contains(count + 1)) << kind.count;
        int present = 0;
        // Counting the files from 1 to count and requiring fewer than count proves there is at
        // least one gap: with MAX_ITEMS 24, at most 23 item files may be present.
        for (int n = 1; n <= count; ++n) present += kind.folder.contains(n) ? 1 : 0;
        EXPECT_LT(present, count) << kind.count;
    }
}

TEST(DemoRecords, SpellsShowEveryTypeNoClassRequirementAndSoundsFoundOrMissing) {
    test::TempServer server;
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    const auto& store = server.store();
    std::set<std::int32_t> types;
    bool anyClass = false;
    for (std::int32_t n = 1; n <= 10; ++n) {
        const auto spell = loadRecord<SpellRecord>(store, n);
        // A failed load (no file) or a blank name is not a spell to count.
        if (!spell || spell.value().record.Nom.isBlank()) continue;
        types.insert(spell.value().record.Type);
        // anyClass becomes true once a named spell has ClassReq 0, that is, no class requirement.
        anyClass = anyClass || spell.value().record.ClassReq == 0;
    }
    EXPECT_EQ(types, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(anyClass);
    // In the demo, spell 2 has a sound file and spell 4 does not.
    EXPECT_TRUE(offline::findSpellSound(store, 2));
    EXPECT_FALSE(offline::findSpellSound(store, 4));
}

// The problems the README lists, and no other error.
TEST(DemoRecords, HoldTheDeliberateProblemsThatTheDataCheckFinds) {
    test::TempServer server;
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    std::ostringstream out;
    std::ostringstream err;
    // Output and errors go to string streams instead of the console; the expected exit code is the
    // one for found problems.
    EXPECT_EQ(offline::check::runCommandLine({"--verifier"}, server.root(), out, err), offline::check::kExitProblems);
    std::istringstream report(out.str());
    std::vector<std::string> errors;
    for (std::string line; std::getline(report, line);) {
        // Only the error lines are compared one by one; the warnings are checked only through the
        // summary count.
        if (line.starts_with("Erreur : ")) errors.push_back(line);
    }
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Erreur : Objet 9 « Élixir d'endurance » : l'icône (40) est hors de la planche « GFX/Items.bmp » "
                  "(192 × 128 pixels)",
                  "Erreur : Objet 19 « Bottes de cuir » : la classe requise (5) n'existe pas (MaxClasses = 2)",
                  "Erreur : NPC 12 « Ermite » : l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 24)",
                  "Erreur : Magasin 2 « Herboristerie » : l'objet reçu du rayon « Autres », case 5 (17) n'existe pas "
                  ": pas de fichier « Items\\Item17.dat »"}));
    // The total of 14 is the 4 errors above plus 10 warnings.
    EXPECT_NE(out.str().find("14 problèmes : 4 erreurs, 10 avertissements"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace vorkan::records
