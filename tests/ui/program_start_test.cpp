#include <gtest/gtest.h>

#include "ui/program_start.h"

namespace vorkan::ui {
namespace {

TEST(ProgramStart, OnlyAnOptionOfTwoDashesFirstLeavesTheWindows) {
    const char* none[] = {"VorkanEditeur"};
    const char* backup[] = {"VorkanEditeur", "--sauvegarde"};
    const char* check[] = {"VorkanEditeur.dat", "--verifier"};
    const char* qtOption[] = {"VorkanEditeur", "-platform", "offscreen"};
    EXPECT_FALSE(wantsCommandLine(1, none));
    EXPECT_TRUE(wantsCommandLine(2, backup));
    EXPECT_TRUE(wantsCommandLine(2, check));
    EXPECT_FALSE(wantsCommandLine(3, qtOption));
}

}  // namespace
}  // namespace vorkan::ui
