/*
 * Drives the offline main window through start-up, the record browsers, the record chooser, the
 * export windows and the Help menu against a small fixture server, checking statuses, lists and
 * which windows each action shows or hides. Records are written to disk before window.startUp()
 * reads them; a test then clicks buttons or triggers actions by object name and reads back widgets
 * found the same way. Message boxes, the program's end and opened web pages go through recording
 * fakes, so a test counts ends and reads shown messages instead of facing real dialogs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <utility>

#include "offline/offline_fixture.h"
#include "support/case_name.h"
#include "support/recording_browser.h"

namespace vorkan::offline {
namespace {

using vorkan::test::deleteClosedWindows;
using vorkan::test::topLevelWindow;

using test::named;

// Row texts in list order as shown, name padding included.
QStringList rowsOf(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
    return rows;
}

// A small server: two records of each kind (the second item missing), the
// four sheets, and the main window with a recorded end of the program.
class OfflineWindows : public test::OfflineProgramTest {
protected:
    // Item 2 is never written, NPC 2 has an empty name and there is one shop; no class is named.
    OfflineWindows()
        : OfflineProgramTest({.counts = "MAX_ITEMS=2\r\nMAX_NPCS=2\r\nMAX_SPELLS=2\r\nMAX_SHOPS=1\r\n",
                              .maxClasses = 2,
                              .classes = {},
                              .items = 1}) {
        writeRecord(1, named<records::ItemRecord>("Epee"));
        writeRecord(1, named<records::NpcRecord>("Garde"));
        writeRecord(2, named<records::NpcRecord>(""));
        writeRecord(1, named<records::SpellRecord>("Soin"));
        writeRecord(2, named<records::SpellRecord>("Feu"));
        writeRecord(1, named<records::ShopRecord>("Forge"));
    }

    // Searches the main window only; controls of other windows are found through
    // vorkan::test::control on that window.
    template <class Widget>
    Widget* child(const char* name) {
        return vorkan::test::control<Widget>(window, name);
    }

    QString status() { return child<QLabel>("lblInformation")->text(); }

    // Triggers the QAction found by object name, as a menu click would, without opening the menu.
    static void trigger(QWidget* window, const char* action) {
        vorkan::test::control<QAction>(window, action)->trigger();
    }
};

// Each kind reads its count, reports one status per record, then a loaded status, in the order
// items, NPCs, spells, shops.
TEST_F(OfflineWindows, StartUpLoadsEveryKindInOrderWithProgress) {
    ASSERT_TRUE(window.startUp());
    EXPECT_EQ(statuses,
              (QStringList{"Lecture du nombre d'objet", "Chargement des objets : 1/2", "Chargement des objets : 2/2",
                           "Objets chargés", "Lecture du nombre de Npc", "Chargement des NPC : 1/2",
                           "Chargement des NPC : 2/2", "Npc chargés", "Lecture du nombre de sorts",
                           "Chargement des sorts : 1/2", "Chargement des sorts : 2/2", "Sorts chargés",
                           "Lecture du nombre de magasins", "Chargement des magasins : 1/1", "Magasins chargés"}));
    EXPECT_EQ(status(), "Magasins chargés");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(child<QWidget>("prgChargement")->isVisible());
    // Missing item 2 is loaded under a placeholder name padded to 20 characters.
    EXPECT_EQ(recordsOf<records::ItemRecord>(data)[2].Nom.view(), "Item inexistant     ");
    EXPECT_EQ(data.spriteHeight, 32);
    EXPECT_EQ(data.settings.maxClasses, 2);
    EXPECT_FALSE(context.sheet(SheetFile::Spells).isNull());
    // Browsers are built during start-up but stay hidden until asked for.
    for (const char* browser : {"frmMainItem", "frmMainNPC", "frmMainSort", "frmMainShop"}) {
        ASSERT_NE(topLevelWindow(browser), nullptr) << browser;
        EXPECT_FALSE(topLevelWindow(browser)->isVisible()) << browser;
    }
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(messages.shown().empty());
}

// A four-byte file is shorter than an NPC record, so the load warns of an incomplete file and the
// warning stays on the final status.
TEST_F(OfflineWindows, FileWarningsOutliveTheProgressTexts) {
    server.write("npcs/npc2.dat", "Loup");
    ASSERT_TRUE(window.startUp());
    EXPECT_TRUE(statuses.last().startsWith("Magasins chargés - Fichier incomplet")) << statuses.last().toStdString();
    EXPECT_TRUE(statuses.last().contains("npc2.dat"));
    // The status line has its whole width back once the progress bar is hidden.
    EXPECT_EQ(child<QLabel>("lblInformation")->width(), 505);
}

// Three short files give three warnings: the status counts them, the tooltip lists one per line,
// and the link opens a box listing them all.
TEST_F(OfflineWindows, EveryLoadWarningCanBeRead) {
    server.write("npcs/npc1.dat", "Loup");
    server.write("npcs/npc2.dat", "Ours");
    server.write("shops/shop1.dat", "Forge");
    ASSERT_TRUE(window.startUp());
    EXPECT_EQ(statuses.last(), "Magasins chargés - 3 avertissements");
    auto* line = child<QLabel>("lblInformation");
    const auto warnings = line->toolTip().split('\n');
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].contains("npc1.dat"));
    EXPECT_TRUE(warnings[2].contains("shop1.dat"));

    // The status is a rich-text link; activating it with the href avertissements opens the
    // warnings box.
    emit line->linkActivated("avertissements");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Avertissements");
    EXPECT_TRUE(messages.shown()[0].text.contains("npc2.dat"));
    EXPECT_TRUE(messages.shown()[0].text.contains("shop1.dat"));

    // A later status replaces the link with plain text.
    trigger(&window, "mnuReloadItem");
    EXPECT_EQ(status(), "Liste des objets mise à jour");
    EXPECT_EQ(line->textFormat(), Qt::PlainText);
}

using vorkan::test::operator<<;  // cases print as their `what`

// warnedName is the file name the message uses, which for the item sheet differs in letter case
// from the file removed.
struct MissingSheet {
    const char* what;
    const char* file;
    const char* warnedName;
    bool browsersCreated;  // the spell sheet is tested before anything else
};

class OfflineStartWithoutSheet : public OfflineWindows, public ::testing::WithParamInterface<MissingSheet> {};

// A missing sheet stops start-up before any record is read: one Critical warning, one end of the
// program, and the main window never shown.
TEST_P(OfflineStartWithoutSheet, WarnsAndEndsTheProgram) {
    std::filesystem::remove(server.root() / "GFX" / GetParam().file);
    EXPECT_FALSE(window.startUp());
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.text, QStringLiteral("Le fichier %1 n'existe pas, vous devez l'ajouter pour que le programme "
                                       "fonctionne correctement.")
                            .arg(GetParam().warnedName));
    EXPECT_EQ(box.title, "Avertissement");
    EXPECT_EQ(box.icon, ui::MessageIcon::Critical);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window.isVisible());
    // Browsers exist only when the missing sheet is the items one, which is checked after they are
    // created.
    EXPECT_EQ(topLevelWindow("frmMainNPC") != nullptr, GetParam().browsersCreated);
    EXPECT_FALSE(statuses.contains("Lecture du nombre d'objet"));
}

INSTANTIATE_TEST_SUITE_P(Sheets, OfflineStartWithoutSheet,
                         ::testing::Values(MissingSheet{"spells", "Spells.bmp", "Spells.bmp", false},
                                           MissingSheet{"sprites", "Sprites.bmp", "Sprites.bmp", false},
                                           MissingSheet{"big sprites", "BigSprites.bmp", "BigSprites.bmp", false},
                                           MissingSheet{"items", "Items.bmp", "items.bmp", true}),
                         test::CaseName{});

// A sheet that is there but cannot be drawn is not said to be missing.
TEST_F(OfflineWindows, ASheetThatIsNotABitmapIsWarnedAboutAsUnreadable) {
    // None of the three contents is BMP data: plain text, a valid PNG and an empty file.
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {{"text", "pas une image"}, {"a PNG", png.toStdString()}, {"an empty file", ""}};
    for (const auto& c : cases) {
        messages.clear();
        ends = 0;
        server.write("GFX/Items.bmp", c.bytes);
        // The spell browser's sheets load despite the bad Items.bmp; the item browser's load fails
        // with one unreadable-file message and one end.
        EXPECT_TRUE(context.loadSheets(SheetUser::SpellBrowser)) << c.what;
        EXPECT_FALSE(context.loadSheets(SheetUser::ItemBrowser)) << c.what;
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.shown()[0].text,
                  "Le fichier items.bmp n'est pas une image BMP lisible, vous devez le remplacer pour que le "
                  "programme fonctionne correctement.")
            << c.what;
        EXPECT_EQ(messages.shown()[0].title, "Avertissement") << c.what;
        EXPECT_EQ(ends, 1) << c.what;
    }
}

// The NPC browser hides the main window, lists every NPC with the blank one as <Vide> and no row
// selected, and writes its count to the main window's status line.
TEST_F(OfflineWindows, ABrowserTakesThePlaceOfTheMainWindowWithItsList) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookNPC"), Qt::LeftButton);
    auto* browser = topLevelWindow<QMainWindow>("frmMainNPC");
    EXPECT_TRUE(browser->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(browser->windowTitle(), "Gestion des NPC - Tessar");
    auto* list = vorkan::test::control<QListWidget>(browser, "lstNPC");
    EXPECT_EQ(rowsOf(list), (QStringList{"1 : Garde               ", "2 : <Vide>"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(status(), "Liste des npc : 2/2");

    // Retour brings the main window back; Quitter ends the program.
    trigger(browser, "mnuRetour");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(browser->isVisible());

    trigger(browser, "mnuQuitter");
    EXPECT_EQ(ends, 1);
}

// The menu's shortcuts (Ctrl+X among them) work as soon as a browser shows:
// the filter box, which would take them, is one Tab away.
TEST_F(OfflineWindows, EveryBrowserOpensWithTheFocusInItsList) {
    ASSERT_TRUE(window.startUp());
    const struct {
        const char* button;
        const char* browser;
        const char* list;
    } browsers[] = {
        {"cmdLookItem", "frmMainItem", "lstItem"},
        {"cmdLookNPC", "frmMainNPC", "lstNPC"},
        {"cmdLookSort", "frmMainSort", "lstSort"},
        {"cmdLookShop", "frmMainShop", "lstShop"},
    };
    for (const auto& b : browsers) {
        // Opened twice, so focus is also checked on a browser already shown once.
        for (int opening = 0; opening < 2; ++opening) {
            QTest::mouseClick(child<QPushButton>(b.button), Qt::LeftButton);
            auto* browser = topLevelWindow<QMainWindow>(b.browser);
            ASSERT_NE(browser, nullptr) << b.browser;
            auto* list = vorkan::test::control<QListWidget>(browser, b.list);
            EXPECT_EQ(browser->focusWidget(), list) << b.browser;
            // Tab from the list must reach the filter box.
            QTest::keyClick(list, Qt::Key_Tab);
            EXPECT_EQ(browser->focusWidget(), vorkan::test::control<QLineEdit>(browser, "txtFiltre")) << b.browser;
            trigger(browser, "mnuRetour");
        }
    }
}

// The rewritten Data.ini raises MAX_SHOPS to 2 with no file for shop 2; the browser names it with
// a placeholder and reading does not create the file.
TEST_F(OfflineWindows, AShopWithoutFileIsNamedAsMissingItemsAre) {
    server.write("Data.ini", "[MAX]\r\nMAX_SHOPS=2\r\n");
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookShop"), Qt::LeftButton);
    auto* list = vorkan::test::control<QListWidget>(topLevelWindow("frmMainShop"), "lstShop");
    EXPECT_EQ(rowsOf(list), (QStringList{"1 : Forge               ", "2 : Magasin inexistant  "}));
    EXPECT_FALSE(server.exists("shops/shop2.dat"));
}

// The reload updates the records in memory at once, but the open list keeps its old rows until the
// browser is opened again.
TEST_F(OfflineWindows, AReloadKeepsTheBrowsersListUntilItIsOpenedAgain) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookItem"), Qt::LeftButton);
    auto* browser = topLevelWindow<QMainWindow>("frmMainItem");
    writeRecord(2, named<records::ItemRecord>("Bouclier"));

    trigger(browser, "mnuRecharger");
    EXPECT_EQ(status(), "Liste des objets mise à jour");
    auto* list = vorkan::test::control<QListWidget>(browser, "lstItem");
    EXPECT_EQ(list->item(1)->text(), "2 : Item inexistant     ");
    EXPECT_EQ(recordsOf<records::ItemRecord>(data)[2].Nom.view(), "Bouclier            ");

    trigger(browser, "mnuRetour");
    QTest::mouseClick(child<QPushButton>("cmdLookItem"), Qt::LeftButton);
    EXPECT_EQ(list->item(1)->text(), "2 : Bouclier            ");
}

// A closed browser is deleted, so the next opening builds it again and checks its sheet; with
// Items.bmp removed that ends the program and leaves no browser.
TEST_F(OfflineWindows, AClosedBrowserIsDiscardedAndChecksItsSheetAgain) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookShop"), Qt::LeftButton);
    topLevelWindow("frmMainShop")->close();
    deleteClosedWindows();
    EXPECT_EQ(topLevelWindow("frmMainShop"), nullptr);
    EXPECT_TRUE(window.isVisible());

    std::filesystem::remove(server.root() / "GFX" / "Items.bmp");
    QTest::mouseClick(child<QPushButton>("cmdLookShop"), Qt::LeftButton);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("Le fichier Items.bmp"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(topLevelWindow("frmMainShop"), nullptr);
}

// action is the menu action's object name, file the record file rewritten, updated the status
// expected afterwards.
struct MainReload {
    const char* what;
    const char* action;
    const char* file;
    const char* updated;
};

class OfflineMainReload : public OfflineWindows, public ::testing::WithParamInterface<MainReload> {};

// The same ShopRecord bytes are written whatever the kind; only the status after the reload is
// checked.
TEST_P(OfflineMainReload, ReloadsItsKindAndSaysSo) {
    ASSERT_TRUE(window.startUp());
    server.write(GetParam().file, records::encodeRecord(named<records::ShopRecord>("Nouveau")));
    trigger(&window, GetParam().action);
    EXPECT_EQ(status(), QString::fromUtf8(GetParam().updated));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, OfflineMainReload,
    ::testing::Values(MainReload{"items", "mnuReloadItem", "Items/Item2.dat", "Liste des objets mise à jour"},
                      MainReload{"npcs", "mnuReloadNPC", "npcs/npc2.dat", "Liste des NPC mise à jour"},
                      MainReload{"spells", "menuReloaddSort", "spells/spells2.dat", "Liste des sorts mise à jour"},
                      MainReload{"shops", "mnuReloadShop", "shops/shop1.dat", "Liste des magasins mise à jour"}),
    test::CaseName{});

// Shop 1 is rewritten on disk after start-up; the reload must replace the name held in memory.
TEST_F(OfflineWindows, ReloadingTheShopsReadsTheirFilesAgain) {
    ASSERT_TRUE(window.startUp());
    writeRecord(1, named<records::ShopRecord>("Armurerie"));
    trigger(&window, "mnuReloadShop");
    EXPECT_EQ(recordsOf<records::ShopRecord>(data)[1].Nom.view(), "Armurerie           ");
}

// One chooser window serves every kind: opened for spells then for NPCs it changes caption and
// rows, and Annuler or its close box brings the main window back.
TEST_F(OfflineWindows, TheChooserTakesTheCaptionAndListOfItsKind) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdEditSort"), Qt::LeftButton);
    auto* chooser = topLevelWindow("frmIndex");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(chooser->windowTitle(), "Editeur de sorts - Tessar");
    auto* list = vorkan::test::control<QListWidget>(chooser, "lstIndex");
    EXPECT_EQ(rowsOf(list), (QStringList{"1 : Soin                ", "2 : Feu                 "}));

    QTest::mouseClick(vorkan::test::control<QPushButton>(chooser, "cmdAnnuler"), Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(window.isVisible());

    QTest::mouseClick(child<QPushButton>("cmdEditNPC"), Qt::LeftButton);
    EXPECT_EQ(chooser->windowTitle(), "Editeur NPC - Tessar");
    EXPECT_EQ(rowsOf(list), (QStringList{"1 : Garde               ", "2 : <Vide>"}));

    // The close box cancels too.
    chooser->close();
    EXPECT_TRUE(window.isVisible());
}

// Editer does nothing until a row is current; row 1 opens NPC 2, whose name is blank.
TEST_F(OfflineWindows, EditerNeedsAChosenRecord) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdEditNPC"), Qt::LeftButton);
    auto* chooser = topLevelWindow("frmIndex");
    auto* edit = vorkan::test::control<QPushButton>(chooser, "cmdEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(chooser->isVisible());

    vorkan::test::control<QListWidget>(chooser, "lstIndex")->setCurrentRow(1);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(window.isVisible());
    auto* editor = topLevelWindow("frmEditNPC");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    // NPC 2 has a blank name; NPC 1 is "Garde".
    EXPECT_EQ(vorkan::test::control<QLineEdit>(editor, "txtName")->text(), "");
}

// chooseWith opens the chooser, acts on a row, checks that the NPC editor shows that row's record,
// then closes the editor.
TEST_F(OfflineWindows, ADoubleClickOrEnterOnAChoosersRowActsAsEditer) {
    ASSERT_TRUE(window.startUp());
    const auto chooseWith = [this](int row, auto&& act) {
        QTest::mouseClick(child<QPushButton>("cmdEditNPC"), Qt::LeftButton);
        auto* chooser = topLevelWindow("frmIndex");
        auto* list = vorkan::test::control<QListWidget>(chooser, "lstIndex");
        act(list, list->visualItemRect(list->item(row)).center());
        EXPECT_FALSE(chooser->isVisible());
        auto* editor = topLevelWindow("frmEditNPC", vorkan::test::Shown::Visible);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(vorkan::test::control<QLineEdit>(editor, "txtName")->text(), row == 0 ? "Garde" : "");
        QTest::mouseClick(vorkan::test::control<QPushButton>(editor, "cmdAnnuler"), Qt::LeftButton);
        deleteClosedWindows();
    };
    chooseWith(1, [](QListWidget* list, QPoint at) {
        // A click before the double click, as a user's double click starts with one.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    chooseWith(0, [](QListWidget* list, QPoint) {
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
    });
}

TEST_F(OfflineWindows, TheSelectedRowsRecordIsShownWhateverSelectsIt) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookSort"), Qt::LeftButton);
    auto* browser = topLevelWindow<RecordBrowser>("frmMainSort");
    auto* list = vorkan::test::control<QListWidget>(browser, "lstSort");
    // No row is selected on opening, so selectedRecord gives 0.
    EXPECT_EQ(browser->selectedRecord(), 0);

    // Focus makes row 0 current without selecting it; the first Down shows record 1, not 2.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focus);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(browser->selectedRecord(), 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(browser->selectedRecord(), 2);

    // Clicking row 0 selects record 1.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(browser->selectedRecord(), 1);

    // selectRecord returns whether the number exists; 3 is beyond the two spells and leaves
    // nothing selected.
    EXPECT_TRUE(browser->selectRecord(2));
    EXPECT_EQ(list->selectedItems().value(0)->text(), "2 : Feu                 ");
    EXPECT_FALSE(browser->selectRecord(3));
    EXPECT_EQ(browser->selectedRecord(), 0);
}

// The filter ignores letter case: FEU keeps only Feu, and the status gives shown over total with
// the filter text.
TEST_F(OfflineWindows, TheFilterNarrowsTheListAndRowsKeepTheirRecords) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(child<QPushButton>("cmdLookSort"), Qt::LeftButton);
    auto* browser = topLevelWindow<RecordBrowser>("frmMainSort");
    auto* list = vorkan::test::control<QListWidget>(browser, "lstSort");
    auto* filter = vorkan::test::control<QLineEdit>(browser, "txtFiltre");
    EXPECT_EQ(status(), "Liste des sorts : 2/2");
    QTest::keyClicks(filter, "FEU");
    EXPECT_EQ(rowsOf(list), QStringList{"2 : Feu                 "});
    EXPECT_EQ(status(), QStringLiteral("Liste des sorts : 1/2 (filtre « FEU »)"));
    list->setCurrentRow(0);
    // The one remaining row is record 2, not row index + 1.
    EXPECT_EQ(browser->selectedRecord(), 2);

    // A record hidden by the filter is shown again when code selects it.
    EXPECT_TRUE(browser->selectRecord(1));
    EXPECT_EQ(filter->text(), "");
    EXPECT_EQ(browser->selectedRecord(), 1);

    // Emptying the filter keeps the selected record selected.
    QTest::keyClicks(filter, "1");
    // The filter also matches the number in the row text, so 1 leaves Soin.
    EXPECT_EQ(rowsOf(list), QStringList{"1 : Soin                "});
    filter->clear();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(browser->selectedRecord(), 1);
    EXPECT_EQ(status(), "Liste des sorts : 2/2");

    // Opening the browser again lists everything afresh.
    trigger(browser, "mnuRetour");
    // Typed while the browser is hidden; reopening clears it.
    QTest::keyClicks(filter, "zzz");
    QTest::mouseClick(child<QPushButton>("cmdLookSort"), Qt::LeftButton);
    EXPECT_EQ(filter->text(), "");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(browser->selectedRecord(), 0);
}

TEST_F(OfflineWindows, TheSpellBrowserCanBeAskedForBySpellNumber) {
    ASSERT_TRUE(window.startUp());
    context.showSpellBrowser(2);
    auto* spells = topLevelWindow<RecordBrowser>("frmMainSort");
    EXPECT_TRUE(spells->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(spells->selectedRecord(), 2);

    // 0, 3 and -4 all lie outside 1 to 2: nothing is selected and the status names the number and
    // the valid range.
    for (const std::int64_t outside : {std::int64_t{0}, std::int64_t{3}, std::int64_t{-4}}) {
        context.showSpellBrowser(outside);
        EXPECT_EQ(spells->selectedRecord(), 0) << outside;
        EXPECT_EQ(status(), QStringLiteral("Le sort %1 n'existe pas : la liste des sorts va de 1 à 2").arg(outside));
        // Seen in the browser itself, the main window being hidden.
        EXPECT_EQ(spells->statusBar()->currentMessage(), status());
    }
}

TEST_F(OfflineWindows, HelpMenuOpensTheEnginesPagesAndTheAboutBox) {
    server.write("VorkanEditeur.ini", "[Liens]\r\nSite=https://site.test/\r\nForum=forum.test/index\r\n");
    vorkan::test::RecordingBrowser browser;
    trigger(&window, "mnuForum");
    trigger(&window, "menuReportBug");
    // Forum opens first, then the site for the bug report.
    EXPECT_EQ(browser.opened(), (QList<QUrl>{QUrl("http://forum.test/index"), QUrl("https://site.test/")}));

    trigger(&window, "MnuAbout");
    auto* about = topLevelWindow("frmAbout");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "A propos");
    EXPECT_EQ(vorkan::test::control<QLabel>(about, "Label5")->text(), "Version du programme :  1.0");
    QTest::mouseClick(vorkan::test::control<QPushButton>(about, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
}

// The exporter opens beside the main window, which stays visible.
TEST_F(OfflineWindows, ExportMenuOpensTheItemExport) {
    ASSERT_TRUE(window.startUp());
    EXPECT_TRUE(child<QMenu>("mnuExporter")->menuAction()->isEnabled());
    EXPECT_TRUE(child<QAction>("mnuExportObjetHTML")->isEnabled());

    trigger(&window, "mnuExportObjetHTML");
    auto* exporter = topLevelWindow("frmExporterItemHTML");
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(exporter->isVisible());
    EXPECT_TRUE(window.isVisible());
    auto* list = vorkan::test::control<QListWidget>(exporter, "lstItem");
    const QStringList listed{"1 : Epee                ", "2 : Item inexistant     "};
    EXPECT_EQ(rowsOf(list), listed);

    // "Fermer" hides it; the next opening shows the same window and list.
    QTest::mouseClick(vorkan::test::control<QPushButton>(exporter, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(exporter->isVisible());
    // Renaming item 1 in memory after the first opening leaves the list unchanged, since the same
    // window is shown again.
    recordsOf<records::ItemRecord>(data).edit(1).Nom.assign("Hache");
    trigger(&window, "mnuExportObjetHTML");
    EXPECT_EQ(topLevelWindow("frmExporterItemHTML"), exporter);
    EXPECT_TRUE(exporter->isVisible());
    EXPECT_EQ(rowsOf(list), listed);
}

// Each exporter is built once; hiding it and triggering its menu again shows the same window.
TEST_F(OfflineWindows, ExportMenuOpensTheNpcAndSpellExportsOncePerKind) {
    ASSERT_TRUE(window.startUp());
    const std::pair<const char*, const char*> entries[] = {{"mnuExportNPCHTML", "frmExporterNPCHTML"},
                                                           {"mnuExportSortHTML", "frmExporterSortHTML"}};
    for (const auto& [menu, name] : entries) {
        EXPECT_TRUE(child<QAction>(menu)->isEnabled()) << menu;
        trigger(&window, menu);
        auto* exporter = topLevelWindow(name);
        ASSERT_NE(exporter, nullptr) << name;
        EXPECT_TRUE(exporter->isVisible());
        exporter->hide();
        trigger(&window, menu);
        EXPECT_EQ(topLevelWindow(name), exporter);
        EXPECT_TRUE(exporter->isVisible());
    }
}

// An empty Site and a missing Forum key both give a status naming the ini file, section and key;
// no page opens and no box shows.
TEST_F(OfflineWindows, PageWithoutAnAddressSaysSoOnTheStatusLine) {
    server.write("VorkanEditeur.ini", "[Liens]\r\nSite=\r\n");
    vorkan::test::RecordingBrowser browser;
    trigger(&window, "mnuForum");
    EXPECT_EQ(status(), "Adresse du forum non renseignée : VorkanEditeur.ini, section [Liens], clé Forum.");
    trigger(&window, "menuReportBug");
    EXPECT_EQ(status(), "Adresse du site non renseignée : VorkanEditeur.ini, section [Liens], clé Site.");
    EXPECT_TRUE(browser.opened().isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// Quitter and the close box each end the program, counted separately; after the close the spell
// sheet is null.
TEST_F(OfflineWindows, QuitAndTheCloseBoxEndTheProgram) {
    ASSERT_TRUE(window.startUp());
    trigger(&window, "mnuQuitter");
    EXPECT_EQ(ends, 1);
    window.close();
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(context.sheet(SheetFile::Spells).isNull());
}

}  // namespace
}  // namespace vorkan::offline
