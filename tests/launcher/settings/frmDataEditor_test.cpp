#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "launcher/settings/frmDataEditor.h"
#include "support/case_name.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

template <class Control>
Control* control(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void clickSave(QWidget& window) { QTest::mouseClick(control<QAbstractButton>(window, "Command1"), Qt::LeftButton); }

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

INSTANTIATE_TEST_SUITE_P(HPRegen, DataEditorSwitch,
                         ::testing::Values(RegenCase{"one", "[CONFIG]\r\nHPRegen=1\r\n", "ON"},
                                           RegenCase{"zero", "[CONFIG]\r\nHPRegen=0\r\n", "OFF"},
                                           RegenCase{"yes", "[CONFIG]\r\nHPRegen=yes\r\n", "OFF"},
                                           RegenCase{"missing", "[CONFIG]\r\nMPRegen=1\r\n", "OFF"}),
                         test::CaseName{});

TEST(DataEditor, SavesWhatWasTypedOverTheFilesLines) {
    test::TempServer server;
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
    QTest::keyClicks(regen->lineEdit(), QStringLiteral("on"));
    control<QLineEdit>(editor, "Text1")->setText(QStringLiteral("Jeu \xE9t\xE9"));

    clickSave(editor);
    const std::string saved = server.read("Data.ini");
    EXPECT_EQ(saved.rfind("[CONFIG]\r\nHPRegen=0\r\nGameName=Jeu \xE9t\xE9\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("[MAX]\r\nMAX_PLAYERS=60\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[AJOUT]\r\nTaillePersos=1\r\n"), std::string::npos) << saved;
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(editor.isVisible());
}

TEST(DataEditor, AFailedSaveSaysWhichFileAndWhy) {
    test::TempServer server;
    server.makeFolder("Data.ini");
    test::RecordingMessages messages;
    frmDataEditor editor(server.store());
    clickSave(editor);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("Data.ini"))) << messages.shown()[0].text.toStdString();
}

}  // namespace
}  // namespace vorkan
