/*
 * Drives the item editor, opened through the main window's chooser, by typing and picking as a
 * user would, then checks the item file byte by byte. The fixture saves a sword as item 1 and a
 * spell named Feu as spell 2. Helpers open an item, find controls by name, retype boxes and press
 * Modifier. Parameterised suites check that values no control can show survive a save, and that
 * each control changes only its own field's bytes. Other tests cover refused numbers, type
 * changes, the icon, new items, failed or conflicting saves, and closing.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <filesystem>
#include <string>

#include "offline/data/sheet_cells.h"
#include "offline/items/item_editing.h"
#include "offline/items/windows/frmEditItem.h"
#include "offline/offline_fixture.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "ui/pictures.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using vorkan::test::deleteClosedWindows;

// Data1 -1 is unlimited durability, Data3 2 the named projectile and ClassReq -1 no class. AddMP
// is negative while AddHP is positive.
ItemRecord sword() {
    ItemRecord item;
    item.Nom.assign("Epee");
    item.Description.assign("Une lame");
    item.Pic = 1;
    item.Type = 1;
    item.Data1 = -1;
    item.Data2 = 12;
    item.Data3 = 2;
    item.ForceReq = 5;
    item.ClassReq = -1;
    item.AccessReq = 1;
    item.AddHP = 10;
    item.AddMP = -5;
    item.LevelReq = 3;
    item.Rarete = 2;
    return item;
}

std::string bytesOf(const ItemRecord& item) {
    // The record's bytes as its file stores them, for comparing with what the editor writes.
    return records::encodeRecord(item);
}

// Picks an entry as the user does, with the arrow keys of the closed list.
void pick(QComboBox* list, int entry) {
    while (list->currentIndex() < entry) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > entry) QTest::keyClick(list, Qt::Key_Up);
}

// The captions of every entry in list order.
QStringList entriesOf(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries.append(list->itemText(i));
    return entries;
}

// Twelve items (the fixture's count): a sword as item 1, a spell named
// "Feu" as spell 2; item 5 has no file.
class ItemEditor : public test::OfflineProgramTest {
protected:
    ItemEditor() {
        save(1, sword());
        save(2, test::named<records::SpellRecord>("Feu"));
    }
    ~ItemEditor() override {
        // editor is a QPointer, so it is null once the window has been deleted, and delete on null
        // does nothing. deleteClosedWindows then frees the windows closed during the test.
        delete editor;
        deleteClosedWindows();
    }

    void open(int number) {
        // Goes through the chooser opened by cmdEditItem, picks the given number and expects a
        // frmEditItem back.
        editor = qobject_cast<frmEditItem*>(editThroughChooser("cmdEditItem", number, "frmEditItem"));
        ASSERT_NE(editor, nullptr);
    }
    template <class Control>
    Control* in(const char* name) {
        return vorkan::test::control<Control>(*editor, name);
    }
    // Replaces the box's text as typed by the user.
    void retype(const char* box, const QString& text) {
        auto* line = in<QLineEdit>(box);
        // Selecting all and pressing Delete empties the box through key events, so the editor sees
        // the change as typed.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        vorkan::test::typeText(line, text);
    }
    void clickModifier() { QTest::mouseClick(in<QPushButton>("cmdOK"), Qt::LeftButton); }
    QStringList visibleGroups() {
        QStringList shown;
        for (const char* group :
             {"frameReq", "frameAjout", "frameAutre", "frameScript", "framePotion", "frameSort", "frameCostume"}) {
            if (in<QGroupBox>(group)->isVisible()) shown.append(group);
        }
        return shown;
    }

    QPointer<frmEditItem> editor;
};

TEST_F(ItemEditor, OpensFromTheChooserOnEveryFieldOfTheItem) {
    // The chooser lists the fixture's twelve items.
    ASSERT_TRUE(window.startUp());
    window.show();
    vorkan::test::control<QPushButton>(window, "cmdEditItem")->click();
    auto* chooser = vorkan::test::topLevelWindow("frmIndex", vorkan::test::Shown::Visible);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "Editeur d'objets - Tessar");
    EXPECT_EQ(vorkan::test::control<QListWidget>(chooser, "lstIndex")->count(), 12);
    chooser->close();

    open(1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(editor->windowTitle(), "Editeur d'objet - Tessar");
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "Epee");
    EXPECT_EQ(in<QLineEdit>("txtNom")->maxLength(), 20);
    EXPECT_EQ(in<QLineEdit>("txtDescription")->text(), "Une lame");
    EXPECT_EQ(in<QLineEdit>("txtDescription")->maxLength(), 150);
    // Type 1 shows as Arme, Rarete 2 as Super Rare and AccessReq 1 as Modérateur.
    EXPECT_EQ(in<QComboBox>("cmbType")->currentText(), "Arme");
    EXPECT_EQ(in<QComboBox>("cmbType")->count(), 20);
    EXPECT_EQ(in<QComboBox>("cmbRarete")->currentText(), "Super Rare");
    EXPECT_EQ(in<QComboBox>("cmbAccessReq")->currentText(), "Modérateur");
    EXPECT_EQ(entriesOf(in<QComboBox>("cmbClassReq")), (QStringList{"Aucune", "", "Mage"}));
    EXPECT_EQ(in<QComboBox>("cmbClassReq")->currentText(), "Aucune");
    // Data3 is 2, yet Flèche de feu is only the second entry: entries are chosen by value, not by
    // position.
    EXPECT_EQ(entriesOf(in<QComboBox>("cmbProjectile")), (QStringList{"Aucun", "Flèche de feu"}));
    EXPECT_EQ(in<QComboBox>("cmbProjectile")->currentText(), "Flèche de feu");
    // The durability box holds -1 as a number; only the browser shows it as Infinie.
    EXPECT_EQ(in<QLineEdit>("txtDurabilite")->text(), "-1");
    EXPECT_EQ(in<QLineEdit>("txtBonusValeur")->text(), "12");
    EXPECT_EQ(in<QLineEdit>("txtAddMP")->text(), "-5");
    EXPECT_EQ(in<QLineEdit>("txtLevelReq")->text(), "3");
    EXPECT_EQ(in<QLabel>("lblBonusNom")->text(), "Dommages : ");
    EXPECT_EQ(visibleGroups(), (QStringList{"frameReq", "frameAjout", "frameAutre"}));
}

struct TypeGroups {
    int type;
    QStringList groups;
    const char* caption;  // lblBonusNom or lblTypePotion, or nullptr
    const char* text;
};

// The browser's groups for each kind of type: equipment, potions, spell,
// costume, script, and the types that show none.
TEST_F(ItemEditor, ChoosingATypeShowsTheGroupsTheBrowserShowsForIt) {
    ASSERT_TRUE(window.startUp());
    open(1);
    const QStringList equipment{"frameReq", "frameAjout", "frameAutre"};
    // Types 6 and 10 show their potion sign under lblTypePotion. Types 12, 13, 17 and 0 show no
    // group.
    const TypeGroups cases[] = {
        {2, equipment, "lblBonusNom", "Dommages : "},
        {18, equipment, "lblBonusNom", "Défense : "},
        {5, equipment, "lblBonusNom", "Défense : "},
        {6, {"framePotion"}, "lblTypePotion", "+HP"},
        {10, {"framePotion"}, "lblTypePotion", "-MP"},
        {14, {"frameSort"}, nullptr, nullptr},
        {15, {"frameCostume"}, nullptr, nullptr},
        {16, {"frameScript"}, nullptr, nullptr},
        {12, {}, nullptr, nullptr},
        {13, {}, nullptr, nullptr},
        {17, {}, nullptr, nullptr},
        {0, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // pick moves with arrow presses from the type the previous case left, so the cases run in
        // order on one editor.
        pick(in<QComboBox>("cmbType"), c.type);
        EXPECT_EQ(visibleGroups(), c.groups) << c.type;
        if (c.caption) {
            EXPECT_EQ(in<QLabel>(c.caption)->text(), c.text) << c.type;
        }
    }
}

using vorkan::test::operator<<;  // cases print as their `what`

// change alters a sword before it is written, to a value a control cannot show as it stands.
struct OutOfRange {
    const char* what;
    void (*change)(ItemRecord&);
};

class ItemOutOfRange : public ItemEditor, public ::testing::WithParamInterface<OutOfRange> {};

// Values no control can show survive an open and a save, and so does what
// the file holds beyond the record.
TEST_P(ItemOutOfRange, OpensAndSavesByteForByte) {
    auto item = sword();
    GetParam().change(item);
    // TAIL after the record checks that bytes beyond the record survive the save.
    const auto bytes = bytesOf(item) + "TAIL";
    writeFile<ItemRecord>(1, bytes);
    ASSERT_TRUE(window.startUp());
    open(1);
    // Modifier is pressed with nothing edited: every field must be written back exactly as read,
    // with no message shown.
    clickModifier();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(fileOf<ItemRecord>(1), bytes);
    EXPECT_EQ(lastStatus(), "Objet sauvegardé");
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Items, ItemOutOfRange,
                         ::testing::Values(OutOfRange{"negative numbers",
                                                      [](ItemRecord& r) {
                                                          r.Pic = -3;
                                                          r.ForceReq = -1;
                                                          r.LevelReq = -4;
                                                          r.VitesseAttaque = -9;
                                                          r.Data1 = -50;
                                                      }},
                                           OutOfRange{"numbers above every range",
                                                      [](ItemRecord& r) {
                                                          // The extremes of a 32-bit field. The minimum is
                                                          // written as -2147483647 - 1 because 2147483648 does
                                                          // not fit an int literal.
                                                          r.Pic = 2147483647;
                                                          r.Data2 = -2147483647 - 1;
                                                          r.AddExp = 2147483647;
                                                      }},
                                           OutOfRange{"unknown type", [](ItemRecord& r) { r.Type = 200; }},
                                           OutOfRange{"unknown rarity and access",
                                                      [](ItemRecord& r) {
                                                          r.Rarete = 9;
                                                          r.AccessReq = 255;
                                                      }},
                                           OutOfRange{"class beyond MaxClasses", [](ItemRecord& r) { r.ClassReq = 5; }},
                                           OutOfRange{"negative class other than none",
                                                      [](ItemRecord& r) { r.ClassReq = -3; }},
                                           OutOfRange{"projectile without a name", [](ItemRecord& r) { r.Data3 = 99; }},
                                           OutOfRange{"spell beyond the spells",
                                                      [](ItemRecord& r) {
                                                          r.Type = 14;
                                                          r.Data1 = 40;
                                                      }},
                                           OutOfRange{"texts with NULs and odd padding",
                                                      [](ItemRecord& r) {
                                                          // A NUL inside the name and a non-space last byte,
                                                          // plus a leading space and a trailing NUL in the
                                                          // description, which must come back unchanged.
                                                          r.Nom.bytes()[2] = '\0';
                                                          r.Nom.bytes()[19] = 'x';
                                                          r.Description.bytes()[0] = ' ';
                                                          r.Description.bytes()[149] = '\0';
                                                      }},
                                           OutOfRange{"high bytes in the name",
                                                      [](ItemRecord& r) {
                                                          // All twenty name bytes are set to high values, from
                                                          // 0x80 upward in steps of 6.
                                                          for (std::size_t i = 0; i < 20; ++i)
                                                              r.Nom.bytes()[i] = static_cast<char>(0x80 + i * 6);
                                                      }}),
                         vorkan::test::CaseName{});

// Declared ahead because OneChange's action takes an ItemOneChange.
class ItemOneChange;

struct OneChange {
    const char* what;
    void (*act)(ItemOneChange&);
    // offset and size bound the bytes of the encoded record that the action may change.
    std::size_t offset, size;
};

// The table's actions reach the editor's controls.
class ItemOneChange : public ItemEditor, public ::testing::WithParamInterface<OneChange> {
public:
    using ItemEditor::in;
    using ItemEditor::retype;
};

TEST_P(ItemOneChange, ChangesOnlyThatFieldsBytes) {
    auto item = sword();
    item.Nom.bytes()[10] = '\0';  // what the user did not touch stays as stored
    const auto before = bytesOf(item) + "TAIL";
    writeFile<ItemRecord>(1, before);
    ASSERT_TRUE(window.startUp());
    open(1);
    GetParam().act(*this);
    clickModifier();
    ASSERT_TRUE(messages.shown().empty()) << messages.shown().front().text.toStdString();
    const auto after = fileOf<ItemRecord>(1);
    // The sizes must match so that positions compare one to one. Every byte outside the field must
    // be equal, and the field itself must differ.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool inField = i >= GetParam().offset && i < GetParam().offset + GetParam().size;
        if (!inField) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_NE(after.substr(GetParam().offset, GetParam().size), before.substr(GetParam().offset, GetParam().size));
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemOneChange,
    ::testing::Values(
        OneChange{"description", [](ItemOneChange& e) { e.retype("txtDescription", "Tranchante"); }, 20, 150},
        OneChange{"icon", [](ItemOneChange& e) { e.retype("txtPic", "0"); }, 170, 4},
        OneChange{"type", [](ItemOneChange& e) { pick(e.in<QComboBox>("cmbType"), 3); }, 174, 1},
        OneChange{"durability", [](ItemOneChange& e) { e.retype("txtDurabilite", "80"); }, 175, 4},
        OneChange{"projectile", [](ItemOneChange& e) { pick(e.in<QComboBox>("cmbProjectile"), 0); }, 183, 4},
        OneChange{"class", [](ItemOneChange& e) { pick(e.in<QComboBox>("cmbClassReq"), 2); }, 199, 4},
        OneChange{"access", [](ItemOneChange& e) { pick(e.in<QComboBox>("cmbAccessReq"), 4); }, 203, 1},
        OneChange{"experience", [](ItemOneChange& e) { e.retype("txtAddExp", "-2"); }, 232, 4},
        OneChange{"level", [](ItemOneChange& e) { e.retype("txtLevelReq", "300"); }, 240, 2},
        OneChange{"rarity", [](ItemOneChange& e) { pick(e.in<QComboBox>("cmbRarete"), 3); }, 242, 1}),
    vorkan::test::CaseName{});

struct BadNumber {
    const char* what;
    const char* box;
    const char* typed;
    const char* field;  // named in the message
};

TEST_F(ItemEditor, ABadNumberIsRefusedNamingTheFieldAndNothingIsWritten) {
    ASSERT_TRUE(window.startUp());
    // Each case names the box, the text typed and the field caption the refusal message must
    // quote.
    const BadNumber cases[] = {
        {"level beyond two bytes", "txtLevelReq", "40000", "« Niveau requis »"},
        {"icon that is no number", "txtPic", "abc", "« Icône »"},
        {"durability below -1", "txtDurabilite", "-2", "« Durabilité »"},
        {"bonus beyond four bytes", "txtAddHP", "99999999999", "« Ajout HP »"},
        {"empty box", "txtForceReq", "", "« Force requise »"},
        {"damage of a weapon", "txtBonusValeur", "x", "« Dommages »"},
    };
    for (const auto& c : cases) {
        // Each case opens item 1 afresh, so every other box still holds the sword's valid values.
        open(1);
        retype(c.box, c.typed);
        clickModifier();
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_TRUE(messages.shown().front().text.contains(c.field)) << messages.shown().front().text.toStdString();
        EXPECT_TRUE(editor->isVisible()) << c.what;
        // The refusal leaves the file holding the sword as saved by the fixture.
        EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(sword())) << c.what;
        messages.answerNext(ui::Answer::Yes);  // close without saving
        editor->close();
        deleteClosedWindows();
        // The QPointer turns null once the closed window is deleted, so the next case opens a new
        // editor.
        ASSERT_TRUE(editor.isNull()) << c.what;
        messages.clear();
    }
}

// The box of `Data2` is captioned "Défense" for armour: so is its refusal,
// also when the value was typed under another type.
TEST_F(ItemEditor, ARefusedBonusIsNamedAsItsBoxIsCaptioned) {
    ASSERT_TRUE(window.startUp());
    open(1);
    retype("txtBonusValeur", "beaucoup");
    // Picking armour (3) re-captions the box after the bad text was typed under the weapon, and
    // the refusal follows the new caption.
    pick(in<QComboBox>("cmbType"), 3);
    EXPECT_EQ(in<QLabel>("lblBonusNom")->text(), "Défense : ");
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains("« Défense »")) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(sword()));
}

TEST_F(ItemEditor, AValueTypedForOneTypeMustSuitTheTypeChosenAfter) {
    ASSERT_TRUE(window.startUp());
    open(1);
    // -1 is a valid durability and sits in the box of Data1, which is shared with the spell
    // number.
    retype("txtDurabilite", "-1");
    pick(in<QComboBox>("cmbType"), 14);  // a spell scroll: Data1 is now a spell number
    // The spell box shows the same text after the type change, so the -1 is now checked as a spell
    // number and refused.
    EXPECT_EQ(in<QLineEdit>("txtNumeroSort")->text(), "-1");
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().text.contains("« Numéro du sort »"));

    retype("txtNumeroSort", "2");
    // The spell's name appears beside the box as soon as the number is typed.
    EXPECT_EQ(in<QLabel>("lblNomSort")->text().trimmed(), "Feu");
    clickModifier();
    auto expected = sword();
    expected.Type = 14;
    expected.Data1 = 2;
    // Only the type and Data1 differ from the sword.
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(expected));
}

TEST_F(ItemEditor, TheIconFollowsItsNumber) {
    ASSERT_TRUE(window.startUp());
    open(1);
    const auto iconOf = [this](std::int32_t pic) {
        // Both images are converted to RGB32 so the comparison looks at pixels, not at image
        // formats.
        return ui::cellOf(context.sheet(SheetFile::Items), itemIconCell(pic)).convertToFormat(QImage::Format_RGB32);
    };
    auto shown = [this] { return in<QLabel>("picSelect")->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(shown(), iconOf(1));
    retype("txtPic", "0");
    EXPECT_EQ(shown(), iconOf(0));
    EXPECT_NE(iconOf(0), iconOf(1));
}

// A new item starts blank and usable by every class: a user who only names
// it and picks its type does not make a warrior-only item.
TEST_F(ItemEditor, AnEmptySlotStartsBlankForEveryClassAndIsSavedToANewFile) {
    ASSERT_TRUE(window.startUp());
    // Item 5 has no file, so the editor starts from newItem.
    open(5);
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "");
    EXPECT_EQ(in<QLineEdit>("txtDescription")->text(), "");
    EXPECT_EQ(in<QComboBox>("cmbClassReq")->currentText(), "Aucune");
    retype("txtNom", "Cle du donjon");
    pick(in<QComboBox>("cmbType"), 12);
    clickModifier();
    EXPECT_TRUE(messages.shown().empty());
    auto expected = newItem();
    expected.Nom.assign("Cle du donjon");
    expected.Type = 12;
    ASSERT_EQ(fileOf<ItemRecord>(5), bytesOf(expected));
    // The class field, four bytes at offset 199, holds -1, the value the class list shows as
    // Aucune.
    EXPECT_EQ(fileOf<ItemRecord>(5).substr(199, 4), "\xFF\xFF\xFF\xFF");
    // newItem's description is 150 spaces, not NULs.
    EXPECT_EQ(expected.Description.view(), std::string(150, ' '));
    EXPECT_EQ(lastStatus(), "Objet sauvegardé");

    // Saved, it is no longer new: it opens as stored.
    open(5);
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "Cle du donjon");
    QTest::mouseClick(in<QPushButton>("cmdAnnuler"), Qt::LeftButton);

    vorkan::test::control<QPushButton>(window, "cmdLookItem")->click();
    // The item browser shows the saved record: the padded name and type 12's caption.
    auto* items = qobject_cast<RecordBrowser*>(window.browser(RecordKind::Items));
    items->selectRecord(5);
    EXPECT_EQ(vorkan::test::control<QLabel>(items, "lblNomItem")->text(), "Nom : Cle du donjon       ");
    EXPECT_EQ(vorkan::test::control<QLabel>(items, "lblTypeItem")->text(), "Type : Cle");
}

TEST_F(ItemEditor, AFailedSaveSaysWhyAndKeepsTheEditorTheFileAndTheMemory) {
    ASSERT_TRUE(window.startUp());
    open(1);
    retype("txtAddHP", "20");
    // Replacing the file with a folder of the same name makes the write fail. The first message,
    // asking because the file is gone, is answered Yes, and the second is the critical failure
    // naming the file.
    std::filesystem::remove(server.root() / "Items" / "Item1.dat");
    server.makeFolder("Items/Item1.dat");
    messages.answerNext(ui::Answer::Yes);  // the file is gone: write it anyway
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 2u);
    const auto& box = messages.shown()[1];
    EXPECT_EQ(box.icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(box.text.contains("Item1.dat")) << box.text.toStdString();
    EXPECT_TRUE(editor && editor->isVisible());
    // The records in memory still hold the sword, so a failed save changes neither memory nor the
    // status.
    EXPECT_EQ(recordsOf<ItemRecord>(data)[1], sword());
    EXPECT_NE(lastStatus(), "Objet sauvegardé");
}

TEST_F(ItemEditor, ASaveOverAFileChangedOnDiskAsksFirstAndNonWritesNothing) {
    ASSERT_TRUE(window.startUp());
    open(1);
    retype("txtAddHP", "20");
    auto other = sword();
    other.Data2 = 99;
    // Another save of item 1 after the editor opened changes the file underneath it.
    save(1, other);
    messages.answerNext(ui::Answer::No);
    clickModifier();
    ASSERT_EQ(messages.shown().size(), 1u);
    // The question defaults to No, and the No answer leaves the other save's bytes in place.
    EXPECT_EQ(messages.shown()[0].defaultAnswer, ui::Answer::No);
    EXPECT_TRUE(messages.shown()[0].text.contains("Item1.dat")) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(other));
    EXPECT_TRUE(editor && editor->isVisible());

    messages.answerNext(ui::Answer::Yes);
    clickModifier();
    auto expected = sword();
    expected.AddHP = 20;
    // With Yes, the editor's values replace the other save whole, so Data2 goes back to 12.
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(expected));
    EXPECT_EQ(lastStatus(), "Objet sauvegardé");
}

TEST_F(ItemEditor, TheCloseBoxActsAsAnnulerAndAsksFirstWhenSomethingChanged) {
    ASSERT_TRUE(window.startUp());
    open(1);
    editor->close();  // nothing changed: no question
    deleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(window.isVisible());

    open(1);
    retype("txtAddHP", "20");
    messages.answerNext(ui::Answer::No);
    // After a change, closing asks first, and No keeps the editor open and visible.
    editor->close();
    deleteClosedWindows();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].defaultAnswer, ui::Answer::No);
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());

    messages.answerNext(ui::Answer::Yes);
    editor->close();
    deleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(window.isVisible());
    // Yes discards the change: the file still holds the unchanged sword.
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(sword()));

    open(1);  // "Annuler" writes nothing and asks nothing
    retype("txtAddHP", "30");
    QTest::mouseClick(in<QPushButton>("cmdAnnuler"), Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    // Still two messages, the two earlier questions; Annuler added none.
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(fileOf<ItemRecord>(1), bytesOf(sword()));
}

}  // namespace
}  // namespace vorkan::offline
