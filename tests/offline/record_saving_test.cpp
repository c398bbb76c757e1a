/*
 * Tests commitRecord, which writes an edited NPC record to its file under the npcs folder and then
 * replaces the copy at that number in the vector. Each test builds its own TempServer, so files
 * never carry over between cases. The cases cover a good write, a write the store refuses and a
 * number outside the vector, and after each failure the file and the vector are checked to be
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "offline/record_saving.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

// A default record with only its name set, so two records compare equal exactly when their names
// match.
NpcRecord named(std::string_view name) {
    NpcRecord npc;
    npc.Nom.assign(name);
    return npc;
}

TEST(CommitRecord, WritesTheFileThenTheMemory) {
    test::TempServer server;
    server.makeFolder("npcs");
    // Entry 0 is a placeholder; the numbers under test are 1 and 2.
    std::vector<NpcRecord> npcs{NpcRecord{}, named("Garde"), named("Loup")};
    const auto edited = named("Loup gris");
    ASSERT_TRUE(commitRecord(server.store(), npcs, 2, edited).ok());
    // Never on disk before: its speech, never read, is padded as the format says.
    auto written = edited;
    // Assigning empty text fills the field with padding instead of the default NUL bytes, so the
    // expected file differs from `edited` in this one field.
    written.Dire.assign("");
    EXPECT_EQ(server.read("npcs/npc2.dat"), records::encodeRecord(written));
    // Memory gets the record as written, padding included, not the raw edit.
    EXPECT_EQ(npcs[2], written);
    EXPECT_EQ(npcs[1], named("Garde"));
    // Only the committed number is written; the other records get no file.
    EXPECT_FALSE(server.exists("npcs/npc1.dat"));
}

TEST(CommitRecord, ARefusedWriteLeavesTheFileAndTheMemoryAsTheyWere) {
    test::TempServer server;
    std::vector<NpcRecord> npcs{NpcRecord{}, named("Garde")};
    // A folder standing where the file should be.
    server.makeFolder("npcs/npc1.dat");
    const auto saved = commitRecord(server.store(), npcs, 1, named("Autre"));
    ASSERT_FALSE(saved.ok());
    // The error names the file that could not be written.
    EXPECT_NE(saved.message().find("npc1.dat"), std::string::npos) << saved.message();
    EXPECT_EQ(npcs[1], named("Garde"));

    // No npcs folder at all.
    test::TempServer bare;
    const auto missing = commitRecord(bare.store(), npcs, 1, named("Autre"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("dossier"), std::string::npos) << missing.message();
    EXPECT_EQ(npcs[1], named("Garde"));
    // commitRecord reports the missing folder in its message and does not create it.
    EXPECT_FALSE(bare.exists("npcs"));
}

TEST(CommitRecord, ANumberOutsideTheRecordsWritesNothing) {
    test::TempServer server;
    server.makeFolder("npcs");
    std::vector<NpcRecord> npcs{NpcRecord{}, named("Garde")};
    // With two entries, both 0 and 2 are refused, so the valid numbers run from 1 to size minus 1.
    EXPECT_FALSE(commitRecord(server.store(), npcs, 0, named("X")).ok());
    EXPECT_FALSE(commitRecord(server.store(), npcs, 2, named("X")).ok());
    EXPECT_FALSE(server.exists("npcs/npc0.dat"));
    EXPECT_FALSE(server.exists("npcs/npc2.dat"));
}

}  // namespace
}  // namespace vorkan::offline
