#include "fonts.h"

#include <QFontMetrics>
#include <QWidget>

namespace vorkan::ui {
namespace {

// Faces found on most systems, tried after the wanted ones: fontconfig would
// otherwise pick what it deems alike, a script face for some families.
const QStringList kPlainFaces = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                                 QStringLiteral("sans-serif")};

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

void shrinkFontToFit(QWidget* widget, const QString& text, int width) {
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSize() > kSmallestPointSize) {
        font.setPointSize(font.pointSize() - 1);
    }
    widget->setFont(font);
}

}  // namespace vorkan::ui
