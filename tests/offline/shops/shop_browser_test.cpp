/*
 * Drives the shop browser window through the offline program fixture, with items Epee (icon 4) and
 * Bouclier (icon 9) and shop 1, whose weapons shelf mixes normal, empty and out-of-range slots.
 * The picItem cells show the icon of the item each slot of the current shelf obtains, and a click
 * selects slot cell + 1. picItem_66 previews the item the selected slot gives, with its name and
 * quantity in the current tab's labels. Changing tab or shop clears the selection, tooltips
 * describe each slot, and reloaded shop data is redrawn by a timer.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include "offline/data/sheet_cells.h"
#include "offline/offline_fixture.h"
#include "offline/shops/windows/frmMainShop.h"
#include "support/controls.h"
#include "support/shown_text.h"
#include "ui/pictures.h"
#include "ui/text.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using records::ShopRecord;

// Shelf indexes: the first, weapons, and the sixth, the last tab.
constexpr std::size_t kWeapons = 0;
constexpr std::size_t kOthers = 5;

class ShopBrowser : public test::OfflineProgramTest {
protected:
    ShopBrowser() {
        auto sword = test::named<ItemRecord>("Epee");
        sword.Pic = 4;
        save(5, sword);
        auto shield = test::named<ItemRecord>("Bouclier");
        shield.Pic = 9;
        save(7, shield);

        auto forge = test::named<ShopRecord>("Forge");
        forge.Bienvenue.assign("Bienvenue !");
        forge.Sortie.assign("Au revoir, et revenez vite nous voir avec de l'or !");
        // Slot fields are given item, given quantity, obtained item and obtained quantity, as the
        // comments and tooltips below show.
        auto& weapons = forge.Rayons[kWeapons].Slots;
        weapons[0] = {0, 0, 7, 1};    // obtains item 7, gives nothing
        weapons[1] = {5, 20, 0, 0};   // empty cell, gives 20 of item 5
        weapons[33] = {5, 3, 5, 1};   // cell 33, in the third column of row 2
        weapons[2] = {99, 4, 99, 1};  // numbers beyond the item list
        weapons[3] = {-2, 1, -2, 1};
        // The sixth shelf's first slot gives item 7 and obtains item 5.
        forge.Rayons[kOthers].Slots[0] = {7, 1, 5, 1};
        save(1, forge);
        browser = start<frmMainShop>("cmdLookShop", "frmMainShop");
        browser->selectRecord(1);
    }

    // Cell i shows slot i + 1 of the current shelf; picItem_66 is the preview.
    QLabel* cell(int i) const { return vorkan::test::control<QLabel>(browser, QStringLiteral("picItem_%1").arg(i)); }
    QString text(const QString& label) const { return vorkan::test::control<QLabel>(browser, label)->text(); }
    // The expected picture for an icon number, cut from the fixture's item sheet.
    QImage icon(std::int32_t pic) const { return ui::cellOf(context.sheet(SheetFile::Items), itemIconCell(pic)); }
    // A cell without a pixmap gives a null image, read as an empty cell; others are converted to
    // RGB32 before comparison with icon().
    QImage shown(int i) const {
        const auto image = cell(i)->pixmap().toImage();
        return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
    }
    void click(int i) const { QTest::mouseClick(cell(i), Qt::LeftButton); }
    QFrame* frame(int tab) const {
        return vorkan::test::control<QFrame>(browser, QStringLiteral("shpSelect_%1").arg(tab));
    }

    frmMainShop* browser = nullptr;
};

TEST_F(ShopBrowser, ASpeechWiderThanALineShowsWholeOnTheLinesOfItsLabel) {
    const auto* label = vorkan::test::control<QLabel>(browser, "lblSortie");
    EXPECT_EQ(label->text().trimmed(), "Au revoir, et revenez vite nous voir avec de l'or !");
    // The text is split at the label's width: it must need several lines, all must fit in the
    // label's height, and no tooltip carries it.
    const auto lines = vorkan::test::wrappedLines(label->text(), label->font(), label->contentsRect().width());
    EXPECT_GT(lines.size(), 1);
    EXPECT_LE(lines.size() * label->fontMetrics().lineSpacing(), label->contentsRect().height());
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(ShopBrowser, TheTabsAreTheShelvesTheDataCheckNames) {
    const auto* tabs = vorkan::test::control<QTabWidget>(browser, QStringLiteral("tabShop"));
    ASSERT_EQ(tabs->count(), static_cast<int>(kShelfNames.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_EQ(tabs->tabText(i), ui::fromUtf8(kShelfNames[static_cast<std::size_t>(i)])) << i;
    }
}

TEST_F(ShopBrowser, TheGridShowsTheItemsEachSlotObtains) {
    // Shop texts show with their 20-byte space padding.
    EXPECT_EQ(text("lblNom"), "Forge               ");
    EXPECT_EQ(text("lblBienvenue").left(11), "Bienvenue !");
    EXPECT_EQ(shown(0), icon(9));
    EXPECT_TRUE(shown(1).isNull());
    // Slot 34 obtains item 5, whose icon is 4.
    EXPECT_EQ(shown(33), icon(4));
    // Numbers outside the item list show an empty cell.
    EXPECT_TRUE(shown(2).isNull());
    EXPECT_TRUE(shown(3).isNull());
    EXPECT_TRUE(shown(66).isNull());
    EXPECT_EQ(vorkan::test::control<QTabWidget>(browser, "tabShop")->count(), 6);
}

TEST_F(ShopBrowser, ClickingAnEmptyCellShowsWhatTheSlotGives) {
    click(1);
    EXPECT_EQ(browser->selectedSlot(), 2);
    // The frame around the selected cell lets the cell's tooltip and clicks through.
    EXPECT_EQ(browser->childAt(browser->mapFromGlobal(cell(1)->mapToGlobal(cell(1)->rect().center()))), cell(1));
    EXPECT_EQ(text("lblNomObjet_0"), "Epee                ");
    EXPECT_EQ(text("lblQuantite_0"), "20");
    // The preview shows the given item 5's icon.
    EXPECT_EQ(shown(66), icon(4));
    EXPECT_TRUE(frame(0)->isVisible());
}

TEST_F(ShopBrowser, ClickingASlotThatGivesNothingFramesItAndEmptiesTheLabels) {
    click(1);
    click(0);
    EXPECT_EQ(browser->selectedSlot(), 1);
    EXPECT_TRUE(frame(0)->isVisible());
    EXPECT_EQ(text("lblNomObjet_0"), "");
    EXPECT_EQ(text("lblQuantite_0"), "");
    EXPECT_TRUE(shown(66).isNull());
    // The frame is a 525-twip square standing 10 twips up and left of the cell.
    const QRect cellOnPage(frame(0)->parentWidget()->mapFrom(browser->centralWidget(), cell(0)->pos()), QSize(32, 32));
    EXPECT_EQ(frame(0)->geometry(), QRect(cellOnPage.topLeft() - QPoint(1, 1), QSize(35, 35)));
}

TEST_F(ShopBrowser, CellThirtyThreeSelectsSlotThirtyFour) {
    click(33);
    EXPECT_EQ(browser->selectedSlot(), 34);
    EXPECT_EQ(text("lblQuantite_0"), "3");
}

TEST_F(ShopBrowser, AGivenItemBeyondTheListHasAnEmptyName) {
    click(2);
    EXPECT_EQ(text("lblNomObjet_0"), "");
    EXPECT_EQ(text("lblQuantite_0"), "4");
    EXPECT_TRUE(shown(66).isNull());
    click(66);  // the preview does nothing
    EXPECT_EQ(browser->selectedSlot(), 3);
}

TEST_F(ShopBrowser, ChangingTabShowsItsShelfAndForgetsTheSelection) {
    click(1);
    vorkan::test::control<QTabWidget>(browser, "tabShop")->setCurrentIndex(5);
    // Slot 0 stands for no selection.
    EXPECT_EQ(browser->selectedSlot(), 0);
    EXPECT_FALSE(frame(0)->isVisibleTo(browser));
    EXPECT_EQ(text("lblNomObjet_0"), "");
    // The sixth shelf's slot 1 obtains item 5.
    EXPECT_EQ(shown(0), icon(4));
    EXPECT_TRUE(shown(33).isNull());
    click(0);
    // Labels carry the tab's index, so the sixth tab uses _5.
    EXPECT_EQ(text("lblNomObjet_5"), "Bouclier            ");
}

TEST_F(ShopBrowser, AnotherShopEmptiesTheLabelsAndHidesTheFrames) {
    click(1);
    browser->selectRecord(2);  // no file: named as the missing shops are
    // The 18-character name is padded to 20 like stored names.
    EXPECT_EQ(text("lblNom"), "Magasin inexistant  ");
    EXPECT_EQ(text("lblNomObjet_0"), "");
    EXPECT_FALSE(frame(0)->isVisible());
    EXPECT_TRUE(shown(0).isNull());
}

TEST_F(ShopBrowser, EachCellsTooltipNamesItsItemsAndQuantities) {
    const auto tip = [this](int i) { return vorkan::test::shownToolTip(cell(i)->toolTip()); };
    EXPECT_EQ(tip(0), QStringLiteral("Objet reçu : n° 7 « Bouclier », quantité 1"));
    EXPECT_EQ(tip(1), QStringLiteral("Objet donné : n° 5 « Epee », quantité 20"));
    // Each line appears only for a nonzero item number, and a number past the list is marked as
    // missing.
    EXPECT_EQ(tip(2), QStringLiteral("Objet reçu : n° 99 (inexistant), quantité 1\n"
                                     "Objet donné : n° 99 (inexistant), quantité 4"));
    // Slot 11 is all zeros, so its tooltip is empty.
    EXPECT_EQ(tip(10), "");
    vorkan::test::control<QTabWidget>(browser, "tabShop")->setCurrentIndex(static_cast<int>(kOthers));
    EXPECT_EQ(tip(0),
              QStringLiteral("Objet reçu : n° 5 « Epee », quantité 1\nObjet donné : n° 7 « Bouclier », quantité 1"));
}

// The cells are black: their tooltips are not, and so stay readable.
TEST_F(ShopBrowser, ACellsTooltipIsNotBlackLikeTheCell) {
    QToolTip::showText(cell(0)->mapToGlobal(QPoint(4, 4)), cell(0)->toolTip(), cell(0));
    QWidget* shown = nullptr;
    for (auto* widget : QApplication::topLevelWidgets()) {
        // Qt names its tooltip window qtooltip_label; the visible one is the tooltip just shown.
        if (widget->objectName() == "qtooltip_label" && widget->isVisible()) shown = widget;
    }
    ASSERT_TRUE(shown);
    const auto picture = shown->grab().toImage();
    // A pixel two rows down at the middle is sampled as the tooltip's background.
    EXPECT_NE(picture.pixelColor(picture.width() / 2, 2), QColor(Qt::black));
    QToolTip::hideText();
}

// The fixture's item sheet holds icons 0 to 11: icon 40 is a warning sign
// that says why, not a black square.
TEST_F(ShopBrowser, AnIconOffTheSheetShowsASignAndSaysWhy) {
    auto ring = test::named<ItemRecord>("Anneau");
    ring.Pic = 40;
    save(8, ring);
    ShopRecord shop;
    shop.Rayons[kWeapons].Slots[4] = {0, 0, 8, 1};
    save(2, shop);
    // Both kinds are reloaded so the new item 8 and shop 2 files are read before shop 2 is
    // selected.
    context.reload(RecordKind::Items);
    context.reload(RecordKind::Shops);
    browser->selectRecord(2);
    const auto sign = shown(4);
    ASSERT_FALSE(sign.isNull());
    // Pixel (16, 16) is the centre of the 32-pixel cell.
    EXPECT_NE(sign, icon(40));
    EXPECT_NE(sign.pixel(16, 16), qRgb(0, 0, 0));
    EXPECT_EQ(vorkan::test::shownToolTip(cell(4)->toolTip()),
              QStringLiteral("Objet reçu : n° 8 « Anneau », quantité 1\n"
                             "L'icône n° 40 est hors de la planche des objets : elle ne peut pas être montrée."));
}

TEST_F(ShopBrowser, AReloadedShelfIsRedrawnByTheTimer) {
    ShopRecord changed;
    changed.Rayons[kWeapons].Slots[10] = {0, 0, 5, 1};
    save(1, changed);
    context.reload(RecordKind::Shops);
    // The redraw comes from the browser's timer, so the test waits up to 1000 ms for cell 10, slot
    // 11, to show item 5.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(10).isNull(); }, 1000));
    // The saved shop has nothing in slot 1, so cell 0, Bouclier before, is now empty.
    EXPECT_TRUE(shown(0).isNull());
}

}  // namespace
}  // namespace vorkan::offline
