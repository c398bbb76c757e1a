/*
 * Tests `saveProjectile`, which writes projectile N into `Arrows.ini` as section `[ArrowN]` with
 * `ArrowName`, `ArrowPic` and `ArrowRange` in CRLF lines. A new section is appended after
 * everything already in the file, and a second save of the same number rewrites that section's
 * values in place. Its result converts to false on a failed write and then carries a message
 * naming the file.
 */
#include <gtest/gtest.h>

#include "launcher/settings/projectiles.h"
#include "support/temp_server.h"

namespace vorkan::settings {
namespace {

using test::TempServer;

TEST(Projectiles, SavingTwiceReplacesTheValuesInPlaceAndKeepsOtherSections) {
    TempServer server;
    server.write("Arrows.ini", "[Arrow1]\r\nArrowName=Bois\r\nArrowPic=1\r\nArrowRange=5\r\n[Autre]\r\ncle=1\r\n");

    // The fields go in the order number, name, picture, range, as the expected text shows: 3,
    // `Feu`, 12, 8 become `[Arrow3]`, `Feu`, 12, 8.
    ASSERT_TRUE(saveProjectile(server.store(), {3, "Feu", 12, 8}));
    const std::string withArrow3 =
        "[Arrow1]\r\nArrowName=Bois\r\nArrowPic=1\r\nArrowRange=5\r\n[Autre]\r\ncle=1\r\n"
        "[Arrow3]\r\nArrowName=Feu\r\nArrowPic=12\r\nArrowRange=8\r\n";
    EXPECT_EQ(server.read("Arrows.ini"), withArrow3);

    // A leading space in the name is kept as typed.
    ASSERT_TRUE(saveProjectile(server.store(), {3, " Glace", 2, 30}));
    EXPECT_EQ(server.read("Arrows.ini"),
              "[Arrow1]\r\nArrowName=Bois\r\nArrowPic=1\r\nArrowRange=5\r\n[Autre]\r\ncle=1\r\n"
              "[Arrow3]\r\nArrowName= Glace\r\nArrowPic=2\r\nArrowRange=30\r\n");
}

TEST(Projectiles, DefaultEntryIsArrowOneWithAnEmptyName) {
    TempServer server;
    // A default-built entry means projectile 1 with an empty name, picture 1 and range 1.
    ASSERT_TRUE(saveProjectile(server.store(), {}));
    EXPECT_EQ(server.read("Arrows.ini"), "[Arrow1]\r\nArrowName=\r\nArrowPic=1\r\nArrowRange=1\r\n");
}

TEST(Projectiles, RefusedWriteNamesTheFile) {
    TempServer server;
    // A folder in the file's place makes the write fail.
    server.makeFolder("Arrows.ini");
    const auto saved = saveProjectile(server.store(), {});
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("Arrows.ini"), std::string::npos) << saved.message();
}

}  // namespace
}  // namespace vorkan::settings
