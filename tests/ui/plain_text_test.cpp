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
        "<b>Épée</b>",  "<s>Barré</s> a<b", "Sel &amp; poivre", "1 : <i>Dague</i>",
        "Halte !<br>Qui va là ?", "<font color=red>Feu</font>", "  deux  espaces  ", "une\nautre ligne",
        "Épée courte", "",
    };
    for (const auto& text : texts) {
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
    showLabelsAsPlainText(&window);
    speech->setText(QStringLiteral("Halte !<br>Qui va là ?"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(speech->textFormat(), Qt::PlainText);
    EXPECT_EQ(link->textFormat(), Qt::RichText);
}

}  // namespace
}  // namespace vorkan::ui
