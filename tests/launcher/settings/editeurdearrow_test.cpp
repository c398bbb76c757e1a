/*
 * Tests for the editeurdearrow window, run against a temporary server folder. They check that
 * three scroll bars drive their labels, that the preview is cut from GFX/Arrows.bmp, and what the
 * OK button writes to Arrows.ini. They also cover the confirmation before overwriting a stored
 * entry, a refused write, and the Command1 button closing the window without writing. Each test
 * creates RecordingMessages before the window, so any message the constructor raises is captured,
 * and then finds controls by object name.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "launcher/settings/windows/editeurdearrow.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "window_test_support.h"

namespace vorkan {
namespace {

using test::TempServer;

// Shorthand for the label checks: finds the window's QLabel child with this object name through
// test::control.
QLabel* label(QWidget& window, const char* name) {
    return test::control<QLabel>(window, name);
}

// The starting texts use a different format from the ones set after a change: "Arrow numero 1 :"
// becomes "Arrow Numero: 7". Moving one bar must leave the other two labels as they were.
TEST(editeurdearrow, EachBarShowsItsValueInItsOwnLabelOnly) {
    TempServer server;
    // Writing the sheet keeps the constructor from showing the missing-GFX message, and the final
    // empty check depends on that.
    server.write("GFX/Arrows.bmp", test::rowColouredSheet(1, 3, 32).bmpBytes());
    test::RecordingMessages messages;
    editeurdearrow window(server.store());
    EXPECT_EQ(label(window, "lblaro")->text(), QStringLiteral("Arrow numero 1 :"));
    EXPECT_EQ(label(window, "lblArrow")->text(), QStringLiteral("Projectile"));
    EXPECT_EQ(label(window, "lblRange")->text(), QStringLiteral("Portée en cases"));

    test::stepTo(test::control<QScrollBar>(window, "arosc"), 7);
    EXPECT_EQ(label(window, "lblaro")->text(), QStringLiteral("Arrow Numero: 7"));
    EXPECT_EQ(label(window, "lblArrow")->text(), QStringLiteral("Projectile"));
    test::stepTo(test::control<QScrollBar>(window, "scrlArrow"), 12);
    EXPECT_EQ(label(window, "lblArrow")->text(), QStringLiteral("Fleche: 12"));
    test::stepTo(test::control<QScrollBar>(window, "scrlRange"), 8);
    EXPECT_EQ(label(window, "lblRange")->text(), QStringLiteral("Portée en case: 8"));
    EXPECT_TRUE(messages.shown().empty());
}

// With this sheet, the cell centre at (16, 16) reads red for value 0, green for 1 and blue for 2.
// Value 500 lies past the sheet's rows, so the pixel must be black.
TEST(editeurdearrow, PreviewShowsTheChosenRowAndBlackPastTheSheet) {
    TempServer server;
    server.write("GFX/Arrows.bmp", test::rowColouredSheet(1, 3, 32).bmpBytes());
    test::RecordingMessages messages;
    editeurdearrow window(server.store());
    window.show();
    auto* preview = test::control<QWidget>(window, "picEmoticon");
    const auto centre = [&] { return preview->grab().toImage().pixelColor(16, 16); };
    EXPECT_EQ(centre(), QColor(255, 0, 0)) << "row 0 before the first change";

    struct Step {
        int picture;
        QColor shown;
    };
    // Going to 2 and then back to 1 shows the preview is redrawn on every change. Ending at 500
    // checks that no earlier row stays on screen.
    for (const auto& step : {Step{2, QColor(0, 0, 255)}, Step{1, QColor(0, 255, 0)}, Step{500, QColor(0, 0, 0)}}) {
        test::stepTo(test::control<QScrollBar>(window, "scrlArrow"), step.picture);
        EXPECT_EQ(centre(), step.shown) << step.picture;
    }
}

// With no GFX/Arrows.bmp, the constructor shows exactly one message. The final count of 1 proves
// the two saves added none.
TEST(editeurdearrow, OkWritesTheEntryOfTheChosenNumber) {
    TempServer server;
    test::RecordingMessages messages;
    editeurdearrow window(server.store());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Copiez le dossier GFX en entier au format .bmp dans le "
                                                       "repertoire ou se trouve le serveur.exe s'il vous plait ."));

    // The first click uses the untouched controls and writes [Arrow1] with an empty name, picture
    // 1 and range 1. The second click writes [Arrow3]; its è becomes the single Latin-1 byte 0xE8.
    test::control<QPushButton>(window, "cmdOk")->click();
    test::stepTo(test::control<QScrollBar>(window, "arosc"), 3);
    test::control<QLineEdit>(window, "txtName")->setText(QStringLiteral("Flèche"));
    test::stepTo(test::control<QScrollBar>(window, "scrlArrow"), 12);
    test::stepTo(test::control<QScrollBar>(window, "scrlRange"), 30);
    test::control<QPushButton>(window, "cmdOk")->click();
    EXPECT_EQ(server.read("Arrows.ini"),
              "[Arrow1]\r\nArrowName=\r\nArrowPic=1\r\nArrowRange=1\r\n"
              "[Arrow3]\r\nArrowName=Fl\xE8"
              "che\r\nArrowPic=12\r\nArrowRange=30\r\n");
    EXPECT_EQ(messages.shown().size(), 1u);
}

// Entry 1 differs from the window's starting values, so OK must ask Yes/No with No as the default.
// Answering No leaves the file byte-for-byte as it was.
TEST(editeurdearrow, AsksBeforeReplacingAStoredProjectile) {
    TempServer server;
    const std::string arrows =
        "[Arrow1]\r\nArrowName=Fl\xE8"
        "che de bois\r\nArrowPic=4\r\nArrowRange=5\r\n"
        "[Arrow2]\r\nArrowName=\r\nArrowPic=1\r\nArrowRange=1\r\n";
    server.write("Arrows.ini", arrows);
    test::RecordingMessages messages;
    editeurdearrow window(server.store());
    // Drops the constructor's missing-sheet message so the later counts start from zero.
    messages.clear();

    messages.answerNext(ui::Answer::No);
    test::control<QPushButton>(window, "cmdOk")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(messages.shown()[0].defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(
        messages.shown()[0].text.contains(QStringLiteral("n°1 existe déjà : « Flèche de bois » (image 4, portée 5)")))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(server.read("Arrows.ini"), arrows);

    // The same values as stored: nothing to lose, nothing asked.
    messages.clear();
    // Entry 2 holds an empty name, picture 1 and range 1, which match the window's current values,
    // so the save goes ahead without a prompt.
    test::stepTo(test::control<QScrollBar>(window, "arosc"), 2);
    test::control<QPushButton>(window, "cmdOk")->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(server.read("Arrows.ini"), arrows);

    messages.answerNext(ui::Answer::Yes);
    test::control<QLineEdit>(window, "txtName")->setText(QStringLiteral("Carreau"));
    test::control<QPushButton>(window, "cmdOk")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    // An empty stored name is shown as "sans nom". After Yes, only the changed name must appear in
    // the [Arrow2] block.
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("n°2 existe déjà : sans nom (image 1, portée 1)")));
    EXPECT_NE(server.read("Arrows.ini").find("[Arrow2]\r\nArrowName=Carreau\r\n"), std::string::npos);
}

TEST(editeurdearrow, RefusedWriteIsReportedWithTheFileName) {
    TempServer server;
    // A folder takes the place of Arrows.ini so the write fails. The error must be Critical and
    // name the file.
    server.makeFolder("Arrows.ini");
    test::RecordingMessages messages;
    editeurdearrow window(server.store());
    messages.clear();
    test::control<QPushButton>(window, "cmdOk")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Arrows.ini")));
}

TEST(editeurdearrow, AnnulerDiscardsTheWindowWithoutWriting) {
    TempServer server;
    test::RecordingMessages messages;
    // The window is created with new and watched through QPointer. The pointer turning null shows
    // that closing through Command1 deleted it.
    QPointer<editeurdearrow> window = new editeurdearrow(server.store());
    window->show();
    test::control<QPushButton>(*window, "Command1")->click();
    test::deleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(server.exists("Arrows.ini"));
}

}  // namespace
}  // namespace vorkan
