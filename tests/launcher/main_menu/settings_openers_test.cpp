// The settings editors' buttons of the main menu: each opens its window
// once, and a second click shows the same window again.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "launcher/windows/Form1.h"
#include "support/case_name.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

struct OpenerCase {
    std::string what;
    const char* button;
    const char* window;  // object name of the window
};

class SettingsOpener : public testing::TestWithParam<OpenerCase> {};

std::vector<QWidget*> windowsNamed(const char* name) {
    std::vector<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) found.push_back(window);
    }
    return found;
}

TEST_P(SettingsOpener, SecondClickShowsTheSameWindow) {
    const auto& c = GetParam();
    test::TempServer server;
    test::RecordingMessages messages;
    Form1 menu(server.store());
    menu.show();
    auto* button = menu.findChild<QAbstractButton*>(QLatin1String(c.button));
    ASSERT_NE(button, nullptr);

    QTest::mouseClick(button, Qt::LeftButton);
    const auto first = windowsNamed(c.window);
    ASSERT_EQ(first.size(), 1u);
    first.front()->hide();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(windowsNamed(c.window), first);
    EXPECT_TRUE(first.front()->isVisible());
    first.front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windowsNamed(c.window).empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsOpener,
                         testing::Values(OpenerCase{"classes", "Picture2", "frmEditClass"},
                                         OpenerCase{"projectiles", "Picture6", "editeurdearrow"},
                                         OpenerCase{"server messages", "Picture10", "Messages"},
                                         OpenerCase{"level up gains", "Picture4", "frmhpedit"}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan
