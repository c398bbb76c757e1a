#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

#include "demo_folder.h"

namespace vorkan {
namespace {

using screenshots::ScreenshotWindow;

class EveryWindow : public ::testing::TestWithParam<ScreenshotWindow> {};

// Centred on the screen's free area, or against its top-left edge when the
// window is larger, so that its title bar stays in reach.
void expectCentred(int start, int length, int areaStart, int areaLength, const char* axis) {
    if (length > areaLength) {
        EXPECT_EQ(start, areaStart) << axis;
        return;
    }
    const int before = start - areaStart;
    const int after = areaStart + areaLength - (start + length);
    EXPECT_LE(std::abs(before - after), 1) << axis << ": " << before << " before, " << after << " after";
}

TEST_P(EveryWindow, OpensCentredAtAFixedSize) {
    std::unique_ptr<QWidget> window(GetParam().create(test::demoFolder().store()));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    expectCentred(frame.left(), frame.width(), area.left(), area.width(), "horizontally");
    expectCentred(frame.top(), frame.height(), area.top(), area.height(), "vertically");
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(screenshots::screenshotWindows()),
                         test::WindowName{});

}  // namespace
}  // namespace vorkan
