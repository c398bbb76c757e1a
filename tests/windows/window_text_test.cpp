#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <memory>

#include "demo_folder.h"
#include "support/shown_text.h"

namespace vorkan {
namespace {

using screenshots::ScreenshotWindow;

std::string nameOf(const QObject* object) {
    return object->objectName().toStdString();
}

// Shown as it is, or made to show a text exactly (a tooltip that holds
// markup itself shows its text with the tags escaped, spaces kept).
void expectShownAsTyped(const QString& tip, const std::string& where) {
    if (!Qt::mightBeRichText(tip)) return;
    const QString shown = test::shownToolTip(tip);
    EXPECT_EQ(tip, QStringLiteral("<p style='white-space:pre'>%1</p>").arg(shown.toHtmlEscaped()))
        << "the tooltip of " << where << " is read as markup";
}

class EveryWindowText : public ::testing::TestWithParam<ScreenshotWindow> {};

// Any label may show a name, a speech, a file name or what the user typed:
// none reads its text as markup, and no tooltip does.
TEST_P(EveryWindowText, LabelsAndTooltipsShowTextAsTyped) {
    std::unique_ptr<QWidget> window(GetParam().create(test::demoFolder().store()));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const auto* label : window->findChildren<QLabel*>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << nameOf(label) << " may read its text as markup";
    }
    auto widgets = window->findChildren<QWidget*>();
    widgets.append(window.get());
    for (const auto* widget : widgets) expectShownAsTyped(widget->toolTip(), nameOf(widget));
    for (const auto* list : window->findChildren<QListWidget*>()) {
        for (int row = 0; row < list->count(); ++row) {
            expectShownAsTyped(list->item(row)->toolTip(), nameOf(list) + " row " + std::to_string(row));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowText, ::testing::ValuesIn(screenshots::screenshotWindows()),
                         test::WindowName{});

}  // namespace
}  // namespace vorkan
