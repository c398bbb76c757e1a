/*
 * Drives the generator windows Quete, gldblock, frmlvlblock and frmMenuCustom on their own, typing
 * into line edits, clicking buttons and reading plain-text outputs. The expected code matches the
 * text generators' output except that lines end in \n, where the generator functions end them in
 * CRLF. The menu window switches between its text and picture frames, turns the typed fields into
 * call lines and assembles them into a final script. Picture numbers typed and confirmed with
 * Enter go into a list without repeats.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmMenuCustom.h"
#include "launcher/scripts/windows/frmlvlblock.h"
#include "launcher/scripts/windows/gldblock.h"
#include "support/controls.h"

namespace vorkan {
namespace {

using test::control;

// Helpers look controls up by object name, so each test is tied to the names set in the window's
// form.
void type(QWidget& window, const char* box, const QString& text) {
    control<QLineEdit>(window, box)->setText(text);
}
void click(QWidget& window, const char* button) {
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}
// The output boxes are plain-text edits, read whole, so a comparison covers every line.
QString output(QWidget& window, const char* box) {
    return control<QPlainTextEdit>(window, box)->toPlainText();
}

TEST(QueteWindow, ShowsTheQuestCodeAndRebuildsItOnEachClick) {
    Quete window;
    // Text1 is the quest name, Text2 its number and Text5 the reward item, as the expected "Call
    // Quest(Index,7,12, 2)" shows.
    type(window, "Text1", "La clé");
    type(window, "Text2", "7");
    type(window, "Text5", "12");
    click(window, "Command1");
    const auto code = output(window, "code");
    EXPECT_TRUE(code.startsWith("Case 0\n'La clé\nIf Time > \"15:00:00\" And Time < \"17:00:00\"  Then\n"));
    EXPECT_TRUE(code.contains("Call Quest(Index,7,12, 2)\n"));
    EXPECT_TRUE(code.contains("Tu reçois une récompense!"));

    // Overwriting the output and clicking again must give the same code, so each click rebuilds
    // the whole text from the boxes instead of appending to it.
    control<QPlainTextEdit>(window, "code")->setPlainText("edited");
    click(window, "Command1");
    EXPECT_EQ(output(window, "code"), code);
}

TEST(BlockWindows, GenerateTheirBranchFromTheThreeBoxes) {
    gldblock guild;
    type(guild, "Text1", "4");
    type(guild, "Text2", "Les Veilleurs");
    type(guild, "Text3", "Réservé");
    click(guild, "Command1");
    EXPECT_EQ(output(guild, "Text4"),
              "Case 4\nIf GetPlayerGuild(index) = \"Les Veilleurs\" Then\nElse\n"
              "Call BlockPlayer(index)\nCall PlayerMsg(index, \"Réservé\",12)\nEnd if");
    EXPECT_EQ(guild.windowTitle(), "GuildeBlock");

    frmlvlblock level;
    // Only Text2 is filled, so the case number and the message come out empty: "Case " and "\"\"",
    // with two spaces before 10.
    type(level, "Text2", "10");
    click(level, "Command1");
    EXPECT_EQ(output(level, "Text4"),
              "Case \nIf GetPlayerLevel(index) <  10 Then\n"
              "Call BlockPlayer(index)\nCall PlayerMsg(index, \"\",12)\nEnd if");
    EXPECT_EQ(level.windowTitle(), "LevelBlock");
}

TEST(MenuWindow, SwitchesFramesAndBuildsTheExampleMenu) {
    frmMenuCustom window;
    window.show();
    auto* texts = control<QGroupBox>(window, "frmAddText");
    auto* pictures = control<QGroupBox>(window, "frmAddPicture");
    // Both frames start hidden; each add button shows its own frame and hides the other.
    EXPECT_FALSE(texts->isVisible());
    EXPECT_FALSE(pictures->isVisible());
    click(window, "cmdAddPicture");
    EXPECT_TRUE(pictures->isVisible());
    click(window, "cmdAddText");
    EXPECT_TRUE(texts->isVisible());
    EXPECT_FALSE(pictures->isVisible());

    type(window, "txtTitreFenetre", "Menu");
    type(window, "txtTexteLabel", "Bienvenue");
    click(window, "cmdAjouterLabel");
    EXPECT_EQ(control<QLineEdit>(window, "txtMenuLabel")->text(),
              "Call CustomMenuLabel(Index, 0, \"Bienvenue\", 10, 10, 12, , , 100, 15)");
    click(window, "cmdAjouterPicture");
    // The added picture takes number 1, which is then the text of cmbNumImage.
    EXPECT_EQ(control<QComboBox>(window, "cmbNumImage")->currentText(), "1");
    click(window, "Command1");
    EXPECT_EQ(output(window, "txtCodeFinal"),
              "Call CustomMenuShow(index, \"Menu\", \"\\GUI\\Menuperso.png\", 1)\n'Partie textes\n"
              "Call CustomMenuLabel(Index, 0, \"Bienvenue\", 10, 10, 12, , , 100, 15)\n'Partie images\n"
              "Call CustomMenuPicture(Index, 1, \"\\GUI\\image.png\", 10, 10)\n");

    // Choosing optFermableNon turns the last CustomMenuShow argument from 1 into 0 on the next
    // build.
    control<QRadioButton>(window, "optFermableNon")->setChecked(true);
    click(window, "Command1");
    EXPECT_TRUE(output(window, "txtCodeFinal")
                    .startsWith("Call CustomMenuShow(index, \"Menu\", \"\\GUI\\Menuperso.png\", 0)\n"));
}

TEST(MenuWindow, EnterAddsTheTypedPictureNumberToItsList) {
    frmMenuCustom window;
    window.show();
    click(window, "cmdAddPicture");
    auto* numbers = control<QComboBox>(window, "cmbNumImage");
    EXPECT_EQ(numbers->count(), 0);
    // Each number is typed over a full selection and confirmed with Return. The second "3" adds no
    // third item, but it stays the current text, and the next picture line uses it.
    for (const char* typed : {"3", "7", "3"}) {
        numbers->setFocus();
        numbers->lineEdit()->selectAll();
        QTest::keyClicks(numbers->lineEdit(), QString::fromLatin1(typed));
        QTest::keyClick(numbers->lineEdit(), Qt::Key_Return);
    }
    ASSERT_EQ(numbers->count(), 2);
    EXPECT_EQ(numbers->itemText(0), "3");
    EXPECT_EQ(numbers->itemText(1), "7");
    EXPECT_EQ(numbers->currentText(), "3");
    click(window, "cmdAjouterPicture");
    EXPECT_EQ(control<QLineEdit>(window, "txtMenuPicture")->text(),
              "Call CustomMenuPicture(Index, 3, \"\\GUI\\image.png\", 10, 10)");
}

}  // namespace
}  // namespace vorkan
