// The settings editors' buttons of the main menu: each opens its window
// once, and a second click shows the same window again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "launcher/windows/Form1.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

struct OpenerCase {
    std::string what;
    const char* button;
    const char* window;  // object name of the window
};

class SettingsOpener : public testing::TestWithParam<OpenerCase> {};

TEST_P(SettingsOpener, SecondClickShowsTheSameWindow) {
    const auto& c = GetParam();
    test::TempServer server;
    test::RecordingMessages messages;
    Form1 menu(server.store());
    menu.show();
    auto* button = test::control<QAbstractButton>(menu, c.button);
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);
    const auto first = test::topLevelWindows(c.window);
    ASSERT_EQ(first.size(), 1u);
    first.front()->hide();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(test::topLevelWindows(c.window), first);
    EXPECT_TRUE(first.front()->isVisible());
    test::closeWithCloseBox(first.front());
    EXPECT_TRUE(test::topLevelWindows(c.window).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsOpener,
                         testing::Values(OpenerCase{"classes", "Picture2", "frmEditClass"},
                                         OpenerCase{"projectiles", "Picture6", "editeurdearrow"},
                                         OpenerCase{"server messages", "Picture10", "Messages"},
                                         OpenerCase{"level up gains", "Picture4", "frmhpedit"}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan
