/*
 * Drives the spell browser and the spell editor (frmEditSort) through their widgets against a
 * fixture server of four spell records, checking what each label and list shows and the exact
 * bytes each save writes. Records are built with spell() and written to disk before
 * window.startUp() loads them; browseSpell() and edit() then open a window on a record number, and
 * clickModifier() saves. The stored array mirrors what was written, so expected file contents are
 * derived from it. Sounds, message boxes and statuses go through recording fakes, so a test
 * scripts an answer with messages.answerNext before the click that asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "offline/data/startup_settings.h"
#include "offline/offline_fixture.h"
#include "offline/spells/windows/frmEditSort.h"
#include "offline/spells/windows/spell_preview.h"
#include "support/case_name.h"
#include "support/recording_sounds.h"
#include "support/shown_text.h"

namespace vorkan::offline {
namespace {

using vorkan::test::deleteClosedWindows;
using vorkan::test::Shown;
using vorkan::test::topLevelWindow;
using vorkan::test::topLevelWindows;

using records::SpellRecord;

// Gives the fields the browser and editor show mostly distinct non-zero values, so a label that
// reads the wrong field shows up; callers then change only what a test needs.
SpellRecord spell(const char* name, std::int32_t type, std::int32_t classReq) {
    auto r = test::named<SpellRecord>(name);
    r.Type = type;
    r.ClassReq = classReq;
    r.NivReq = 12;
    r.CoutMP = 15;
    r.Son = 2;
    r.Nombre = 30;
    r.Portee = 4;
    r.Anim = 1;
    r.Temps = 40;
    r.Cycle = 2;
    return r;
}

// Expected file contents are built with records::encodeRecord, so one comparison covers every
// field and reserve byte at once.
std::string bytesOf(const SpellRecord& record) {
    return records::encodeRecord(record);
}

// Entry texts in index order, including any entry added for a stored value that has no name.
QStringList itemsOf(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    return items;
}

// Picks an entry as the user does, with the arrow keys of the closed list.
void pick(QComboBox* list, int entry) {
    while (list->currentIndex() < entry) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > entry) QTest::keyClick(list, Qt::Key_Up);
}

// A server with four classes (MaxClasses 3) and four spells: a heal without
// class requirement, a psycho spell for class 1, a blank record and a spell
// of a type without a name. Only the sound of sound number 2 exists.
class SpellWindows : public test::OfflineProgramTest {
protected:
    // Four classes are named while maxClasses is 3, so class numbers 0 to 3 all have names; the
    // browser shows ClassReq n as class n − 1 and ClassReq 0 as no requirement.
    SpellWindows()
        : OfflineProgramTest({.counts = "MAX_SPELLS=4\r\n",
                              .maxClasses = 3,
                              .classes = {{0, "Guerrier"}, {1, "Mage"}, {2, "Archer"}, {3, "Voleur"}},
                              .characters = 1,
                              .items = 1,
                              .spells = 3}) {
        // Only sound 2 gets a file, under Sons with an upper-case extension, so spell 1 finds its
        // sound and spell 2 (Son 7) does not.
        server.write("Sons/magic2.WAV", "RIFF");
        stored[1] = spell("Soin", 1, 0);
        stored[1].Zone = 1;
        stored[2] = spell("Drain", 5, 2);
        stored[2].Son = 7;
        stored[3] = spell("", 0, 0);
        stored[4] = spell("Etrange", 9, 1);
        // Indices match record numbers 1 to 4 and stored[0] is never written; each record is on
        // disk before any test starts the program.
        for (int n = 1; n <= 4; ++n) writeRecord(n, stored[n]);
    }

    // editor is a QPointer, so delete does nothing once the editor was already destroyed by
    // closing; deleteClosedWindows then removes the other windows a test closed.
    ~SpellWindows() override {
        delete editor;
        deleteClosedWindows();
    }

    RecordBrowser* browseSpell(int number) {
        context.showSpellBrowser(number);
        return browser();
    }
    // Looked up on each call rather than cached; qobject_cast gives null if the window is not a
    // RecordBrowser.
    RecordBrowser* browser() { return qobject_cast<RecordBrowser*>(window.browser(RecordKind::Spells)); }
    QString shown(const char* label) { return test::control<QLabel>(*browser(), label)->text(); }

    // The editor on spell `number`, as the record chooser opens it.
    frmEditSort* edit(int number) {
        // Built directly on the record number, so tests skip the chooser; show() lets visibility
        // checks and key clicks reach the controls.
        editor = new frmEditSort(context, number);
        editor->show();
        return editor;
    }
    template <class Control>
    Control* in(const char* name) {
        return test::control<Control>(*editor, name);
    }
    // The save button; what it leads to depends on the scripted answers and on the file on disk at
    // that moment.
    void clickModifier() { QTest::mouseClick(in<QPushButton>("cmdOK"), Qt::LeftButton); }

    // Records every sound the program asks to play and lets a test report the last one as failed.
    test::RecordingSounds sounds;
    SpellRecord stored[5];
    // A QPointer, so a test can check that closing the editor destroyed it.
    QPointer<frmEditSort> editor;
};

// Record 2 has ClassReq 2, type 5 and Son 7: the name is padded to its stored width, type 5 reads
// Psycho with a Retrait effect, and the sound file name is built from the number although no such
// file exists.
TEST_F(SpellWindows, TheBrowserShowsTheSelectedSpellWithTheRecordsEncoding) {
    ASSERT_TRUE(window.startUp());
    browseSpell(2);
    EXPECT_EQ(shown("lblNom"), "Drain               ");
    EXPECT_EQ(shown("lblClassReq"), "Mage");  // ClassReq 2: class 1
    EXPECT_EQ(shown("lblType"), "Psycho");
    EXPECT_EQ(shown("lblEffet"), "Retrait : ");
    EXPECT_EQ(shown("lblEffetVal"), "30");
    EXPECT_EQ(shown("lblNivReq"), "12");
    EXPECT_EQ(shown("lblCoutMP"), "15");
    EXPECT_EQ(shown("lblPortee"), "4");
    EXPECT_EQ(shown("lblArene"), "Non");
    EXPECT_EQ(shown("lblNumAnim"), "1");
    EXPECT_EQ(shown("lblDureeAnim"), "40");
    EXPECT_EQ(shown("lblCycleAnim"), "2");
    EXPECT_EQ(shown("lblFichierSon"), "Magic7.wav");

    // Spell 1: ClassReq 0 reads Aucune, type 1 reads Soin with an Ajout effect, and Zone 1 reads
    // Oui.
    browseSpell(1);
    EXPECT_EQ(shown("lblClassReq"), "Aucune");
    EXPECT_EQ(shown("lblType"), "Soin");
    EXPECT_EQ(shown("lblEffet"), "Ajout : ");
    EXPECT_EQ(shown("lblArene"), "Oui");

    // Spell 4 has type 9, which has no name, so the type label is empty and the effect falls to
    // Script; its ClassReq 1 reads as class 0, Guerrier.
    browseSpell(4);
    EXPECT_EQ(shown("lblClassReq"), "Guerrier");
    EXPECT_EQ(shown("lblType"), "");
    EXPECT_EQ(shown("lblEffet"), "Script : ");
}

// Record 3 still holds the numbers spell() sets, so the zeros and empty texts show the browser
// ignores them for a record with an empty name; the preview stops and the sound button is disabled
// until a named record is shown.
TEST_F(SpellWindows, ABlankSpellEmptiesTheDetailsAndStopsThePreview) {
    ASSERT_TRUE(window.startUp());
    auto* spells = browseSpell(1);
    // The preview is a child of the browser named tmrApercuSort; the same object is checked across
    // every record shown.
    auto* preview = vorkan::test::control<SpellPreview>(spells, "tmrApercuSort");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->running());

    browseSpell(3);
    for (const char* empty :
         {"lblNom", "lblClassReq", "lblArene", "lblType", "lblEffet", "lblEffetVal", "lblFichierSon"}) {
        EXPECT_EQ(shown(empty), "") << empty;
    }
    for (const char* zero : {"lblNivReq", "lblCoutMP", "lblPortee", "lblNumAnim", "lblDureeAnim", "lblCycleAnim"}) {
        EXPECT_EQ(shown(zero), "0") << zero;
    }
    EXPECT_FALSE(preview->running());
    EXPECT_FALSE(test::control<QPushButton>(*spells, "cmdJouerSon")->isEnabled());

    browseSpell(2);
    EXPECT_TRUE(preview->running());
}

TEST_F(SpellWindows, RafraichirPlaysATwoCycleSpellTwiceMore) {
    ASSERT_TRUE(window.startUp());
    auto* spells = browseSpell(1);
    auto* preview = vorkan::test::control<SpellPreview>(spells, "tmrApercuSort");
    auto* picture = test::control<QLabel>(*spells, "picSpell");
    // The preview is driven by hand with this made-up clock, so no real timer runs.
    std::int64_t now = 1000000;
    // Ticks until the spell stops, counting the cycles completed.
    auto playOut = [&] {
        int cycles = 0;
        // A fixed 200 ticks, each one interval later; ticks after the spell stops add no cycles,
        // so the count is only the cycles played, two for spell 1 with Cycle 2.
        for (int tick = 0; tick < 200; ++tick, now += SpellPreview::kIntervalMs) {
            const auto before = preview->animation().cyclesPlayed();
            preview->tick(now);
            if (preview->animation().cyclesPlayed() > before) ++cycles;
        }
        return cycles;
    };
    EXPECT_EQ(playOut(), 2);
    const auto lastFrame = picture->pixmap().toImage();
    EXPECT_FALSE(lastFrame.isNull());

    // Refresh restarts the animation, so a second play-out counts the same two cycles; the picture
    // is not cleared when play ends.
    QTest::mouseClick(test::control<QPushButton>(*spells, "cmdRefreshAnim"), Qt::LeftButton);
    EXPECT_EQ(playOut(), 2);
    EXPECT_FALSE(picture->pixmap().isNull());  // the last frame stays
}

// Spell 1 is ticked twice so a frame is on screen before switching; spell 2, with Anim 0, must
// clear it rather than leave spell 1's last frame.
TEST_F(SpellWindows, ASpellWithoutAnimationShowsNoFrameOfTheSpellBefore) {
    stored[2].Anim = 0;
    writeRecord(2, stored[2]);
    ASSERT_TRUE(window.startUp());
    auto* spells = browseSpell(1);
    auto* preview = vorkan::test::control<SpellPreview>(spells, "tmrApercuSort");
    auto* picture = test::control<QLabel>(*spells, "picSpell");
    preview->tick(1000000);
    preview->tick(1000100);
    ASSERT_FALSE(picture->pixmap().isNull());

    browseSpell(2);
    preview->tick(1000200);
    EXPECT_TRUE(picture->pixmap().isNull());
}

// Class entries are indexed by ClassReq with Aucune at 0, so ClassReq 2 selects Mage; type entries
// are indexed by Type − 1, so type 5 selects the fifth entry, Psycho (-MP).
TEST_F(SpellWindows, TheEditorOpensOnTheStoredSpellWithClassesAndTypesInTheRecordsEncoding) {
    ASSERT_TRUE(window.startUp());
    edit(2);
    EXPECT_EQ(editor->windowTitle(), "Editeur de sort - Tessar");
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "Drain");
    auto* classes = in<QComboBox>("cmbClassReq");
    EXPECT_EQ(itemsOf(classes), (QStringList{"Aucune", "Guerrier", "Mage", "Archer", "Voleur"}));
    EXPECT_EQ(classes->currentText(), "Mage");
    auto* types = in<QComboBox>("cmbType");
    EXPECT_EQ(itemsOf(types), (QStringList{"Soin (+HP)", "Mana (+MP)", "Boost (+SP)", "Blessure (-HP)", "Psycho (-MP)",
                                           "Ralenti (-SP)", "Script"}));
    EXPECT_EQ(types->currentText(), "Psycho (-MP)");
    EXPECT_FALSE(classes->isEditable());
    EXPECT_FALSE(types->isEditable());
    EXPECT_EQ(in<QScrollBar>("scrNivReq")->maximum(), 50);
    EXPECT_EQ(in<QScrollBar>("scrNivReq")->value(), 12);
    EXPECT_EQ(in<QScrollBar>("scrCycle")->minimum(), 1);
    // Labels show the stored numbers alone until their bar moves.
    EXPECT_EQ(in<QLabel>("lblCycle")->text(), "2");
    EXPECT_EQ(in<QLabel>("lblSon")->text(), "7");
}

// Class index 3 saves ClassReq 3 and type index 3 saves Type 4, and the browser then names them
// Archer and Blessure, as the editor did.
TEST_F(SpellWindows, ChosenClassAndTypeAreSavedInTheRecordsEncodingAndNamedAlikeByTheBrowser) {
    ASSERT_TRUE(window.startUp());
    edit(1);
    pick(in<QComboBox>("cmbClassReq"), 3);  // "Archer", class 2
    pick(in<QComboBox>("cmbType"), 3);      // "Blessure (-HP)"
    clickModifier();

    // Every other field must come back unchanged, so the expected bytes start from the stored
    // record.
    auto expected = stored[1];
    expected.ClassReq = 3;
    expected.Type = 4;
    EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(expected));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(statuses.last(), "Sort sauvegardé");

    browseSpell(1);
    EXPECT_EQ(shown("lblClassReq"), "Archer");
    EXPECT_EQ(shown("lblType"), "Blessure");

    // And back to no requirement.
    edit(1);
    // Index 0, Aucune, saves ClassReq 0.
    pick(in<QComboBox>("cmbClassReq"), 0);
    clickModifier();
    expected.ClassReq = 0;
    EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(expected));
}

// A record with an empty name opens with new-spell defaults, not with the numbers stored in record
// 3 (NivReq 12, CoutMP 15 and so on); saving writes a fresh record holding only the name, Type 1,
// Anim 1, Temps 40 and Cycle 1.
TEST_F(SpellWindows, ABlankSpellOpensAsANewSpellAndSavesItsDefaults) {
    ASSERT_TRUE(window.startUp());
    edit(3);
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "");
    EXPECT_EQ(in<QComboBox>("cmbClassReq")->currentText(), "Aucune");
    EXPECT_EQ(in<QComboBox>("cmbType")->currentText(), "Soin (+HP)");
    // Level 0 is shown as Sort Admin.
    EXPECT_EQ(in<QLabel>("lblNivReq")->text(), "Sort Admin");
    EXPECT_EQ(in<QLabel>("lblCoutMP")->text(), "0");
    EXPECT_EQ(in<QLabel>("lblPortee")->text(), "0");
    EXPECT_EQ(in<QLabel>("lblSon")->text(), "");
    EXPECT_EQ(in<QLabel>("lblNombre")->text(), "0");
    EXPECT_EQ(in<QLabel>("lblAnim")->text(), "1");
    EXPECT_EQ(in<QLabel>("lblTemps")->text(), "40");
    EXPECT_EQ(in<QLabel>("lblCycle")->text(), "1 fois");
    EXPECT_FALSE(in<QCheckBox>("chkZone")->isChecked());

    // Typed where a click in the empty box puts the cursor.
    auto* name = in<QLineEdit>("txtNom");
    // end(false) moves the cursor to the end without selecting, where a click in an empty line
    // edit leaves it.
    name->end(false);
    test::typeText(name, QStringLiteral("Éclair"));
    clickModifier();

    SpellRecord expected;
    // The accented first letter is stored as one byte; the literal is split because a hex escape
    // would otherwise also take the following c as a hex digit.
    expected.Nom.assign(
        "\xC9"
        "clair");
    expected.Type = 1;
    expected.Anim = 1;
    expected.Temps = 40;
    expected.Cycle = 1;
    EXPECT_EQ(fileOf<SpellRecord>(3), bytesOf(expected));
    // Both the file and the in-memory record list must hold the saved record.
    EXPECT_EQ(recordsOf<records::SpellRecord>(data)[3], expected);
}

// Each move starts where the previous one left its bar: NivReq 1 down to 0 reads Sort Admin, a
// page step back to 1 reads plain 1, Son 1 down to 0 reads Pas de son, Cycle 2 up reads 3 fois and
// Temps 40 up reads 41.
TEST_F(SpellWindows, LabelsTakeTheirFormatsOnceTheirBarMoves) {
    stored[1].NivReq = 1;
    stored[1].Son = 1;
    writeRecord(1, stored[1]);
    ASSERT_TRUE(window.startUp());
    edit(1);
    struct Move {
        const char* bar;
        QAbstractSlider::SliderAction action;
        const char* label;
        const char* text;
    };
    for (const auto& move : {Move{"scrNivReq", QAbstractSlider::SliderSingleStepSub, "lblNivReq", "Sort Admin"},
                             Move{"scrNivReq", QAbstractSlider::SliderPageStepAdd, "lblNivReq", "1"},
                             Move{"scrSon", QAbstractSlider::SliderSingleStepSub, "lblSon", "Pas de son"},
                             Move{"scrCycle", QAbstractSlider::SliderSingleStepAdd, "lblCycle", "3 fois"},
                             Move{"scrTemps", QAbstractSlider::SliderSingleStepAdd, "lblTemps", "41"}}) {
        in<QScrollBar>(move.bar)->triggerAction(move.action);
        EXPECT_EQ(in<QLabel>(move.label)->text(), move.text) << move.bar;
    }
    // The track moves a bar by one, as the arrows do.
    EXPECT_EQ(in<QScrollBar>("scrTemps")->value(), 41);
}

// With MAX_LEVEL 0 or negative the level bar keeps a 0 to 500 range instead of the 50 maximum seen
// with the fixture's settings, and the stored level 12 is still selected.
TEST_F(SpellWindows, MissingOrNegativeMaxLevelKeepsTheLevelBarsRange) {
    ASSERT_TRUE(window.startUp());
    for (const std::int32_t maxLevel : {0, -5}) {  // a missing MAX_LEVEL reads as 0
        data.settings.maxLevel = maxLevel;
        edit(1);
        EXPECT_EQ(in<QScrollBar>("scrNivReq")->minimum(), 0) << maxLevel;
        EXPECT_EQ(in<QScrollBar>("scrNivReq")->maximum(), 500) << maxLevel;
        EXPECT_EQ(in<QScrollBar>("scrNivReq")->value(), 12) << maxLevel;
        // One editor at a time; the QPointer then reads null, so the fixture's destructor does not
        // delete it again.
        delete editor;
    }
}

using vorkan::test::operator<<;  // cases print as their `what`

// One stored value the editor's bars cannot reach: change applies it to record 2, and label and
// text, when set, give what the editor must show for it.
struct OutOfRange {
    const char* what;
    void (*change)(SpellRecord&);
    const char* label;  // a label showing the stored value
    const char* text;   // what it shows
};

class SpellOutOfRange : public SpellWindows, public ::testing::WithParamInterface<OutOfRange> {};

// Each case stores a value outside the editor's ranges, sets both reserves and appends four bytes
// after the record; opening and saving without touching anything must write the record back
// unchanged except that both reserves become 0, keep the extra bytes, and show no message.
TEST_P(SpellOutOfRange, OpensAndSavesByteForByteReservesAside) {
    auto record = stored[2];
    record.Reserve1 = 77;
    record.Reserve2 = -1;
    GetParam().change(record);
    // The server may keep more than the record in the file: the tail stays.
    writeFile<SpellRecord>(2, bytesOf(record) + "TAIL");
    ASSERT_TRUE(window.startUp());
    edit(2);
    // Cases with a null label check only the save.
    if (GetParam().label) {
        EXPECT_EQ(in<QLabel>(GetParam().label)->text(), GetParam().text);
    }
    clickModifier();

    auto expected = record;
    expected.Reserve1 = 0;
    expected.Reserve2 = 0;
    EXPECT_EQ(fileOf<SpellRecord>(2), bytesOf(expected) + "TAIL");
    EXPECT_TRUE(messages.shown().empty());
}

// Labelled cases show the raw stored number even beyond a bar's range, for example NivReq 80
// against the maximum of 50.
INSTANTIATE_TEST_SUITE_P(
    Spells, SpellOutOfRange,
    ::testing::Values(OutOfRange{"level above MaxLevel", [](SpellRecord& r) { r.NivReq = 80; }, "lblNivReq", "80"},
                      OutOfRange{"negative level", [](SpellRecord& r) { r.NivReq = -2; }, "lblNivReq", "-2"},
                      OutOfRange{"cost above 1000", [](SpellRecord& r) { r.CoutMP = 5000; }, "lblCoutMP", "5000"},
                      OutOfRange{"negative cost", [](SpellRecord& r) { r.CoutMP = -3; }, "lblCoutMP", "-3"},
                      OutOfRange{"amount above 1000", [](SpellRecord& r) { r.Nombre = 2000; }, "lblNombre", "2000"},
                      OutOfRange{"negative amount", [](SpellRecord& r) { r.Nombre = -40; }, "lblNombre", "-40"},
                      OutOfRange{"range above 30", [](SpellRecord& r) { r.Portee = 200; }, "lblPortee", "200"},
                      OutOfRange{"animation above 2000", [](SpellRecord& r) { r.Anim = 3000; }, "lblAnim", "3000"},
                      OutOfRange{"frame time above 500", [](SpellRecord& r) { r.Temps = 900; }, "lblTemps", "900"},
                      OutOfRange{"no cycle", [](SpellRecord& r) { r.Cycle = 0; }, "lblCycle", "0"},
                      OutOfRange{"cycles above 10", [](SpellRecord& r) { r.Cycle = 25; }, "lblCycle", "25"},
                      OutOfRange{"sound above 100", [](SpellRecord& r) { r.Son = 300; }, "lblSon", "300"},
                      OutOfRange{"type 0", [](SpellRecord& r) { r.Type = 0; }, nullptr, nullptr},
                      OutOfRange{"type above 7", [](SpellRecord& r) { r.Type = 12; }, nullptr, nullptr},
                      OutOfRange{"negative type", [](SpellRecord& r) { r.Type = -1; }, nullptr, nullptr},
                      OutOfRange{"class beyond MaxClasses", [](SpellRecord& r) { r.ClassReq = 9; }, nullptr, nullptr},
                      OutOfRange{"negative class", [](SpellRecord& r) { r.ClassReq = -2; }, nullptr, nullptr},
                      OutOfRange{"zone other than 0 and 1", [](SpellRecord& r) { r.Zone = 2; }, nullptr, nullptr},
                      OutOfRange{"name with NUL bytes", [](SpellRecord& r) { r.Nom.bytes()[3] = '\0'; }, nullptr,
                                 nullptr},
                      OutOfRange{"name holding every high byte",
                                 [](SpellRecord& r) {
                                     // Fills all 20 name bytes with values from 0x81 (i = 0) up to
                                     // 0xF3 (i = 19) in steps of 6, none of them ASCII.
                                     for (std::size_t i = 0; i < 20; ++i)
                                         r.Nom.bytes()[i] = static_cast<char>(0x81 + i * 6);
                                 },
                                 nullptr, nullptr}),
    test::CaseName{});

// ClassReq 12 and type 9 have no entry, so each list gains one naming the number, giving six class
// entries instead of five; choosing index 1 saves ClassReq 1 while type 9, left alone, is written
// back as stored.
TEST_F(SpellWindows, AValueWithoutEntryIsShownAsSuchAndKeptUnlessAnotherIsPicked) {
    stored[2].ClassReq = 12;
    stored[2].Type = 9;
    writeRecord(2, stored[2]);
    ASSERT_TRUE(window.startUp());
    edit(2);
    auto* classes = in<QComboBox>("cmbClassReq");
    EXPECT_EQ(classes->currentText(), "12 (inconnu)");
    EXPECT_EQ(classes->count(), 6);
    EXPECT_EQ(in<QComboBox>("cmbType")->currentText(), "9 (inconnu)");
    pick(classes, 1);
    clickModifier();
    auto expected = stored[2];
    expected.ClassReq = 1;
    EXPECT_EQ(fileOf<SpellRecord>(2), bytesOf(expected));
}

// With a folder where the record file was, the save fails: the first message reports the file gone
// and is answered Yes, the second is a Critical box naming the file and the folder; the editor
// stays open, and neither memory nor the status claims a save.
TEST_F(SpellWindows, AFailedSaveSaysWhyAndKeepsTheEditorTheFileAndTheMemory) {
    ASSERT_TRUE(window.startUp());
    edit(2);
    // A change, so the save has something to write.
    pick(in<QComboBox>("cmbType"), 0);
    // A folder now stands where the record file was.
    std::filesystem::remove(server.root() / "spells" / "spells2.dat");
    server.makeFolder("spells/spells2.dat");
    messages.answerNext(ui::Answer::Yes);  // the file is gone: write it anyway
    clickModifier();

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_TRUE(messages.shown()[0].text.contains("a été supprimé")) << messages.shown()[0].text.toStdString();
    const auto& box = messages.shown()[1];
    EXPECT_EQ(box.icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(box.text.contains("spells2.dat")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("un dossier porte ce nom")) << box.text.toStdString();
    EXPECT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(recordsOf<records::SpellRecord>(data)[2], stored[2]);
    EXPECT_FALSE(statuses.contains("Sort sauvegardé"));
}

// Another editor, or the server, wrote the spell after it was loaded: the
// save says so and asks; Non writes nothing and keeps the user's changes open.
TEST_F(SpellWindows, ASaveOverAFileChangedOnDiskAsksFirstAndNonWritesNothing) {
    // After the editor loaded record 1, another writer changes CoutMP to 99 on disk.
    ASSERT_TRUE(window.startUp());
    edit(1);
    pick(in<QComboBox>("cmbType"), 3);
    auto other = stored[1];
    other.CoutMP = 99;
    writeRecord(1, other);
    // Answered No: the other writer's bytes stay, and the editor keeps its type choice with memory
    // untouched.
    messages.answerNext(ui::Answer::No);
    clickModifier();

    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(box.defaultAnswer, ui::Answer::No);
    EXPECT_EQ(box.icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(box.text.contains("« spells\\spells1.dat » a été modifié")) << box.text.toStdString();
    EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(other));
    EXPECT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(in<QComboBox>("cmbType")->currentIndex(), 3);
    EXPECT_EQ(recordsOf<records::SpellRecord>(data)[1], stored[1]);
    EXPECT_FALSE(statuses.contains("Sort sauvegardé"));

    // Answering Yes after a second prompt, as the disk still differs, writes the editor's record:
    // CoutMP goes back to 15, so the other writer's change is overwritten.
    messages.answerNext(ui::Answer::Yes);
    clickModifier();
    EXPECT_EQ(messages.shown().size(), 2u);
    auto expected = stored[1];
    expected.Type = 4;
    EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(expected));
    EXPECT_EQ(statuses.last(), "Sort sauvegardé");
}

// The comet sign cannot be held in the record's name, so the save is refused with a message naming
// the Nom field, the editor stays open and the file keeps its stored bytes.
TEST_F(SpellWindows, ANameTheFilesCannotHoldIsRefusedNamingTheField) {
    ASSERT_TRUE(window.startUp());
    edit(1);
    auto* name = in<QLineEdit>("txtNom");
    name->selectAll();
    test::typeText(name, QStringLiteral("Feu ☄"));
    clickModifier();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().front().text.contains("« Nom »")) << messages.shown().front().text.toStdString();
    EXPECT_TRUE(editor && editor->isVisible());
    EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(stored[1]));
}

// Whether the main window was visible when the watched window was hidden.
class MainShownWhenHidden : public QObject {
public:
    // Keeps a reference, so the main window must outlive the filter.
    explicit MainShownWhenHidden(const QWidget& main) : main_(main) {}
    // Only the first Hide counts, capturing the main window's visibility at that moment; returning
    // false lets the event reach the editor.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            mainShown = main_.isVisible();
        }
        return false;
    }
    bool hidden = false;
    bool mainShown = false;

private:
    const QWidget& main_;
};

// The close request and Annuler must end alike: the main window shown before the editor hides, the
// editor destroyed, and the cost change dropped without a question.
TEST_F(SpellWindows, ACloseRequestActsAsAnnuler) {
    ASSERT_TRUE(window.startUp());
    using Leave = void (*)(frmEditSort*);
    const Leave ways[] = {
        [](frmEditSort* e) { e->close(); },
        [](frmEditSort* e) { QTest::mouseClick(vorkan::test::control<QPushButton>(e, "cmdAnnuler"), Qt::LeftButton); }};
    for (const auto leave : ways) {
        // Hidden first, so the check proves that leaving the editor shows it again.
        window.hide();
        edit(1);
        // The main window shows before the editor goes, or the program would
        // end with its last window.
        MainShownWhenHidden watch(window);
        editor->installEventFilter(&watch);
        // An unsaved change, so a leave that saved or asked would show in the file or the
        // messages.
        in<QScrollBar>("scrCoutMP")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        leave(editor);
        EXPECT_TRUE(watch.hidden && watch.mainShown);
        deleteClosedWindows();
        EXPECT_TRUE(editor.isNull());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(fileOf<SpellRecord>(1), bytesOf(stored[1]));
        EXPECT_TRUE(messages.shown().empty());
    }
}

// Row 1 of the chooser is record 2, Drain; the editor replaces the main window and has no close
// button.
TEST_F(SpellWindows, TheChoosersEditerOpensTheEditorAndAnnulerComesBack) {
    ASSERT_TRUE(window.startUp());
    QTest::mouseClick(vorkan::test::control<QPushButton>(window, "cmdEditSort"), Qt::LeftButton);
    QWidget* chooser = topLevelWindow("frmIndex");
    ASSERT_NE(chooser, nullptr);
    vorkan::test::control<QListWidget>(chooser, "lstIndex")->setCurrentRow(1);
    QTest::mouseClick(vorkan::test::control<QPushButton>(chooser, "cmdEdit"), Qt::LeftButton);

    const auto editors = topLevelWindows<frmEditSort>(Shown::Visible);
    ASSERT_EQ(editors.size(), 1u);
    // Kept in the fixture's QPointer so the destructor deletes it if Annuler does not.
    editor = editors.front();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(in<QLineEdit>("txtNom")->text(), "Drain");

    QTest::mouseClick(in<QPushButton>("cmdAnnuler"), Qt::LeftButton);
    deleteClosedWindows();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(window.isVisible());
}

// The bars edit values only; the preview keeps playing the stored Anim 1 after the animation bar
// reads 0.
TEST_F(SpellWindows, TheEditorsPreviewPlaysTheStoredSpellNotTheBars) {
    ASSERT_TRUE(window.startUp());
    edit(1);
    in<QScrollBar>("scrAnim")->triggerAction(QAbstractSlider::SliderSingleStepSub);  // to 0: no animation
    EXPECT_EQ(in<QLabel>("lblAnim")->text(), "0");
    auto* preview = vorkan::test::control<SpellPreview>(editor, "tmrApercuSort");
    ASSERT_NE(preview, nullptr);
    preview->tick(1000000);
    EXPECT_FALSE(in<QLabel>("picSpell")->pixmap().isNull());  // stored Anim 1 still plays
}

TEST_F(SpellWindows, SoundButtonsPlayTheFileFoundOrSayWhyNot) {
    ASSERT_TRUE(window.startUp());
    auto* spells = browseSpell(1);  // sound 2, found in Sons in another letter case
    auto* listen = test::control<QPushButton>(*spells, "cmdJouerSon");
    EXPECT_TRUE(listen->isEnabled());
    QTest::mouseClick(listen, Qt::LeftButton);
    ASSERT_EQ(sounds.played().size(), 1);
    EXPECT_TRUE(QDir::fromNativeSeparators(sounds.played().front()).endsWith("Sons/magic2.WAV"))
        << sounds.played().front().toStdString();
    EXPECT_EQ(spells->statusBar()->currentMessage(), "Lecture de « Sons\\magic2.WAV »");
    // failLast reports the play as failed after it started, and the status line switches to the
    // reason.
    sounds.failLast(QStringLiteral("aucune sortie audio n'est disponible"));
    EXPECT_EQ(spells->statusBar()->currentMessage(),
              "Impossible de jouer « Sons\\magic2.WAV » : aucune sortie audio n'est disponible");

    browseSpell(2);  // sound 7: no file
    QTest::mouseClick(listen, Qt::LeftButton);
    // Sound 7 has no file, so nothing new is played and the count stays at 1.
    EXPECT_EQ(sounds.played().size(), 1);
    EXPECT_EQ(spells->statusBar()->currentMessage(),
              "Magic7.wav introuvable dans le dossier du serveur et ses dossiers");

    // The editor plays the sound its bar names, and says so in its own window.
    edit(2);
    auto* bar = in<QScrollBar>("scrSon");
    // Five steps down from 7 give sound 2, whose file exists.
    for (int step = 0; step < 5; ++step) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(in<QLabel>("lblSon")->text(), "2");
    QTest::mouseClick(in<QPushButton>("cmdJouerSon"), Qt::LeftButton);
    EXPECT_EQ(sounds.played().size(), 2);
    // The editor's own status keeps each quote joined to the path with no-break spaces.
    EXPECT_EQ(in<QLabel>("lblStatut")->text(), "Lecture de «\u00A0Sons\\magic2.WAV\u00A0»");
}

// The editor's status line wraps, but never leaves a quote apart from the
// file name it quotes.
TEST_F(SpellWindows, TheEditorsStatusKeepsQuotesWithTheFileName) {
    // The folder name grows one letter at a time until the full message no longer fits on one
    // line, while the message without its closing quote still fits, so a plain word wrap would
    // leave only the closing quote on the second line.
    ASSERT_TRUE(window.startUp());
    edit(2);  // sound 7
    auto* status = in<QLabel>("lblStatut");
    const int width = status->contentsRect().width();
    const auto& metrics = status->fontMetrics();
    // A folder name just long enough for a wrap to fall before the closing quote.
    QString folder = QStringLiteral("Sons");
    while (metrics.horizontalAdvance(QStringLiteral("Lecture de « %1\\Magic7.wav »").arg(folder)) <= width) {
        folder += QLatin1Char('i');
    }
    ASSERT_LT(metrics.horizontalAdvance(QStringLiteral("Lecture de « %1\\Magic7.wav").arg(folder)), width);
    // A file under the lengthened folder is where the sound is then found.
    server.write(folder.toStdString() + "/Magic7.wav", "RIFF");
    QTest::mouseClick(in<QPushButton>("cmdJouerSon"), Qt::LeftButton);
    const auto lines = test::wrappedLines(status->text(), status->font(), width);
    ASSERT_EQ(lines.size(), 2) << status->text().toStdString();
    // The second line must hold the whole quoted path.
    EXPECT_EQ(lines[1], QStringLiteral("«\u00A0%1\\Magic7.wav\u00A0»").arg(folder));
    // The tooltip gives the same message with ordinary spaces.
    EXPECT_EQ(test::shownToolTip(status->toolTip()), QStringLiteral("Lecture de « %1\\Magic7.wav »").arg(folder));
}

// What the sound system answers is shown whole, on the lines of the status.
TEST_F(SpellWindows, TheEditorsStatusShowsAFailedSoundWhole) {
    // The sound system's reason appears once and, wrapped to the label width, fits inside the
    // label's area, so none of it is cut.
    ASSERT_TRUE(window.startUp());
    edit(1);  // sound 2, found in Sons
    QTest::mouseClick(in<QPushButton>("cmdJouerSon"), Qt::LeftButton);
    sounds.failLast(QStringLiteral("aucune sortie audio n'est disponible"));
    const auto* status = in<QLabel>("lblStatut");
    ASSERT_EQ(status->text().count(QStringLiteral("aucune sortie audio")), 1);
    const QRect area = status->contentsRect();
    const QRect drawn = status->fontMetrics().boundingRect(QRect(0, 0, area.width(), QWIDGETSIZE_MAX), Qt::TextWordWrap,
                                                           status->text());
    EXPECT_LE(drawn.width(), area.width());
    EXPECT_LE(drawn.height(), area.height());
}

}  // namespace
}  // namespace vorkan::offline
