#include <gtest/gtest.h>

#include "offline/data/startup_settings.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

TEST(Settings, ReadsCountsClassesAndSpriteSize) {
    test::TempServer server;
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
}

TEST(Settings, NegativeCountsAreZeroAndHugeOnesAreCutWithANotice) {
    test::TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=-5\r\nMAX_NPCS=40000\r\nMAX_SPELLS=32767\r\n");
    const auto settings = readSettings(server.store());
    EXPECT_EQ(settings.counts[RecordKind::Items], 0);
    EXPECT_EQ(settings.counts[RecordKind::Npcs], 32767);
    EXPECT_EQ(settings.counts[RecordKind::Spells], 32767);
    ASSERT_EQ(settings.notices.size(), 1u);
    EXPECT_NE(settings.notices[0].find("MAX_NPCS vaut 40000"), std::string::npos) << settings.notices[0];
}

TEST(Settings, HugeMaxClassesIsCutWithANoticeAndNegativeKept) {
    test::TempServer server;
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=2000000000\r\n");
    auto settings = readSettings(server.store());
    EXPECT_EQ(settings.maxClasses, 32765);
    ASSERT_EQ(settings.notices.size(), 1u);
    EXPECT_NE(settings.notices[0].find("MaxClasses vaut 2000000000"), std::string::npos) << settings.notices[0];

    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=-4\r\n");
    settings = readSettings(server.store());
    EXPECT_EQ(settings.maxClasses, -4);
    EXPECT_TRUE(settings.notices.empty());
}

TEST(Settings, SpriteHeightFollowsTheSpriteSizeSetting) {
    struct Case {
        std::int32_t setting, current, expected;
    };
    for (const auto& c :
         {Case{0, 0, 32}, Case{1, 0, 64}, Case{2, 0, 32}, Case{2, 64, 32}, Case{3, 0, 0}, Case{-1, 64, 64}}) {
        EXPECT_EQ(spriteHeightFor(c.setting, c.current), c.expected) << c.setting << " from " << c.current;
    }
}

}  // namespace
}  // namespace vorkan::offline
