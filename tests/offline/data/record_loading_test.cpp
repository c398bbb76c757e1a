/*
 * Tests loading records from the server folders into RecordTables, the Data.ini counts that size
 * those tables, and the list lines and lookups built on them. loadRecords reads records 1 to count
 * into a table and tells a LoadObserver once per record. It names missing records with a
 * placeholder for each kind and returns a report of notices and on-disk fingerprints. readSettings
 * takes the counts from Data.ini, resetRecords sizes each table to count plus one entries, and
 * loadKind loads one kind into OfflineData. The disk is checked to be unchanged after loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "offline/data/list_lines.h"
#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_loading.h"
#include "offline/data/startup_settings.h"
#include "offline/named_record.h"
#include "offline/records/record_layout.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using records::NpcRecord;
using records::ShopRecord;
using records::SpellRecord;

class RecordingObserver : public LoadObserver {
public:
    void status(const std::string& text) override { statuses.push_back(text); }
    // Both numbers are packed into one int so that a whole list compares in one check: record 2 of
    // 3 gives 203.
    void pause(std::int32_t done, std::int32_t count) override { pauses.push_back(done * 100 + count); }
    std::vector<std::string> statuses;
    std::vector<int> pauses;  // done * 100 + count
};

TEST(LoadRecords, MissingItemsAreNamedAndEveryRecordShowsProgress) {
    test::TempServer server;
    auto item = ItemRecord{};
    item.Nom.assign("Epee courte");
    item.Pic = 14;
    server.write("Items/Item2.dat", records::encodeRecord(item));
    // A table of four entries loaded with a count of 3: entries 1 to 3 are read and entry 0 is
    // left alone.
    RecordTable<ItemRecord> items(4);
    RecordingObserver observer;

    const auto report = loadRecords(server.store(), items, 3, observer);

    // A missing file gives no notice.
    EXPECT_TRUE(report.notices.empty());
    EXPECT_EQ(observer.statuses, (std::vector<std::string>{"Chargement des objets : 1/3", "Chargement des objets : 2/3",
                                                           "Chargement des objets : 3/3"}));
    EXPECT_EQ(observer.pauses, (std::vector<int>{103, 203, 303}));
    EXPECT_EQ(items[2], item);
    // Missing records take the name "Item inexistant", and each line pads the name to a fixed
    // width after "n : ".
    EXPECT_EQ(listLines(items, 3), (std::vector<std::string>{"1 : Item inexistant     ", "2 : Epee courte         ",
                                                             "3 : Item inexistant     "}));
    EXPECT_EQ(items[0], ItemRecord{});  // entry 0 is never read
}

TEST(LoadRecords, EachKindNamesItsMissingRecordsAndFindsFilesInAnyCase) {
    test::TempServer server;
    // Folders and files written in other letter cases are still found.
    server.write("NPCS/NPC1.DAT", records::encodeRecord(test::named<NpcRecord>("Garde")));
    server.write("Spells/Spells2.dat", records::encodeRecord(test::named<SpellRecord>("Boule de feu")));
    RecordTable<NpcRecord> npcs;
    RecordTable<SpellRecord> spells;
    RecordingObserver observer;

    loadRecords(server.store(), npcs, 2, observer);
    loadRecords(server.store(), spells, 2, observer);

    EXPECT_EQ(listLines(npcs, 2), (std::vector<std::string>{"1 : Garde               ", "2 : NPC inexistant      "}));
    EXPECT_EQ(listLines(spells, 2), (std::vector<std::string>{"1 : Sort inexistant     ", "2 : Boule de feu        "}));
    // Statuses build up across loads: index 2 is the first spell status, after the two NPC
    // statuses.
    EXPECT_EQ(observer.statuses[2], "Chargement des sorts : 1/2");
}

TEST(LoadRecords, AReloadOfAMissingFileKeepsTheOtherFields) {
    test::TempServer server;
    // The folder exists, but Item1.dat does not.
    server.makeFolder("Items");
    RecordTable<ItemRecord> items(2);
    items.edit(1).Nom.assign("Ancien nom");
    items.edit(1).Pic = 9;
    RecordingObserver observer;
    loadRecords(server.store(), items, 1, observer);
    // Only the name is replaced; other fields keep their values in memory, so Pic stays 9.
    EXPECT_EQ(items[1].Nom.view(), "Item inexistant     ");
    EXPECT_EQ(items[1].Pic, 9);
}

TEST(LoadRecords, MissingShopsAreNamedLikeTheOtherKindsAndNothingIsCreated) {
    test::TempServer server;
    server.makeFolder("shops");
    RecordTable<ShopRecord> shops(3);
    RecordingObserver observer;
    loadRecords(server.store(), shops, 2, observer);
    // Loading writes no file for a missing shop.
    EXPECT_TRUE(std::filesystem::is_empty(server.root() / "shops"));
    EXPECT_EQ(observer.statuses.back(), "Chargement des magasins : 2/2");
    EXPECT_EQ(listLines(shops, 2), (std::vector<std::string>{"1 : Magasin inexistant  ", "2 : Magasin inexistant  "}));
}

// What a later save compares the disk with: the record's own bytes, and
// whether the file was there and short.
TEST(LoadRecords, KeepsAFingerprintOfWhatEachFileHeld) {
    test::TempServer server;
    const auto sword = records::encodeRecord(test::named<ItemRecord>("Epee"));
    // A record followed by extra bytes, and a file holding only four bytes.
    server.write("Items/Item1.dat", sword + "queue");
    server.write("Items/Item3.dat", "Epee");
    RecordTable<ItemRecord> items;
    RecordingObserver observer;
    const auto report = loadRecords(server.store(), items, 3, observer);
    // One fingerprint per entry, entry 0 included, so a count of 3 gives four.
    ASSERT_EQ(report.onDisk.size(), 4u);
    // The extra bytes after the record do not change its fingerprint.
    EXPECT_EQ(report.onDisk[1], records::fingerprintOf(sword));
    EXPECT_FALSE(report.onDisk[2].present);
    EXPECT_EQ(report.onDisk[3], records::fingerprintOf("Epee"));
    // A short file is fingerprinted by the bytes it held, not by those bytes padded with zeros to
    // the 243 of a full record.
    EXPECT_NE(report.onDisk[3], records::fingerprintOf("Epee" + std::string(239, '\0')));
    // One letter changed in the name gives a different fingerprint.
    EXPECT_NE(report.onDisk[1], records::fingerprintOf(records::encodeRecord(test::named<ItemRecord>("Epie"))));
}

TEST(LoadRecords, AShortFileReadsAsZerosAndIsReported) {
    test::TempServer server;
    server.write("npcs/npc1.dat", "Loup");
    RecordTable<NpcRecord> npcs(2);
    // Unlike a missing file, a short file replaces the whole record with its bytes followed by
    // zeros, so this Vie of 50 is lost.
    npcs.edit(1).Vie = 50;
    RecordingObserver observer;
    const auto report = loadRecords(server.store(), npcs, 1, observer);
    EXPECT_EQ(npcs[1].Nom.view(), std::string("Loup") + std::string(16, '\0'));
    EXPECT_EQ(npcs[1].Vie, 0);
    ASSERT_EQ(report.notices.size(), 1u);
    // The notice names the short file.
    EXPECT_NE(report.notices[0].find("npc1.dat"), std::string::npos) << report.notices[0];
}

// Every entry under the server folder with its size and time: what a load must leave as it was.
std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> snapshot(
    const std::filesystem::path& root) {
    std::map<std::filesystem::path, std::pair<std::uintmax_t, std::filesystem::file_time_type>> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // Folders are given a size of 0, but their times are still compared.
        entries[entry.path()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
    }
    return entries;
}

// Record files that are empty, short, far longer than their record or a
// folder: each ends in the record's defaults or a notice, and nothing on
// disk changes.
TEST(LoadRecords, EmptyShortLongAndFolderRecordFilesChangeNothing) {
    test::TempServer server;
    ItemRecord sword;
    sword.Nom.assign("Epee");
    sword.Pic = 3;
    server.write("Items/Item1.dat", "");
    server.write("Items/Item2.dat", "Arc");
    // A whole record followed by a megabyte of extra bytes.
    server.write("Items/Item3.dat", records::encodeRecord(sword) + std::string(1 << 20, 'x'));
    server.makeFolder("Items/Item4.dat");
    const auto before = snapshot(server.root());
    RecordTable<ItemRecord> items(5);
    items.edit(4).Pic = 9;
    RecordingObserver observer;

    const auto report = loadRecords(server.store(), items, 4, observer);

    // An empty file reads as all zeros, the default record.
    EXPECT_EQ(items[1], ItemRecord{});
    EXPECT_EQ(items[2].Nom.view(), std::string("Arc") + std::string(17, '\0'));
    EXPECT_EQ(items[3], sword);
    // A folder is no record file: the record is missing.
    EXPECT_EQ(items[4].Nom.view(), "Item inexistant     ");
    EXPECT_EQ(items[4].Pic, 9);
    ASSERT_EQ(report.notices.size(), 2u);
    // A notice gives the bytes found out of the 243 of an item record; the long file gives none.
    EXPECT_NE(report.notices[0].find("Item1.dat » (0 octets sur 243)"), std::string::npos) << report.notices[0];
    EXPECT_NE(report.notices[1].find("Item2.dat » (3 octets sur 243)"), std::string::npos) << report.notices[1];
    // No entry was added, removed, resized or given a new time.
    EXPECT_EQ(snapshot(server.root()), before);
}

// Counts in Data.ini that are huge, negative, not numbers or written with an
// exponent: every load stays within the lists' bound, says when it cut a
// count, and changes nothing on disk.
TEST(LoadRecords, OddCountsInDataIniStayBoundedAndChangeNothing) {
    test::TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=999999999\r\nMAX_NPCS=-5\r\nMAX_SPELLS=abc\r\nMAX_SHOPS=1e9\r\n");
    server.write("Items/Item32767.dat", records::encodeRecord(test::named<ItemRecord>("Dernier")));
    server.write("Items/Item32768.dat", records::encodeRecord(test::named<ItemRecord>("De trop")));
    server.write("shops/shop1.dat", records::encodeRecord(test::named<ShopRecord>("Bazar")));
    const auto before = snapshot(server.root());
    OfflineData data;
    data.settings = readSettings(server.store());
    data.resetRecords();
    RecordingObserver observer;

    for (const auto kind : kAllKinds) EXPECT_TRUE(loadKind(server.store(), data, kind, observer).notices.empty());

    // 999999999 is cut to 32767, the bound of the lists.
    EXPECT_EQ(data.settings.counts[RecordKind::Items], 32767);
    // Three notices: "1e9" gives 1 without a notice.
    ASSERT_EQ(data.settings.notices.size(), 3u);
    EXPECT_NE(data.settings.notices[0].find("MAX_ITEMS vaut « 999999999 »"), std::string::npos)
        << data.settings.notices[0];
    EXPECT_EQ(data.settings.notices[1], "MAX_NPCS vaut « -5 » : compté comme 0");
    EXPECT_EQ(data.settings.notices[2], "MAX_SPELLS vaut « abc », qui n'est pas un nombre : compté comme 0");
    // A count of 32767 gives 32768 entries counting entry 0, so Item32767 is read and Item32768 is
    // not.
    EXPECT_EQ(recordsOf<records::ItemRecord>(data).size(), 32768u);
    EXPECT_EQ(recordsOf<records::ItemRecord>(data)[32767].Nom.view(), "Dernier             ");
    // A count of 0 still leaves entry 0.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data).size(), 1u);
    EXPECT_EQ(recordsOf<records::SpellRecord>(data).size(), 1u);
    // The number at the start of "1e9".
    ASSERT_EQ(recordsOf<records::ShopRecord>(data).size(), 2u);
    EXPECT_EQ(recordsOf<records::ShopRecord>(data)[1].Nom.view(), "Bazar               ");
    // One status per record read: 32767 items plus one shop, and none for the kinds counted 0.
    EXPECT_EQ(observer.statuses.size(), 32768u);
    EXPECT_EQ(observer.statuses.back(), "Chargement des magasins : 1/1");
    EXPECT_EQ(snapshot(server.root()), before);
}

TEST(ListLines, ABlankNameIsShownAsEmpty) {
    RecordTable<NpcRecord> npcs(2);
    npcs.edit(1).Nom.assign("");  // twenty spaces
    EXPECT_EQ(listLines(npcs, 1), std::vector<std::string>{"1 : <Vide>"});
}

TEST(StatusTexts, OneNoticeIsNamedAndMoreAreCounted) {
    // No notices give an empty summary.
    EXPECT_EQ(noticesSummary({}), "");
    EXPECT_EQ(noticesSummary({"a"}), "a");
    EXPECT_EQ(noticesSummary({"a", "b"}), "2 avertissements");
    EXPECT_EQ(noticesSummary({"a", "b", "c"}), "3 avertissements");
}

TEST(OfflineData, ResetSizesEveryArrayFromZeroToItsCount) {
    OfflineData data;
    // The counts are for items, NPCs, spells and shops, in that order, as the sizes below show.
    data.settings.counts = {3, 2, 1, 0};
    // A larger table with an edited entry, which the reset must replace rather than keep.
    recordsOf<records::ItemRecord>(data) = RecordTable<ItemRecord>(10);
    recordsOf<records::ItemRecord>(data).edit(1).Pic = 4;
    data.resetRecords();
    EXPECT_EQ(recordsOf<records::ItemRecord>(data).size(), 4u);
    EXPECT_EQ(recordsOf<records::NpcRecord>(data).size(), 3u);
    EXPECT_EQ(recordsOf<records::SpellRecord>(data).size(), 2u);
    EXPECT_EQ(recordsOf<records::ShopRecord>(data).size(), 1u);
    EXPECT_EQ(recordsOf<records::ItemRecord>(data)[1], ItemRecord{});
}

TEST(OfflineData, NumbersReadFromRecordsAreCheckedAgainstTheCount) {
    OfflineData data;
    data.settings.counts = {2, 0, 1, 0};
    data.resetRecords();
    recordsOf<records::ItemRecord>(data).edit(2).Nom.assign("Bouclier");
    EXPECT_EQ(itemAt(data, 2), &recordsOf<records::ItemRecord>(data)[2]);
    EXPECT_EQ(itemName(data, 2), "Bouclier            ");
    // Entry 0 is the fallback entry: numbers 0, a name of NUL bytes.
    EXPECT_EQ(itemAt(data, 0), &recordsOf<records::ItemRecord>(data)[0]);
    EXPECT_EQ(itemName(data, 0), std::string(20, '\0'));
    // Numbers above the count or below 0 give a null pointer and an empty name, not entry 0.
    for (const std::int64_t outside : {std::int64_t{3}, std::int64_t{-1}, std::int64_t{2147483647}}) {
        EXPECT_EQ(itemAt(data, outside), nullptr) << outside;
        EXPECT_EQ(itemName(data, outside), "") << outside;
    }
    EXPECT_EQ(&recordOrBlank(recordsOf<records::ItemRecord>(data), 2), &recordsOf<records::ItemRecord>(data)[2]);
    // recordOrBlank returns the table's own entry when the number is in range, and a blank record
    // otherwise.
    EXPECT_EQ(recordOrBlank(recordsOf<records::ItemRecord>(data), 5), ItemRecord{});
}

TEST(RecordKinds, CountsAndListsComeFromTheKindsDescription) {
    OfflineData data;
    data.settings.counts = {2, 1, 0, 1};
    data.resetRecords();
    recordsOf<records::ItemRecord>(data).edit(1).Nom.assign("Epee");
    recordsOf<records::NpcRecord>(data).edit(1).Nom.assign("");
    EXPECT_EQ(countOf(data, RecordKind::Items), 2);
    EXPECT_EQ(countOf(data, RecordKind::Spells), 0);
    EXPECT_EQ(textsOf(RecordKind::Shops).listing, "Liste des magasins : ");
    const auto items = recordRowsOf(data, RecordKind::Items);
    ASSERT_EQ(items.rows().size(), 2u);
    EXPECT_EQ(items.rows()[0].line, "1 : Epee                ");
    // A name of spaces is listed as "<Vide>".
    EXPECT_EQ(recordRowsOf(data, RecordKind::Npcs).rows()[0].line, "1 : <Vide>");
    // With a count of 0 there are no rows, since entry 0 is never listed.
    EXPECT_TRUE(recordRowsOf(data, RecordKind::Spells).rows().empty());
}

}  // namespace
}  // namespace vorkan::offline
