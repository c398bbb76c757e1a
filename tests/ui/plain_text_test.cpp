/*
 * Checks the helpers that keep typed text from being read as markup: plainToolTip wraps a string
 * so the tooltip shows it character for character, showLabelsAsPlainText turns the labels under a
 * window to plain text unless set to rich text, and withQuotesKept binds French quotes to their
 * words.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "support/shown_text.h"
#include "ui/plain_text.h"

namespace vorkan::ui {
namespace {

using test::shownToolTip;

TEST(PlainText, ATooltipShowsTheTextAsTyped) {
    const QString texts[] = {
        "<b>Épée</b>",
        "<s>Barré</s> a<b",
        "Sel &amp; poivre",
        "1 : <i>Dague</i>",
        "Halte !<br>Qui va là ?",
        "<font color=red>Feu</font>",
        "  deux  espaces  ",
        "une\nautre ligne",
        "Épée courte",
        "",
    };
    for (const auto& text : texts) {
        // Each string must come back unchanged after the round trip, including tags, an entity,
        // doubled spaces and a newline.
        EXPECT_EQ(shownToolTip(plainToolTip(text)), text) << text.toStdString();
    }
    EXPECT_TRUE(plainToolTip({}).isEmpty());  // no tooltip at all
}

TEST(PlainText, LabelsShowTheirTextAsTypedUnlessTheirFormAskedForMarkup) {
    QWidget window;
    auto* name = new QLabel(QStringLiteral("<b>Épée</b>"), &window);
    auto* group = new QWidget(&window);
    auto* speech = new QLabel(group);
    auto* link = new QLabel(&window);
    link->setTextFormat(Qt::RichText);
    // Called before speech gets its text: the plain format reaches labels nested in group, and a
    // later setText does not undo it.
    showLabelsAsPlainText(&window);
    speech->setText(QStringLiteral("Halte !<br>Qui va là ?"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(speech->textFormat(), Qt::PlainText);
    EXPECT_EQ(link->textFormat(), Qt::RichText);
}

TEST(PlainText, FrenchQuotesStayWithWhatTheyQuoteWhenALineWraps) {
    const QString status = QStringLiteral("Lecture de « Sons\\Magic4.wav »");
    const QFont font;
    // Just wider than the text without its closing quote: a plain wrap would leave "»" alone.
    const int width = QFontMetrics(font).horizontalAdvance(status.left(status.size() - 2)) + 1;
    ASSERT_EQ(test::wrappedLines(status, font, width).last(), QStringLiteral("»"));
    EXPECT_EQ(test::wrappedLines(withQuotesKept(status), font, width),
              (QStringList{"Lecture de", "«\u00A0Sons\\Magic4.wav\u00A0»"}));
}

}  // namespace
}  // namespace vorkan::ui
