#include <gtest/gtest.h>

#include "offline/record_saving.h"
#include "offline/records/record_layout.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

SpellRecord named(const char* name, std::int32_t type) {
    SpellRecord spell;
    spell.Nom.assign(name);
    spell.Type = type;
    return spell;
}

TEST(SaveEditedRecord, WritesTheFileThenTheMemory) {
    test::TempServer server;
    server.makeFolder("spells");
    std::vector<SpellRecord> spells(3);
    const auto spell = named("Soin", 1);

    const auto saved = saveEditedRecord(server.store(), spells, 2, spell);

    ASSERT_TRUE(saved) << saved.message();
    EXPECT_EQ(server.read("spells/spells2.dat"), records::encodeRecord(spell));
    EXPECT_EQ(spells[2], spell);
}

TEST(SaveEditedRecord, FailedWriteLeavesMemoryAsItWasAndNamesTheFile) {
    struct Case {
        const char* what;
        void (*prepare)(test::TempServer&);
    };
    const Case cases[] = {
        {"no spells folder", [](test::TempServer&) {}},
        {"a folder in place of the file", [](test::TempServer& s) { s.makeFolder("spells/spells2.dat"); }},
        {"a file in place of the folder", [](test::TempServer& s) { s.write("spells", "x"); }},
    };
    for (const auto& c : cases) {
        test::TempServer server;
        c.prepare(server);
        std::vector<SpellRecord> spells(3);
        spells[2] = named("Ancien", 4);

        const auto saved = saveEditedRecord(server.store(), spells, 2, named("Nouveau", 1));

        ASSERT_FALSE(saved) << c.what;
        EXPECT_NE(saved.message().find("spells2.dat"), std::string::npos) << c.what << ": " << saved.message();
        EXPECT_EQ(spells[2], named("Ancien", 4)) << c.what;
    }
}

TEST(SaveEditedRecord, NumbersOutsideTheListAreRefused) {
    test::TempServer server;
    server.makeFolder("spells");
    std::vector<SpellRecord> spells(3);
    for (const std::int32_t number : {0, 3, -1}) {
        EXPECT_FALSE(saveEditedRecord(server.store(), spells, number, named("X", 1))) << number;
    }
    EXPECT_FALSE(server.exists("spells/spells3.dat"));
}

}  // namespace
}  // namespace vorkan::offline
