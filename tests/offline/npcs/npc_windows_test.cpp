/*
 * Drives the NPC browser and editor through Qt as a user would, on a small server written to disk
 * before each test. The browser opens from the main window's cmdLookNPC button. The editor opens
 * through cmdEditNPC and the frmIndex chooser, and it hides the main window while open. On OK it
 * checks the typed texts and the file on disk, then writes the record file. The tests cover shown
 * texts, the sprite preview, stored out-of-range values kept byte for byte, refused input and
 * saves, and closing with unsaved changes. Records must be written before start(), which loads
 * them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

#include "offline/offline_fixture.h"
#include "offline/records/records.h"
#include "support/case_name.h"

namespace vorkan::offline {
namespace {

using vorkan::test::deleteClosedWindows;
using vorkan::test::Shown;
using vorkan::test::topLevelWindow;

using records::NpcRecord;
using test::named;

// NPC 1 of the fixture. It requires weapon 2, named Masse, and drops item 1, Epee, at one in 20
// from slot 1. Its slot 3 has no item but a chance of 7.
NpcRecord wolf() {
    auto npc = named<NpcRecord>("Loup");
    npc.Dire.assign("Grrr");
    npc.Sprite = 1;
    npc.Vie = 80;
    npc.Vision = 5;
    npc.Force = 4;
    npc.Defense = 2;
    npc.Vitesse = 3;
    npc.Magie = 1;
    npc.ExpDonne = 15;
    npc.Comportement = 1;
    npc.JourNuit = 1;
    npc.Apparition = 1;
    npc.Script = 0;
    npc.ArmeRequise = 2;
    npc.Objets[0] = {1, 5, 20};
    npc.Objets[2] = {0, 0, 7};
    return npc;
}

// The windows of the NPCs on a small server: three items, six NPCs, the
// four sheets and the main window started on them.
class NpcWindows : public test::OfflineProgramTest {
protected:
    // MAX_ITEMS=3 makes items 1 to 3 the only named ones, so any higher number shows an empty
    // name. The wolf is written after the loop so that it replaces Villageois 1 as NPC 1. NPCs 2
    // to 6 keep only a name.
    NpcWindows()
        : OfflineProgramTest({.counts = "MAX_ITEMS=3\r\nMAX_NPCS=6\r\nMAX_SPELLS=1\r\nMAX_SHOPS=1\r\n",
                              .classes = {},
                              .characters = 4,
                              .bigSprites = 4,
                              .items = 1}) {
        writeRecord(1, named<records::ItemRecord>("Epee"));
        writeRecord(2, named<records::ItemRecord>("Masse"));
        writeRecord(3, named<records::ItemRecord>("Arc"));
        for (int n = 1; n <= 6; ++n) writeRecord(n, named<NpcRecord>("Villageois " + std::to_string(n)));
        writeRecord(1, wolf());
    }
    ~NpcWindows() override {
        // Windows without a parent, closed for good during the test.
        deleteClosedWindows();
    }

    void start() { ASSERT_TRUE(window.startUp()); }

    // Each call clicks the main window's button again and looks the window up by its object name.
    // The cast gives null if that window is not a RecordBrowser.
    RecordBrowser* browser() {
        QTest::mouseClick(test::control<QPushButton>(window, "cmdLookNPC"), Qt::LeftButton);
        return qobject_cast<RecordBrowser*>(topLevelWindow("frmMainNPC"));
    }

    // Through the main window's "Editer les NPC" and the chooser's "Editer".
    QWidget* editor(int number) {
        QTest::mouseClick(test::control<QPushButton>(window, "cmdEditNPC"), Qt::LeftButton);
        auto* chooser = topLevelWindow("frmIndex");
        // The chooser's list starts at NPC 1, so NPC n is row n - 1.
        test::control<QListWidget>(*chooser, "lstIndex")->setCurrentRow(number - 1);
        QTest::mouseClick(test::control<QPushButton>(*chooser, "cmdEdit"), Qt::LeftButton);
        // Only a visible editor counts, so an editor closed earlier in the test, still alive until
        // the fixture ends, is not returned. EXPECT rather than ASSERT lets the helper return
        // null, and callers that need the editor check for it.
        auto* found = topLevelWindow("frmEditNPC", Shown::Visible);
        EXPECT_NE(found, nullptr) << "no editor";
        return found;
    }

    template <class Control>
    static Control* in(QWidget* window, const char* name) {
        return test::control<Control>(*window, name);
    }
    static QString text(QWidget* window, const char* label) { return in<QLabel>(window, label)->text(); }
    // What an arrow click does, `times` times (negative: the left arrow).
    static void userStep(QWidget* window, const char* bar, int times = 1) {
        // triggerAction takes the same path as an arrow click, so the value changes and the bar's
        // signals fire as they would for the user.
        auto* scroll = in<QScrollBar>(window, bar);
        const auto action = times < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        for (int i = 0; i < std::abs(times); ++i) scroll->triggerAction(action);
    }
    static void click(QWidget* window, const char* button) {
        // QAbstractButton covers both the push buttons and the check boxes clicked in these tests.
        QTest::mouseClick(in<QAbstractButton>(window, button), Qt::LeftButton);
    }
};

TEST_F(NpcWindows, TheBrowserShowsTheSelectedNpcAndItsDropSlots) {
    start();
    auto* npcs = browser();
    ASSERT_TRUE(npcs->selectRecord(1));
    // The browser label shows the stored name with its padding to 20 characters.
    EXPECT_EQ(text(npcs, "lblNom"), "Loup                ");
    EXPECT_EQ(text(npcs, "lblVieMax"), "80");
    EXPECT_EQ(text(npcs, "lblSpeed"), "3");
    EXPECT_FALSE(in<QLabel>(npcs, "lblSpeed")->isEnabled());
    EXPECT_EQ(text(npcs, "lblExpGive"), "15");
    EXPECT_EQ(text(npcs, "lblComportement"), "Attaque quand attaqué");
    EXPECT_EQ(text(npcs, "lblArme"), "2");
    EXPECT_EQ(text(npcs, "lblScript"), "0");
    EXPECT_EQ(text(npcs, "lblJN"), "Jour");
    EXPECT_EQ(text(npcs, "lblSecRegen"), "1 seconde");
    EXPECT_EQ(text(npcs, "lblScrItem"), "Objet n°1");
    // Slot 1 holds item 1, shown by its padded name.
    EXPECT_EQ(text(npcs, "lblNameItem"), "Epee                ");
    EXPECT_EQ(text(npcs, "lblValueItem"), "5");
    EXPECT_EQ(text(npcs, "lblChanceItem"), "1/20");

    userStep(npcs, "scrItem", 2);  // the track steps by one, like the arrows
    // Two steps from slot 1 land on slot 3, the wolf's empty slot. Item 0 reads as no drop, while
    // its chance of 7 is still shown.
    EXPECT_EQ(in<QScrollBar>(npcs, "scrItem")->value(), 3);
    EXPECT_EQ(text(npcs, "lblScrItem"), "Objet n°3");
    EXPECT_EQ(text(npcs, "lblNameItem"), "Pas d'objet droppé");
    EXPECT_EQ(text(npcs, "lblChanceItem"), "1/7");

    // Another NPC starts again at slot 1.
    ASSERT_TRUE(npcs->selectRecord(2));
    // Selecting another record puts the slot bar back at 1. Villageois 2 has respawn 0, hence the
    // immediate text.
    EXPECT_EQ(in<QScrollBar>(npcs, "scrItem")->value(), 1);
    EXPECT_EQ(text(npcs, "lblScrItem"), "Objet n°1");
    EXPECT_EQ(text(npcs, "lblSecRegen"), "Régénération immédiate");
}

TEST_F(NpcWindows, TheBrowserLeavesNoStaleTextForUnknownValues) {
    auto odd = named<NpcRecord>("Spectre");
    odd.JourNuit = 5;
    odd.Comportement = 9;
    odd.Apparition = 2;
    odd.Objets[0] = {77, 1, 1};  // no such item
    writeRecord(2, odd);
    start();
    auto* npcs = browser();
    // NPC 1 is shown first so that its day, behaviour and item texts would still be on the labels
    // if NPC 2's unknown values left them untouched.
    ASSERT_TRUE(npcs->selectRecord(1));
    ASSERT_TRUE(npcs->selectRecord(2));
    EXPECT_EQ(text(npcs, "lblJN"), "");
    EXPECT_EQ(text(npcs, "lblComportement"), "");
    // Apparition 2 is a known value and gives the plural text; only the unknown fields read empty.
    EXPECT_EQ(text(npcs, "lblSecRegen"), "2 secondes");
    EXPECT_EQ(text(npcs, "lblNameItem"), "");
}

using vorkan::test::operator<<;  // cases print as their `what`

// One preview setup: the NPC's name and Big value, whether the server asks for tall characters,
// the preview box's expected geometry, and whether a picture is drawn.
struct PreviewCase {
    const char* what;
    std::string name;
    std::int32_t big;
    bool tall;
    QRect box;
    bool drawn;
};

class NpcPreview : public NpcWindows, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(NpcPreview, TakesItsSheetPlaceAndSizeFromOneRule) {
    const auto& c = GetParam();
    // Data.ini is rewritten before start so the loaded settings carry TaillePersos; 1 gives
    // 64-pixel-high character cells.
    server.write("Data.ini",
                 "[MAX]\r\nMAX_ITEMS=3\r\nMAX_NPCS=6\r\nMAX_SPELLS=1\r\nMAX_SHOPS=1\r\n"
                 "[AJOUT]\r\nTaillePersos=" +
                     std::string(c.tall ? "1" : "0") + "\r\n");
    auto npc = named<NpcRecord>(c.name);
    npc.Big = c.big;
    npc.Sprite = 2;
    writeRecord(3, npc);
    start();
    auto* npcs = browser();
    ASSERT_TRUE(npcs->selectRecord(3));
    auto* box = in<QLabel>(npcs, "picSprite");
    // The box sits at the whole-pixel part of the sprite view's position: 20.5 gives 20 and 4.5
    // gives 4.
    EXPECT_EQ(box->geometry(), c.box);
    EXPECT_EQ(!box->pixmap().isNull(), c.drawn);
    if (c.drawn) {
        // A drawn picture is exactly the cell's size. A blank name draws nothing but still sizes
        // the box for a character, tall here.
        EXPECT_EQ(box->pixmap().size(), c.box.size());
    }
    EXPECT_NE(npcs->findChild<QTimer*>("tmrSpriteNPC"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, NpcPreview,
    ::testing::Values(PreviewCase{"character", "Loup", 0, false, QRect(20, 20, 32, 32), true},
                      PreviewCase{"tall character", "Loup", 0, true, QRect(20, 4, 32, 64), true},
                      PreviewCase{"big", "Dragon", 1, false, QRect(4, 4, 64, 64), true},
                      // Any value other than 0 is the big sheet, never a character cell cut out of it.
                      PreviewCase{"big two", "Dragon", 2, false, QRect(4, 4, 64, 64), true},
                      PreviewCase{"big minus one", "Dragon", -1, true, QRect(4, 4, 64, 64), true},
                      PreviewCase{"blank name", "", 1, true, QRect(20, 4, 32, 64), false}),
    test::CaseName{});

TEST_F(NpcWindows, TheEditorOpensOnTheChosenNpc) {
    start();
    auto* edit = editor(1);
    ASSERT_NE(edit, nullptr);
    // Opening the editor hides the main window, and the editor offers no title-bar close button.
    EXPECT_EQ(edit->windowTitle(), "Editeur NPC - Tessar");
    EXPECT_FALSE(edit->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window.isVisible());
    // The text box holds the name without the padding the browser label shows.
    EXPECT_EQ(in<QLineEdit>(edit, "txtName")->text(), "Loup");
    EXPECT_EQ(text(edit, "lblSprite"), "1");
    EXPECT_EQ(text(edit, "lblVitesse"), "3");
    // Speed and magic are shown, but their bars are disabled.
    EXPECT_FALSE(in<QScrollBar>(edit, "scrVitesse")->isEnabled());
    EXPECT_FALSE(in<QScrollBar>(edit, "scrMagie")->isEnabled());
    EXPECT_FALSE(in<QCheckBox>(edit, "chkBig")->isChecked());
    EXPECT_FALSE(in<QCheckBox>(edit, "chkNuit")->isChecked());
    EXPECT_TRUE(in<QCheckBox>(edit, "chkJour")->isChecked());
    EXPECT_EQ(in<QLineEdit>(edit, "txtApparition")->text(), "1");
    EXPECT_EQ(in<QComboBox>(edit, "cmbComportement")->currentText(), "Attaque lorsue attaqué");
    EXPECT_EQ(in<QComboBox>(edit, "cmbComportement")->count(), 5);
    EXPECT_FALSE(in<QCheckBox>(edit, "chkActiveScript")->isChecked());
    EXPECT_FALSE(in<QScrollBar>(edit, "scrScript")->isEnabled());
    // ArmeRequise 2 ticks the weapon box and names item 2, padded.
    EXPECT_TRUE(in<QCheckBox>(edit, "chkArmeRequis")->isChecked());
    EXPECT_EQ(text(edit, "lblArmeRequis"), "2");
    EXPECT_EQ(text(edit, "lblNameArme"), "Masse               ");
    EXPECT_EQ(text(edit, "lblEmplacement"), "1");
    // The item bar's maximum is MAX_ITEMS, 3.
    EXPECT_EQ(in<QScrollBar>(edit, "scrNumItem")->maximum(), 3);
    EXPECT_EQ(text(edit, "lblItemName"), "Epee                ");
    EXPECT_EQ(text(edit, "lblItemVal"), "5");
    EXPECT_EQ(in<QLineEdit>(edit, "txtChance")->text(), "20");
    // Big 0 with the default character height gives the 32-pixel box at 20,20.
    EXPECT_EQ(in<QLabel>(edit, "picSprite")->geometry(), QRect(20, 20, 32, 32));

    // Every bar steps by one, for an arrow and for the track.
    for (const char* bar : {"scrSprite", "scrVie", "scrNumItem", "scrArmeRequis", "scrEmplacement"}) {
        EXPECT_EQ(in<QScrollBar>(edit, bar)->singleStep(), 1) << bar;
        EXPECT_EQ(in<QScrollBar>(edit, bar)->pageStep(), 1) << bar;
    }
}

TEST_F(NpcWindows, ModifierWritesTheUsersChangesThenReturnsToTheMainWindow) {
    start();
    auto* edit = editor(1);
    ASSERT_NE(edit, nullptr);
    auto* name = in<QLineEdit>(edit, "txtName");
    name->selectAll();
    test::typeText(name, QStringLiteral("Loup géant"));
    // Two arrow steps and one page step take Vie from 80 to 83, since the page step is 1 as well.
    userStep(edit, "scrVie", 2);
    in<QScrollBar>(edit, "scrVie")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    click(edit, "chkBig");
    // Ticking chkBig switches the preview to the big 64-pixel box at once, before any save.
    EXPECT_EQ(in<QLabel>(edit, "picSprite")->geometry(), QRect(4, 4, 64, 64));
    auto* respawn = in<QLineEdit>(edit, "txtApparition");
    respawn->selectAll();
    QTest::keyClicks(respawn, "90");
    click(edit, "cmdOK");

    auto expected = wolf();
    // The file holds Windows-1252, so the typed é is saved as one byte.
    expected.Nom.assign(
        "Loup g\xE9"
        "ant");
    expected.Vie = 83;
    expected.Big = 1;
    expected.Apparition = 90;
    // The file must hold exactly the encoded record, and the loaded data the same record, so no
    // other field moved.
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(expected));
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1], expected);
    EXPECT_EQ(statuses.back(), "Npc sauvegardé");
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(edit->isVisible());
    // A successful save shows no message box; only the status line reports it.
    EXPECT_TRUE(messages.shown().empty());
}

// What the boxes show after typing is what is saved: typed at the end of
// the name, it follows the name; a speech stops at its field's length.
TEST_F(NpcWindows, TypingAtTheEndOfTheTextsAddsToThemUpToTheFieldsLength) {
    start();
    auto* edit = editor(1);
    auto* name = in<QLineEdit>(edit, "txtName");
    auto* speech = in<QLineEdit>(edit, "txtDire");
    name->end(false);
    test::typeText(name, QStringLiteral(" géant"));
    speech->end(false);
    test::typeText(speech, QString(137, QLatin1Char('!')));
    // Of 137 marks typed, 96 fit: with the four letters of Grrr that makes 100, the speech's
    // length, and the rest is dropped.
    EXPECT_EQ(speech->text(), QStringLiteral("Grrr") + QString(96, QLatin1Char('!')));
    click(edit, "cmdOK");

    auto expected = wolf();
    expected.Nom.assign(
        "Loup g\xE9"
        "ant");
    // Only the name and the speech differ from the wolf in the saved file.
    expected.Dire.assign("Grrr" + std::string(96, '!'));
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(expected));
    EXPECT_EQ(statuses.back(), "Npc sauvegardé");
}

TEST_F(NpcWindows, ARefusedChanceIsShownWithItsSlotUntilItIsMended) {
    start();
    auto* edit = editor(1);
    // Slot 3 is reached with two steps. The huge number is typed there, then the bar goes back to
    // slot 1 before OK.
    userStep(edit, "scrEmplacement", 2);
    auto* chance = in<QLineEdit>(edit, "txtChance");
    chance->selectAll();
    test::typeText(chance, QStringLiteral("99999999999"));
    userStep(edit, "scrEmplacement", -2);
    // Slot 1 shows its own chance, while the text typed for slot 3 is kept, as the refusal below
    // shows.
    EXPECT_EQ(chance->text(), "20");
    click(edit, "cmdOK");

    ASSERT_EQ(messages.shown().size(), 1u);
    // The refusal names the slot, and the editor returns to it with the refused text so the user
    // can mend it.
    EXPECT_TRUE(messages.shown()[0].text.contains("Objet n° 3")) << messages.shown()[0].text.toStdString();
    EXPECT_EQ(text(edit, "lblEmplacement"), "3");
    EXPECT_EQ(chance->text(), "99999999999");
    // Nothing was applied: the loaded record still has chance 7 in slot 3.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1].Objets[2].Chance, 7);
    EXPECT_TRUE(edit->isVisible());

    chance->selectAll();
    test::typeText(chance, QStringLiteral("40"));
    click(edit, "cmdOK");
    auto expected = wolf();
    // Once the chance is mended, only slot 3's chance differs from the wolf in the file.
    expected.Objets[2].Chance = 40;
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(expected));
}

// An NPC without a file starts blank, not named "NPC inexistant", and keeps
// the drops set for it.
TEST_F(NpcWindows, ANewNpcStartsBlank) {
    // Without npc6.dat, the load gives NPC 6 the placeholder entry.
    std::filesystem::remove(server.root() / "npcs" / "npc6.dat");
    start();
    auto* edit = editor(6);
    EXPECT_EQ(in<QLineEdit>(edit, "txtName")->text(), "");
    EXPECT_EQ(in<QLineEdit>(edit, "txtDire")->text(), "");
    // For this blank record the item bar starts at 0, so two steps select item 2 in slot 1.
    userStep(edit, "scrNumItem", 2);
    auto* chance = in<QLineEdit>(edit, "txtChance");
    chance->selectAll();
    test::typeText(chance, QStringLiteral("4"));
    click(edit, "cmdOK");
    EXPECT_TRUE(messages.shown().empty());

    // A blank record's speech is 100 spaces. Slot 1 gets item 2, value 0 and chance 4.
    auto expected = blankRecord<NpcRecord>();
    expected.Objets[0] = {2, 0, 4};
    EXPECT_EQ(expected.Dire.view(), std::string(100, ' '));
    EXPECT_EQ(fileOf<NpcRecord>(6), records::encodeRecord(expected));
}

TEST_F(NpcWindows, DayOnlyWithBothBoxesUntickedKeepsDayOnly) {
    start();
    auto* edit = editor(1);
    // The wolf is day only. Unticking day leaves neither box ticked, which keeps the stored 1 and
    // writes the file unchanged.
    click(edit, "chkJour");
    click(edit, "cmdOK");
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1].JourNuit, 1);
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(wolf()));

    edit = editor(1);
    // Reopened on day only, ticking night as well ticks both, which is stored as 0.
    click(edit, "chkNuit");
    click(edit, "cmdOK");
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1].JourNuit, 0);
}

TEST_F(NpcWindows, AnUntickedWeaponBoxKeepsItsValue) {
    auto npc = wolf();
    npc.ArmeRequise = 12;
    writeRecord(1, npc);
    start();
    auto* edit = editor(1);
    EXPECT_EQ(text(edit, "lblNameArme"), "");  // no item 12 on this server
    // Unticking the box disables the weapon bar, yet the saved file still holds 12, byte for byte.
    click(edit, "chkArmeRequis");
    EXPECT_FALSE(in<QScrollBar>(edit, "scrArmeRequis")->isEnabled());
    click(edit, "cmdOK");
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(npc));
}

TEST_F(NpcWindows, TheWeaponNameFollowsTheWeaponBar) {
    start();
    auto* edit = editor(1);
    userStep(edit, "scrArmeRequis");
    EXPECT_EQ(text(edit, "lblArmeRequis"), "3");
    EXPECT_EQ(text(edit, "lblNameArme"), "Arc                 ");
    // Weapon 4 is past the three items, so its name is empty.
    userStep(edit, "scrArmeRequis");
    EXPECT_EQ(text(edit, "lblNameArme"), "");
}

TEST_F(NpcWindows, DropSlotChangesStayInMemoryAfterAnnulerButNotInTheFile) {
    start();
    auto* edit = editor(1);
    userStep(edit, "scrEmplacement", 2);
    EXPECT_EQ(text(edit, "lblEmplacement"), "3");
    EXPECT_EQ(in<QLineEdit>(edit, "txtChance")->text(), "7");
    // Item 0 plus three steps is item 3, Arc.
    userStep(edit, "scrNumItem", 3);
    EXPECT_EQ(text(edit, "lblItemNum"), "3");
    EXPECT_EQ(text(edit, "lblItemName"), "Arc                 ");
    auto* chance = in<QLineEdit>(edit, "txtChance");
    chance->selectAll();
    QTest::keyClicks(chance, "12");
    // Annuler leaves the file untouched, yet the slot's new item and chance stay in the loaded
    // record, and the browser then shows them.
    click(edit, "cmdAnnuler");

    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(wolf()));
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1].Objets[2], (records::DropSlot{3, 0, 12}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(messages.shown().empty());

    auto* npcs = browser();
    ASSERT_TRUE(npcs->selectRecord(1));
    userStep(npcs, "scrItem", 2);
    EXPECT_EQ(text(npcs, "lblNameItem"), "Arc                 ");
    EXPECT_EQ(text(npcs, "lblChanceItem"), "1/12");
}

TEST_F(NpcWindows, CancellingOneNpcThenSavingAnotherWritesOnlyTheOther) {
    start();
    const auto before = fileOf<NpcRecord>(2);
    auto* first = editor(2);
    userStep(first, "scrVie", 5);
    click(first, "cmdAnnuler");
    auto* second = editor(5);
    EXPECT_EQ(in<QLineEdit>(second, "txtName")->text(), "Villageois 5");
    userStep(second, "scrForce");
    click(second, "cmdOK");
    EXPECT_EQ(fileOf<NpcRecord>(2), before);
    // Cancelling kept NPC 2's Vie at its stored 0 in memory. Drop slot edits, by contrast, stay
    // after Annuler.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[2].Vie, 0);
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[5].Force, 1);
    // The four bytes at offset 130 of NPC 5's file now hold 1 as a little-endian 32-bit integer.
    EXPECT_EQ(fileOf<NpcRecord>(5).substr(130, 4), std::string("\x01\0\0\0", 4));
}

// Values no control can show, with bytes beyond the record and inside the
// texts: opening, walking through every drop slot and saving changes none.
struct StoredCase {
    const char* what;
    // A plain function pointer, so the cases' lambdas capture nothing.
    void (*change)(NpcRecord&);
};

class NpcOpenAndSave : public NpcWindows, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(NpcOpenAndSave, KeepsEveryByte) {
    auto npc = wolf();
    GetParam().change(npc);
    // Three bytes past the end of the encoded record must survive the save too.
    const auto bytes = records::encodeRecord(npc) + std::string("\x01\x02\x03", 3);
    writeFile<NpcRecord>(4, bytes);
    start();
    auto* edit = editor(4);
    // Nine steps walk the slot bar from 1 to 10, so every slot is shown once before OK.
    for (int slot = 2; slot <= 10; ++slot) userStep(edit, "scrEmplacement");
    click(edit, "cmdOK");
    EXPECT_EQ(fileOf<NpcRecord>(4), bytes);
    // The loaded record equals the changed NPC, so the extra bytes stay in the file without
    // becoming part of the record.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[4], npc);
    EXPECT_TRUE(messages.shown().empty());
}

// Each case starts from the wolf and changes only the named fields. The comma operator lets one
// lambda set two fields in a single expression.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, NpcOpenAndSave,
    ::testing::Values(StoredCase{"sprite above 500", [](NpcRecord& n) { n.Sprite = 900; }},
                      StoredCase{"negative sprite", [](NpcRecord& n) { n.Sprite = -4; }},
                      StoredCase{"vision above 30", [](NpcRecord& n) { n.Vision = 200; }},
                      StoredCase{"force and defence", [](NpcRecord& n) { n.Force = 5000, n.Defense = -3; }},
                      StoredCase{"speed and magic", [](NpcRecord& n) { n.Vitesse = 1001, n.Magie = -1; }},
                      StoredCase{"life and experience", [](NpcRecord& n) { n.Vie = 50000, n.ExpDonne = -7; }},
                      StoredCase{"script", [](NpcRecord& n) { n.Script = 99999; }},
                      StoredCase{"negative script", [](NpcRecord& n) { n.Script = -2; }},
                      StoredCase{"weapon", [](NpcRecord& n) { n.ArmeRequise = 40000; }},
                      StoredCase{"behaviour without entry", [](NpcRecord& n) { n.Comportement = 9; }},
                      StoredCase{"big two", [](NpcRecord& n) { n.Big = 2; }},
                      StoredCase{"big minus one", [](NpcRecord& n) { n.Big = -1; }},
                      StoredCase{"day and night seven", [](NpcRecord& n) { n.JourNuit = 7; }},
                      StoredCase{"respawn", [](NpcRecord& n) { n.Apparition = -60; }},
                      StoredCase{"drops",
                                 [](NpcRecord& n) {
                                     // Chances of -1 and 0, refused when typed, are shown on
                                     // opening yet must be written back as stored, with no
                                     // message.
                                     n.Objets[0] = {99, 5000, -1};
                                     n.Objets[4] = {-3, -3, 2147483647};
                                     n.Objets[9] = {4, 1001, 0};
                                 }},
                      StoredCase{"texts with NUL and undefined bytes",
                                 [](NpcRecord& n) {
                                     n.Nom.assign(std::string("Lo\0up\x81", 6));
                                     n.Dire.assign(std::string("\x9D\0\xFF", 3));
                                 }},
                      StoredCase{"texts never written", [](NpcRecord& n) { n.Nom = {}, n.Dire = {}; }}),
    test::CaseName{});

TEST_F(NpcWindows, ARefusedSaveLeavesTheFileAndTheMemoryAndTheEditorOpen) {
    start();
    auto* edit = editor(3);
    userStep(edit, "scrVie", 4);
    // A folder where the record file should be: the write is refused.
    std::filesystem::remove(server.root() / "npcs" / "npc3.dat");
    server.makeFolder("npcs/npc3.dat");
    const auto before = recordsOf<records::NpcRecord>(data)[3];
    messages.answerNext(ui::Answer::Yes);  // the file is gone: write it anyway
    click(edit, "cmdOK");

    // There are two messages: first the question about the deleted file, then the error naming the
    // file and the folder that bears its name.
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].text.contains("a été supprimé")) << messages.shown()[0].text.toStdString();
    const auto& box = messages.shown()[1];
    EXPECT_EQ(box.icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(box.text.contains("npc3.dat")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("un dossier porte ce nom")) << box.text.toStdString();
    // The failed write leaves the loaded record as it was and keeps the editor open on the user's
    // change, Vie 4.
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[3], before);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(text(edit, "lblVie"), "4");
    EXPECT_FALSE(statuses.contains("Npc sauvegardé"));
}

// Another editor, or the server, wrote the NPC after it was loaded: the save
// says so and asks; Non writes nothing and keeps the user's changes open.
TEST_F(NpcWindows, ASaveOverAFileChangedOnDiskAsksFirstAndNonWritesNothing) {
    start();
    auto* edit = editor(2);
    userStep(edit, "scrVie", 3);
    const auto other = named<NpcRecord>("Ours");
    // Writing NPC 2 after the load changes its file on disk while the editor is open.
    writeRecord(2, other);
    messages.answerNext(ui::Answer::No);
    click(edit, "cmdOK");

    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.buttons, ui::MessageButtons::YesNo);
    // No is preselected in the question.
    EXPECT_EQ(box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(box.text.contains("« npcs\\npc2.dat » a été modifié")) << box.text.toStdString();
    EXPECT_EQ(fileOf<NpcRecord>(2), records::encodeRecord(other));
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(text(edit, "lblVie"), "3");
    EXPECT_FALSE(statuses.contains("Npc sauvegardé"));

    // Yes overwrites the other write with the editor's record, Villageois 2 with Vie 3, not Ours.
    messages.answerNext(ui::Answer::Yes);
    click(edit, "cmdOK");
    EXPECT_EQ(messages.shown().size(), 2u);
    auto expected = named<NpcRecord>("Villageois 2");
    expected.Vie = 3;
    EXPECT_EQ(fileOf<NpcRecord>(2), records::encodeRecord(expected));
    EXPECT_EQ(statuses.back(), "Npc sauvegardé");
    EXPECT_FALSE(edit->isVisible());
}

// One refused text: the line edit's object name, the text typed after clearing it, and the quoted
// field name the message must contain.
struct RefusedInput {
    const char* what;
    const char* control;
    QString typed;
    const char* field;
};

class NpcRefusedInput : public NpcWindows, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(NpcRefusedInput, IsNamedAndNothingIsWritten) {
    start();
    const auto before = fileOf<NpcRecord>(1);
    auto* edit = editor(1);
    auto* box = in<QLineEdit>(edit, GetParam().control);
    box->selectAll();
    // Selecting all and pressing Delete empties the box, so the empty-chance case really leaves
    // the box empty.
    QTest::keyClick(box, Qt::Key_Delete);
    test::typeText(box, GetParam().typed);
    click(edit, "cmdOK");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(GetParam().field)) << messages.shown()[0].text.toStdString();
    // Nothing reaches the file or the loaded record, and the editor stays open for another try.
    EXPECT_EQ(fileOf<NpcRecord>(1), before);
    EXPECT_EQ(recordsOf<records::NpcRecord>(data)[1], wolf());
    EXPECT_TRUE(edit->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NpcRefusedInput,
    ::testing::Values(RefusedInput{"respawn not a number", "txtApparition", "bientôt", "« Temps de réapparition »"},
                      RefusedInput{"respawn with a decimal", "txtApparition", "1.5", "« Temps de réapparition »"},
                      RefusedInput{"respawn with letters after", "txtApparition", "12abc", "« Temps de réapparition »"},
                      RefusedInput{"negative respawn", "txtApparition", "-5", "« Temps de réapparition »"},
                      RefusedInput{"chance beyond the range", "txtChance", "99999999999", "« Chance de lacher »"},
                      RefusedInput{"negative chance", "txtChance", "-3", "« Chance de lacher »"},
                      RefusedInput{"empty chance", "txtChance", "", "« Chance de lacher »"},
                      RefusedInput{"chance of one in 0", "txtChance", "0", "« Chance de lacher »"},
                      RefusedInput{"chance with letters after", "txtChance", "12abc", "« Chance de lacher »"},
                      RefusedInput{"name outside Windows 1252", "txtName", "Łukasz", "« Nom »"},
                      RefusedInput{"speech outside Windows 1252", "txtDire", "Salut ☺", "« Dire »"}),
    test::CaseName{});

TEST_F(NpcWindows, ACloseRequestIsAnnulerAskedFirstWhenSomethingWouldBeLost) {
    start();
    auto* edit = editor(1);
    // One step of the force bar makes the record differ from what was loaded.
    userStep(edit, "scrForce");
    messages.answerNext(ui::Answer::No);
    // close sends a close request. With a change pending it asks first, and No keeps the editor
    // open.
    edit->close();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(edit->isVisible());

    messages.answerNext(ui::Answer::Yes);
    // Yes closes it as Annuler does: the main window returns and the file is unchanged.
    edit->close();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fileOf<NpcRecord>(1), records::encodeRecord(wolf()));

    // Nothing changed: no question.
    messages.clear();
    edit = editor(2);
    edit->close();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace vorkan::offline
