/*
 * Tests for frmEditClass. The previews are cut from GFX/sprites.BMP, with a cell height taken from
 * Data.ini's TaillePersos, and a timer re-reads that setting while the window is open. cmdSend
 * writes Classes/classN.ini under the next free number and may offer to raise MaxClasses in
 * Classes/info.ini. cmdClose closes the window without writing anything.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "launcher/settings/windows/frmEditClass.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "window_test_support.h"

namespace vorkan {
namespace {

using test::TempServer;

// Writes a generated sheet as GFX/sprites.BMP so the constructor finds a sprite sheet and shows no
// missing-GFX message.
void writeSprites(const TempServer& server) {
    server.write("GFX/sprites.BMP", test::rowColouredSheet(8, 12, 32).bmpBytes());
}

using vorkan::test::operator<<;  // cases print as their `what`

// One TaillePersos setting: the expected position of picMS inside its clip for sprite 5, and the
// expected clip height.
struct PreviewCase {
    std::string what;
    std::string taillePersos;
    QPoint sheetOffset;
    int windowHeight;
};

class ClassPreview : public testing::TestWithParam<PreviewCase> {};

// The preview moves the whole sheet inside a 32-wide clip, so y = -5 × cell height. Tall cells
// give -5 × 64 = -320 and short cells give -5 × 32 = -160; x is -96 in every case. scrlFS is left
// alone, so picFS stays at y 0.
TEST_P(ClassPreview, SpriteFiveShowsItsCellInAWindowOfTheCellsHeight) {
    const auto& c = GetParam();
    TempServer server;
    writeSprites(server);
    server.write("Data.ini", "[AJOUT]\r\nTaillePersos=" + c.taillePersos + "\r\n");
    test::RecordingMessages messages;
    frmEditClass window(server.store());

    test::stepTo(test::control<QScrollBar>(window, "scrlMS"), 5);
    EXPECT_EQ(test::control<QLabel>(window, "picMS")->pos(), c.sheetOffset);
    EXPECT_EQ(test::control<QLabel>(window, "lblMS")->text(), QStringLiteral("Sprite: 5"));
    EXPECT_EQ(test::control<QWidget>(window, "Picture2")->size(), QSize(32, c.windowHeight));
    EXPECT_EQ(test::control<QWidget>(window, "Picture1")->size(), QSize(32, c.windowHeight));
    EXPECT_EQ(test::control<QLabel>(window, "picFS")->pos(), QPoint(-96, 0));
    EXPECT_TRUE(messages.shown().empty());
}

// A TaillePersos value that cannot be read ("grand") behaves like 0: 32-high cells.
INSTANTIATE_TEST_SUITE_P(Cases, ClassPreview,
                         testing::Values(PreviewCase{"tall sprites", "1", {-96, -320}, 64},
                                         PreviewCase{"short sprites", "0", {-96, -160}, 32},
                                         PreviewCase{"unreadable setting", "grand", {-96, -160}, 32}),
                         test::CaseName{});

// Data.ini is rewritten while the window is open. Timer1 must pick up the change and grow both
// clips to 64 within two seconds, polling at least every 500 ms.
TEST(frmEditClass, PreviewHeightFollowsTheSettingWhileOpen) {
    TempServer server;
    writeSprites(server);
    server.write("Data.ini", "[AJOUT]\r\nTaillePersos=0\r\n");
    test::RecordingMessages messages;
    frmEditClass window(server.store());
    window.show();
    auto* clip = test::control<QWidget>(window, "Picture1");
    ASSERT_EQ(clip->height(), 32);

    server.write("Data.ini", "[AJOUT]\r\nTaillePersos=1\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return clip->height() == 64; }, 2000));
    EXPECT_EQ(test::control<QWidget>(window, "Picture2")->height(), 64);
    EXPECT_LE(test::control<QTimer>(window, "Timer1")->interval(), 500);
}

TEST(frmEditClass, MissingSheetIsReportedAndSavingStillWorks) {
    TempServer server;
    // The Classes folder exists but GFX does not, so the constructor reports the missing sheet.
    server.makeFolder("Classes");
    test::RecordingMessages messages;
    frmEditClass window(server.store());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Copiez le dossier GFX en entier au format .bmp dans le repertoire ou se trouve le "
                             "serveur.exe quand vous allez crée des classes ."));

    // With MaxClasses=0, class 0 is created without a raise prompt, and the message gives the path
    // with a backslash.
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=0\r\n");
    test::control<QPushButton>(window, "cmdSend")->click();
    EXPECT_TRUE(server.exists("Classes/class0.ini"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("La classe n°0 a été créée : Classes\\class0.ini."));
}

// class0.ini is already taken, so the two sends must use numbers 1 and 2. The controls keep their
// values between sends, which is why both files hold the same data.
TEST(frmEditClass, SendWritesWhatTheControlsHoldUnderEachFreeNumber) {
    TempServer server;
    writeSprites(server);
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=5\r\n");
    test::RecordingMessages messages;
    frmEditClass window(server.store());
    test::control<QLineEdit>(window, "txtName")->setText(QStringLiteral("Prêtre"));
    test::control<QLineEdit>(window, "txtSPD")->setText(QStringLiteral("4"));
    test::control<QLineEdit>(window, "txtY")->setText(QStringLiteral("7"));
    test::stepTo(test::control<QScrollBar>(window, "scrlFS"), 1000);

    test::control<QPushButton>(window, "cmdSend")->click();
    test::control<QPushButton>(window, "cmdSend")->click();
    for (const char* file : {"Classes\\class1.ini", "Classes\\class2.ini"}) {
        auto& store = server.store();
        // txtSPD is saved as SPEED and txtY as Y. MaleSprite stays 0 because scrlMS was never
        // moved, while scrlFS gives FemaleSprite 1000.
        EXPECT_EQ(store.readIni(file, "CLASS", "Name"), "Pr\xEAtre") << file;
        EXPECT_EQ(store.readIni(file, "CLASS", "MaleSprite"), "0") << file;
        EXPECT_EQ(store.readIni(file, "CLASS", "FemaleSprite"), "1000") << file;
        EXPECT_EQ(store.readIni(file, "CLASS", "SPEED"), "4") << file;
        EXPECT_EQ(store.readIni(file, "CLASS", "Y"), "7") << file;
    }
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("La classe n°1 a été créée : Classes\\class1.ini."));
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Information);
    EXPECT_EQ(messages.shown()[1].text, QStringLiteral("La classe n°2 a été créée : Classes\\class2.ini."));
    EXPECT_EQ(test::control<QLineEdit>(window, "txtName")->text(), QStringLiteral("Prêtre"));
    // MaxClasses=5 already covers classes 1 and 2, so info.ini is left byte-for-byte unchanged and
    // only Information messages appear.
    EXPECT_EQ(server.read("Classes/info.ini"), "[INFO]\r\nMaxClasses=5\r\n");
}

// Classes 0 and 1 exist and MaxClasses is 1. The first send writes class 2, then asks to raise
// MaxClasses to 2, and No leaves info.ini alone. The second send writes class 3 and asks for 3,
// and Yes changes only that value, keeping the "; fin" line.
TEST(frmEditClass, AClassBeyondMaxClassesOffersToRaiseIt) {
    TempServer server;
    writeSprites(server);
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    server.write("Classes/class1.ini", "[CLASS]\r\nName=Mage\r\n");
    const std::string info = "[INFO]\r\nMaxClasses=1\r\n; fin\r\n";
    server.write("Classes/info.ini", info);
    test::RecordingMessages messages;
    frmEditClass window(server.store());

    messages.answerNext(ui::Answer::No);
    test::control<QPushButton>(window, "cmdSend")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QStringLiteral("La classe n°2 a été créée")));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("MaxClasses vaut 1")));
    EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("Porter MaxClasses à 2 ?")));
    EXPECT_EQ(server.read("Classes/info.ini"), info);

    messages.answerNext(ui::Answer::Yes);
    test::control<QPushButton>(window, "cmdSend")->click();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[1].text.endsWith(QStringLiteral("Porter MaxClasses à 3 ?")));
    EXPECT_EQ(server.read("Classes/info.ini"), "[INFO]\r\nMaxClasses=3\r\n; fin\r\n");
}

TEST(frmEditClass, ADoubleClickMakesOneClass) {
    TempServer server;
    writeSprites(server);
    server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=9\r\n");
    test::RecordingMessages messages;
    frmEditClass window(server.store());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* send = test::control<QPushButton>(window, "cmdSend");
    // The double-click is sent to the window handle at the button's centre. It must produce only
    // one class file and one message.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, send->mapTo(&window, send->rect().center()));
    EXPECT_TRUE(server.exists("Classes/class0.ini"));
    EXPECT_FALSE(server.exists("Classes/class1.ini"));
    EXPECT_EQ(messages.shown().size(), 1u);
}

// No Classes folder exists, so writing class0.ini fails. The Critical message names the file, and
// the folder must not be created.
TEST(frmEditClass, RefusedWriteIsReportedWithTheFileName) {
    TempServer server;
    writeSprites(server);
    test::RecordingMessages messages;
    frmEditClass window(server.store());
    test::control<QPushButton>(window, "cmdSend")->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("class0.ini")))
        << messages.shown()[0].text.toStdString();
    EXPECT_FALSE(server.exists("Classes"));
}

TEST(frmEditClass, AnnulerDiscardsTheWindowWithoutWriting) {
    TempServer server;
    writeSprites(server);
    server.makeFolder("Classes");
    test::RecordingMessages messages;
    // The window is created with new and watched through QPointer. After cmdClose, the pointer
    // must be null and the typed name must not reach class0.ini.
    QPointer<frmEditClass> window = new frmEditClass(server.store());
    window->show();
    test::control<QLineEdit>(*window, "txtName")->setText(QStringLiteral("Mage"));
    test::control<QPushButton>(*window, "cmdClose")->click();
    test::deleteClosedWindows();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(server.exists("Classes/class0.ini"));
}

}  // namespace
}  // namespace vorkan
