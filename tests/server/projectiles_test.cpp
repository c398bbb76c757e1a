/*
 * Checks that each projectile lives in a section named Arrow plus its number, and that its name is
 * that section's ArrowName key cut to the given length, with std::string::npos keeping the whole
 * name.
 */
#include <gtest/gtest.h>

#include <string>

#include "server/projectiles.h"
#include "store/ini_text.h"

namespace vorkan::server {
namespace {

TEST(Projectiles, NameOfItsNumberedSection) {
    EXPECT_EQ(projectileSection(1), "Arrow1");
    EXPECT_EQ(projectileSection(500), "Arrow500");

    const IniValues arrows(
        "[Arrow1]\r\nArrowName=Fl\xE8"
        "che\r\n[Arrow2]\r\nArrowPic=3\r\n[Arrow30]\r\nArrowName=Carreau\r\n");
    EXPECT_EQ(projectileName(arrows, 1, std::string::npos),
              "Fl\xE8"
              "che");
    EXPECT_EQ(projectileName(arrows, 2, std::string::npos), "");  // no name key
    EXPECT_EQ(projectileName(arrows, 3, std::string::npos), "");  // no section
    EXPECT_EQ(projectileName(arrows, 30, 4), "Carr");
}

}  // namespace
}  // namespace vorkan::server
