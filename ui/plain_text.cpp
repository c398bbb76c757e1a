/*
 * Keeps server and user text from being read as markup or split badly: labels switched to plain
 * text, tooltips wrapped as escaped HTML, French quotes glued with no-break spaces.
 */
#include "plain_text.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

namespace vorkan::ui {

void showLabelsAsPlainText(QWidget* window) {
    for (auto* label : window->findChildren<QLabel*>()) {
        // Labels set explicitly to RichText or MarkdownText keep their format.
        if (label->textFormat() == Qt::AutoText) label->setTextFormat(Qt::PlainText);
    }
}

QString plainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

QString withQuotesKept(QString text) {
    constexpr QChar kNoBreakSpace(0x00A0);
    text.replace(QStringLiteral("« "), QStringLiteral("«") + kNoBreakSpace);
    text.replace(QStringLiteral(" »"), kNoBreakSpace + QStringLiteral("»"));
    return text;
}

}  // namespace vorkan::ui
