#include <gtest/gtest.h>

#include "offline/check/server_facts.h"
#include "support/temp_server.h"

namespace vorkan::offline::check {
namespace {

// The start of a BMP file: file header, then an info header of `infoSize` bytes.
std::string bmpHeader(std::int32_t width, std::int32_t height, std::uint32_t infoSize = 40) {
    std::string bytes = "BM";
    bytes.resize(kBmpHeaderSize + 14, '\0');
    auto put = [&](std::size_t at, std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(14, infoSize, 4);
    if (infoSize == 12) {
        put(18, static_cast<std::uint32_t>(width), 2);
        put(20, static_cast<std::uint32_t>(height), 2);
    } else {
        put(18, static_cast<std::uint32_t>(width), 4);
        put(22, static_cast<std::uint32_t>(height), 4);
    }
    return bytes;
}

TEST(BmpSize, ReadsTheInfoHeaderAndRefusesWhatIsNoPicture) {
    struct Case {
        std::string bytes;
        std::optional<std::pair<std::int64_t, std::int64_t>> size;
    };
    const Case cases[] = {
        {bmpHeader(192, 128), std::pair<std::int64_t, std::int64_t>{192, 128}},
        {bmpHeader(384, -96), std::pair<std::int64_t, std::int64_t>{384, 96}},   // stored top down
        {bmpHeader(64, 32, 12), std::pair<std::int64_t, std::int64_t>{64, 32}},  // the old core header
        {bmpHeader(0, 32), std::nullopt},
        {bmpHeader(32, 32, 20), std::nullopt},
        {bmpHeader(32, 32).substr(0, 20), std::nullopt},
        {"GIF89a", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto size = bmpSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.bytes.size();
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size);
        }
    }
}

TEST(ServerFacts, ListsRecordsClassesSoundsAndReadsSheetHeadersAndArrows) {
    test::TempServer server;
    server.write("Items/ITEM3.DAT", "x");
    server.write("Items/Item40.dat", "x");
    server.write("Items/Item05.dat", "x");  // no number of a record
    server.write("npcs", "a file where a folder should be");
    server.write("Classes/class0.ini", "");
    server.write("Classes/Class2.ini", "");
    server.write("Sons/MAGIC4.WAV", "");
    server.write("magic7.wav", "");
    server.write("Sons/Deep/Magic9.wav", "");  // below the first level: not searched
    server.write("Arrows.ini", "[Arrow3]\r\nArrowName=Carreau\r\n");
    server.write("GFX/Items.bmp", bmpHeader(192, 64));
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

    const auto& items = facts.sheet(SheetFile::Items);
    ASSERT_TRUE(items.size);
    EXPECT_EQ(items.size->width, 192);
    EXPECT_EQ(items.size->height, 64);
    EXPECT_EQ(facts.sheet(SheetFile::Spells).problem, "la planche « GFX/Spells.bmp » n'est pas une image BMP lisible");
    EXPECT_EQ(facts.sheet(SheetFile::Sprites).problem, "la planche « GFX/Sprites.bmp » est absente");
    EXPECT_EQ(facts.sheet(SheetFile::BigSprites).problem, "la planche « GFX/BigSprites.bmp » est absente");
}

}  // namespace
}  // namespace vorkan::offline::check
