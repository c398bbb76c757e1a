/*
 * Checks how the launcher turns the stored character-size setting into a sprite cell height: only
 * text that reads as the whole number one gives 64, and anything else gives 32. The last test
 * shows the height is read from DATA.INI again on every call.
 */
#include <gtest/gtest.h>

#include "launcher/character_sprites.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::launcher {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// One setting text and the height it must give.
struct HeightCase {
    const char* what;
    const char* setting;
    int height;
};

class CharacterCellHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(CharacterCellHeight, OnlyTheNumberOneGivesTallCells) {
    EXPECT_EQ(characterCellHeight(GetParam().setting), GetParam().height);
}

// Leading zeros still count as one, but trailing letters, a sign, a decimal point or 257 fall back
// to 32.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterCellHeight,
                         ::testing::Values(HeightCase{"zero", "0", 32}, HeightCase{"one", "1", 64},
                                           HeightCase{"leading zeros", "001", 64}, HeightCase{"two", "2", 32},
                                           HeightCase{"missing", "", 32}, HeightCase{"letters after", "1a", 32},
                                           HeightCase{"not a number", "grand", 32}, HeightCase{"negative", "-1", 32},
                                           HeightCase{"decimal", "1.0", 32},
                                           HeightCase{"out of byte range", "257", 32}),
                         vorkan::test::CaseName());

TEST(CharacterCellHeight, SettingIsReadAtEachUse) {
    test::TempServer server;
    // No DATA.INI yet gives the default height, 32.
    EXPECT_EQ(readCharacterCellHeight(server.store()), 32);
    // Spaces around '=' must not stop the value being read.
    server.write("DATA.INI", "[ajout]\r\nTaillePersos = 1\r\n");
    EXPECT_EQ(readCharacterCellHeight(server.store()), 64);
    server.write("DATA.INI", "[ajout]\r\nTaillePersos=2\r\n");
    EXPECT_EQ(readCharacterCellHeight(server.store()), 32);
}

}  // namespace
}  // namespace vorkan::launcher
