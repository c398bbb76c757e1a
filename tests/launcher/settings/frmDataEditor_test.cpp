/*
 * Tests for frmDataEditor. The editor loads Data.ini from the server store into line edits and
 * combo boxes and writes them back when Command1 is clicked. The cases cover how HPRegen's value
 * picks the combo text and how typed values replace only their own lines. They also cover refusing
 * a number box that holds words, a byte-exact round trip of an unchanged file, and the errors
 * shown when Data.ini is a folder.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "launcher/settings/windows/frmDataEditor.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using test::control;

// Uses a real left-button mouse click through QTest instead of click(), so the save goes through
// the button's mouse handling.
void clickSave(QWidget& window) {
    QTest::mouseClick(control<QAbstractButton>(window, "Command1"), Qt::LeftButton);
}

using vorkan::test::operator<<;  // cases print as their `what`

// One HPRegen case. The what field names the case in output and in the generated test name, file
// is the whole Data.ini, and shown is the expected Combo1 text.
struct RegenCase {
    const char* what;
    const char* file;
    const char* shown;
};

class DataEditorSwitch : public ::testing::TestWithParam<RegenCase> {};

TEST_P(DataEditorSwitch, ShowsOnOnlyForOne) {
    test::TempServer server;
    server.write("Data.ini", GetParam().file);
    frmDataEditor editor(server.store());
    EXPECT_EQ(control<QComboBox>(editor, "Combo1")->currentText(), QLatin1String(GetParam().shown));
}

// Only the value 1 shows ON. The values 0 and "yes", and a missing HPRegen key, all show OFF.
INSTANTIATE_TEST_SUITE_P(HPRegen, DataEditorSwitch,
                         ::testing::Values(RegenCase{"one", "[CONFIG]\r\nHPRegen=1\r\n", "ON"},
                                           RegenCase{"zero", "[CONFIG]\r\nHPRegen=0\r\n", "OFF"},
                                           RegenCase{"yes", "[CONFIG]\r\nHPRegen=yes\r\n", "OFF"},
                                           RegenCase{"missing", "[CONFIG]\r\nMPRegen=1\r\n", "OFF"}),
                         test::CaseName{});

TEST(DataEditor, SavesWhatWasTypedOverTheFilesLines) {
    test::TempServer server;
    // The file has three sections so the test can check that the untouched [AJOUT] line survives
    // the save.
    server.write("Data.ini", "[CONFIG]\r\nHPRegen=1\r\n[MAX]\r\nMAX_PLAYERS=50\r\n[AJOUT]\r\nTaillePersos=1\r\n");
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    editor.show();
    auto* players = control<QLineEdit>(editor, "Text2");
    EXPECT_EQ(players->text(), QStringLiteral("50"));
    players->clear();
    QTest::keyClicks(players, QStringLiteral("60"));
    auto* regen = control<QComboBox>(editor, "Combo1");
    regen->lineEdit()->clear();
    // Typing lowercase "on" does not give HPRegen=1; the save below expects 0.
    QTest::keyClicks(regen->lineEdit(), QStringLiteral("on"));
    control<QLineEdit>(editor, "Text1")->setText(QStringLiteral("Jeu \xE9t\xE9"));

    clickSave(editor);
    const std::string saved = server.read("Data.ini");
    // rfind with position 0 tests that the file starts with this text. GameName was absent, so it
    // goes right after HPRegen in [CONFIG], with é stored as the single byte 0xE9.
    EXPECT_EQ(saved.rfind("[CONFIG]\r\nHPRegen=0\r\nGameName=Jeu \xE9t\xE9\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[MAX]\r\nMAX_PLAYERS=60\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[AJOUT]\r\nTaillePersos=1\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(messages.shown().empty());
    // Saving leaves the editor open.
    EXPECT_TRUE(editor.isVisible());
}

TEST(DataEditor, SwitchesTakeTheTypedTextAsItIs) {
    test::TempServer server;
    server.write("Data.ini", "[CONFIG]\r\nHPRegen=1\r\nMPRegen=0\r\n");
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    editor.show();
    for (const char* name : {"Combo1", "Combo2"}) {
        auto* regen = control<QComboBox>(editor, name);
        regen->setFocus();
        regen->lineEdit()->selectAll();
        QTest::keyClicks(regen->lineEdit(), QStringLiteral("on"));
        QTest::keyClick(regen->lineEdit(), Qt::Key_Return);
        control<QLineEdit>(editor, "Text1")->setFocus();
        EXPECT_EQ(regen->currentText(), QStringLiteral("on")) << name;
        // Return does not add the typed text as a third item: the combo keeps its two entries
        // while showing "on".
        EXPECT_EQ(regen->count(), 2) << name;
    }
    clickSave(editor);
    const std::string saved = server.read("Data.ini");
    EXPECT_NE(saved.find("HPRegen=0\r\nMPRegen=0\r\n"), std::string::npos) << saved;
}

// Text3 is the MAX_ITEMS box, shown to the user as "Max Items". A word in it must block the whole
// save, including the new name in Text1, and the warning quotes both the field and the text.
TEST(DataEditor, RefusesANumberBoxThatHoldsWordsAndWritesNothing) {
    test::TempServer server;
    const std::string file = "[MAX]\r\nMAX_ITEMS=24\r\n";
    server.write("Data.ini", file);
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    control<QLineEdit>(editor, "Text1")->setText(QStringLiteral("Nouveau nom"));
    control<QLineEdit>(editor, "Text3")->setText(QStringLiteral("vingt"));
    clickSave(editor);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("« Max Items » : « vingt »")))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(server.read("Data.ini"), file);

    messages.clear();
    control<QLineEdit>(editor, "Text3")->setText(QStringLiteral("20"));
    clickSave(editor);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_NE(server.read("Data.ini").find("MAX_ITEMS=20\r\n"), std::string::npos);
}

TEST(DataEditor, OpenThenSaveChangesNothing) {
    test::TempServer server;
    // The 10000-character name, the quoted website, "oui" and ' 4' must all come back exactly as
    // stored. A save therefore must not reformat or check fields the user left alone.
    const std::string file = "[CONFIG]\r\nGameName=" + std::string(10000, 'n') +
                             "\r\nWebSite=\"http://jeu.example\"\r\nPort=4000\r\nHPRegen=oui\r\nMPRegen=1\r\n"
                             "Scrolling=0\r\nScripting=1\r\n[MAX]\r\nMAX_PLAYERS=50\r\nMAX_ITEMS=24\r\nMAX_NPCS=12\r\n"
                             "MAX_SHOPS=6\r\nMAX_SPELLS=10\r\nMAX_MAPS=30\r\nMAX_MAP_ITEMS=20\r\nMAX_GUILDS=10\r\n"
                             "MAX_GUILD_MEMBERS=15\r\nMAX_EMOTICONS=11\r\nMAX_LEVEL=100\r\nMAX_PARTY_MEMBERS=' 4'\r\n"
                             "[niveau]\r\nPK=10\r\nBEPKED=5\r\n[AJOUT]\r\nPARTYRANGELVL=8\r\nNiveauMineMAX=30\r\n";
    server.write("Data.ini", file);
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    editor.show();
    clickSave(editor);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(server.read("Data.ini"), file);
}

TEST(DataEditor, AFailedSaveSaysWhichFileAndWhy) {
    test::TempServer server;
    // A folder named Data.ini makes both loading and saving fail.
    server.makeFolder("Data.ini");
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    // The opening already says that no file stands there, the save why it failed.
    clickSave(editor);
    // Two messages are expected, one from the constructor and one from the save, and both must be
    // Critical and name Data.ini.
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto& shown : messages.shown()) {
        EXPECT_EQ(shown.icon, ui::MessageIcon::Critical);
        EXPECT_TRUE(shown.text.contains(QStringLiteral("Data.ini"))) << shown.text.toStdString();
    }
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("n'est pas un fichier")));
}

}  // namespace
}  // namespace vorkan
