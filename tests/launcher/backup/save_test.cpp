/*
 * Tests drive the backup window `save` through its buttons on a temporary server, usually filled
 * by the demo server writer, and check the recorded messages, the copied folders and the button
 * states. Each test gets a fresh fixture: a TempServer, a RecordingMessages that catches every
 * message box, and a window built on the server's store. A run starts with a click and is awaited
 * by polling isCopying while events are processed, so the copy and its closing message can finish.
 * Tests clear the recorder or queue answers in it before acting, then read what was shown.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "demo_server.h"
#include "launcher/backup/windows/save.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"
#include "tree.h"

namespace vorkan {
namespace {

using test::readTree;
using test::Tree;
using ui::MessageIcon;

// The order the buttons go off and on again during a copy.
const QStringList kButtonOrder = {"bkupMaps",    "bkupClasses", "bkupAccounts", "bkupItems",  "bkupNPC",
                                  "bkupScripts", "bkupShops",   "bkupSpells",   "bkupConfig", "bkupAll"};

class SaveWindow : public ::testing::Test {
protected:
    QPushButton* button(const QString& name) { return test::control<QPushButton>(window, name); }
    QCheckBox* overwrite() { return test::control<QCheckBox>(window, "chkOverwriteFiles"); }

    // Clicks and waits until the run ended and its message was answered.
    void clickAndWait(const QString& name) {
        QTest::mouseClick(button(name), Qt::LeftButton);
        // qWaitFor keeps the event loop turning while it polls, which the copy needs in order to
        // progress. A fatal assertion in a void helper only leaves the helper, so callers go on
        // after a timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isCopying(); }, 20000));
    }

    // Covers all ten names, bkupConfig and bkupAll included.
    bool allButtonsEnabled() {
        return std::all_of(kButtonOrder.begin(), kButtonOrder.end(),
                           [&](const QString& n) { return button(n)->isEnabled(); });
    }

    // Members are built in declaration order, so the server and the recorder exist before the
    // window is built from server.store().
    test::TempServer server;
    test::RecordingMessages messages;
    QPointer<save> window = new save(server.store());

    // The QPointer turns null if the window already deleted itself after closing, so this delete
    // then does nothing.
    void TearDown() override { delete window; }
};

TEST_F(SaveWindow, OpensReadyWithOverwriteTicked) {
    EXPECT_EQ(window->windowTitle(), "Sauvegarde du serveur");
    EXPECT_EQ(window->size(), QSize(479, 90));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(overwrite()->isChecked());
    EXPECT_EQ(overwrite()->text(), "Ecraser?");
    EXPECT_TRUE(allButtonsEnabled());
    EXPECT_TRUE(test::control<QProgressBar>(window, "prgCopie")->isHidden());
    // Where the copies go.
    EXPECT_EQ(test::control<QLabel>(window, "lblDestination")->text(), "Copies dans les dossiers Save…");
    EXPECT_EQ(button("bkupNPC")->toolTip(), "Copie « Npcs » dans « SaveNpc »");
    EXPECT_TRUE(button("bkupConfig")->toolTip().endsWith("dans « SaveConfig »"));
}

// Where the copies go, named as the disk spells it, even outside Windows-1252.
TEST(SaveWindowFolder, IsNamedAsTheDiskSpellsIt) {
    test::TempServer server;
    server.makeFolder("Подвалы€");
    // The u8 literal puts a UTF-8 name on disk that no single-byte Windows code page can fully
    // spell; the tooltip must still show it unchanged.
    ServerStore store(server.root() / std::filesystem::path(u8"Подвалы€"));
    save window(store);
    const auto toolTip = test::control<QLabel>(&window, "lblDestination")->toolTip();
    EXPECT_TRUE(toolTip.contains(QStringLiteral("Подвалы€"))) << toolTip.toStdString();
}

TEST_F(SaveWindow, EachButtonSavesItsFolderAndSaysItsMessage) {
    // Every later comparison reads the demo folders, so a failed write stops here.
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    // Source folders as the demo server spells them on the disk.
    const struct {
        // Source and backup names differ in more than case (npcs and SaveNpc, spells and
        // SaveSpell), so each pair is spelled out.
        const char *name, *source, *backup, *message;
    } cases[] = {
        {"bkupAccounts", "accounts", "SaveComptes", "Comptes bien sauvegardés!"},
        {"bkupClasses", "Classes", "SaveClasses", "Les Classes ont bien été sauvegardées!"},
        {"bkupItems", "Items", "SaveItems", "Les items ont bien été sauvegardés!"},
        {"bkupMaps", "maps", "SaveMaps", "Les Maps ont bien été sauvegardées!"},
        {"bkupNPC", "npcs", "SaveNpc", "Les NPC's ont bien été sauvegardés!"},
        {"bkupScripts", "Scripts", "SaveScripts", "Les scripts ont bien été sauvegardés!"},
        {"bkupShops", "shops", "SaveShops", "Les Shops ont bien été sauvegardés!"},
        {"bkupSpells", "spells", "SaveSpell", "Les sorts ont bien été sauvegardés!"},
    };
    for (const auto& [name, source, backup, message] : cases) {
        // Cleared each round, so index 0 is always this button's message.
        messages.clear();
        clickAndWait(name);
        ASSERT_EQ(messages.shown().size(), 1u) << name;
        EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8(message)) << name;
        EXPECT_EQ(messages.shown()[0].icon, MessageIcon::None) << name;
        EXPECT_EQ(messages.shown()[0].title, "Vorkan Editeur") << name;
        EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::Ok) << name;
        EXPECT_TRUE(server.exists(backup)) << backup;
        // Whole trees are compared, so a missing, extra or changed file under the backup fails the
        // case.
        EXPECT_EQ(readTree(server.root() / backup), readTree(server.root() / source)) << name;
        EXPECT_TRUE(allButtonsEnabled()) << name;
    }

    messages.clear();
    clickAndWait("bkupConfig");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "La configuration a bien été sauvegardée!");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::None);
    for (const char* file : {"Data.ini", "Messages.ini", "Stats.ini", "Arrows.ini"}) {
        EXPECT_EQ(server.read(std::string("SaveConfig/") + file), server.read(file)) << file;
    }
    // The configuration backup takes only the listed ini files, not the server's folders.
    EXPECT_FALSE(server.exists("SaveConfig/maps"));
}

TEST_F(SaveWindow, ClassesTwiceKeepsTheBackupsOwnFile) {
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    // This file exists only in the backup, written before the first run.
    server.write("SaveClasses/notes.txt", "à garder");
    clickAndWait("bkupClasses");
    clickAndWait("bkupClasses");
    ASSERT_EQ(messages.shown().size(), 2u);
    std::size_t count = 0;
    // Counts only regular files directly in Classes. If it holds 3, the second message must end
    // with "3 fichiers inchangés…".
    for (const auto& entry : std::filesystem::directory_iterator(server.root() / "Classes")) {
        count += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(messages.shown()[0].text, "Les Classes ont bien été sauvegardées!");
    // The second finds every copy as the first left it.
    EXPECT_EQ(
        messages.shown()[1].text,
        QString::fromStdString("Les Classes ont bien été sauvegardées!\n\n" + std::to_string(count) +
                               " fichiers inchangés depuis la sauvegarde précédente ont été laissés tels quels."));
    auto expected = readTree(server.root() / "Classes");
    // The backup must equal the source plus the file the source never had.
    expected["notes.txt"] = "à garder";
    EXPECT_EQ(readTree(server.root() / "SaveClasses"), expected);
}

TEST_F(SaveWindow, AllFoldersEndWithOneSuccessMessage) {
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    clickAndWait("bkupAll");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Tout a bien été sauvegardé");
    // This title is spelled with an accented é.
    EXPECT_EQ(messages.shown()[0].title, "Succés!");
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Information);
    for (const char* backup : {"SaveComptes", "SaveClasses", "SaveItems", "SaveMaps", "SaveNpc", "SaveScripts",
                               "SaveShops", "SaveSpell", "SaveConfig"}) {
        EXPECT_TRUE(server.exists(backup)) << backup;
    }
    EXPECT_EQ(readTree(server.root() / "SaveScripts"), readTree(server.root() / "Scripts"));
    EXPECT_EQ(server.read("SaveConfig/Data.ini"), server.read("Data.ini"));
}

TEST_F(SaveWindow, FailuresOfAllFoldersAreListedInOneWarning) {
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    // Two failures are set up: a missing source folder, and an existing backup file that may not
    // be overwritten once the box is unticked.
    std::filesystem::remove_all(server.root() / "maps");
    server.write("SaveClasses/class1.ini", "ancienne classe");
    overwrite()->setChecked(false);

    clickAndWait("bkupAll");
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& shown = messages.shown()[0];
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    EXPECT_TRUE(shown.text.contains("le dossier « maps » est introuvable")) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains("« class1.ini » existait déjà")) << shown.text.toStdString();
    // With overwrite off, the older backup file keeps its content.
    EXPECT_EQ(server.read("SaveClasses/class1.ini"), "ancienne classe");
    // Folders after the failing ones are still saved, so one failure does not end the run.
    EXPECT_TRUE(server.exists("SaveSpell/"));
    EXPECT_TRUE(allButtonsEnabled());
}

TEST_F(SaveWindow, ALongReportIsSummedUpWithTheWholeListAsDetails) {
    Tree maps, inTheWay;
    for (int i = 0; i < 60; ++i) {
        maps["map" + std::to_string(i) + ".dat"] = "carte";
        // Each key names the same file as in maps but ends in '/', so each of the 60 copies meets
        // an entry already in its way.
        inTheWay["map" + std::to_string(i) + ".dat/"] = "";
    }
    test::writeTree(server, "maps", maps);
    test::writeTree(server, "SaveMaps", inTheWay);

    clickAndWait("bkupMaps");
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& shown = messages.shown()[0];
    EXPECT_EQ(shown.icon, MessageIcon::Warning);
    // Sixty failures must be folded into a short text of fewer than 12 lines.
    EXPECT_LT(shown.text.count('\n'), 12) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains("Maps : 60 erreurs.")) << shown.text.toStdString();
    // The details hold one line per failure, 60 in all, with the source path written with a
    // backslash.
    EXPECT_EQ(shown.details.count("\n- impossible de copier « maps\\map"), 60) << shown.details.toStdString();
}

// Records the order in which the buttons change state.
class EnabledChanges : public QObject {
public:
    QStringList seen;
    // Returning false lets every event reach the button as usual; the filter only records names.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) seen << watched->objectName();
        return false;
    }
};

TEST_F(SaveWindow, ButtonsStayOffUntilTheCopyEndsAndChangeInOrder) {
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    EnabledChanges changes;
    // One filter on all ten buttons records a single ordered list of changes.
    for (const auto& name : kButtonOrder) button(name)->installEventFilter(&changes);

    QTest::mouseClick(button("bkupItems"), Qt::LeftButton);
    EXPECT_TRUE(window->isCopying());
    // The ten buttons go off synchronously within the click, in kButtonOrder.
    EXPECT_EQ(changes.seen, kButtonOrder);
    // Qt does not deliver mouse clicks to a disabled widget, so this starts no second run.
    QTest::mouseClick(button("bkupAll"), Qt::LeftButton);  // ignored while disabled
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isCopying(); }, 20000));

    // Each button turns back on once, again in kButtonOrder.
    EXPECT_EQ(changes.seen, kButtonOrder + kButtonOrder);
    // One message proves that the bkupAll click started nothing.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Les items ont bien été sauvegardés!");
}

TEST_F(SaveWindow, ClosingDuringACopyAsksThenSaysWhatWasNotSaved) {
    Tree maps;
    // 400 files of 20000 bytes, about 8 MB across four zones, keep the copy running long enough to
    // be stopped. Contents vary with i, so a file copied to the wrong name would differ from its
    // source.
    for (int i = 0; i < 400; ++i)
        maps["zone" + std::to_string(i % 4) + "/map" + std::to_string(i) + ".dat"] =
            std::string(20000, static_cast<char>('a' + i % 26));
    test::writeTree(server, "maps", maps);
    // Every other folder exists: wherever the stop falls, the message ends
    // with the folders not saved, never with a missing folder's failure.
    for (const char* folder : {"accounts", "Classes", "Items", "npcs", "Scripts", "shops", "spells"}) {
        server.write(std::string(folder) + "/data.txt", folder);
    }
    // Shown, so that close() goes through the window's close handling and isVisible means
    // something.
    window->show();

    // Closed, then kept when the user answers Non.
    QTest::mouseClick(button("bkupAll"), Qt::LeftButton);
    ASSERT_TRUE(window->isCopying());
    // The answer is queued before close(), so the question returns at once instead of waiting for
    // a user.
    messages.answerNext(ui::Answer::No);
    window->close();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Une sauvegarde est en cours. L'arrêter ?");
    EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::YesNo);
    // Answering No leaves the window open.
    EXPECT_TRUE(window->isVisible());

    // Oui stops it; the window says what the run left undone, then goes.
    messages.answerNext(ui::Answer::Yes);
    window->close();
    test::deleteClosedWindows();
    // A short wait lets the deletion and the final message go through before the checks.
    QTest::qWait(50);
    EXPECT_TRUE(window.isNull());
    const auto& shown = messages.shown();
    // Both questions and the final report, in that order.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].icon, MessageIcon::Warning);
    EXPECT_TRUE(shown[2].text.startsWith("La sauvegarde a été arrêtée.")) << shown[2].text.toStdString();
    EXPECT_TRUE(shown[2].text.contains("Pas de sauvegarde : ")) << shown[2].text.toStdString();
    // Config comes last in the run, so the list of unsaved folders ends with it wherever the stop
    // falls.
    EXPECT_TRUE(shown[2].text.endsWith("Config.")) << shown[2].text.toStdString();
    // Every file left in SaveMaps must be whole: no temporary name, and content equal to its
    // source. maps.at throws on a name that has no source file.
    for (const auto& [name, content] : readTree(server.root() / "SaveMaps")) {
        if (name.ends_with('/')) continue;
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
        EXPECT_EQ(content, maps.at(name)) << name;
    }
}

}  // namespace
}  // namespace vorkan
