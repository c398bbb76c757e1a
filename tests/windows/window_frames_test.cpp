/*
 * Opens each window of the screenshot list on the shared demo folder and checks how it appears:
 * centred in the screen's free area, at a fixed size, without minimise or maximise buttons; a
 * second test checks where four browser windows place their list below the filter box.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "demo_folder.h"

namespace vorkan {
namespace {

using screenshots::ScreenshotWindow;

class EveryWindow : public ::testing::TestWithParam<ScreenshotWindow> {};

// Centred on the screen's free area, or against its top-left edge when the
// window is larger, so that its title bar stays in reach.
void expectCentred(int start, int length, int areaStart, int areaLength, const char* axis) {
    // A window larger than the area cannot have equal margins, so only its start is checked.
    if (length > areaLength) {
        EXPECT_EQ(start, areaStart) << axis;
        return;
    }
    const int before = start - areaStart;
    // Example: area from 0 over 1000, window at 300 with length 401 gives 300 before and 299
    // after; a difference of 1 allows the pixel that cannot be split.
    const int after = areaStart + areaLength - (start + length);
    EXPECT_LE(std::abs(before - after), 1) << axis << ": " << before << " before, " << after << " after";
}

TEST_P(EveryWindow, OpensCentredAtAFixedSize) {
    // Each case owns the window it creates and deletes it when the case ends.
    std::unique_ptr<QWidget> window(GetParam().create(test::demoFolder().store()));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    expectCentred(frame.left(), frame.width(), area.left(), area.width(), "horizontally");
    expectCentred(frame.top(), frame.height(), area.top(), area.height(), "vertically");
    // Equal minimum and maximum sizes are what a fixed size looks like; the title bar must offer
    // neither minimise nor maximise.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// The filter box has a strip of its own above a browser's list, which keeps
// the size the design gives it (the shop's as wide as its column).
TEST(BrowserLists, KeepTheirSizeBelowTheFilter) {
    const struct {
        const char* window;
        const char* list;
        QSize size;
    } browsers[] = {
        {"frmMainItem", "lstItem", {145, 225}},
        {"frmMainNPC", "lstNPC", {153, 238}},
        {"frmMainSort", "lstSort", {145, 238}},
        {"frmMainShop", "lstShop", {279, 277}},
    };
    for (const auto& browser : browsers) {
        // Each window is found by its form name in the screenshot list, so a renamed form fails
        // here with its name.
        const auto& windows = screenshots::screenshotWindows();
        const auto entry = std::find_if(windows.begin(), windows.end(),
                                        [&](const ScreenshotWindow& w) { return w.file == browser.window; });
        ASSERT_NE(entry, windows.end()) << browser.window;
        std::unique_ptr<QWidget> window(entry->create(test::demoFolder().store()));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const auto* list = window->findChild<QListWidget*>(QLatin1String(browser.list));
        const auto* filter = window->findChild<QLineEdit*>(QStringLiteral("txtFiltre"));
        ASSERT_TRUE(list && filter) << browser.window;
        EXPECT_EQ(list->size(), browser.size) << browser.window;
        EXPECT_EQ(filter->x(), list->x()) << browser.window;
        // The filter must start at the list's left edge and end above the list's top.
        EXPECT_LT(filter->geometry().bottom(), list->y()) << browser.window;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(screenshots::screenshotWindows()),
                         test::WindowName{});

}  // namespace
}  // namespace vorkan
