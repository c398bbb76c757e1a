/*
 * Tests two start-up decisions: wantsCommandLine tells from argv whether the program runs without
 * windows, and screenExpected tells whether a screen should be present, reading variables through
 * a callback so each case supplies its own environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "support/case_name.h"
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
    // A single-dash Qt option in first place still leads to the windows.
    EXPECT_FALSE(wantsCommandLine(3, qtOption));
}

using vorkan::test::operator<<;  // cases print as their `what`

struct ScreenCase {
    const char* what;
    std::vector<const char*> arguments;  // after the program's name
    std::map<std::string, std::string> environment;
    bool expected;
};

class Screen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(Screen, IsExpectedWhenSomethingNamesOne) {
    const auto& param = GetParam();
    std::vector<const char*> argv = {"VorkanEditeur"};
    // argv[0] is the program's name, as in a real start, and the case's arguments follow it.
    argv.insert(argv.end(), param.arguments.begin(), param.arguments.end());
    // A variable absent from the case's map reads as an empty string, so an unset variable and an
    // empty one look alike to screenExpected.
    const auto environment = [&](const char* name) {
        const auto found = param.environment.find(name);
        return found == param.environment.end() ? std::string() : found->second;
    };
    EXPECT_EQ(screenExpected(static_cast<int>(argv.size()), argv.data(), environment), param.expected);
}

// The cases cover each way a screen can be named (variables, -platform with one or two dashes,
// -display) and ways it is not: empty variables, a tty session, an unrelated option.
INSTANTIATE_TEST_SUITE_P(
    ProgramStart, Screen,
    ::testing::Values(ScreenCase{"nothing set", {}, {}, false},
                      ScreenCase{"empty display", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
                      ScreenCase{"a terminal session", {}, {{"XDG_SESSION_TYPE", "tty"}}, false},
                      ScreenCase{"X display", {}, {{"DISPLAY", ":0"}}, true},
                      ScreenCase{"Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
                      // Qt finds the session's default display itself.
                      ScreenCase{"Wayland session", {}, {{"XDG_SESSION_TYPE", "wayland"}}, true},
                      ScreenCase{"platform chosen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
                      ScreenCase{"platform option", {"-platform", "vnc"}, {}, true},
                      ScreenCase{"platform option with two dashes", {"--platform", "vnc"}, {}, true},
                      ScreenCase{"display option", {"-display", "serveur:1"}, {}, true},
                      ScreenCase{"another option", {"-style", "fusion"}, {}, false}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::ui
