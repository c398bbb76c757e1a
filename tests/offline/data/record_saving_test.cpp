/*
 * Tests saving one edited NPC. commitRecord writes the record's file first and updates the
 * in-memory table only once the write succeeded. It refuses out-of-range numbers and failed writes
 * without touching memory. When the file changed on disk since it was loaded or last saved, it
 * asks through a callback before overwriting. LoadedNpcs loads NPCs through the editor's own
 * loading path in a temporary server folder. Later saves are then checked against what was loaded,
 * and after that against what the previous save wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "offline/data/record_kinds.h"
#include "offline/data/record_loading.h"
#include "offline/data/record_saving.h"
#include "offline/data/startup_settings.h"
#include "offline/named_record.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;
using records::RecordFingerprint;

// Every record here is an NPC.
constexpr auto named = test::named<NpcRecord>;

// Index n of the vector becomes record n, so the first element fills entry 0.
OfflineData withNpcs(std::vector<NpcRecord> npcs) {
    OfflineData data;
    auto& table = recordsOf<records::NpcRecord>(data);
    table = RecordTable<NpcRecord>(npcs.size());
    for (std::size_t n = 0; n < npcs.size(); ++n) table.edit(n) = npcs[n];
    return data;
}

// A save that must not ask anything.
bool neverAsked(const std::string& question) {
    // ADD_FAILURE marks the test failed but lets it run on. The false answer declines the
    // overwrite.
    ADD_FAILURE() << "asked: " << question;
    return false;
}

TEST(CommitRecord, WritesTheFileThenTheMemory) {
    test::TempServer server;
    server.makeFolder("npcs");
    auto data = withNpcs({NpcRecord{}, named("Garde"), named("Loup")});
    const auto edited = named("Loup gris");
    const auto saved = commitRecord(server.store(), data, 2, edited, neverAsked);
    ASSERT_TRUE(saved.ok()) << saved.message();
    EXPECT_EQ(saved.value(), Commit::Written);
    // Never on disk before: its speech, never read, is padded as the format says.
    auto written = edited;
    written.Dire.assign("");
    EXPECT_EQ(server.read("npcs/npc2.dat"), records::encodeRecord(written));
    // Memory receives the record as written to disk, with its padded speech, not the value that
    // was passed in.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[2], written);
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1], named("Garde"));
    // Only the record being saved gets a file.
    EXPECT_FALSE(server.exists("npcs/npc1.dat"));
}

// Two write failures are covered: a folder sits at the file's path, and there is no npcs folder at
// all. In both, the message points at the cause and the table keeps the old record.
TEST(CommitRecord, ARefusedWriteLeavesTheFileAndTheMemoryAsTheyWere) {
    test::TempServer server;
    auto data = withNpcs({NpcRecord{}, named("Garde")});
    // A folder standing where the file should be.
    server.makeFolder("npcs/npc1.dat");
    const auto saved = commitRecord(server.store(), data, 1, named("Autre"), neverAsked);
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.message().find("npc1.dat"), std::string::npos) << saved.message();
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1], named("Garde"));

    // No npcs folder at all.
    test::TempServer bare;
    const auto missing = commitRecord(bare.store(), data, 1, named("Autre"), neverAsked);
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("dossier"), std::string::npos) << missing.message();
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1], named("Garde"));
    // A failed save does not create the missing folder.
    EXPECT_FALSE(bare.exists("npcs"));
}

// The table has entries 0 and 1. Both 0 and 2, one past the end, are refused, so only 1 can be
// saved here.
TEST(CommitRecord, ANumberOutsideTheRecordsWritesNothing) {
    test::TempServer server;
    server.makeFolder("npcs");
    auto data = withNpcs({NpcRecord{}, named("Garde")});
    EXPECT_FALSE(commitRecord(server.store(), data, 0, named("X"), neverAsked).ok());
    EXPECT_FALSE(commitRecord(server.store(), data, 2, named("X"), neverAsked).ok());
    EXPECT_FALSE(server.exists("npcs/npc0.dat"));
    EXPECT_FALSE(server.exists("npcs/npc2.dat"));
}

// Loading reports progress text, which these tests discard.
class SilentObserver final : public LoadObserver {
public:
    void status(const std::string&) override {}
};

// Three NPCs loaded as the editor loads them: a whole file followed by
// bytes of the server's own, none, a short one.
struct LoadedNpcs {
    // Data.ini allows three NPCs. NPC 1 is a full encoding followed by extra bytes, NPC 2 has no
    // file, and NPC 3 holds four bytes only. Settings are read before the tables are reset and the
    // NPCs loaded.
    LoadedNpcs() {
        server.write("Data.ini", "[MAX]\r\nMAX_NPCS=3\r\n");
        write(1, records::encodeRecord(named("Garde")) + "queue");
        write(3, "Loup");
        data.settings = readSettings(server.store());
        data.resetRecords();
        SilentObserver observer;
        loadKind(server.store(), data, RecordKind::Npcs, observer);
    }

    static std::string name(int number) { return "npcs/npc" + std::to_string(number) + ".dat"; }
    // "(aucun)" keeps a missing file distinct from an empty one when contents are compared.
    std::string file(int number) const { return server.exists(name(number)) ? server.read(name(number)) : "(aucun)"; }
    void write(int number, const std::string& bytes) const { server.write(name(number), bytes); }

    // Saves `edited` as NPC `number`, answering `answer` if asked; gives
    // what the save did and the question asked, empty when none.
    std::pair<Commit, std::string> save(int number, const NpcRecord& edited, bool answer) {
        // Holds the last question asked, and stays empty when the save asks nothing.
        std::string asked;
        const auto saved = commitRecord(server.store(), data, number, edited, [&](const std::string& question) {
            asked = question;
            return answer;
        });
        EXPECT_TRUE(saved.ok()) << saved.message();
        // A failed save is already reported by the EXPECT. It is returned as Declined so callers
        // still get a pair.
        return {saved ? saved.value() : Commit::Declined, asked};
    }

    test::TempServer server;
    OfflineData data;
};

TEST(ChangedOnDisk, AFileChangedSinceItWasLoadedIsOverwrittenOnlyIfTheUserSaysSo) {
    const auto other = records::encodeRecord(named("Ours"));
    // Every case changes the file behind the program's back: rewritten, one byte changed, a short
    // file padded to 290 bytes, removed, or created where none was loaded.
    const struct {
        const char* what;
        int number;
        std::function<void(LoadedNpcs&)> change;
        const char* said;
    } cases[] = {
        {"other bytes", 1, [&](LoadedNpcs& t) { t.write(1, other); }, "a été modifié"},
        {"one byte of a short file", 3, [](LoadedNpcs& t) { t.write(3, "Lion"); }, "a été modifié"},
        {"a short file made whole", 3, [](LoadedNpcs& t) { t.write(3, "Loup" + std::string(286, '\0')); },
         "a été modifié"},
        {"deleted", 1, [](LoadedNpcs& t) { std::filesystem::remove(t.server.root() / LoadedNpcs::name(1)); },
         "a été supprimé"},
        {"created", 2, [&](LoadedNpcs& t) { t.write(2, other); }, "a été créé"},
    };
    // Each case starts from a fresh load and saves twice. Declining must leave file and memory
    // untouched, and accepting must ask the same question again and write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedNpcs t;
        const auto loaded = recordsOf<records::NpcRecord>(t.data);
        c.change(t);
        const auto changed = t.file(c.number);
        const auto edited = named("Edite");

        const auto [declined, question] = t.save(c.number, edited, false);
        EXPECT_EQ(declined, Commit::Declined);
        EXPECT_NE(question.find(c.said), std::string::npos) << question;
        // The question quotes the path with a backslash separator, between « and ».
        EXPECT_NE(question.find("« npcs\\npc" + std::to_string(c.number) + ".dat »"), std::string::npos) << question;
        EXPECT_EQ(t.file(c.number), changed);
        EXPECT_EQ(recordsOf<records::NpcRecord>(t.data), loaded);

        // A file saved anew pads the texts it never held.
        auto expected = edited;
        // In the deleted case the save creates the file anew, so unread texts are padded as for a
        // new file. The other cases keep the record as edited.
        if (!t.server.exists(LoadedNpcs::name(c.number))) records::padUnreadTexts(expected);
        const auto [written, asked] = t.save(c.number, edited, true);
        EXPECT_EQ(written, Commit::Written);
        EXPECT_EQ(asked, question);
        // Only the first 290 bytes, the encoded record, are compared. Bytes after it are not part
        // of the record.
        EXPECT_EQ(t.file(c.number).substr(0, 290), records::encodeRecord(expected));
        EXPECT_EQ(recordsOf<records::NpcRecord>(t.data)[static_cast<std::size_t>(c.number)], expected);
    }
}

// After a save, the next save compares with what it wrote, not with what was loaded. So two saves
// in a row of NPC 1 ask nothing, and NPC 2, absent at load and still absent, is created without a
// question.
TEST(ChangedOnDisk, WhatThisProgramLastWroteIsWhatTheNextSaveComparesWith) {
    LoadedNpcs t;
    // Bytes after the record are not the record's: a save keeps them anyway.
    t.write(1, records::encodeRecord(named("Garde")) + "autre queue");
    // Only the trailing bytes changed and the record bytes match those loaded, so nothing is
    // asked.
    EXPECT_EQ(t.save(1, named("Garde chef"), false), std::pair(Commit::Written, std::string()));
    EXPECT_EQ(t.save(1, named("Garde en chef"), false), std::pair(Commit::Written, std::string()));
    EXPECT_EQ(t.save(2, named("Nouveau"), false), std::pair(Commit::Written, std::string()));
    EXPECT_EQ(t.file(1), records::encodeRecord(named("Garde en chef")) + "autre queue");
    auto created = named("Nouveau");
    records::padUnreadTexts(created);
    EXPECT_EQ(t.file(2), records::encodeRecord(created));

    // Another writer replaces NPC 2's file after this program created it, so the next save asks.
    // Answering no keeps that writer's bytes.
    t.write(2, records::encodeRecord(named("Autre")));
    EXPECT_EQ(t.save(2, named("Encore"), false).first, Commit::Declined);
    EXPECT_EQ(t.file(2), records::encodeRecord(named("Autre")));
}

// questionBeforeOverwrite takes the loaded fingerprint, the current one or the reason it could not
// be read, and the path to show. A read failure opens the question, which ends by asking whether
// to overwrite anyway. Matching fingerprints give empty text, meaning no question.
TEST(QuestionBeforeOverwrite, AFileThatCannotBeReadAnyMoreIsAskedAboutWithTheReason) {
    const auto loaded = records::fingerprintOf("Garde");
    const auto question = questionBeforeOverwrite(
        loaded, Result<RecordFingerprint>::failure("Impossible de lire « npc1.dat »"), "npcs\\npc1.dat");
    EXPECT_EQ(question.rfind("Impossible de lire « npc1.dat »", 0), 0u) << question;
    EXPECT_NE(question.find("L'écraser quand même ?"), std::string::npos) << question;
    EXPECT_EQ(questionBeforeOverwrite(loaded, records::fingerprintOf("Garde"), "npcs\\npc1.dat"), "");
}

}  // namespace
}  // namespace vorkan::offline
