/*
 * Tests the BMP header reader bmpPicture and the server survey gatherFacts. bmpHeader builds a
 * file header and an info header from BmpFields so that each case varies one field; bmpPicture
 * must return the size and the file length that all announced pixels need, or nothing for a header
 * it cannot trust. The gatherFacts tests lay out files in a temporary server and check what it
 * lists: record numbers per kind, class and sound files, Arrows.ini, the four sheets, the
 * spellings found on disk, and names that are not plain files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "art/bitmap.h"
#include "offline/check/server_facts.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::offline::check {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// Defaults describe a 32 × 32, 24-bit, uncompressed picture with the 40-byte info header and
// pixels right after 14 + 40 = 54 bytes of headers.
struct BmpFields {
    std::int32_t width = 32;
    std::int32_t height = 32;
    std::uint32_t infoSize = 40;
    std::uint32_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t dataSize = 0;
    std::uint32_t pixelsAt = 54;
};

// The start of a BMP file: file header, then an info header of `infoSize` bytes.
std::string bmpHeader(const BmpFields& f) {
    std::string bytes = "BM";
    // The string has the same length whatever infoSize says; bytes no field writes stay zero.
    bytes.resize(kBmpHeaderSize + 14, '\0');
    // Little-endian, lowest byte first: 192 in 4 bytes becomes C0 00 00 00.
    auto put = [&](std::size_t at, std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // Offset 10 holds where the pixels start and offset 14 the info header's size, which decides
    // the layout below.
    put(10, f.pixelsAt, 4);
    put(14, f.infoSize, 4);
    // The 12-byte core header stores width and height in 16 bits each, and the bit count at 24
    // after the planes field.
    if (f.infoSize == 12) {
        put(18, static_cast<std::uint32_t>(f.width), 2);
        put(20, static_cast<std::uint32_t>(f.height), 2);
        put(24, f.bitsPerPixel, 2);
    } else {
        // The larger header has 32-bit width and height, the bit count at 28, compression at 30
        // and the pixel data size at 34.
        put(18, static_cast<std::uint32_t>(f.width), 4);
        put(22, static_cast<std::uint32_t>(f.height), 4);
        put(28, f.bitsPerPixel, 2);
        put(30, f.compression, 4);
        put(34, f.dataSize, 4);
    }
    return bytes;
}

struct BmpCase {
    const char* what;
    std::string bytes;
    std::optional<std::tuple<std::int64_t, std::int64_t, std::uint64_t>> picture;  // width, height, file size
};

TEST(BmpPicture, ReadsTheHeadersAndTheLengthAFileHoldingEveryPixelHas) {
    using Picture = std::tuple<std::int64_t, std::int64_t, std::uint64_t>;
    // Rows are padded to 4 bytes: 192 × 3 = 576 per row; 33 one-bit pixels need 5 bytes, padded to
    // 8; one 24-bit pixel needs 3, padded to 4, and since a pixel offset of 0 lies inside the
    // headers the count starts at 54. Negative height means top-down and gives a positive height.
    // Compression 1 on 8-bit pixels takes the header's data size: 1078 + 100.
    const BmpCase cases[] = {
        {"24-bit rows of 576 bytes", bmpHeader({.width = 192, .height = 64}), Picture{192, 64, 54 + 576 * 64}},
        {"stored top down", bmpHeader({.width = 384, .height = -96}), Picture{384, 96, 54 + 1152 * 96}},
        {"1-bit rows padded to 4 bytes", bmpHeader({.width = 33, .height = 2, .bitsPerPixel = 1, .pixelsAt = 62}),
         Picture{33, 2, 62 + 8 * 2}},
        {"the old core header", bmpHeader({.width = 64, .height = 32, .infoSize = 12, .pixelsAt = 26}),
         Picture{64, 32, 26 + 192 * 32}},
        {"pixels said to start inside the headers", bmpHeader({.width = 1, .height = 1, .pixelsAt = 0}),
         Picture{1, 1, 54 + 4}},
        {"run-length rows as long as the header says",
         bmpHeader({.width = 32, .height = 32, .bitsPerPixel = 8, .compression = 1, .dataSize = 100, .pixelsAt = 1078}),
         Picture{32, 32, 1178}},
        {"a header announcing ten billion pixels", bmpHeader({.width = 100000, .height = 100000}),
         Picture{100000, 100000, 54 + std::uint64_t{300000} * 100000}},
        {"no width", bmpHeader({.width = 0}), std::nullopt},
        {"an info header of unknown size", bmpHeader({.infoSize = 20}), std::nullopt},
        {"no depth", bmpHeader({.bitsPerPixel = 0}), std::nullopt},
        {"24-bit pixels in 8-bit runs", bmpHeader({.bitsPerPixel = 24, .compression = 1}), std::nullopt},
        {"a picture of another format inside", bmpHeader({.compression = 4}), std::nullopt},
        {"a header cut short", bmpHeader({}).substr(0, 30), std::nullopt},
        {"no bitmap", "GIF89a", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto picture = bmpPicture(c.bytes);
        // ASSERT so that a missing picture stops the case before it is dereferenced.
        ASSERT_EQ(picture.has_value(), c.picture.has_value()) << c;
        if (picture) {
            EXPECT_EQ(std::tuple(picture->size.width, picture->size.height, picture->fileSize), *c.picture) << c;
        }
    }
}

TEST(ServerFacts, ListsRecordsClassesSoundsAndReadsSheetHeadersAndArrows) {
    test::TempServer server;
    // Names match without regard to case; Item05 has a leading zero and names no record, so only 3
    // and 40 count.
    server.write("Items/ITEM3.DAT", "x");
    server.write("Items/Item40.dat", "x");
    server.write("Items/Item05.dat", "x");  // no number of a record
    server.write("npcs", "a file where a folder should be");
    server.write("Classes/class0.ini", "");
    server.write("Classes/Class2.ini", "");
    // Sounds are looked for at the top of Sons and of the server folder, stored in lower case;
    // Sons/Deep is not searched.
    server.write("Sons/MAGIC4.WAV", "");
    server.write("magic7.wav", "");
    server.write("Sons/Deep/Magic9.wav", "");  // below the first level: not searched
    server.write("Arrows.ini", "[Arrow3]\r\nArrowName=Carreau\r\n");
    server.write("GFX/Items.bmp", art::Bitmap(192, 64).bmpBytes());
    // An unreadable file and a folder give different problems: "pas une image BMP lisible" against
    // "absente", the same as for BigSprites, which is never written.
    server.write("GFX/Spells.bmp", "not a picture at all, long enough to hold a header");
    server.makeFolder("GFX/Sprites.bmp");

    const auto facts = gatherFacts(server.store());
    EXPECT_EQ(facts.filesOf(RecordKind::Items).folder, FolderState::Folder);
    EXPECT_EQ(facts.filesOf(RecordKind::Items).numbers, (std::set<std::int32_t>{3, 40}));
    EXPECT_EQ(facts.filesOf(RecordKind::Npcs).folder, FolderState::NotAFolder);
    EXPECT_EQ(facts.filesOf(RecordKind::Spells).folder, FolderState::Missing);
    EXPECT_EQ(facts.classFiles, (std::unordered_set<std::int32_t>{0, 2}));
    EXPECT_EQ(facts.soundFolderFiles, (std::unordered_set<std::string>{"magic4.wav", "magic7.wav"}));
    EXPECT_EQ(facts.arrows.read("Arrow3", "ArrowName"), "Carreau");
    EXPECT_EQ(facts.arrowsFile.problem, "");
    EXPECT_FALSE(facts.classInfoPresent);

    const auto& items = facts.sheet(SheetFile::Items);
    ASSERT_TRUE(items.size) << items.problem;
    EXPECT_EQ(items.size->width, 192);
    EXPECT_EQ(items.size->height, 64);
    EXPECT_EQ(facts.sheet(SheetFile::Spells).problem, "la planche « GFX/Spells.bmp » n'est pas une image BMP lisible");
    EXPECT_EQ(facts.sheet(SheetFile::Sprites).problem, "la planche « GFX/Sprites.bmp » est absente");
    EXPECT_EQ(facts.sheet(SheetFile::BigSprites).problem, "la planche « GFX/BigSprites.bmp » est absente");
}

// A header may claim any size: the pixels it announces must be in the file.
TEST(ServerFacts, ASheetWhosePixelsAreNotAllInTheFileIsUnreadable) {
    test::TempServer server;
    // A 100000 × 100000 header alone, and a true 128 × 64 bitmap one byte short: neither holds all
    // its pixels, so neither gets a size.
    server.write("GFX/Items.bmp", bmpHeader({.width = 100000, .height = 100000}));
    auto sprites = art::Bitmap(128, 64).bmpBytes();
    sprites.pop_back();
    server.write("GFX/Sprites.bmp", sprites);
    const auto facts = gatherFacts(server.store());
    EXPECT_FALSE(facts.sheet(SheetFile::Items).size);
    EXPECT_EQ(facts.sheet(SheetFile::Items).problem,
              "la planche « GFX/Items.bmp » n'est pas une image BMP lisible : elle annonce 100000 × 100000 pixels, "
              "que ses 52 octets ne contiennent pas");
    EXPECT_FALSE(facts.sheet(SheetFile::Sprites).size);
    EXPECT_NE(facts.sheet(SheetFile::Sprites).problem.find("elle annonce 128 × 64 pixels"), std::string::npos);
}

// Messages name the files as the disk spells them, whatever spelling a window tests.
TEST(ServerFacts, FilesAreNamedAsTheDiskSpellsThem) {
    test::TempServer server;
    // Files are found in folders spelled in any case; an absent record file gets the found
    // folder's spelling with the usual file name, as for Item5.
    server.write("gfx/Items.bmp", art::Bitmap(192, 64).bmpBytes());
    server.write("ITEMS/item3.dat", "x");
    server.write("ITEMS/Item4.dat", "x");
    server.write("ARROWS.INI", "");
    server.write("data.ini", "");
    server.write("classes/Info.ini", "");
    const auto facts = gatherFacts(server.store());
    EXPECT_EQ(facts.sheet(SheetFile::Items).file, "gfx/Items.bmp");
    // Sheet paths keep a forward slash, while record files and the class info file use a
    // backslash.
    EXPECT_EQ(facts.sheet(SheetFile::Spells).problem, "la planche « gfx/Spells.bmp » est absente");
    const auto& items = facts.filesOf(RecordKind::Items);
    EXPECT_EQ(items.folderName, "ITEMS");
    EXPECT_EQ(items.fileName(3), "ITEMS\\item3.dat");
    EXPECT_EQ(items.fileName(4), "ITEMS\\Item4.dat");
    EXPECT_EQ(items.fileName(5), "ITEMS\\Item5.dat");
    EXPECT_EQ(facts.arrowsFile.file, "ARROWS.INI");
    EXPECT_EQ(facts.dataIniFile, "data.ini");
    EXPECT_EQ(facts.classInfoFile, "classes\\Info.ini");
    EXPECT_TRUE(facts.classInfoPresent);
}

TEST(ServerFacts, AnArrowsIniNoServerCouldReadIsNotRead) {
    test::TempServer server;
    server.write("Arrows.ini", "[Arrow3]\r\nArrowName=Carreau\r\n");
    // One byte over kIniFileLimit: the problem is recorded and no key is read, so ArrowName comes
    // back empty.
    std::filesystem::resize_file(server.root() / "Arrows.ini", kIniFileLimit + 1);
    const auto facts = gatherFacts(server.store());
    EXPECT_NE(facts.arrowsFile.problem.find("Fichier INI trop long pour un serveur"), std::string::npos)
        << facts.arrowsFile.problem;
    EXPECT_EQ(facts.arrows.read("Arrow3", "ArrowName"), "");
}

#ifndef _WIN32
TEST(ServerFacts, RecordNamesTakenByWhatIsNoFileAreKeptApart) {
    test::TempServer server;
    server.write("spells/spells1.dat", "x");
    server.makeFolder("spells/spells2.dat");
    // A named pipe with an upper-case name and a link whose target is its own name, beside a
    // folder: all three are kept apart from record 1.
    ASSERT_EQ(::mkfifo((server.root() / "spells" / "SPELLS3.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("spells4.dat", server.root() / "spells" / "spells4.dat");
    const auto facts = gatherFacts(server.store());
    const auto& spells = facts.filesOf(RecordKind::Spells);
    EXPECT_EQ(spells.numbers, std::set<std::int32_t>{1});
    EXPECT_EQ(spells.nonFiles,
              (std::map<std::int32_t, std::string>{
                  {2, "spells\\spells2.dat"}, {3, "spells\\SPELLS3.dat"}, {4, "spells\\spells4.dat"}}));
}
#endif

}  // namespace
}  // namespace vorkan::offline::check
