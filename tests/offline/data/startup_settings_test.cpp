/*
 * Tests readSettings, which reads record counts, the class count and the sprite size from a
 * temporary server's Data.ini and class info file, along with settingsNotices and spriteHeightFor.
 * Each test writes INI text into a TempServer and reads the settings from its store. It then
 * checks the values taken, the notices that quote what was written, and the given flags and
 * problem strings. The flags and problem strings are what tell a file that yields nothing apart
 * from one too long to be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "offline/data/startup_settings.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

// The class info file is written as classes/INFO.ini here and as Classes/info.ini further down,
// and both are read, so the lookup does not depend on the case of the path.
TEST(Settings, ReadsCountsClassesAndSpriteSize) {
    test::TempServer server;
    // MAX_NPCS carries a leading space and MAX_SPELLS a fraction. Both are still taken: 9.5
    // becomes 10, and neither raises a notice.
    server.write("Data.ini",
                 "[MAX]\r\nMAX_LEVEL=100\r\nMAX_ITEMS=24\r\nMAX_NPCS= 12\r\nMAX_SPELLS=9.5\r\n"
                 "[AJOUT]\r\nTaillePersos=1\r\n");
    server.write("classes/INFO.ini", "[INFO]\r\nMaxClasses=3\r\n");
    const auto settings = readSettings(server.store());
    EXPECT_EQ(settings.maxLevel, 100);
    EXPECT_EQ(settings.counts[RecordKind::Items], 24);
    EXPECT_EQ(settings.counts[RecordKind::Npcs], 12);
    EXPECT_EQ(settings.counts[RecordKind::Spells], 10);
    EXPECT_EQ(settings.counts[RecordKind::Shops], 0);  // missing key
    EXPECT_EQ(settings.maxClasses, 3);
    EXPECT_EQ(settings.spriteSize, 1);
    EXPECT_TRUE(settings.notices.empty());
    // countsGiven is set because Data.ini holds a [MAX] section with keys, even though some counts
    // are absent and fall back to 0.
    EXPECT_TRUE(settings.countsGiven);
    EXPECT_TRUE(settings.maxClassesGiven);
    EXPECT_EQ(settings.dataIniProblem, "");
    EXPECT_EQ(settings.classInfoProblem, "");
}

// A count the editor cannot take as it stands is quoted as written, never
// as the number it became.
TEST(Settings, CountsNotTakenAsWrittenAreQuotedInANotice) {
    // what labels the case in failure output; count is the expected Items count and notice the
    // single expected notice.
    struct Case {
        const char* what;
        const char* written;
        std::int32_t count;
        const char* notice;  // null for none
    };
    // Both 40000 and a 23-digit number stop at 32767, the most rows the lists take. Negative,
    // non-numeric and empty values all count as 0, each with its own wording.
    const Case cases[] = {
        {"a plain count", "24", 24, nullptr},
        {"the highest count", "32767", 32767, nullptr},
        {"above the lists' rows", "40000", 32767,
         "MAX_ITEMS vaut « 40000 » : seuls les 32767 premiers sont chargés (les listes ne peuvent pas en montrer "
         "davantage)"},
        {"beyond 32 bits", "99999999999999999999999", 32767,
         "MAX_ITEMS vaut « 99999999999999999999999 » : seuls les 32767 premiers sont chargés (les listes ne peuvent "
         "pas en montrer davantage)"},
        {"negative", "-5", 0, "MAX_ITEMS vaut « -5 » : compté comme 0"},
        {"no number", "abc", 0, "MAX_ITEMS vaut « abc », qui n'est pas un nombre : compté comme 0"},
        {"empty", "", 0, "MAX_ITEMS est vide : compté comme 0"},
    };
    // A fresh server per case keeps one case's Data.ini out of the next. countsGiven stays true
    // even for refused values, since the key was present.
    for (const auto& c : cases) {
        test::TempServer server;
        server.write("Data.ini", std::string("[MAX]\r\nMAX_ITEMS=") + c.written + "\r\n");
        const auto settings = readSettings(server.store());
        EXPECT_EQ(settings.counts[RecordKind::Items], c.count) << c.what;
        EXPECT_EQ(settings.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
            << c.what;
        EXPECT_TRUE(settings.countsGiven) << c.what;
    }
}

// A MaxClasses above 32765 is cut to 32765 with a notice. A negative one is kept as written with
// no notice, unlike a negative record count.
TEST(Settings, HugeMaxClassesIsCutWithANoticeAndNegativeKept) {
    test::TempServer server;
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=2000000000\r\n");
    auto settings = readSettings(server.store());
    EXPECT_EQ(settings.maxClasses, 32765);
    EXPECT_EQ(settings.notices,
              std::vector<std::string>{"MaxClasses vaut « 2000000000 » : seules les classes 0 à 32765 sont proposées"});

    // Rewriting the same file and reading again gives fresh results each time: no notice carries
    // over from the previous call.
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=-4\r\n");
    settings = readSettings(server.store());
    EXPECT_EQ(settings.maxClasses, -4);
    EXPECT_TRUE(settings.notices.empty());

    // A non-numeric MaxClasses counts as 0 and is quoted as written in the notice.
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=trois\r\n");
    settings = readSettings(server.store());
    EXPECT_EQ(settings.maxClasses, 0);
    EXPECT_EQ(settings.notices,
              std::vector<std::string>{"MaxClasses vaut « trois », qui n'est pas un nombre : compté comme 0"});
}

// An empty Data.ini gives no count; one no server could read is not read,
// and the start-up says why before anything else.
TEST(Settings, FilesThatGiveNothingAreToldApart) {
    // Text with no section gives neither flag and no problem string. An unreadable file is told
    // apart by its problem string, not by the flags.
    test::TempServer server;
    server.write("Data.ini", "des octets sans section\r\n");
    auto settings = readSettings(server.store());
    EXPECT_FALSE(settings.countsGiven);
    EXPECT_FALSE(settings.maxClassesGiven);
    EXPECT_EQ(settings.dataIniProblem, "");

    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=99999\r\n");
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=3\r\n");
    // Growing the class file one byte past kIniFileLimit makes it unread: MaxClasses falls to 0
    // with a problem string. Data.ini is still read, so its 99999 items are cut to 32767.
    std::filesystem::resize_file(server.root() / "Classes" / "info.ini", kIniFileLimit + 1);
    settings = readSettings(server.store());
    EXPECT_EQ(settings.counts[RecordKind::Items], 32767);
    EXPECT_EQ(settings.maxClasses, 0);
    EXPECT_FALSE(settings.maxClassesGiven);
    EXPECT_NE(settings.classInfoProblem.find("Fichier INI trop long pour un serveur"), std::string::npos)
        << settings.classInfoProblem;
    // settingsNotices puts the class file's problem first, ahead of the notice about the cut item
    // count, giving two entries.
    const auto notices = settingsNotices(settings);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], settings.classInfoProblem);

    // With Data.ini also one byte over the limit, no count is taken at all, and the problem string
    // quotes the file's size and the limit in megabytes.
    std::filesystem::resize_file(server.root() / "Data.ini", kIniFileLimit + 1);
    settings = readSettings(server.store());
    EXPECT_EQ(settings.counts[RecordKind::Items], 0);
    EXPECT_FALSE(settings.countsGiven);
    EXPECT_NE(settings.dataIniProblem.find("Data.ini » (257 Mo, au plus 256 Mo)"), std::string::npos)
        << settings.dataIniProblem;
}

TEST(Settings, SpriteHeightFollowsTheSpriteSizeSetting) {
    struct Case {
        std::int32_t setting, current, expected;
    };
    // The cases show settings 0 and 2 giving 32 and setting 1 giving 64, whatever the current
    // height. Any other setting, such as 3 or -1, keeps the current height.
    for (const auto& c :
         {Case{0, 0, 32}, Case{1, 0, 64}, Case{2, 0, 32}, Case{2, 64, 32}, Case{3, 0, 0}, Case{-1, 64, 64}}) {
        EXPECT_EQ(spriteHeightFor(c.setting, c.current), c.expected) << c.setting << " from " << c.current;
    }
}

}  // namespace
}  // namespace vorkan::offline
