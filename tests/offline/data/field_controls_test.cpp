/*
 * Tests the helpers that tie Qt controls to one RecordEdit field: scroll bars, combo boxes, check
 * boxes, text and number boxes, plus setFittedText for labels. Each bind call fills its control
 * from the stored record without touching the edit. In these tests only user actions, such as
 * triggered slider actions, key presses and clicks, write into it, so a window filling its own
 * controls does not mark any field changed. Text boxes hold no more than the field's width and
 * refuse characters the files cannot hold; a refusal stays on the edit until a good value replaces
 * it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "offline/data/windows/field_controls.h"
#include "offline/records/records.h"
#include "support/controls.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

NpcRecord storedNpc() {
    NpcRecord npc;
    npc.Nom.assign("Garde");
    npc.Sprite = 900;
    // Behaviour 9 has no entry in the five-item choice list used below.
    npc.Comportement = 9;
    // Big is 2, which the check box shows as unchecked.
    npc.Big = 2;
    npc.Apparition = 30;
    return npc;
}

class FieldControls : public ::testing::Test {
protected:
    NpcRecord stored = storedNpc();
    // One edit opened on the stored record, shared by the controls of each test.
    RecordEdit<NpcRecord> edit{stored};
};

TEST_F(FieldControls, AScrollBarShowsTheStoredValueAndWritesOnlyTheUsersMoves) {
    QScrollBar bar(Qt::Horizontal);
    QLabel label;
    // A range of 0 to 500, which the stored 900 lies outside.
    ui::setUpStepScrollBar(&bar, 0, 500);
    // The formatter sets the label after a user move; at bind time the label shows the raw stored
    // value instead.
    bindScrollBar(&bar, &label, edit, fieldRef<&NpcRecord::Sprite>(),
                  [](std::int64_t v) { return QStringLiteral("n° %1").arg(v); });
    EXPECT_EQ(bar.value(), 500);     // the bar clamps
    EXPECT_EQ(label.text(), "900");  // the label shows what is stored
    // A setValue from code is not a user action and leaves the edit untouched.
    bar.setValue(20);                // the window's own fill
    EXPECT_FALSE(edit.anyTouched());

    // The page step is one, so the bar moves from 20 to 21 and that value is written.
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);  // a click on the track: one step
    EXPECT_EQ(bar.value(), 21);
    EXPECT_EQ(edit.edited().Sprite, 21);
    EXPECT_EQ(label.text(), "n° 21");
}

TEST_F(FieldControls, AnArrowAtTheEndOfTheRangeKeepsTheStoredValue) {
    QScrollBar bar(Qt::Horizontal);
    ui::setUpStepScrollBar(&bar, 0, 500);
    bindScrollBar(&bar, nullptr, edit, fieldRef<&NpcRecord::Sprite>());
    // At 500 the arrow cannot move the bar, so nothing is written and the stored 900 survives.
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FALSE(edit.anyTouched());
    EXPECT_EQ(edit.applyTo(stored).Sprite, 900);
}

TEST_F(FieldControls, AListShowsAValueWithoutEntryAndKeepsItUnlessPicked) {
    QComboBox list;
    // A stored value with no entry gets an extra item, "9 (inconnu)", which brings the list to six
    // items.
    bindChoice(&list, edit, fieldRef<&NpcRecord::Comportement>(), {"a", "b", "c", "d", "e"}, {0, 1, 2, 3, 4});
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.currentText(), "9 (inconnu)");
    // Changing the index from code does not count as a pick.
    list.setCurrentIndex(1);
    EXPECT_FALSE(edit.anyTouched());

    list.setCurrentIndex(5);
    // Key Up from the extra item at index 5 moves to index 4, "e", whose value is 4.
    QTest::keyClick(&list, Qt::Key_Up);  // the user picks "e"
    EXPECT_EQ(edit.edited().Comportement, 4);
}

TEST_F(FieldControls, ABoxAndTextBoxesWriteOnClicksAndTyping) {
    QCheckBox big;
    QLineEdit name;
    QLineEdit respawn;
    bindCheckBox(&big, edit, fieldRef<&NpcRecord::Big>());
    bindTextBox(&name, edit, fieldRef<&NpcRecord::Nom>(), "Nom");
    bindNumberBox(&respawn, edit, fieldRef<&NpcRecord::Apparition>(), {"Délai"});
    EXPECT_FALSE(big.isChecked());  // 2 is not 1
    EXPECT_EQ(name.text(), "Garde");
    EXPECT_EQ(respawn.text(), "30");
    big.setChecked(true);
    name.setText("x");
    EXPECT_FALSE(edit.anyTouched());

    // click() turns the box from checked to unchecked, which writes 0.
    big.click();  // what a click of the mouse or the space bar does
    EXPECT_EQ(edit.edited().Big, 0);
    respawn.selectAll();
    // The spaces around the typed number are trimmed, so " 12 " gives 12.
    QTest::keyClicks(&respawn, " 12 ");
    EXPECT_EQ(edit.edited().Apparition, 12);
    name.clear();
    QTest::keyClicks(&name, "Capitaine");
    EXPECT_EQ(edit.edited().Nom.view(), "Capitaine           ");
}

TEST_F(FieldControls, ANumberBoxRefusesWhatItsRuleRefusesUntilAGoodValueIsTyped) {
    QLineEdit respawn;
    // The rule gives the label used in refusals, then a minimum of 0 and a maximum of 100.
    bindNumberBox(&respawn, edit, fieldRef<&NpcRecord::Apparition>(), {"Délai", 0, 100});
    respawn.selectAll();
    QTest::keyClicks(&respawn, "-5");
    ASSERT_NE(edit.refusal(), nullptr);
    EXPECT_NE(edit.refusal()->find("« Délai »"), std::string::npos) << *edit.refusal();
    // A refused value writes nothing: Apparition stays at 30.
    EXPECT_EQ(edit.applyTo(stored).Apparition, 30);

    respawn.selectAll();
    QTest::keyClicks(&respawn, "45");
    EXPECT_EQ(edit.refusal(), nullptr);
    EXPECT_EQ(edit.edited().Apparition, 45);
}

// The box shows the text without its padding and holds no more than the
// field, so that what it shows after typing is exactly what is saved.
TEST_F(FieldControls, WhatATextBoxShowsIsWhatIsSaved) {
    stored.Dire.assign("Bonjour");
    RecordEdit<NpcRecord> npc(stored);
    QLineEdit name;
    QLineEdit speech;
    bindTextBox(&name, npc, fieldRef<&NpcRecord::Nom>(), "Nom");
    bindTextBox(&speech, npc, fieldRef<&NpcRecord::Dire>(), "Dire");
    // maxLength follows the field widths: 20 for Nom and 100 for Dire.
    EXPECT_EQ(name.maxLength(), 20);
    EXPECT_EQ(speech.maxLength(), 100);

    name.end(false);  // a click at the end of the name
    test::typeText(&name, QStringLiteral(" des portes"));
    EXPECT_EQ(name.text(), "Garde des portes");
    // The box shows the text without padding, while the edit holds it padded to twenty.
    EXPECT_EQ(npc.edited().Nom.view(), "Garde des portes    ");

    name.end(false);
    test::typeText(&name, QStringLiteral(" du nord"));
    // Typing stops at the twentieth character, so " du nord" keeps only " du ".
    EXPECT_EQ(name.text(), "Garde des portes du ");
    EXPECT_EQ(npc.edited().Nom.view(), "Garde des portes du ");

    speech.end(false);
    // Of 137 characters typed into a box of 100, only the first 100 are kept.
    test::typeText(&speech, QString(137, QLatin1Char('a')));
    EXPECT_EQ(speech.text().size(), 100);
    // ui::toBytes turns the box text into the bytes the field stores.
    EXPECT_EQ(npc.edited().Dire.view(), ui::toBytes(speech.text()));
}

TEST_F(FieldControls, ATextBoxShowsTheTextUpToItsFirstNulAndRefusesWhatTheFilesCannotHold) {
    stored.Dire.assign(std::string("Halte !\0XY", 10));
    RecordEdit<NpcRecord> speech(stored);
    QLineEdit box;
    bindTextBox(&box, speech, fieldRef<&NpcRecord::Dire>(), "Dire");
    // Bytes after the first NUL are not shown.
    EXPECT_EQ(box.text(), "Halte !");

    // Ł is a character the files cannot hold, so the field is refused and keeps its stored bytes.
    test::typeText(&box, QStringLiteral("Łukasz "));
    ASSERT_NE(speech.refusal(), nullptr);
    EXPECT_NE(speech.refusal()->find("« Dire »"), std::string::npos) << *speech.refusal();
    EXPECT_EQ(speech.applyTo(stored), stored);  // nothing of the refused text, no '?'

    box.selectAll();
    test::typeText(&box, QStringLiteral("Œuvre"));
    EXPECT_EQ(speech.refusal(), nullptr);
    // Œ is stored as one byte, and the field is padded with spaces after the five characters.
    EXPECT_EQ(speech.edited().Dire.view().substr(0, 6), "\x8Cuvre ");
}

// What the user pastes goes through the rules of what is typed: a line
// break is refused as the characters the files cannot hold are, and a text
// longer than the field is cut with a word at the box.
TEST_F(FieldControls, APastedLineBreakIsRefusedAndAPastedTextCutSaysSo) {
    QLineEdit name;
    bindTextBox(&name, edit, fieldRef<&NpcRecord::Nom>(), "Nom");
    name.show();
    // A tooltip an earlier test showed fades out on its own time.
    QToolTip::hideText();
    // The tooltip checks below would otherwise see the earlier tooltip.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const auto paste = [&name](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        name.selectAll();
        // Ctrl+V pastes the clipboard over the selected text, as a user's paste would.
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    };

    paste(QStringLiteral("Loup\ngris"));
    ASSERT_NE(edit.refusal(), nullptr);
    EXPECT_NE(edit.refusal()->find("« Nom » contient le caractère « saut de ligne »"), std::string::npos)
        << *edit.refusal();
    EXPECT_EQ(edit.applyTo(stored), stored);
    // A refused paste shows no tooltip.
    EXPECT_FALSE(QToolTip::isVisible());

    paste(QStringLiteral("Le grand loup gris des montagnes"));
    // The 32-character paste is cut to the field's 20 characters and is not refused, but a tooltip
    // reports the cut.
    EXPECT_EQ(name.text(), "Le grand loup gris d");
    EXPECT_EQ(edit.refusal(), nullptr);
    EXPECT_EQ(edit.edited().Nom.view(), "Le grand loup gris d");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("Le champ « Nom » ne garde que 20 caractères : la suite du texte a été coupée."));
    QToolTip::hideText();
}

TEST(FittedText, PaddingNeverCutsANameThatFits) {
    QLabel label;
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Golem")) + 2, 15);
    // Trailing padding is ignored when measuring, so "Golem" plus spaces fits and is left whole.
    setFittedText(&label, QStringLiteral("Golem               "));
    EXPECT_EQ(label.text(), "Golem               ");
    EXPECT_EQ(label.toolTip(), "");

    setFittedText(&label, QStringLiteral("Golem de pierre     "));
    // Text that does not fit ends in an ellipsis, and the tooltip gives it without its padding.
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
    EXPECT_EQ(label.toolTip(), "Golem de pierre");
}

}  // namespace
}  // namespace vorkan::offline
