/*
 * Tests the script library window frmscript over a temporary server filled with the script
 * fixture. The Ajouter menu loads a script package, Command2 adds it into the Scripts file named
 * in "fichier", and Editer opens generator windows. A loaded package shows as Command2 enabled
 * with the scchar label visible. A successful add writes the file, shows one plain message and
 * resets the window to its unloaded state; a refused add shows a critical message and leaves both
 * the package and the server tree unchanged.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmscript.h"
#include "launcher/scripts/windows/generator_windows.h"
#include "script_files.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/top_windows.h"

namespace vorkan {
namespace {

using test::RecordingMessages;
using test::TempServer;

class FrmscriptTest : public ::testing::Test {
protected:
    // server_ and generators_ come before window_ in declaration order, so both exist when the
    // window receives them; the fixture files are written after the window is built but before it
    // is shown.
    FrmscriptTest() : window_(server_.store(), generators_) {
        test::writeScriptFixture(server_);
        window_.show();
    }

    template <class T>
    T* control(const char* name) {
        return test::control<T>(window_, name);
    }
    void choose(const char* entry) { control<QAction>(entry)->trigger(); }
    void add() { QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton); }
    // Both conditions must hold, since the transformation panel can be visible while nothing is
    // loaded.
    bool loaded() { return control<QPushButton>("Command2")->isEnabled() && control<QLabel>("scchar")->isVisible(); }
    QString fichier() { return control<QLineEdit>("fichier")->text(); }

    TempServer server_;
    RecordingMessages messages_;
    GeneratorWindows generators_;
    frmscript window_;
};

TEST_F(FrmscriptTest, MenusOfferTheRoutinesAndGeneratorsInOrder) {
    QStringList ajouter;
    // Entries are compared as objectName=text in menu order, which fixes both the names the tests
    // trigger and the labels the user sees.
    for (auto* action : control<QMenu>("subs")->actions()) ajouter << action->objectName() + "=" + action->text();
    EXPECT_EQ(ajouter, QStringList({"Questsub=Quetes", "spatio=Spatio-Temporel", "blkguildlvl=Block Guilde + level",
                                    "probjet=Prendre un objet", "dnitem=Donner un item", "rprbug=Rapport de bug",
                                    "st=Saut", "désgam=Jeu de dés", "transfo=Transformation"}));
    QStringList bar;
    for (auto* action : window_.menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, QStringList({"Scripts:", "Ajouter", "Editer"}));
    QStringList editer;
    for (auto* action : control<QMenu>("editer")->actions()) editer << action->objectName() + "=" + action->text();
    EXPECT_EQ(editer, QStringList({"cazket=CaseQuetes", "guild=GuildeBlock", "lvlblock=LevelBlock"}));
    EXPECT_FALSE(loaded());
    EXPECT_EQ(window_.windowTitle(), "Script");
}

TEST_F(FrmscriptTest, LoadingShowsThePackageAndAddingWritesItThenResets) {
    choose("Questsub");
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(control<QLineEdit>("fichier")->isHidden());
    EXPECT_EQ(control<QPlainTextEdit>("com")->toPlainText(),
              "Veuillez lancer l'editeur de quetes pour ensuite creer vos cases aprés avoir ajouté le script");

    // "spatio" sets the target to "Commandes" even though the box stays hidden, and that target is
    // where the add writes.
    choose("spatio");  // leaves the box hidden, though its target may be changed
    EXPECT_TRUE(control<QLineEdit>("fichier")->isHidden());
    EXPECT_EQ(fichier(), "Commandes");

    add();

    // A successful add shows exactly one message, with no icon and the default title.
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown()[0].text, " Script De Spatio-Temporel bien ajouté");
    EXPECT_EQ(messages_.shown()[0].icon, ui::MessageIcon::None);
    EXPECT_EQ(messages_.shown()[0].title, ui::defaultMessageTitle());
    // Only Commandes.txt is compared with the stored tree for "spatio"; the rest of the server is
    // not checked here.
    const auto expected = test::treeOf(test::scriptData("spatio"));
    EXPECT_EQ(server_.read("Scripts/Commandes.txt"), expected.at("Scripts/Commandes.txt"));
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(control<QLineEdit>("fichier")->isHidden());
    EXPECT_EQ(fichier(), "");
    EXPECT_EQ(control<QPlainTextEdit>("com")->toPlainText(), "");
}

TEST_F(FrmscriptTest, AddsIntoTheFileTheUserTyped) {
    // The existing file holds only a marker line; the bug report code must land after it,
    // separated by a blank line.
    server_.write("Scripts/Autres.txt", "'##########BALISE TEXTSAY########\r\n");
    choose("rprbug");
    control<QLineEdit>("fichier")->setText("Autres");
    add();
    EXPECT_TRUE(server_.read("Scripts/Autres.txt").starts_with("'##########BALISE TEXTSAY########\r\n\r\nIf LCase("));
}

TEST_F(FrmscriptTest, RefusedAddSaysWhyAndKeepsThePackage) {
    choose("spatio");
    control<QLineEdit>("fichier")->setText("..\\main");
    add();

    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown()[0].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages_.shown()[0].text.contains("n'est pas accepté"));
    EXPECT_TRUE(loaded());
    EXPECT_EQ(test::treeOf(server_.root()), test::treeOf(test::scriptData("fixture")));
}

TEST_F(FrmscriptTest, TransformationPanelLoadsWhatWasTyped) {
    auto* panel = control<QFrame>("Picture1");
    choose("transfo");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(loaded());
    EXPECT_EQ(control<QLineEdit>("commande")->text(), "transfo1");

    control<QLineEdit>("commande")->setText("loup");
    // Label11 acts as the panel's close "X": it hides the panel but keeps what was typed, as the
    // reopened panel shows.
    QTest::mouseClick(control<QLabel>("Label11"), Qt::LeftButton);  // "X" hides and keeps the texts
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(loaded());
    choose("transfo");
    EXPECT_EQ(control<QLineEdit>("commande")->text(), "loup");

    // The emptied "force" box is pasted in unchanged, which leaves "GetPlayerSTR(Index) + )" with
    // nothing after the plus; the command "loup" becomes the case "/loup".
    control<QLineEdit>("force")->clear();
    QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(loaded());
    EXPECT_EQ(fichier(), "Commandes");
    EXPECT_TRUE(control<QPlainTextEdit>("com")->toPlainText().endsWith("tapez /loup"));

    add();
    const auto commandes = server_.read("Scripts/Commandes.txt");
    EXPECT_NE(commandes.find("Case \"/loup\"\r\n"), std::string::npos);
    EXPECT_NE(commandes.find("GetPlayerSTR(Index) + )\r\n"), std::string::npos);
    // Besides Commandes.txt, the transformation add also writes the help file, which must then
    // hold exactly this one line.
    EXPECT_EQ(server_.read("Scripts/Aide/Vorkan-Editeur.txt"), "Vous avez ajout\xE9 le script de transformations\r\n");
}

TEST_F(FrmscriptTest, EditerShowsEachGeneratorOnce) {
    choose("cazket");
    choose("cazket");
    const auto generators = test::topLevelWindows<Quete>(test::Shown::Visible);
    ASSERT_EQ(generators.size(), 1u);
    // Choosing the entry twice still gives one window, and the flag means it is destroyed when
    // closed.
    EXPECT_TRUE(generators[0]->testAttribute(Qt::WA_DeleteOnClose));
}

}  // namespace
}  // namespace vorkan
