#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "demo_folder.h"
#include "support/shown_text.h"

namespace vorkan {
namespace {

using screenshots::ScreenshotWindow;

std::string nameOf(const QWidget* widget) {
    return widget->objectName().toStdString();
}

// The text as drawn: a mnemonic's '&' takes no room.
int textWidth(const QWidget* widget, const QString& text) {
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// The height a one-line label needs so that no stroke of its text is cut:
// the text's line stands where the label's alignment puts it, and the space
// the font keeps above and below its letters may fall outside the label.
int inkHeight(const QLabel* label) {
    const QFontMetrics metrics = label->fontMetrics();
    const QRect area = label->contentsRect();
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    const int lineTop = vertical == Qt::AlignTop      ? area.top()
                        : vertical == Qt::AlignBottom ? area.bottom() + 1 - metrics.height()
                                                      : area.top() + (area.height() - metrics.height()) / 2;
    const QRect ink = metrics.tightBoundingRect(label->text()).translated(0, lineTop + metrics.ascent());
    // Cut strokes make the need exceed the label's height by what is cut.
    return label->height() + std::max(0, area.top() - ink.top()) + std::max(0, ink.bottom() - area.bottom());
}

// A label's text without the spaces that end it when it is left-aligned
// (records are padded with them): they show nothing, so they need no room.
QString visibleText(const QLabel* label) {
    QString text = label->text();
    if (label->alignment() & (Qt::AlignRight | Qt::AlignHCenter)) return text;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

int hiddenTrailingSpaces(const QLabel* label) {
    return textWidth(label, label->text()) - textWidth(label, visibleText(label));
}

// Where a word-wrapped label draws its lines: a word wider than the label
// is not broken, it runs out of it.
QRect wrappedText(const QLabel* label) {
    const QRect area = label->contentsRect();
    const QRect room(area.left(), area.top(), area.width(), QWIDGETSIZE_MAX);
    return label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
}

// What a control needs to show its whole caption, or an empty size for a
// control without one.
QSize captionNeeds(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) return {};
        if (label->textFormat() != Qt::PlainText) return label->sizeHint();
        const QSize margins = label->size() - label->contentsRect().size();
        if (label->wordWrap()) return wrappedText(label).size() + margins;
        return {label->sizeHint().width() - hiddenTrailingSpaces(label), inkHeight(label)};
    }
    if (auto* box = qobject_cast<const QAbstractButton*>(control);
        qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        // The hint's height holds a focus margin that the control may do without.
        const auto indicator =
            qobject_cast<const QCheckBox*>(control) ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight;
        return {box->sizeHint().width(),
                std::max(box->fontMetrics().height(), box->style()->pixelMetric(indicator, nullptr, box))};
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty()) return {};
        const QStyle* style = button->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                            2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return {textWidth(button, button->text()) + margins + icon, button->fontMetrics().height()};
    }
    return {};
}

// A label's or button's text, quoted for a failure message.
std::string captionText(const QWidget* control) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(control)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
    return text.isEmpty() ? std::string() : " (\"" + text.toStdString() + "\")";
}

QStyleOptionGroupBox groupBoxOption(const QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    return option;
}

// The area inside a frame's border and below its title, where its controls
// belong; the whole widget for a container without a border.
QRect contentArea(const QWidget* container) {
    if (auto* box = qobject_cast<const QGroupBox*>(container)) {
        const auto option = groupBoxOption(box);
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
    }
    if (auto* frame = qobject_cast<const QFrame*>(container); frame && frame->frameShape() != QFrame::NoFrame) {
        return frame->contentsRect();
    }
    return container->rect();
}

// Containers whose children the window's form places: plain widgets, frames
// and group boxes (not the inner parts of lists, scroll bars and the like).
bool placesItsChildren(const QWidget* widget) {
    const QByteArray kind = widget->metaObject()->className();
    return kind == "QWidget" || kind == "QFrame" || kind == "QGroupBox";
}

// Pictures larger than their holder are cut by it on purpose (a sprite
// sheet showing one cell).
bool clippedPicture(const QWidget* widget) {
    auto* label = qobject_cast<const QLabel*>(widget);
    return label && !label->pixmap().isNull();
}

// A text too wide for its label shows cut with an ellipsis, whole in the
// tooltip only.
bool cutShort(const QLabel* label) {
    const QString text = label->text();
    const QString whole = test::shownToolTip(label->toolTip());
    return text.endsWith(QChar(0x2026)) && whole.size() >= text.size() && whole.startsWith(text.chopped(1));
}

// The columns a label's text covers, in its parent's coordinates; none for
// a label without text.
std::optional<std::pair<int, int>> textColumns(const QLabel* label) {
    const QString text = visibleText(label);
    if (text.isEmpty() || !label->pixmap().isNull()) return std::nullopt;
    const QRect area = label->contentsRect();
    const int width = label->wordWrap() ? wrappedText(label).width() : textWidth(label, text);
    const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
    const int left = horizontal & Qt::AlignRight     ? area.right() + 1 - width
                     : horizontal & Qt::AlignHCenter ? area.left() + (area.width() - width) / 2
                                                     : area.left();
    return std::pair{label->x() + left, label->x() + left + width};
}

// Labels side by side on one line (a caption and its value) keep at least
// a space between their texts.
void checkSpacing(const QWidget* container) {
    std::vector<const QLabel*> labels;
    for (QObject* object : container->children()) {
        auto* label = qobject_cast<const QLabel*>(object);
        if (label && !label->isHidden()) labels.push_back(label);
    }
    for (const auto* left : labels) {
        for (const auto* right : labels) {
            const int line = left->geometry().center().y();
            if (left->x() >= right->x() || line < right->y() || line > right->geometry().bottom()) continue;
            const auto first = textColumns(left);
            const auto second = textColumns(right);
            if (!first || !second) continue;
            EXPECT_GE(second->first - first->second, left->fontMetrics().horizontalAdvance(QLatin1Char(' ')))
                << "no space between " << nameOf(left) << captionText(left) << " and " << nameOf(right)
                << captionText(right);
        }
    }
}

// Text is measured in the faces the tests have on Linux. The Windows build's
// offscreen screen draws those faces through FreeType with other hinting, a
// few pixels wider on a caption: neither what Linux nor what Windows users
// see, so only the geometry is checked there.
#ifdef _WIN32
constexpr bool kMeasuresText = false;
#else
constexpr bool kMeasuresText = true;
#endif

void checkContainer(const QWidget* container) {
    if (kMeasuresText) checkSpacing(container);
    const QRect area = contentArea(container);
    for (QObject* object : container->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control || control->isWindow() || control->isHidden() || control->objectName().startsWith("qt_")) {
            continue;
        }
        if (!clippedPicture(control)) {
            EXPECT_TRUE(area.contains(control->geometry()))
                << nameOf(control) << " crosses the border of " << nameOf(container) << ": " << control->geometry().x()
                << "," << control->geometry().y() << " " << control->width() << "x" << control->height() << " in "
                << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_FALSE(cutShort(label)) << "text of " << nameOf(label) << " is cut short" << captionText(label);
        }
        const QSize needs = captionNeeds(control);
        EXPECT_TRUE(!kMeasuresText || (needs.width() <= control->width() && needs.height() <= control->height()))
            << "caption of " << nameOf(control) << " is cut: it needs " << needs.width() << "x" << needs.height()
            << ", has " << control->width() << "x" << control->height() << captionText(control);
        if (auto* box = qobject_cast<QGroupBox*>(control); box && !box->title().isEmpty()) {
            const auto option = groupBoxOption(box);
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            EXPECT_TRUE(box->rect().contains(title)) << "title of " << nameOf(box) << " is cut";
        }
        if (placesItsChildren(control)) checkContainer(control);
        // A tab control's page is the form's too.
        if (auto* tabs = qobject_cast<QTabWidget*>(control); tabs && tabs->currentWidget()) {
            checkContainer(tabs->currentWidget());
        }
    }
}

class EveryWindowLayout : public ::testing::TestWithParam<ScreenshotWindow> {};

TEST_P(EveryWindowLayout, CaptionsFitAndControlsStayInsideTheirFrames) {
    std::unique_ptr<QWidget> window(GetParam().create(test::demoFolder().store()));
    ASSERT_NE(window, nullptr);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* main = qobject_cast<QMainWindow*>(window.get());
    checkContainer(main ? main->centralWidget() : window.get());
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowLayout, ::testing::ValuesIn(screenshots::screenshotWindows()),
                         test::WindowName{});

}  // namespace
}  // namespace vorkan
