// Every scroll bar of the settings editors steps by one within its range and
// changes its value on an arrow, the track or the thumb's release, never
// while the thumb is dragged.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include <functional>

#include "launcher/settings/windows/editeurdearrow.h"
#include "launcher/settings/windows/frmEditClass.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// The object names of a scroll bar and of the label it drives, the bar's expected range, and the
// label text once the value is 7.
struct BarCase {
    std::string what;
    std::function<QWidget*(ServerStore&)> create;
    const char* bar;
    int minimum, maximum;
    const char* label;
    QString shownAtSeven;
};

// Plain functions serve as factories, converting into the `std::function` member of `BarCase`.
QWidget* classEditor(ServerStore& s) {
    return new frmEditClass(s);
}
QWidget* projectileEditor(ServerStore& s) {
    return new editeurdearrow(s);
}

// The class editor's two sprite bars start at 0. The projectile editor's three bars start at 1 and
// end at 500 or 30.
const BarCase kBars[] = {
    {"male sprite", classEditor, "scrlMS", 0, 1000, "lblMS", QStringLiteral("Sprite: 7")},
    {"female sprite", classEditor, "scrlFS", 0, 1000, "lblFS", QStringLiteral("Sprite: 7")},
    {"projectile number", projectileEditor, "arosc", 1, 500, "lblaro", QStringLiteral("Arrow Numero: 7")},
    {"projectile picture", projectileEditor, "scrlArrow", 1, 500, "lblArrow", QStringLiteral("Fleche: 7")},
    {"projectile range", projectileEditor, "scrlRange", 1, 30, "lblRange", QStringLiteral("Portée en case: 7")},
};

class ScrollBar : public testing::TestWithParam<BarCase> {};

// Each bar must start at its minimum and step by 1 both for arrows and for the track.
TEST_P(ScrollBar, StepsByOneAndChangesOnlyWhenTheThumbIsReleased) {
    const auto& c = GetParam();
    test::TempServer server;
    test::RecordingMessages messages;
    std::unique_ptr<QWidget> window(c.create(server.store()));
    auto* bar = test::control<QScrollBar>(*window, c.bar);
    auto* label = test::control<QLabel>(*window, c.label);
    ASSERT_TRUE(bar && label);
    EXPECT_EQ(bar->minimum(), c.minimum);
    EXPECT_EQ(bar->maximum(), c.maximum);
    EXPECT_EQ(bar->value(), c.minimum);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);

    const QString before = label->text();
    // Holding the slider down stands for a drag. The label must not follow the position until the
    // thumb is released.
    bar->setSliderDown(true);
    bar->setSliderPosition(7);
    EXPECT_EQ(label->text(), before);
    bar->setSliderDown(false);
    // On release the position becomes the value and the label updates, for example to `Sprite: 7`.
    EXPECT_EQ(label->text(), c.shownAtSeven);

    // An arrow step moves 7 to 8. A track step back, with a page step of 1, returns to 7, and the
    // label must show 7 again. That shows a track click updates the label at once.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 8);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(label->text(), c.shownAtSeven);
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollBar, testing::ValuesIn(kBars), test::CaseName{});

}  // namespace
}  // namespace vorkan
