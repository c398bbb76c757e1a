/*
 * Drives the item browser window through the offline program fixture. The fixture saves eleven
 * items of varied types, starts the browser from the main window's cmdLookItem button and keeps
 * its list. Tests select a record with selectRecord or the keyboard. They then read the labels'
 * texts, tooltips and colours, which groups are visible, and the icon, comparing each with the
 * fields the record holds. Two tests follow the Voir button into the spell browser and check which
 * spell it selects.
 */
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "offline/data/sheet_cells.h"
#include "offline/items/windows/frmMainItem.h"
#include "offline/offline_fixture.h"
#include "support/controls.h"
#include "support/shown_text.h"
#include "support/top_windows.h"
#include "ui/pictures.h"

namespace vorkan::offline {
namespace {

using vorkan::test::topLevelWindow;

using records::ItemRecord;

// Only the name, type and Data1 are set. Data1 is read as durability, potion amount, costume,
// script or spell number depending on the type, as the tests below show.
ItemRecord item(const char* name, std::uint8_t type, std::int32_t data1 = 0) {
    auto r = test::named<ItemRecord>(name);
    r.Type = type;
    r.Data1 = data1;
    return r;
}

class ItemBrowser : public test::OfflineProgramTest {
protected:
    ItemBrowser() {
        // Data1 of -1 shows as Infinie durability and ClassReq -1 as Aucune, and the negative
        // AddMP is drawn in red.
        auto axe = item("Hache", 2, -1);
        axe.Data2 = 12;
        axe.Pic = 7;
        axe.ClassReq = -1;
        axe.AddMP = -5;
        save(1, axe);
        // Data3 selects the projectile's name; AccessReq 9 has no name and shows as Accès inconnu,
        // cut with an ellipsis when too wide.
        auto legs = item("Jambieres", 18, 80);
        legs.ClassReq = 1;
        legs.Data3 = 2;
        legs.AccessReq = 9;
        save(2, legs);
        save(3, item("Poison", 9, 30));
        // An empty name makes the panel show <Vide> and no type. The equipment groups still show,
        // with DefReq among their values.
        auto blank = item("", 3);
        blank.DefReq = 4;
        save(4, blank);
        save(5, item("Or", 13));
        save(6, item("Parchemin", 14, 2));
        save(7, item("Parchemin perdu", 14, 40));
        save(8, item("Costume", 15, 9));
        save(9, item("Fiole", 16, 3));
        save(10, item("Potion", 6, 25));
        // The name holds markup tags around non-ASCII bytes, to check that labels and the list
        // tooltip show record text literally.
        save(11, item("<b>\xC9p\xE9"
                      "e</b>",
                      1));
        browser = start<frmMainItem>("cmdLookItem", "frmMainItem");
        list = vorkan::test::control<QListWidget>(browser, "lstItem");
    }

    // ASSERT in a void helper ends only this helper on failure, so the calling test goes on
    // running.
    void showItem(std::int32_t number) { ASSERT_TRUE(browser->selectRecord(number)); }
    QString text(const char* label) const { return vorkan::test::control<QLabel>(browser, label)->text(); }
    // A text too wide for its label is cut there and whole in its tooltip.
    QString wholeText(const char* label) const {
        const auto* shown = vorkan::test::control<QLabel>(browser, label);
        return shown->toolTip().isEmpty() ? shown->text() : shown->toolTip();
    }
    QColor colour(const char* label) const {
        // The colour checked is the Active WindowText of the label's palette, where the browser
        // sets red or green.
        return vorkan::test::control<QLabel>(browser, label)->palette().color(QPalette::Active, QPalette::WindowText);
    }
    QStringList visibleGroups() const {
        QStringList shown;
        // The seven group boxes in a fixed order, so the expected lists below are written in this
        // order.
        for (const char* name :
             {"frameReq", "frameAjout", "frameAutre", "frameScript", "framePotion", "frameSort", "frameCostume"}) {
            if (vorkan::test::control<QGroupBox>(browser, name)->isVisible()) shown.append(name);
        }
        return shown;
    }

    frmMainItem* browser = nullptr;
    QListWidget* list = nullptr;
};

// Negative numbers are expected in this red, zero and positive ones in this green.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// On opening, and when the filter hides the selected row, nothing is
// selected: the panel shows no item at all.
TEST_F(ItemBrowser, NoSelectionShowsAnEmptyPanel) {
    // "Empty" means no group visible, the four information labels blank and no icon pixmap.
    const auto expectEmpty = [this](const char* when) {
        EXPECT_TRUE(visibleGroups().isEmpty()) << when;
        for (const char* label : {"lblNomItem", "lblTypeItem", "lblRarete", "lblDesc"}) {
            EXPECT_EQ(text(label), "") << when << " " << label;
        }
        EXPECT_TRUE(vorkan::test::control<QLabel>(browser, "picSelect")->pixmap().isNull()) << when;
    };
    EXPECT_TRUE(browser->isVisible());
    expectEmpty("on opening");

    showItem(1);
    // Filtering on Poison hides the selected Hache row, and the panel must then clear rather than
    // keep showing Hache.
    vorkan::test::control<QLineEdit>(browser, "txtFiltre")->setText("Poison");
    expectEmpty("filtered out");
}

TEST_F(ItemBrowser, AWeaponShowsItsEquipmentGroups) {
    showItem(1);
    EXPECT_EQ(visibleGroups(), (QStringList{"frameReq", "frameAjout", "frameAutre"}));
    // The name is shown with the trailing spaces that fill its 20-byte field, not trimmed.
    EXPECT_EQ(text("lblNomItem"), "Nom : Hache               ");
    EXPECT_EQ(text("lblTypeItem"), "Type : Epee a deux mains");
    EXPECT_EQ(text("lblRarete"), "Commune");
    EXPECT_EQ(text("lblBonusNom"), "Dommages : ");
    EXPECT_EQ(text("lblBonusValeur"), "12");
    EXPECT_EQ(text("lblDurabilite"), "Infinie");
    EXPECT_EQ(text("lblNomProjectile"), "Aucun");
    EXPECT_EQ(text("lblClassReq"), "Aucune");
    EXPECT_EQ(text("lblAddMP"), "-5");
    EXPECT_EQ(colour("lblAddMP"), kRed);
    EXPECT_EQ(text("lblAddHP"), "0");
    EXPECT_EQ(colour("lblAddHP"), kGreen);
    // The icon comes from the item sheet.
    const auto expected = ui::cellOf(context.sheet(SheetFile::Items), itemIconCell(7));
    EXPECT_EQ(
        vorkan::test::control<QLabel>(browser, "picSelect")->pixmap().toImage().convertToFormat(expected.format()),
        expected);
}

TEST_F(ItemBrowser, LegArmourNamesItsDefenceClassProjectileAndAccess) {
    showItem(2);
    EXPECT_EQ(visibleGroups(), (QStringList{"frameReq", "frameAjout", "frameAutre"}));
    EXPECT_EQ(text("lblBonusNom"), "Défense : ");
    EXPECT_EQ(text("lblDurabilite"), "80");
    EXPECT_EQ(text("lblClassReq"), "Mage");
    EXPECT_EQ(wholeText("lblNomProjectile"), "Flèche de feu");
    EXPECT_EQ(wholeText("lblAccessReq"), "Accès inconnu");
    // Whether the label cuts the text with an ellipsis depends on font width, so either form is
    // accepted while the tooltip holds it whole.
    EXPECT_TRUE(text("lblAccessReq").endsWith(QChar(0x2026)) || text("lblAccessReq") == "Accès inconnu");
}

TEST_F(ItemBrowser, APoisonShowsItsPotionInRed) {
    showItem(3);
    EXPECT_EQ(visibleGroups(), QStringList{"framePotion"});
    // The poison type gives the -HP sign in red for its stored 30. Item 10, a type 6 potion, shows
    // +25 in green.
    EXPECT_EQ(text("lblTypePotion"), "-HP");
    EXPECT_EQ(text("lblPotionModif"), "-30");
    EXPECT_EQ(colour("lblPotionModif"), kRed);
    showItem(10);
    EXPECT_EQ(text("lblPotionModif"), "+25");
    EXPECT_EQ(colour("lblPotionModif"), kGreen);
}

TEST_F(ItemBrowser, ABlankArmourKeepsItsGroups) {
    showItem(4);
    EXPECT_EQ(text("lblNomItem"), "Nom : <Vide>");
    EXPECT_EQ(text("lblTypeItem"), "Type : Aucun");
    EXPECT_EQ(text("lblDesc"), "Description :");
    EXPECT_EQ(visibleGroups(), (QStringList{"frameReq", "frameAjout", "frameAutre"}));
    EXPECT_EQ(text("lblDefReq"), "4");
}

TEST_F(ItemBrowser, EachTypeShowsItsOwnGroup) {
    // Currency (13) shows no group. Costume, script and spell types each show only their own
    // group, holding Data1.
    showItem(5);
    EXPECT_TRUE(visibleGroups().isEmpty());
    showItem(8);
    EXPECT_EQ(visibleGroups(), QStringList{"frameCostume"});
    EXPECT_EQ(text("lblNumeroCostume"), "9");
    showItem(9);
    EXPECT_EQ(visibleGroups(), QStringList{"frameScript"});
    EXPECT_EQ(text("lblNumScript"), "3");
    showItem(6);
    EXPECT_EQ(visibleGroups(), QStringList{"frameSort"});
    EXPECT_EQ(text("lblNumeroSort"), "2");
}

// Record texts are text: a name holding markup shows its tags, as the list does.
TEST_F(ItemBrowser, ANameHoldingMarkupShowsItsTags) {
    showItem(11);
    auto* name = vorkan::test::control<QLabel>(browser, "lblNomItem");
    const QString typed = QStringLiteral("Nom : <b>Épée</b>");
    // trimmed drops the name's padding so only the tags and letters are compared.
    EXPECT_EQ(name->text().trimmed(), typed);
    // Drawn as wide as the text with its tags: read as markup, it would draw a shorter, bold "Épée".
    EXPECT_NEAR(vorkan::test::inkWidth(name->grab().toImage()), name->fontMetrics().tightBoundingRect(typed).width(),
                1);
    // Row 10 is record 11: list rows count from 0 and records from 1.
    EXPECT_EQ(vorkan::test::shownToolTip(list->item(10)->toolTip()).trimmed(), QStringLiteral("11 : <b>Épée</b>"));
}

TEST_F(ItemBrowser, SelectionByKeyboardShowsTheRecord) {
    // A tab focus event is sent to the list before the keys, as a user tabbing into it would. The
    // first Down then lands on record 1 and the second on record 2.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &focus);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(text("lblNomItem"), "Nom : Hache               ");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(text("lblNomItem"), "Nom : Jambieres           ");
}

TEST_F(ItemBrowser, VoirOpensTheSpellBrowserOnTheItemsSpell) {
    showItem(6);
    QTest::mouseClick(vorkan::test::control<QPushButton>(browser, "cmdLookSort"), Qt::LeftButton);
    auto* spells = topLevelWindow<RecordBrowser>("frmMainSort");
    // Voir hides both the item browser and the main window and selects the item's Data1 as the
    // spell.
    EXPECT_FALSE(browser->isVisible());
    EXPECT_TRUE(spells->isVisible());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(spells->selectedRecord(), 2);
}

TEST_F(ItemBrowser, VoirOnASpellOutsideTheListSaysSo) {
    showItem(7);
    QTest::mouseClick(vorkan::test::control<QPushButton>(browser, "cmdLookSort"), Qt::LeftButton);
    auto* spells = topLevelWindow<RecordBrowser>("frmMainSort");
    EXPECT_TRUE(spells->isVisible());
    // Spell 40 lies past the three spells, so nothing is selected and the status bar names the
    // valid range.
    EXPECT_EQ(spells->selectedRecord(), 0);
    EXPECT_EQ(lastStatus(), "Le sort 40 n'existe pas : la liste des sorts va de 1 à 3");
}

}  // namespace
}  // namespace vorkan::offline
