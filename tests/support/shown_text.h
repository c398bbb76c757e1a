#pragma once
// What the user sees of a text that Qt may read as markup.
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vorkan::test {

// The text a tooltip shows: Qt reads a tooltip as markup whenever it looks
// like markup.
inline QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// The width of what is drawn on a picture of a plain background: from the
// first column holding another colour than the top-left pixel to the last.
inline int inkWidth(const QImage& picture) {
    const QRgb background = picture.pixel(0, 0);
    int first = picture.width();
    int last = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == background) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last < first ? 0 : last - first + 1;
}

// The lines a word-wrapped label of that width and font shows the text on,
// without the spaces where they break.
inline QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace vorkan::test
