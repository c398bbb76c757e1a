/*
 * Drives the shop editor window end to end. Each test saves records, starts the main window, opens
 * the editor for a shop number through the chooser, then acts on it only through named child
 * controls, clicks and typed keys. Results are read back from the controls, the message log, the
 * status line and the record file's raw bytes, which are compared with what encodeRecord gives for
 * the same record. Item 5 has icon 0 and item 7 has icon 1, so a cell's picture shows which of the
 * two it holds. Because the editor pointer is guarded, a test can see when the window has been
 * deleted.
 */
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <string>

#include "offline/data/sheet_cells.h"
#include "offline/offline_fixture.h"
#include "offline/shops/windows/frmEditShop.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/shown_text.h"
#include "ui/pictures.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using records::ShopRecord;
using vorkan::test::deleteClosedWindows;

// Shelf indexes into Rayons, used as tab indexes too; tab 5 is captioned "Autres".
constexpr std::size_t kWeapons = 0;
constexpr std::size_t kOthers = 5;

// Slots list the given item, given quantity, received item and received quantity, in that order,
// as the click on cell 33 shows in txtObjetDonne, txtQuantiteDonnee, txtObjetRecu and
// txtQuantiteRecue. A cell pictures its received item, so cells 0 and 33 show item 7's icon 1 and
// cell 1 shows nothing.
ShopRecord forge() {
    ShopRecord shop;
    shop.Nom.assign("Forge");
    shop.Bienvenue.assign("Bienvenue !");
    shop.Sortie.assign("Au revoir");
    auto& weapons = shop.Rayons[kWeapons].Slots;
    weapons[0] = {0, 0, 7, 1};   // obtains item 7, gives nothing
    weapons[1] = {5, 20, 0, 0};  // gives 20 of item 5, obtains nothing
    weapons[33] = {5, 3, 7, 2};  // cell 33, in the third column of row 2
    // The last slot of the last shelf receives item 5, so cell 65 of that tab shows icon 0.
    shop.Rayons[kOthers].Slots[65] = {7, 1, 5, 4};
    return shop;
}

std::string bytesOf(const ShopRecord& shop) {
    return records::encodeRecord(shop);
}

// Items 5 "Epee" (icon 0) and 7 "Bouclier" (icon 1) among twelve; shop 1 a
// forge; shop 2 has no file.
class ShopEditor : public test::OfflineProgramTest {
protected:
    ShopEditor() {
        auto sword = test::named<ItemRecord>("Epee");
        sword.Pic = 0;
        save(5, sword);
        auto shield = test::named<ItemRecord>("Bouclier");
        shield.Pic = 1;
        save(7, shield);
    }
    // editor is a QPointer, so this deletes nothing once the window is already gone; windows the
    // test closed are deleted afterwards.
    ~ShopEditor() override {
        delete editor;
        deleteClosedWindows();
    }

    void open(int number) {
        // qobject_cast gives null when the window found is not an frmEditShop, which the assertion
        // reports.
        editor = qobject_cast<frmEditShop*>(editThroughChooser("cmdEditShop", number, "frmEditShop"));
        ASSERT_NE(editor, nullptr);
    }
    template <class Control>
    Control* in(const QString& name) {
        return vorkan::test::control<Control>(*editor, name);
    }
    // Grid cells are labels named by cell index, from picItem_0 upward, not by the 1-based slot
    // number.
    QLabel* cell(int i) { return in<QLabel>(QStringLiteral("picItem_%1").arg(i)); }
    void click(int i) { QTest::mouseClick(cell(i), Qt::LeftButton); }
    void showShelf(std::size_t shelf) { in<QTabWidget>("tabShop")->setCurrentIndex(static_cast<int>(shelf)); }
    // The old text is removed with select-all and a Delete key press, then the new text is typed
    // in its place.
    void retype(const char* box, const QString& text) {
        auto* line = in<QLineEdit>(box);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        vorkan::test::typeText(line, text);
    }
    QString text(const char* name) { return in<QLineEdit>(name)->text(); }
    QString label(const char* name) { return in<QLabel>(name)->text(); }
    // Both icon and shown convert to RGB32 so a sheet cell and a label's pixmap compare by pixels
    // whatever format each was made in; shown keeps a null image null, so an empty cell tests as
    // isNull.
    QImage icon(std::int32_t pic) const {
        return ui::cellOf(context.sheet(SheetFile::Items), itemIconCell(pic)).convertToFormat(QImage::Format_RGB32);
    }
    QImage shown(QLabel* picture) const {
        const auto image = picture->pixmap().toImage();
        return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
    }
    // cmdOK is the button that saves; every save in this file goes through it.
    void clickModifier() { QTest::mouseClick(in<QPushButton>("cmdOK"), Qt::LeftButton); }

    QPointer<frmEditShop> editor;
};

TEST_F(ShopEditor, OpensFromTheChooserWithTheBrowsersGridAndShowsAClickedSlot) {
    save(1, forge());
    ASSERT_TRUE(window.startUp());
    window.show();
    vorkan::test::control<QPushButton>(window, "cmdEditShop")->click();
    auto* chooser = vorkan::test::topLevelWindow("frmIndex", vorkan::test::Shown::Visible);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "Editeur de magasins - Tessar");
    chooser->close();

    open(1);
    EXPECT_EQ(editor->windowTitle(), "Editeur de magasin - Tessar");
    EXPECT_EQ(text("txtNom"), "Forge");
    EXPECT_EQ(text("txtBienvenue"), "Bienvenue !");
    EXPECT_EQ(text("txtSortie"), "Au revoir");
    EXPECT_EQ(in<QTabWidget>("tabShop")->tabText(kOthers), "Autres");
    EXPECT_EQ(shown(cell(0)), icon(1));
    EXPECT_TRUE(shown(cell(1)).isNull());
    EXPECT_EQ(shown(cell(33)), icon(1));
    // Cell 33 stands in the third column of row 2, as in the browser.
    EXPECT_EQ(cell(33)->pos(), cell(22)->pos() + QPoint(2 * 48, 0));
    // The slot fields stay disabled until a cell is clicked.
    EXPECT_FALSE(in<QLineEdit>("txtObjetDonne")->isEnabled());

    // Slots are numbered from 1 for the user: cell 33 is slot 34, in both selectedSlot and the
    // label.
    click(33);
    EXPECT_EQ(editor->selectedSlot(), 34);
    EXPECT_TRUE(in<QFrame>("shpSelect")->isVisible());
    EXPECT_EQ(label("lblEmplacement"), "Armes, emplacement n° 34");
    EXPECT_EQ(text("txtObjetDonne"), "5");
    EXPECT_EQ(text("txtQuantiteDonnee"), "3");
    EXPECT_EQ(text("txtObjetRecu"), "7");
    EXPECT_EQ(text("txtQuantiteRecue"), "2");
    EXPECT_EQ(label("lblNomObjetDonne").trimmed(), "Epee");
    EXPECT_EQ(label("lblNomObjetRecu").trimmed(), "Bouclier");
    // picObjetDonne shows the given item's icon, item 5's icon 0, while the cell shows the
    // received item's.
    EXPECT_EQ(shown(in<QLabel>("picObjetDonne")), icon(0));

    // Changing tab clears the selection to 0 and hides shpSelect; on the Autres shelf cell 0 is
    // empty and cell 65 shows item 5's icon 0.
    showShelf(kOthers);
    EXPECT_EQ(editor->selectedSlot(), 0);
    EXPECT_FALSE(in<QFrame>("shpSelect")->isVisible());
    EXPECT_EQ(shown(cell(65)), icon(0));
    EXPECT_TRUE(shown(cell(0)).isNull());
}

using vorkan::test::operator<<;  // cases print as their `what`

struct OutOfRange {
    const char* what;
    void (*change)(ShopRecord&);
};

class ShopOutOfRange : public ShopEditor, public ::testing::WithParamInterface<OutOfRange> {};

// Each case stores a record with values the editor would not produce, plus four bytes after it;
// opening, selecting a slot and saving must leave every byte as it was, the trailing ones
// included, with no message shown.
TEST_P(ShopOutOfRange, OpensAndSavesByteForByte) {
    auto shop = forge();
    GetParam().change(shop);
    const auto bytes = bytesOf(shop) + "TAIL";
    writeFile<ShopRecord>(1, bytes);
    ASSERT_TRUE(window.startUp());
    open(1);
    click(2);  // looking at a slot changes nothing
    clickModifier();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(fileOf<ShopRecord>(1), bytes);
    EXPECT_EQ(lastStatus(), "Magasin sauvegardé");
}

// Cases cover negative numbers, item numbers past the list up to the largest int32, a nonzero
// reserve byte, texts with NULs or odd padding, and a default-constructed Sortie.
INSTANTIATE_TEST_SUITE_P(Shops, ShopOutOfRange,
                         ::testing::Values(OutOfRange{"negative numbers",
                                                      [](ShopRecord& r) {
                                                          r.Rayons[0].Slots[2] = {-2, -1, -2, -5};
                                                      }},
                                           OutOfRange{"items beyond the list",
                                                      [](ShopRecord& r) {
                                                          r.Rayons[0].Slots[2] = {99, 4, 2147483647, 1};
                                                      }},
                                           OutOfRange{"reserve byte", [](ShopRecord& r) { r.Reserve = 0xAB; }},
                                           OutOfRange{"texts with NULs and odd padding",
                                                      [](ShopRecord& r) {
                                                          // Byte 1 of the name becomes NUL, the last of
                                                          // Bienvenue's 100 bytes becomes 'x' and Sortie
                                                          // starts with a space.
                                                          r.Nom.bytes()[1] = '\0';
                                                          r.Bienvenue.bytes()[99] = 'x';
                                                          r.Sortie.bytes()[0] = ' ';
                                                      }},
                                           OutOfRange{"never loaded texts", [](ShopRecord& r) { r.Sortie = {}; }}),
                         vorkan::test::CaseName{});

// Setting Reserve to 3 makes any save that rewrote the reserve byte show up as a change outside
// the edited field.
TEST_F(ShopEditor, OneChangeChangesOnlyThatFieldsBytes) {
    auto shop = forge();
    shop.Reserve = 3;
    const auto before = bytesOf(shop);
    struct Change {
        const char* what;
        std::size_t shelf;
        int cell;
        const char* box;
        const char* typed;
        std::size_t offset, size;
    };
    // Offsets follow the encoded layout: Nom at 0 for 20 bytes, Bienvenue at 20 for 100, then
    // 16-byte slots from 221 holding four 4-byte values at +0, +4, +8 and +12. Slot 65 of shelf 5
    // is slot 5 × 66 + 65 = 395 overall, so its received item starts at 221 + 395 × 16 + 8 = 6549.
    const Change changes[] = {
        {"title", 0, -1, "txtNom", "Armurerie", 0, 20},
        {"welcome", 0, -1, "txtBienvenue", "Salut", 20, 100},
        {"item received of the last slot", kOthers, 65, "txtObjetRecu", "7", 6541 + 8, 4},
        {"count given of cell 33", kWeapons, 33, "txtQuantiteDonnee", "9", 221 + 33 * 16 + 4, 4},
        {"count received of the first slot", kWeapons, 0, "txtQuantiteRecue", "6", 221 + 12, 4},
    };
    ASSERT_TRUE(window.startUp());
    // Each change starts from the same file: it is rewritten and the shop records reloaded before
    // the editor reopens, so one change cannot leak into the next.
    for (const auto& c : changes) {
        writeFile<ShopRecord>(1, before);
        context.reload(RecordKind::Shops);
        open(1);
        showShelf(c.shelf);
        // A cell of -1 marks a shop text, which needs no slot selected.
        if (c.cell >= 0) click(c.cell);
        retype(c.box, c.typed);
        clickModifier();
        ASSERT_TRUE(messages.shown().empty()) << c.what;
        const auto after = fileOf<ShopRecord>(1);
        ASSERT_EQ(after.size(), before.size()) << c.what;
        // Every byte outside [offset, offset + size) must match and the field's own bytes must
        // differ, so the typed value reached exactly that field.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i < c.offset || i >= c.offset + c.size) {
                ASSERT_EQ(after[i], before[i]) << c.what << ", byte " << i;
            }
        }
        EXPECT_NE(after.substr(c.offset, c.size), before.substr(c.offset, c.size)) << c.what;
    }
}

// Typing into txtObjetRecu updates the cell's picture, the name label and the tooltip at once,
// without a save.
TEST_F(ShopEditor, TheGridAndNamesFollowWhatIsTyped) {
    save(1, forge());
    ASSERT_TRUE(window.startUp());
    open(1);
    click(1);
    retype("txtObjetRecu", "5");
    EXPECT_EQ(shown(cell(1)), icon(0));
    EXPECT_EQ(label("lblNomObjetRecu").trimmed(), "Epee");
    // The selected cell's frame lets its tooltip through.
    EXPECT_EQ(vorkan::test::shownToolTip(cell(1)->toolTip()),
              QStringLiteral("Objet reçu : n° 5 « Epee », quantité 0\nObjet donné : n° 5 « Epee », quantité 20"));
    EXPECT_EQ(editor->childAt(editor->mapFromGlobal(cell(1)->mapToGlobal(cell(1)->rect().center()))), cell(1));
    // 0 means no received item: the cell empties and the name label is cleared rather than left
    // showing Epee.
    retype("txtObjetRecu", "0");
    EXPECT_TRUE(shown(cell(1)).isNull());
    EXPECT_EQ(label("lblNomObjetRecu"), "");
}

// Two bad values sit in slots 3 and 5 of the Armes shelf while the Autres tab is showing. One save
// reports only the first, takes the editor back to its tab and slot, and writes nothing; once 13
// is corrected to 12, the last of the twelve items, the next save reports the second.
TEST_F(ShopEditor, ABadNumberIsRefusedNamingTheSlotAndTheFieldAndNothingIsWritten) {
    save(1, forge());
    ASSERT_TRUE(window.startUp());
    open(1);
    // Cell 2 is slot 3; cell 4, clicked next, is slot 5.
    click(2);
    retype("txtObjetDonne", "13");  // twelve items
    click(4);
    retype("txtQuantiteRecue", "-1");
    showShelf(kOthers);
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& message = messages.shown().front().text;
    EXPECT_TRUE(message.contains("Rayon « Armes », emplacement n° 3")) << message.toStdString();
    EXPECT_TRUE(message.contains("« Objet donné »")) << message.toStdString();
    // The refused slot is shown again with what was typed.
    EXPECT_EQ(in<QTabWidget>("tabShop")->currentIndex(), 0);
    EXPECT_EQ(editor->selectedSlot(), 3);
    EXPECT_EQ(text("txtObjetDonne"), "13");
    // The file still holds what forge() encodes, so no part of the shop was saved.
    EXPECT_EQ(fileOf<ShopRecord>(1), bytesOf(forge()));

    retype("txtObjetDonne", "12");
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown().back().text.contains("« Quantité reçue »"));
    EXPECT_EQ(editor->selectedSlot(), 5);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(fileOf<ShopRecord>(1), bytesOf(forge()));
}

// Shop 2 has no file, so the editor starts blank; saving creates a 6557-byte file, which is where
// the last slot ends, 6541 + 16.
TEST_F(ShopEditor, AnEmptySlotIsSavedToANewFileAndShownByTheBrowser) {
    ASSERT_TRUE(window.startUp());
    open(2);
    retype("txtNom", "Marchand");
    click(0);
    retype("txtObjetRecu", "7");
    clickModifier();
    EXPECT_TRUE(messages.shown().empty());
    const auto file = fileOf<ShopRecord>(2);
    ASSERT_EQ(file.size(), 6557u);
    // The name is padded with spaces to its 20 bytes.
    EXPECT_EQ(file.substr(0, 20), "Marchand            ");
    EXPECT_EQ(file.substr(20, 100), std::string(100, ' '));  // texts never read are padded
    EXPECT_EQ(lastStatus(), "Magasin sauvegardé");

    // The browser reads the new file back: its name label shows the padded name and cell 0
    // pictures item 7 with icon 1.
    vorkan::test::control<QPushButton>(window, "cmdLookShop")->click();
    auto* shops = qobject_cast<RecordBrowser*>(window.browser(RecordKind::Shops));
    shops->selectRecord(2);
    EXPECT_EQ(vorkan::test::control<QLabel>(shops, "lblNom")->text(), "Marchand            ");
    EXPECT_EQ(shown(vorkan::test::control<QLabel>(shops, "picItem_0")), icon(1));
}

// After opening, the file is replaced by a record with another reserve byte. Answering No to the
// question about the changed file writes nothing and keeps the editor. Then a folder takes the
// file's name so the write fails: after Yes, a critical message naming shop1.dat follows, the
// editor stays open, and the loaded record in memory is still forge(), not the typed name.
TEST_F(ShopEditor, AFailedSaveKeepsTheEditorAndAChangedFileIsNotOverwrittenSilently) {
    save(1, forge());
    ASSERT_TRUE(window.startUp());
    open(1);
    retype("txtNom", "Armurerie");
    auto other = forge();
    other.Reserve = 1;
    save(1, other);
    messages.answerNext(ui::Answer::No);
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains("shop1.dat")) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(fileOf<ShopRecord>(1), bytesOf(other));
    EXPECT_TRUE(editor && editor->isVisible());

    std::filesystem::remove(server.root() / "shops" / "shop1.dat");
    server.makeFolder("shops/shop1.dat");
    messages.answerNext(ui::Answer::Yes);
    clickModifier();
    // Three messages in all: the first question, the second question and the critical failure.
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[2].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[2].text.contains("shop1.dat")) << messages.shown()[2].text.toStdString();
    EXPECT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(recordsOf<ShopRecord>(data)[1], forge());
    EXPECT_NE(lastStatus(), "Magasin sauvegardé");
}

// A changed slot makes the close box ask; answering No keeps the window, as the guarded pointer
// still being set shows. Annuler then closes it with no further question and writes nothing to the
// file or the loaded records.
TEST_F(ShopEditor, TheCloseBoxAsksWhenASlotChangedAndAnnulerWritesNothing) {
    save(1, forge());
    ASSERT_TRUE(window.startUp());
    open(1);
    click(0);
    retype("txtQuantiteDonnee", "4");
    messages.answerNext(ui::Answer::No);
    editor->close();
    deleteClosedWindows();
    ASSERT_EQ(messages.shown().size(), 1u);
    ASSERT_FALSE(editor.isNull());

    QTest::mouseClick(in<QPushButton>("cmdAnnuler"), Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fileOf<ShopRecord>(1), bytesOf(forge()));
    EXPECT_EQ(recordsOf<ShopRecord>(data)[1], forge());
}

}  // namespace
}  // namespace vorkan::offline
