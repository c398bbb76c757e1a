/*
 * Exercises the record file functions against a temporary server folder. saveRecord writes a
 * record's encoded bytes over the start of its file and keeps whatever lies beyond. loadRecord and
 * loadRecordFile decode a file and report one shorter than the record, and readFingerprint
 * summarises the bytes present. recordFileName and RecordFolder turn record numbers into file
 * names and back. File and folder names match in any letter case, and a save into a missing folder
 * fails instead of creating it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "offline/records/record_file.h"
#include "support/temp_server.h"

namespace fs = std::filesystem;

namespace vorkan::records {
namespace {

// The NPC most tests save: only Nom and Vie are set, so Dire stays as a default-built record
// leaves it, which the new-file padding test relies on.
NpcRecord guard() {
    NpcRecord npc;
    npc.Nom.assign("Garde");
    npc.Vie = 120;
    return npc;
}

// Marker bytes 0xA0, 0xA1 and so on, distinct from the filler and from each other for counts up to
// 96, so a tail that moved, was cut or was overwritten shows in the comparison.
std::string tail(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(0xA0 + i);
    return bytes;
}

// Opened for input as well as output so the existing file is not truncated; writing past the end
// leaves the gap before the offset reading as zero bytes.
void writeAt(const fs::path& file, std::uint64_t offset, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The buffer is cut to gcount so a read near the end returns only the bytes that exist, e.g. 8
// asked 4 bytes before the end gives 4, with no trailing '-' filler.
std::string readAt(const fs::path& file, std::uint64_t offset, std::size_t count) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(count, '-');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

TEST(SaveRecord, KeepsTheBytesBeyondTheRecordInALongerFile) {
    test::TempServer server;
    // An NPC record is 290 bytes, so the file holds a full record of 0x55 filler followed by 10
    // marker bytes, 300 in all.
    server.write("npcs/npc7.dat", std::string(290, '\x55') + tail(10));
    ASSERT_TRUE(saveRecord(server.store(), 7, guard()).ok());
    const auto file = server.read("npcs/npc7.dat");
    ASSERT_EQ(file.size(), 300u);
    EXPECT_EQ(file.substr(0, 290), encodeRecord(guard()));
    EXPECT_EQ(file.substr(290), tail(10));
}

// A record followed by more than 4 GiB that the server keeps, mostly a hole
// of a sparse file: the save keeps every byte, past 32-bit offsets too,
// without holding them (a whole read ended the program with bad_alloc).
TEST(SaveRecord, KeepsTheLongTailOfASparseFile) {
    test::TempServer server;
    server.write("npcs/npc7.dat", std::string(290, '\x55') + tail(10));
    const auto file = server.root() / "npcs" / "npc7.dat";
    // far = 2^32 + 7 = 4294967303, beyond any 32-bit offset; everything from 300 up to far reads
    // as zeros.
    constexpr std::uint64_t far = (std::uint64_t{1} << 32) + 7;
    writeAt(file, far, "milieu");
    // The file ends 1 MiB and 3 bytes past far, so zeros also follow the 6 written bytes.
    const std::uint64_t size = far + (std::uint64_t{1} << 20) + 3;
    fs::resize_file(file, size);  // ends in a hole

    ASSERT_TRUE(saveRecord(server.store(), 7, guard()).ok());
    EXPECT_EQ(fs::file_size(file), size);
    // Bytes 300 and 301 are the start of the gap, so the first 302 read as record, tail and two
    // zeros.
    EXPECT_EQ(readAt(file, 0, 302), encodeRecord(guard()) + tail(10) + std::string(2, '\0'));
    // Two zeros on each side show the text stayed exactly at far and was not shifted.
    EXPECT_EQ(readAt(file, far - 2, 10), std::string(2, '\0') + "milieu" + std::string(2, '\0'));
    // Only 4 bytes remain before size, so readAt returns 4 zeros, not 8.
    EXPECT_EQ(readAt(file, size - 4, 8), std::string(4, '\0'));
}

TEST(SaveRecord, ReplacesAShorterFileWithTheWholeRecord) {
    test::TempServer server;
    // Only 100 of the 290 bytes exist, so nothing lies beyond the record and the file becomes
    // exactly the encoded record.
    server.write("npcs/npc7.dat", std::string(100, '\x55'));
    ASSERT_TRUE(saveRecord(server.store(), 7, guard()).ok());
    EXPECT_EQ(server.read("npcs/npc7.dat"), encodeRecord(guard()));
}

TEST(SaveRecord, CreatesAMissingFileInItsFolder) {
    test::TempServer server;
    server.makeFolder("spells");
    SpellRecord spell;
    spell.Nom.assign("Soin");
    ASSERT_TRUE(saveRecord(server.store(), 12, spell).ok());
    EXPECT_EQ(server.read("spells/spells12.dat"), encodeRecord(spell));
}

// A record that was never on disk, saved for the first time: its texts are
// padded with spaces as the format says, whatever they hold otherwise.
TEST(SaveRecord, ANewFilePadsTheTextsNeverReadWithSpaces) {
    test::TempServer server;
    // Both folders are made since a save into a missing folder fails.
    server.makeFolder("npcs");
    server.makeFolder("shops");
    ASSERT_TRUE(saveRecord(server.store(), 8, guard()).ok());
    // Dire was never set in guard(), so the expected bytes are those of Dire assigned the empty
    // text.
    auto padded = guard();
    padded.Dire.assign("");
    EXPECT_EQ(server.read("npcs/npc8.dat"), encodeRecord(padded));

    ShopRecord shop;
    shop.Bienvenue.assign("Bienvenue");
    shop.Sortie.bytes()[0] = 'A';  // not all NUL: kept as it is
    ASSERT_TRUE(saveRecord(server.store(), 2, shop).ok());
    // Nom was left unset and so expects the empty text, while Sortie keeps its bytes and Bienvenue
    // its assigned text.
    auto expected = shop;
    expected.Nom.assign("");
    EXPECT_EQ(server.read("shops/shop2.dat"), encodeRecord(expected));

    // An existing file keeps what the record holds.
    ASSERT_TRUE(saveRecord(server.store(), 8, guard()).ok());
    // npc8.dat now exists, so the same record is written with Dire exactly as the record holds it,
    // unlike the first save.
    EXPECT_EQ(server.read("npcs/npc8.dat"), encodeRecord(guard()));
}

TEST(SaveRecord, WritesIntoTheExistingFileWhateverItsLetterCase) {
    test::TempServer server;
    server.write("NPCS/NPC3.DAT", std::string(290, '\0') + tail(4));
    ASSERT_TRUE(saveRecord(server.store(), 3, guard()).ok());
    EXPECT_EQ(server.read("NPCS/NPC3.DAT"), encodeRecord(guard()) + tail(4));
    // No lower-case folder or lower-case file name was created next to the upper-case ones.
    EXPECT_FALSE(server.existsSpelled("npcs"));
    EXPECT_FALSE(server.existsSpelled("NPCS/npc3.dat"));
}

TEST(SaveRecord, FailsWithTheReasonWhenTheFolderIsMissing) {
    test::TempServer server;
    // With no npcs folder the save fails, its message names the file and the missing folder, and
    // the folder is not created.
    const auto saved = saveRecord(server.store(), 4, guard());
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.message().find("npc4.dat"), std::string::npos) << saved.message();
    EXPECT_NE(saved.message().find("dossier"), std::string::npos) << saved.message();
    EXPECT_FALSE(server.exists("npcs"));
}

TEST(SaveRecord, FailsWhenAFolderStandsWhereTheFileShouldBe) {
    test::TempServer server;
    // A directory takes the file's name; the save must fail naming the file and leave the
    // directory as it was.
    server.makeFolder("npcs/npc5.dat");
    const auto saved = saveRecord(server.store(), 5, guard());
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.message().find("npc5.dat"), std::string::npos) << saved.message();
    EXPECT_TRUE(fs::is_directory(server.root() / "npcs/npc5.dat"));
}

TEST(LoadRecord, ReadsTheMissingBytesOfAShortFileAsZerosAndSaysSo) {
    test::TempServer server;
    auto bytes = encodeRecord(guard());
    // Every byte from 125 on reads as zero: Sprite takes 5 from byte 120, while Vie at 150 and
    // ArmeRequise at 286 come back 0 although guard() set Vie to 120.
    bytes.resize(125);  // name, sentence and the first byte of Sprite
    bytes[120] = '\x05';
    server.write("npcs/npc2.dat", bytes);

    const auto loaded = loadRecord<NpcRecord>(server.store(), 2);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const auto& npc = loaded.value();
    EXPECT_TRUE(npc.fileWasShort());
    EXPECT_EQ(npc.fileSize, 125u);
    EXPECT_EQ(npc.record.Nom.view(), "Garde" + std::string(15, ' '));
    EXPECT_EQ(npc.record.Sprite, 5);
    EXPECT_EQ(npc.record.Vie, 0);
    EXPECT_EQ(npc.record.ArmeRequise, 0);
    // The note gives the path with a backslash and the byte counts present and expected.
    EXPECT_NE(npc.shortFileNote.find("npcs\\npc2.dat"), std::string::npos) << npc.shortFileNote;
    EXPECT_NE(npc.shortFileNote.find("125 octets sur 290"), std::string::npos) << npc.shortFileNote;
}

TEST(LoadRecord, AnEmptyFileGivesTheZeroRecord) {
    test::TempServer server;
    // With no bytes present every field takes its default and the file still counts as short.
    server.write("Items/Item1.dat", "");
    const auto loaded = loadRecord<ItemRecord>(server.store(), 1);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(loaded.value().record, ItemRecord{});
    EXPECT_TRUE(loaded.value().fileWasShort());
}

TEST(LoadRecord, AFullFileIsNotShort) {
    test::TempServer server;
    // A spell record is 69 bytes; 72 present is more than enough, so the file is not short and no
    // note is made.
    server.write("spells/spells1.dat", std::string(69, ' ') + tail(3));
    const auto loaded = loadRecord<SpellRecord>(server.store(), 1);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_FALSE(loaded.value().fileWasShort());
    EXPECT_TRUE(loaded.value().shortFileNote.empty());
}

TEST(LoadRecord, FindsTheFileInAnyLetterCase) {
    test::TempServer server;
    ShopRecord shop;
    shop.Nom.assign("Bazar");
    // Folder, prefix and extension all differ in case from the name recordFileName gives.
    server.write("SHOPS/Shop9.DAT", encodeRecord(shop));
    const auto loaded = loadRecord<ShopRecord>(server.store(), 9);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    EXPECT_EQ(loaded.value().record.Nom.view(), "Bazar" + std::string(15, ' '));
}

TEST(LoadRecord, FailsOnAMissingFile) {
    test::TempServer server;
    const auto loaded = loadRecord<ItemRecord>(server.store(), 3);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.message().find("Item3.dat"), std::string::npos) << loaded.message();
}

TEST(ReadFingerprint, CountsTheRecordsBytesAndWhetherTheFileIsThere) {
    test::TempServer server;
    const auto bytes = encodeRecord(guard());
    server.write("npcs/Npc1.dat", bytes + tail(3));
    server.write("npcs/npc2.dat", bytes.substr(0, 100));
    server.makeFolder("npcs/npc3.dat");
    const auto fingerprint = [&](std::int32_t number) {
        const auto read = readFingerprint<NpcRecord>(server.store(), number);
        EXPECT_TRUE(read.ok()) << read.message();
        // A failed read is already reported by the EXPECT above; the default fingerprint lets the
        // comparisons go on.
        return read ? read.value() : RecordFingerprint{};
    };
    // Npc1.dat holds 3 bytes past the record, and they are not counted.
    EXPECT_EQ(fingerprint(1), fingerprintOf(bytes));
    EXPECT_EQ(fingerprint(2), fingerprintOf(bytes.substr(0, 100)));
    // A short file is fingerprinted on the bytes it has, not padded with zeros to 290.
    EXPECT_NE(fingerprint(2), fingerprintOf(bytes.substr(0, 100) + std::string(190, '\0')));
    // A directory in the file's place reads without error but counts as absent.
    EXPECT_FALSE(fingerprint(3).present);
    // A missing file reads without error and gives the default fingerprint.
    EXPECT_EQ(fingerprint(4), RecordFingerprint{});
}

TEST(RecordFileName, SpellsTheNumberInDecimal) {
    // Numbers are written without leading zeros, in a folder and prefix whose case differs by
    // kind.
    EXPECT_EQ(recordFileName<ItemRecord>(1), "Items\\Item1.dat");
    EXPECT_EQ(recordFileName<NpcRecord>(10), "npcs\\npc10.dat");
    EXPECT_EQ(recordFileName<SpellRecord>(205), "spells\\spells205.dat");
    EXPECT_EQ(recordFileName<ShopRecord>(6), "shops\\shop6.dat");
}

TEST(RecordFolder, ListsTheRecordFilesOnceInAnyLetterCase) {
    test::TempServer server;
    // Only prefix, decimal number and .dat in any case are listed: the .bak, the other prefix, the
    // missing or non-numeric number and the leading zero of Item07 are left out.
    for (const char* name : {"Item1.dat", "ITEM2.DAT", "item12.Dat", "Item07.dat", "Itemx.dat", "Item.dat", "Item3.bak",
                             "Objet4.dat", "Item99999999999.dat"}) {
        server.write(std::string("items/") + name, encodeRecord(ItemRecord{}));
    }
    const auto folder = RecordFolder::list<ItemRecord>(server.store());
    for (std::int32_t n : {1, 2, 12}) EXPECT_TRUE(folder.contains(n)) << n;
    for (std::int32_t n : {0, 3, 4, 7}) EXPECT_FALSE(folder.contains(n)) << n;
    // The on-disk spelling is joined to the folder with a backslash; an unlisted number gives
    // nullopt.
    EXPECT_EQ(folder.fileName(2), "items\\ITEM2.DAT");  // spelled as on disk
    EXPECT_EQ(folder.fileName(7), std::nullopt);

    // A listed name can be passed straight to loadRecordFile.
    const auto loaded = loadRecordFile<ItemRecord>(server.store(), *folder.fileName(12));
    EXPECT_TRUE(loaded.ok()) << loaded.message();
}

TEST(RecordFolder, IsEmptyWithoutItsFolder) {
    test::TempServer server;
    // With no shops folder, listing gives an empty folder instead of failing.
    EXPECT_FALSE(RecordFolder::list<ShopRecord>(server.store()).contains(1));
}

}  // namespace
}  // namespace vorkan::records
