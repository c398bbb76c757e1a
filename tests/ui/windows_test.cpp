#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "ui/windows.h"

namespace vorkan {
namespace {

TEST(FixedWindow, MainWindowTakesItsCentralWidgetsSizeWithTheMenuBarOnTop) {
    QMainWindow window;
    auto* central = new QWidget;
    central->setFixedSize(300, 200);
    window.setCentralWidget(central);
    window.menuBar()->addMenu(QStringLiteral("&Fichier"));
    window.resize(300, 210);  // the form's guess at the bar's height
    ui::makeFixedWindow(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int bar = window.menuBar()->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(window.size(), QSize(300, 200 + bar));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(central->geometry().topLeft(), QPoint(0, bar));
}

// A status bar made before the form's smaller font measures its line again
// only on a posted request: the window is centred at the size it ends with.
// One pixel less may round to the same place: two heights are tried.
TEST(FixedWindow, CentredAtItsSizeOnceItsStatusBarIsMeasured) {
    for (const int height : {200, 201}) {
        QMainWindow window;
        window.statusBar()->setSizeGripEnabled(false);
        window.setFont(QFont(window.font().family(), 8));
        auto* central = new QWidget;
        central->setFixedSize(300, height);
        window.setCentralWidget(central);
        ui::makeFixedWindow(&window);
        window.statusBar()->showMessage(QStringLiteral("Liste des npc : 12/12"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1) << height;
    }
}

TEST(FixedWindow, ShownAgainWhereTheUserLeftIt) {
    QWidget window;
    window.resize(200, 100);
    ui::makeFixedWindow(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    EXPECT_EQ(window.frameGeometry().center(), area.center());
    window.move(area.topLeft() + QPoint(10, 20));
    window.hide();
    window.show();
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint(10, 20));
}

}  // namespace
}  // namespace vorkan
