#include "fonts.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace vorkan::ui {
namespace {

// Faces found on most systems, tried after the wanted ones: fontconfig would
// otherwise pick what it deems alike, a script face for some families.
const QStringList kPlainFaces = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("sans-serif")};

constexpr int kSmallestPointSize = 6;

}  // namespace

QFont fontOfFamilies(QStringList families, int points, bool bold) {
    QFont font;
    font.setFamilies(families << kPlainFaces);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

namespace {

bool fits(const QFont& font, const QString& text, const QSize& room) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

QFont shrunk(QFont font, const QString& text, const QSize& room) {
    while (!fits(font, text, room) && font.pointSize() > kSmallestPointSize) font.setPointSize(font.pointSize() - 1);
    return font;
}

// Room for a button's caption: its size less the style's margins and frame.
QSize captionRoom(const QPushButton* button) {
    const QStyle* style = button->style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return button->size() - QSize(margins, margins);
}

}  // namespace

void shrinkFontToFit(QWidget* widget, const QString& text, int width) {
    widget->setFont(shrunk(widget->font(), text, {width, widget->height()}));
}

void shrinkButtonFontsToFit(const QList<QPushButton*>& buttons) {
    if (buttons.isEmpty()) return;
    QFont font = buttons.front()->font();
    for (const QPushButton* button : buttons) {
        font.setPointSize(std::min(font.pointSize(), shrunk(font, button->text(), captionRoom(button)).pointSize()));
    }
    for (QPushButton* button : buttons) button->setFont(font);
}

}  // namespace vorkan::ui
