#include <gtest/gtest.h>

#include "launcher/settings/sprite_cells.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::settings {
namespace {

struct SettingCase {
    std::string what;
    std::string stored;
    int height;
};

class CharacterCellHeight : public testing::TestWithParam<SettingCase> {};

TEST_P(CharacterCellHeight, OnlyOneMeansTallCells) {
    EXPECT_EQ(characterCellHeight(GetParam().stored), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterCellHeight,
                         testing::Values(SettingCase{"one", "1", 64}, SettingCase{"leading zeros", "001", 64},
                                         SettingCase{"zero", "0", 32}, SettingCase{"two", "2", 32},
                                         SettingCase{"empty", "", 32}, SettingCase{"letters", "1a", 32},
                                         SettingCase{"negative", "-1", 32}, SettingCase{"decimal", "1.0", 32}),
                         test::CaseName{});

TEST(SpriteCells, ClassPreviewIsTheFourthPoseOfTheRow) {
    EXPECT_EQ(classPreviewCell(5, kTallCellHeight), (SheetCell{96, 320, 32, 64}));
    EXPECT_EQ(classPreviewCell(5, kShortCellHeight), (SheetCell{96, 160, 32, 32}));
    EXPECT_EQ(classPreviewCell(0, kShortCellHeight), (SheetCell{96, 0, 32, 32}));
}

TEST(SpriteCells, ProjectilePictureIsARowOfTheFirstColumn) {
    EXPECT_EQ(projectileCell(12), (SheetCell{0, 384, 32, 32}));
    EXPECT_EQ(projectileCell(500), (SheetCell{0, 16000, 32, 32}));
}

TEST(SpriteCells, SettingIsReadFromDataIniEachTime) {
    test::TempServer server;
    EXPECT_EQ(characterCellHeight(server.store()), 32);
    server.write("data.ini", "[ajout]\r\nTaillePersos = 1\r\n");
    EXPECT_EQ(characterCellHeight(server.store()), 64);
    server.write("data.ini", "[ajout]\r\nTaillePersos=0\r\n");
    EXPECT_EQ(characterCellHeight(server.store()), 32);
}

}  // namespace
}  // namespace vorkan::settings
