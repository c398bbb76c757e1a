/*
 * Checks that planOfflineStart reports Ready when the server folder holds both the item sheet
 * under GFX and the program file, whatever capitals they use, and names which one is absent
 * otherwise. A folder that bears either name does not count. Each Layout case builds a fresh
 * TempServer, writes one-byte files, creates folders, and compares only the plan's verdict. A
 * separate test checks that the plan's program path keeps the capitals found on disk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "launcher/offline_start.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::launcher {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// One folder layout: each name in files is written with the content "x" and each name in folders
// is created as a folder. verdict is what the plan must report, and what names the case in test
// output.
struct Layout {
    const char* what;
    std::vector<const char*> files;
    std::vector<const char*> folders;
    OfflineStart verdict;
};

class OfflineStartLayouts : public ::testing::TestWithParam<Layout> {};

// A new TempServer per case keeps layouts from leaking into each other, since every case reuses
// the same file names.
TEST_P(OfflineStartLayouts, NeedTheItemSheetAndTheProgram) {
    const auto& layout = GetParam();
    test::TempServer server;
    for (const char* file : layout.files) server.write(file, "x");
    for (const char* folder : layout.folders) server.makeFolder(folder);
    // Only the verdict is compared here; the program path is checked by the separate test below.
    EXPECT_EQ(planOfflineStart(server.store()).verdict, layout.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OfflineStartLayouts,
    ::testing::Values(
        Layout{"sheet and program", {"GFX/Items.bmp", "VorkanEditeur.dat"}, {}, OfflineStart::Ready},
        Layout{"sheet in other capitals", {"gfx/ITEMS.BMP", "VorkanEditeur.dat"}, {}, OfflineStart::Ready},
        Layout{"no sheet", {"GFX/Sprites.bmp", "VorkanEditeur.dat"}, {}, OfflineStart::MissingItemSheet},
        Layout{"folder named as the sheet", {"VorkanEditeur.dat"}, {"GFX/Items.bmp"}, OfflineStart::MissingItemSheet},
        Layout{"no program", {"GFX/Items.bmp"}, {}, OfflineStart::MissingProgram},
        Layout{"folder named as the program", {"GFX/Items.bmp"}, {"VorkanEditeur.dat"}, OfflineStart::MissingProgram}),
    test::CaseName{});

TEST(OfflineStartPlan, FindsTheProgramInAnyCapitals) {
    test::TempServer server;
    server.write("GFX/Items.bmp", "x");
    server.write("vorkaneditEUR.DAT", "x");
    const auto plan = planOfflineStart(server.store());
    ASSERT_EQ(plan.verdict, OfflineStart::Ready);
    // The expected path uses the name as stored, "vorkaneditEUR.DAT", so the plan must return the
    // file it found rather than the spelling the cases above use.
    EXPECT_EQ(plan.program, server.root() / "vorkaneditEUR.DAT");
}

}  // namespace
}  // namespace vorkan::launcher
