/*
 * GUI tests of the verification report window, run on the OfflineProgramTest fixture, which
 * supplies the main window, the server folder and save. openReport starts the program, triggers
 * the mnuVerifier action and fetches the visible frmVerification, which every test needs before it
 * reads the tree, label or buttons. The tree groups problems by kind, then by record, then one
 * line per problem, with counts in each group's text. Further cases check that Enter or a
 * double-click opens the right record browser, even on a shop's shelf and slot, that the copy
 * button fills the clipboard, and that reopening the window runs the check again. Judging by the
 * expected texts, the fixture's server has no record files and counts of 12 items, 1 NPC, 3 spells
 * and 2 shops.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "offline/check/windows/frmVerification.h"
#include "offline/offline_fixture.h"
#include "offline/shops/windows/frmMainShop.h"

namespace vorkan::offline::test {
namespace {

class VerificationWindow : public OfflineProgramTest {
protected:
    // startUp must succeed before the menu action exists; a null result means no visible report
    // window, which callers stop on with ASSERT_TRUE.
    frmVerification* openReport() {
        EXPECT_TRUE(window.startUp());
        vorkan::test::control<QAction>(window, "mnuVerifier")->trigger();
        return vorkan::test::topLevelWindow<frmVerification>("frmVerification", vorkan::test::Shown::Visible);
    }

    // Only direct children, in order, column 0; passing invisibleRootItem gives the kind groups.
    static QStringList textsOf(const QTreeWidgetItem* parent) {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i) texts << parent->child(i)->text(0);
        return texts;
    }
};

TEST_F(VerificationWindow, GroupsProblemsByKindAndRecordWithTheirCounts) {
    records::NpcRecord hermit;
    hermit.Nom.assign("Ermite");
    hermit.Objets[2] = {900, 1, 10};
    // This slot adds no line: the NPC group below still counts exactly two problems.
    hermit.Objets[4] = {0, -1, 0};
    hermit.Vision = 40;
    save(1, hermit);
    auto* report = openReport();
    ASSERT_TRUE(report);
    auto* tree = vorkan::test::control<QTreeWidget>(report, "trvProblemes");
    // Five problems: the 900 error plus four warnings, namely absent item files, Vision, absent
    // spell files and absent shop files.
    EXPECT_EQ(textsOf(tree->invisibleRootItem()), (QStringList{"Objets (1)", "NPC (2)", "Sorts (1)", "Magasins (1)"}));
    const auto* npcs = tree->topLevelItem(1);
    EXPECT_EQ(textsOf(npcs), QStringList{QStringLiteral("NPC 1 « Ermite » (2)")});
    EXPECT_EQ(textsOf(npcs->child(0)),
              (QStringList{QStringLiteral("l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 12)"),
                           QStringLiteral("Vision (40) est hors de la plage prévue (0 à 30)")}));
    EXPECT_EQ(vorkan::test::control<QLabel>(report, "lblResume")->text(),
              QStringLiteral("5 problèmes : 1 erreur, 4 avertissements"));
}

TEST_F(VerificationWindow, EnterOrADoubleClickOpensTheRecordInItsBrowser) {
    records::NpcRecord hermit;
    hermit.Nom.assign("Ermite");
    hermit.Objets[2] = {900, 1, 10};
    save(1, hermit);
    records::SpellRecord fire;
    fire.Nom.assign("Feu");
    fire.Type = 4;
    fire.Cycle = 1;
    fire.Son = 9;
    save(2, fire);
    auto* report = openReport();
    ASSERT_TRUE(report);
    auto* tree = vorkan::test::control<QTreeWidget>(report, "trvProblemes");

    // Enter on a problem's line.
    tree->setCurrentItem(tree->topLevelItem(1)->child(0)->child(0));
    QTest::keyClick(tree, Qt::Key_Return);
    auto* npcs = vorkan::test::topLevelWindow<RecordBrowser>("frmMainNPC", vorkan::test::Shown::Visible);
    ASSERT_TRUE(npcs);
    EXPECT_EQ(npcs->selectedRecord(), 1);
    // Opening a record browser hides the main window.
    EXPECT_FALSE(window.isVisible());

    // A double-click on a record's group.
    auto* spellGroup = tree->topLevelItem(2)->child(1);
    EXPECT_EQ(spellGroup->text(0), QStringLiteral("Sort 2 « Feu » (1)"));
    const auto place = tree->visualItemRect(spellGroup).center();
    // A single click comes first, as in a real double-click, so the item is current when the
    // double-click arrives.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, place);
    auto* spells = vorkan::test::topLevelWindow<RecordBrowser>("frmMainSort", vorkan::test::Shown::Visible);
    ASSERT_TRUE(spells);
    EXPECT_EQ(spells->selectedRecord(), 2);

    // A kind's group names no record: nothing else opens.
    spells->hide();
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(vorkan::test::topLevelWindow<RecordBrowser>("frmMainItem", vorkan::test::Shown::Visible));
}

// A shop's line names a shelf and a slot: the browser shows that shelf's tab
// with the slot selected, as a click on its cell does.
TEST_F(VerificationWindow, AShopSlotsLineOpensOnItsShelfAndSlot) {
    records::ShopRecord shop;
    shop.Nom.assign("Herboristerie");
    // Shelf index 4 and slot index 11 appear in the report as the shelf named "Magies" and case
    // 12; item 900 is past the fixture's 12.
    shop.Rayons[4].Slots[11] = {900, 2, 0, 0};
    save(1, shop);
    auto* report = openReport();
    ASSERT_TRUE(report);
    auto* tree = vorkan::test::control<QTreeWidget>(report, "trvProblemes");
    QTreeWidgetItem* line = nullptr;
    // The loop keeps the last match; only one line is expected to contain "case 12".
    for (auto* item : tree->findItems(QStringLiteral("case 12"), Qt::MatchContains | Qt::MatchRecursive)) line = item;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(0),
              QStringLiteral("l'objet donné du rayon « Magies », case 12 (900) n'existe pas (MAX_ITEMS = 12)"));
    tree->setCurrentItem(line);
    QTest::keyClick(tree, Qt::Key_Return);

    auto* shops = vorkan::test::topLevelWindow<frmMainShop>("frmMainShop", vorkan::test::Shown::Visible);
    ASSERT_TRUE(shops);
    EXPECT_EQ(shops->selectedRecord(), 1);
    // The browser shows shelf tab 4, selects slot 12 as the report numbers it, shows that shelf's
    // selection frame and the slot's quantity 2.
    EXPECT_EQ(vorkan::test::control<QTabWidget>(shops, "tabShop")->currentIndex(), 4);
    EXPECT_EQ(shops->selectedSlot(), 12);
    EXPECT_TRUE(vorkan::test::control<QFrame>(shops, "shpSelect_4")->isVisible());
    EXPECT_EQ(vorkan::test::control<QLabel>(shops, "lblQuantite_4")->text(), "2");

    // The shop's group names no slot: the browser opens on the shop alone.
    shops->hide();
    // The shop's record group carries no slot, so reopening from it must leave no slot selected.
    tree->setCurrentItem(line->parent());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(shops->selectedRecord(), 1);
    EXPECT_FALSE(vorkan::test::control<QFrame>(shops, "shpSelect_4")->isVisible());
}

TEST_F(VerificationWindow, CopierPutsTheReportOnTheClipboard) {
    auto* report = openReport();
    ASSERT_TRUE(report);
    vorkan::test::control<QPushButton>(report, "cmdCopier")->click();
    // On the fixture's empty server each kind gives one warning, and consecutive absent files are
    // folded into one "à" range.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Attention : Objet 1 : les fichiers « Items\\Item1.dat » à « Items\\Item12.dat » sont "
                             "absents (MAX_ITEMS = 12)\n"
                             "Attention : NPC 1 : le fichier « npcs\\npc1.dat » est absent (MAX_NPCS = 1)\n"
                             "Attention : Sort 1 : les fichiers « spells\\spells1.dat » à « spells\\spells3.dat » sont "
                             "absents (MAX_SPELLS = 3)\n"
                             "Attention : Magasin 1 : les fichiers « shops\\shop1.dat » à « shops\\shop2.dat » sont "
                             "absents (MAX_SHOPS = 2)\n"
                             "4 problèmes : 0 erreur, 4 avertissements\n"));
}

TEST_F(VerificationWindow, SaysSoWhenNothingIsWrongAndChecksAgainWhenReopened) {
    // All counts are zero, so no record file is expected and nothing can be missing.
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=0\r\nMAX_NPCS=0\r\nMAX_SPELLS=0\r\nMAX_SHOPS=0\r\n");
    auto* report = openReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(vorkan::test::control<QLabel>(report, "lblResume")->text(),
              QStringLiteral("Aucun problème trouvé : les données sont cohérentes."));
    auto* tree = vorkan::test::control<QTreeWidget>(report, "trvProblemes");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // With no problem there is nothing to copy, so the button is disabled.
    EXPECT_FALSE(vorkan::test::control<QPushButton>(report, "cmdCopier")->isEnabled());

    // With MAX_ITEMS = 0 this file is extra; it appears only if reopening runs the check again
    // rather than showing the first result.
    server.write("Items/Item3.dat", "");  // beyond the count of 0
    vorkan::test::control<QPushButton>(report, "cmdFermer")->click();
    EXPECT_FALSE(report->isVisible());
    vorkan::test::control<QAction>(window, "mnuVerifier")->trigger();
    EXPECT_TRUE(report->isVisible());
    // The same window and tree are reused, now holding one kind group.
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

}  // namespace
}  // namespace vorkan::offline::test
