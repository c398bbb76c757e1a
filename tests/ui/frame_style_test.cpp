/*
 * Checks where the programs' style puts a group box's frame, title and contents, asking the style
 * for each sub-control's rectangle as the box would paint it.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace vorkan {
namespace {

QRect part(const QGroupBox& box, QStyle::SubControl which) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, which, &box);
}

// The test program runs with the programs' style (support's main).
TEST(FrameStyle, TitleStandsOnTheTopBorderAndControlsGoBelowIt) {
    QGroupBox box(QStringLiteral("Sexe"));
    box.resize(185, 33);
    const int title = box.fontMetrics().height();
    // The frame starts half way down the one-line title, so the title sits across the top border.
    EXPECT_EQ(part(box, QStyle::SC_GroupBoxFrame).top(), title / 2);
    EXPECT_EQ(part(box, QStyle::SC_GroupBoxLabel).top(), 0);
    EXPECT_EQ(part(box, QStyle::SC_GroupBoxLabel).height(), title);
    const QRect contents = part(box, QStyle::SC_GroupBoxContents);
    EXPECT_EQ(contents.top(), title);
    // Bottom row 30 of a 33-pixel box: rows 31 and 32 are the 2-pixel border, as in the untitled
    // box below.
    EXPECT_EQ(contents.bottom(), 33 - 1 - 2);
    EXPECT_EQ(box.contentsRect(), contents);
}

TEST(FrameStyle, FrameWithoutTitleHasItsBorderAtTheTop) {
    QGroupBox box;
    box.resize(100, 50);
    EXPECT_EQ(part(box, QStyle::SC_GroupBoxFrame), QRect(0, 0, 100, 50));
    EXPECT_EQ(part(box, QStyle::SC_GroupBoxContents), QRect(2, 2, 96, 46));
}

}  // namespace
}  // namespace vorkan
