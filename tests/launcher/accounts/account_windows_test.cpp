/*
 * Drives the account editor (EditAccounte) and the account generator (Compte) through their named
 * Qt controls over a temporary server folder, with the messages the windows show recorded instead
 * of displayed. The fixture writes a sprite sheet of distinctly coloured squares, a Data.ini with
 * the sprite size flag and one account file, then opens the editor through AccountWindows. Tests
 * click buttons and compare file bytes, control texts, recorded messages and preview pixels.
 * Separate tests check that neither window ends the launcher when the main menu closes, and that
 * the menu keeps a single editor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "account_text.h"
#include "art/bitmap.h"
#include "demo_server.h"
#include "launcher/accounts/windows/Compte.h"
#include "launcher/accounts/windows/EditAccounte.h"
#include "launcher/accounts/windows/account_windows.h"
#include "launcher/windows/Form1.h"
#include "support/controls.h"
#include "support/messy_ini.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan {
namespace {

using accounts::test::crlf;

using test::control;

// Presses the left mouse button on the named button of the window.
void click(QWidget* window, const char* button) {
    QTest::mouseClick(control<QAbstractButton>(window, button), Qt::LeftButton);
}

QString text(QWidget* window, const char* box) {
    return control<QLineEdit>(window, box)->text();
}

// A sheet 160 pixels wide in which every 32 x 32 square has its own colour.
art::Bitmap squaresSheet(int squareRows) {
    art::Bitmap sheet(160, 32 * squareRows);
    for (int row = 0; row < squareRows; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The colour comes from the square's position: red is 10 + 8 × row, green is 40 ×
            // column, blue is 99. A preview pixel therefore tells which square it came from; for
            // example row 3, column 3 is (34, 120, 99).
            const art::Rgb colour{static_cast<std::uint8_t>(10 + 8 * row), static_cast<std::uint8_t>(40 * column), 99};
            sheet.fillRect(32 * column, 32 * row, 32, 32, colour);
        }
    }
    return sheet;
}

// One pixel of the label's current pixmap, converted to an image first.
QRgb pixelOf(const QLabel* picture, int x, int y) {
    return picture->pixmap().toImage().pixel(x, y);
}

QRgb rgbOf(const art::Rgb& colour) {
    return qRgb(colour.r, colour.g, colour.b);
}

// CHAR1 is complete. CHAR2 has a sprite above the scroll bar's range and lacks Class, Level and
// the keys after them. CHAR3 has an unknown sex, a sprite that is not a number and no name. The
// tests below rely on these gaps.
const std::string kBob = crlf({
    "[GENERAL]",     "Login=Bob", "Password=secret", "LastIP=10.0.0.1", "[CHAR1]",  "Name=Bobby",
    "Class=2",       "Sex=1",     "Sprite=3",        "Level=7",         "Access=1", "Guild=Les Veilleurs",
    "Guildaccess=1", "HP=170",    "MP=55",           "SP=78",           "Exp=900",  "[CHAR2]",
    "Name=Zed",      "Sex=0",     "Sprite=2000",     "[CHAR3]",         "Sex=7",    "Sprite=abc",
});

// Each test gets a fresh temporary server, a recorder of the messages the windows show, and an
// AccountWindows over the store; editor stays null until openEditor is called.
class AccountEditor : public ::testing::Test {
protected:
    void SetUp() override {
        // TaillePersos=0 gives 32-pixel sprite rows; the preview test switches it to 1 for
        // 64-pixel rows.
        server.write("GFX/Sprites.bmp", sheet.bmpBytes());
        server.write("Data.ini", crlf({"[AJOUT]", "TaillePersos=0"}));
        server.write("accounts/bob.ini", kBob);
    }

    EditAccounte* openEditor() {
        editor = windows.openEditor();
        return editor;
    }

    void openAccount(const char* fileName) {
        auto* list = control<QListWidget>(editor, "listComptes");
        const auto found = list->findItems(QString::fromLatin1(fileName), Qt::MatchExactly);
        // An ASSERT inside a void helper only returns from the helper, so the calling test goes on
        // after a failed lookup.
        ASSERT_EQ(found.size(), 1) << fileName;
        list->setCurrentItem(found.front());
        click(editor, "OuvrirCompte");
    }

    test::TempServer server;
    test::RecordingMessages messages;
    // Twelve rows of squares make a sheet 384 pixels high, enough for sprite 3 as a 64-pixel
    // sprite on square rows 6 and 7.
    art::Bitmap sheet = squaresSheet(12);
    // Declared after server and messages, so it is built from the store and destroyed before both.
    AccountWindows windows{server.store()};
    EditAccounte* editor = nullptr;
};

TEST_F(AccountEditor, ListsTheAccountFilesSortedWithoutRegardToCase) {
    server.write("accounts/tom.ini", "");
    server.write("accounts/Admin.INI", "");
    server.write("accounts/notes.txt", "");
    // A folder named like an account file must not be listed; only plain files count.
    server.makeFolder("accounts/dossier.ini");
    auto* window = openEditor();
    QStringList listed;
    for (const auto* item : control<QListWidget>(window, "listComptes")->findItems("*", Qt::MatchWildcard)) {
        listed << item->text();
    }
    // Sorted without regard to case, "Admin.INI" comes before "bob.ini"; notes.txt is left out by
    // its extension.
    EXPECT_EQ(listed, (QStringList{"Admin.INI", "bob.ini", "tom.ini"}));
    for (const char* button : {"FermerCompte", "EnregistrerCompte", "SupprimerCompte"}) {
        EXPECT_FALSE(control<QWidget>(window, button)->isEnabled()) << button;
    }
    // Before any account is opened the label reads "Sprite : 0", with a space before the colon,
    // unlike the "Sprite: 3" shown after an open.
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar1")->text(), "Sprite : 0");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AccountEditor, OpenWithoutAChoiceAsksForOne) {
    auto* window = openEditor();
    click(window, "OuvrirCompte");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Vous devez choisir un compte à ouvrir !"));
    EXPECT_EQ(messages.shown()[0].title, "Choisissez un Compte");
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Information);
    // Save stays disabled because no account was opened.
    EXPECT_FALSE(control<QWidget>(window, "EnregistrerCompte")->isEnabled());
}

TEST_F(AccountEditor, OpenShowsTheAccountAndMasksItsPassword) {
    auto* window = openEditor();
    openAccount("bob.ini");
    EXPECT_EQ(text(window, "NomCompte"), "Bob");
    EXPECT_EQ(text(window, "NomChar1"), "Bobby");
    EXPECT_EQ(text(window, "ClasseChar1"), "2");
    EXPECT_EQ(text(window, "NiveauChar1"), "7");
    EXPECT_EQ(text(window, "AccessChar1"), "1");
    EXPECT_EQ(text(window, "GuildeChar1"), "Les Veilleurs");
    EXPECT_EQ(text(window, "AccessGuildeChar1"), "1");
    // Three fields are compared at once by joining them: 170, 55 and 78.
    EXPECT_EQ(text(window, "NombreHPChar1") + text(window, "NombreMPChar1") + text(window, "NombreSPChar1"), "1705578");
    EXPECT_TRUE(control<QRadioButton>(window, "SexeFChar1")->isChecked());
    // Sex=1 checks the F option and Sex=0 the H option.
    EXPECT_TRUE(control<QRadioButton>(window, "SexeHChar2")->isChecked());
    EXPECT_EQ(control<QScrollBar>(window, "ScrollSpriteChar1")->value(), 3);
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar1")->text(), "Sprite: 3");
    // A stored sprite outside the bar's range is shown as it stands.
    EXPECT_EQ(control<QScrollBar>(window, "ScrollSpriteChar2")->value(), 1000);
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar2")->text(), "Sprite: 2000");
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar3")->text(), "Sprite: abc");
    for (const char* button : {"FermerCompte", "EnregistrerCompte", "SupprimerCompte"}) {
        EXPECT_TRUE(control<QWidget>(window, button)->isEnabled()) << button;
    }

    auto* password = control<QLineEdit>(window, "PassCompte");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    click(window, "VoirPassCompte");
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    // Opening an account again masks the password again.
    openAccount("bob.ini");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
}

TEST_F(AccountEditor, SaveWritesOnlyWhatChangedInPlace) {
    auto* window = openEditor();
    openAccount("bob.ini");
    click(window, "EnregistrerCompte");
    // Sprite 2000 and abc, Sex 7: nothing is clamped or rewritten. CHAR2 and
    // CHAR3 lack keys, which are added at the end of their sections.
    auto expected = kBob;
    // Saving writes every field the editor holds, and keys a section lacks are added with empty
    // values at the end of that section. CHAR2 gains eight keys before [CHAR3]; CHAR3 gains nine
    // at the end of the file, Name included.
    expected.insert(expected.find("[CHAR3]"),
                    crlf({"Class=", "Level=", "Access=", "Guild=", "Guildaccess=", "HP=", "MP=", "SP="}));
    expected += crlf({"Name=", "Class=", "Level=", "Access=", "Guild=", "Guildaccess=", "HP=", "MP=", "SP="});
    EXPECT_EQ(server.read("accounts/bob.ini"), expected);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, QString::fromUtf8("Compte enregistré avec succès"));
    EXPECT_EQ(messages.shown()[0].title, QString::fromUtf8("Compte Enregistré"));
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Information);

    // Moving a scroll bar writes its position; a changed login only Login.
    control<QScrollBar>(window, "ScrollSpriteChar2")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // One step down from 1000 gives 999; the label follows the bar, no longer the stored 2000.
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar2")->text(), "Sprite: 999");
    control<QLineEdit>(window, "NomCompte")->setText("Robert");
    click(window, "EnregistrerCompte");
    // Only these two lines change; 11 and 9 are the lengths of "Sprite=2000" and "Login=Bob".
    expected.replace(expected.find("Sprite=2000"), 11, "Sprite=999");
    expected.replace(expected.find("Login=Bob"), 9, "Login=Robert");
    EXPECT_EQ(server.read("accounts/bob.ini"), expected);
    EXPECT_TRUE(server.exists("accounts/bob.ini"));
}

// Account files written the way administrators leave them: saved unchanged
// they come back byte for byte; a typed level rewrites its line alone.
TEST_F(AccountEditor, SavesOnlyWhatWasTypedInMessyFiles) {
    server.write("accounts/Lea.ini", "");
    auto* window = openEditor();
    const test::EditedEntry level{"CHAR2", "Level", "4"};
    // For each untidy layout, an unchanged save must give back the same bytes, and one typed level
    // must change only that entry, as render spells it.
    for (const auto& mess : test::kMesses) {
        SCOPED_TRACE(mess.what);
        const auto original = test::render(test::sampleAccountIni(), mess);
        server.write("accounts/Lea.ini", original);
        openAccount("Lea.ini");
        click(window, "EnregistrerCompte");
        EXPECT_EQ(server.read("accounts/Lea.ini"), original);

        control<QLineEdit>(window, "NiveauChar2")->setText(QString::fromLatin1(level.value));
        click(window, "EnregistrerCompte");
        EXPECT_EQ(server.read("accounts/Lea.ini"), test::render(test::sampleAccountIni(), mess, level));
    }
}

TEST_F(AccountEditor, SexOfThePreviousAccountIsNotInherited) {
    server.write("accounts/other.ini", crlf({"[CHAR1]", "Sex=7"}));
    auto* window = openEditor();
    openAccount("bob.ini");
    ASSERT_TRUE(control<QRadioButton>(window, "SexeFChar1")->isChecked());
    openAccount("other.ini");
    // Sex=7 matches neither option, so both are cleared and not left over from Bob's file.
    EXPECT_FALSE(control<QRadioButton>(window, "SexeFChar1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(window, "SexeHChar1")->isChecked());
    click(window, "EnregistrerCompte");
    // With no option chosen, saving keeps the stored 7.
    EXPECT_EQ(server.store().readIni("accounts\\other.ini", "CHAR1", "Sex"), "7");

    // Choosing an option writes it.
    click(window, "SexeHChar1");
    click(window, "EnregistrerCompte");
    EXPECT_EQ(server.store().readIni("accounts\\other.ini", "CHAR1", "Sex"), "0");
}

TEST_F(AccountEditor, CloseClearsEveryFieldAndDisablesSave) {
    auto* window = openEditor();
    openAccount("bob.ini");
    click(window, "FermerCompte");
    for (const char* box :
         {"NomCompte", "PassCompte", "NomChar1", "ClasseChar1", "NiveauChar1", "AccessChar1", "GuildeChar1",
          "AccessGuildeChar1", "NombreHPChar1", "NombreMPChar1", "NombreSPChar1", "NomChar2"}) {
        EXPECT_TRUE(text(window, box).isEmpty()) << box;
    }
    for (const char* option : {"SexeFChar1", "SexeHChar1", "SexeHChar2"}) {
        EXPECT_FALSE(control<QRadioButton>(window, option)->isChecked()) << option;
    }
    EXPECT_EQ(control<QScrollBar>(window, "ScrollSpriteChar2")->value(), 0);
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar2")->text(), "Sprite: 0");
    for (const char* button : {"FermerCompte", "EnregistrerCompte", "SupprimerCompte"}) {
        EXPECT_FALSE(control<QWidget>(window, button)->isEnabled()) << button;
    }
    // Clicking the disabled Save does nothing: no message, and the file is unchanged.
    click(window, "EnregistrerCompte");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(server.read("accounts/bob.ini"), kBob);
}

TEST_F(AccountEditor, DeleteAsksThenRemovesTheFileAndClearsTheFields) {
    server.write("accounts/zoe.ini", "");
    auto* window = openEditor();
    openAccount("bob.ini");
    // Only the next question is answered with Cancel; the second click, with no answer queued,
    // goes on and deletes the file.
    messages.answerNext(ui::Answer::Cancel);
    click(window, "SupprimerCompte");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Voulez-vous réellement supprimer le compte bob.ini ?");
    EXPECT_EQ(messages.shown()[0].title, "Supression de Compte");
    EXPECT_EQ(messages.shown()[0].buttons, ui::MessageButtons::OkCancel);
    EXPECT_TRUE(server.exists("accounts/bob.ini"));
    EXPECT_EQ(text(window, "NomCompte"), "Bob");

    messages.clear();
    click(window, "SupprimerCompte");
    EXPECT_FALSE(server.exists("accounts/bob.ini"));
    auto* list = control<QListWidget>(window, "listComptes");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "zoe.ini");
    EXPECT_TRUE(text(window, "NomCompte").isEmpty());
    EXPECT_FALSE(control<QRadioButton>(window, "SexeFChar1")->isChecked());
    EXPECT_FALSE(control<QWidget>(window, "SupprimerCompte")->isEnabled());
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, "Compte supprimé avec succès !");
    EXPECT_EQ(messages.shown()[1].title, "Supression de Compte");
}

TEST_F(AccountEditor, FailedWritesShowTheReasonInsteadOfSuccess) {
    auto* window = openEditor();
    openAccount("bob.ini");
    // Removing the folder after the account is opened makes both the save and the delete fail.
    std::filesystem::remove_all(server.root() / "accounts");
    click(window, "EnregistrerCompte");
    click(window, "SupprimerCompte");  // confirmed, but the file is gone
    // Three messages: the save error, the delete confirmation and the delete error, so indices 0
    // and 2 are the errors.
    ASSERT_EQ(messages.shown().size(), 3u);
    for (const auto index : {0u, 2u}) {
        const auto& shown = messages.shown()[index];
        EXPECT_EQ(shown.icon, ui::MessageIcon::Critical);
        EXPECT_TRUE(shown.text.contains("bob.ini")) << shown.text.toStdString();
        EXPECT_FALSE(shown.text.contains("succès")) << shown.text.toStdString();
    }
    // The failed save must not create the accounts folder again.
    EXPECT_FALSE(server.exists("accounts"));
}

TEST_F(AccountEditor, PreviewShowsTheSpritesRowAndAlternates) {
    auto* window = openEditor();
    openAccount("bob.ini");
    auto* picture = control<QLabel>(window, "Picture1");
    EXPECT_EQ(picture->size(), QSize(32, 32));
    // In 32-pixel rows, sprite 3 sits on square row 3; pixels are sampled at the square's centre
    // (+16). The first frame shows column 3 (x 96), then the preview alternates to column 4 (x
    // 128).
    EXPECT_EQ(pixelOf(picture, 16, 16), rgbOf(sheet.pixel(96 + 16, 3 * 32 + 16)));
    // qWaitFor processes events while polling for up to 3 seconds, so the animation timer can
    // switch frames.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pixelOf(picture, 16, 16) == rgbOf(sheet.pixel(128 + 16, 3 * 32 + 16)); }, 3000));

    // The sprite size is read at each use: rows of 64 pixels from now on.
    server.write("Data.ini", crlf({"[AJOUT]", "TaillePersos=1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->height() == 64; }, 3000));
    // The animation may be on either frame, so the test first finds which column the top half
    // shows, then checks both halves against it. Sprite 3 at 64 pixels covers square rows 6 and 7.
    const int x = control<QLabel>(window, "Picture1")->pixmap().toImage().pixel(16, 16) ==
                          rgbOf(sheet.pixel(96 + 16, 6 * 32 + 16))
                      ? 96
                      : 128;
    EXPECT_EQ(pixelOf(picture, 16, 16), rgbOf(sheet.pixel(x + 16, 6 * 32 + 16)));
    EXPECT_EQ(pixelOf(picture, 16, 48), rgbOf(sheet.pixel(x + 16, 7 * 32 + 16)));

    // Not a number: no picture rather than some other row.
    EXPECT_TRUE(control<QLabel>(window, "Picture4")->pixmap().isNull());
}

TEST_F(AccountEditor, MissingSheetIsReportedAndLeavesThePicturesEmpty) {
    std::filesystem::remove(server.root() / "GFX" / "Sprites.bmp");
    auto* window = openEditor();
    // The message is shown when the editor opens, before any account is chosen.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              "Afin de pouvoir voir les sprites, vous devez placer Sprite.bmp dans votre dossier serveur/GFX/");
    EXPECT_EQ(messages.shown()[0].title, "Fichier manquant");
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Information);
    openAccount("bob.ini");
    EXPECT_TRUE(control<QLabel>(window, "Picture1")->pixmap().isNull());
    // The account still loads without the sheet; only the pictures stay empty.
    EXPECT_EQ(text(window, "NomChar1"), "Bobby");
}

TEST_F(AccountEditor, AccessHelpOpensBesideEachSlot) {
    auto* window = openEditor();
    auto* panel = control<QWidget>(window, "Picture6");
    EXPECT_FALSE(panel->isVisible());
    // The help is shown with '\n' line ends, whereas accessLevelHelp gives CRLF.
    EXPECT_EQ(control<QPlainTextEdit>(window, "Text1")->toPlainText(),
              "0 : Joueur\n1 : Modérateur\n2 : Mappeur\n3 : Développeur\n4 : Administrateur\n5 : VIP\n");
    // Each help button moves the one shared panel beside its slot: the top is always 336, and the
    // left is 192, 400 or 440.
    const std::pair<const char*, int> buttons[] = {{"Command2", 192}, {"Command3", 400}, {"Command4", 440}};
    for (const auto& [button, left] : buttons) {
        click(window, button);
        EXPECT_TRUE(panel->isVisible()) << button;
        EXPECT_EQ(panel->pos(), QPoint(left, 336)) << button;
    }
    click(window, "Fermer");
    EXPECT_FALSE(panel->isVisible());
}

Compte* visibleGenerator() {
    // The first visible generator among the top-level windows, or null when none is shown.
    const auto generators = test::topLevelWindows<Compte>(test::Shown::Visible);
    return generators.empty() ? nullptr : generators.front();
}

void fillGenerator(Compte* generator, const QString& name, const QString& password, const QString& character) {
    control<QLineEdit>(generator, "nom")->setText(name);
    control<QLineEdit>(generator, "pass")->setText(password);
    // The password and its confirmation are filled alike, so the generator's match check passes.
    control<QLineEdit>(generator, "confirmPass")->setText(password);
    control<QLineEdit>(generator, "perso")->setText(character);
}

TEST_F(AccountEditor, NewAccountGeneratesAnAdministratorAndListsIt) {
    auto* window = openEditor();
    openAccount("bob.ini");
    click(window, "Command1");
    // Opening the generator hides the editor.
    EXPECT_FALSE(window->isVisible());
    auto* generator = visibleGenerator();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(control<QLineEdit>(generator, "pass")->echoMode(), QLineEdit::Password);

    fillGenerator(generator, "Chef", "pw", "Gardien");
    click(generator, "voirPass");
    EXPECT_EQ(control<QLineEdit>(generator, "pass")->echoMode(), QLineEdit::Normal);
    click(generator, "Command1");
    EXPECT_EQ(control<QLineEdit>(generator, "pass")->echoMode(), QLineEdit::Password);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, "Génération du compte administrateur réussi!");
    EXPECT_EQ(messages.shown()[0].title, "Compte");
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::None);
    // Only the number of lines of the generated file is checked, not its content.
    EXPECT_EQ(accounts::test::linesOf(server.read("accounts/Chef.ini")).size(), 356u + 4u);

    // The editor comes back as if loaded anew, with the new file chosen.
    EXPECT_FALSE(generator->isVisible());
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(text(window, "NomCompte").isEmpty());
    EXPECT_FALSE(control<QWidget>(window, "EnregistrerCompte")->isEnabled());
    auto* list = control<QListWidget>(window, "listComptes");
    ASSERT_EQ(list->count(), 2);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Chef.ini");
    click(window, "OuvrirCompte");
    // The typed character lands in slot 3, and slot 2 gets access 4, the administrator level of
    // the help text.
    EXPECT_EQ(text(window, "NomChar3"), "Gardien");
    EXPECT_EQ(text(window, "AccessChar2"), "4");

    // Shown again, the generator keeps what was typed last.
    click(window, "Command1");
    // The same generator window is shown again, not a new one.
    EXPECT_EQ(visibleGenerator(), generator);
    EXPECT_EQ(control<QLineEdit>(generator, "nom")->text(), "Chef");
}

TEST_F(AccountEditor, GeneratorRefusesBadNamesAndReportsFailedWrites) {
    auto* window = openEditor();
    click(window, "Command1");
    auto* generator = visibleGenerator();
    ASSERT_NE(generator, nullptr);
    // An empty name, a path climbing out of the accounts folder, a separator and a reserved
    // Windows device name each draw exactly one warning and write nothing.
    for (const char* name : {"", "..\\Data", "a/b", "con"}) {
        messages.clear();
        fillGenerator(generator, QString::fromLatin1(name), "pw", "Gardien");
        click(generator, "Command1");
        ASSERT_EQ(messages.shown().size(), 1u) << name;
        EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Warning) << name;
        EXPECT_TRUE(generator->isVisible());
    }
    // bob.ini is compared line by line, proving the refused attempts left it unchanged.
    EXPECT_EQ(accounts::test::linesOf(server.read("accounts/bob.ini")), accounts::test::linesOf(kBob));

    // With the folder gone, the write fails with a critical message naming the file; the generator
    // stays open and the editor stays hidden.
    std::filesystem::remove_all(server.root() / "accounts");
    messages.clear();
    fillGenerator(generator, "Chef", "pw", "Gardien");
    click(generator, "Command1");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains("Chef.ini"));
    EXPECT_TRUE(generator->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(server.exists("accounts"));
}

TEST_F(AccountEditor, GeneratorAsksForThePasswordTwice) {
    auto* window = openEditor();
    click(window, "Command1");
    auto* generator = visibleGenerator();
    ASSERT_NE(generator, nullptr);
    auto* confirm = control<QLineEdit>(generator, "confirmPass");
    EXPECT_EQ(confirm->echoMode(), QLineEdit::Password);
    click(generator, "voirPass");
    EXPECT_EQ(confirm->echoMode(), QLineEdit::Normal);
    click(generator, "voirPass");

    fillGenerator(generator, "Chef", "secret", "Gardien");
    // The confirmation differs by two swapped letters; the warning names the « Confirmer » field
    // and no file is written.
    confirm->setText("secert");
    click(generator, "Command1");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(messages.shown()[0].text.contains("« Confirmer »"));
    EXPECT_FALSE(server.exists("accounts/Chef.ini"));
    EXPECT_TRUE(generator->isVisible());

    messages.clear();
    confirm->setText("secret");
    click(generator, "Command1");
    EXPECT_EQ(server.store().readIni("accounts\\Chef.ini", "GENERAL", "Password"), "secret");
}

TEST_F(AccountEditor, GeneratorOutlivesTheEditorAndKeepsItsTexts) {
    auto* window = openEditor();
    click(window, "Command1");
    QPointer<Compte> generator = visibleGenerator();
    ASSERT_FALSE(generator.isNull());
    fillGenerator(generator, "Chef", "pw", "Gardien");

    // The menu shows the hidden editor again, and the user closes it.
    QPointer<EditAccounte> first = windows.openEditor();
    ASSERT_EQ(first, window);
    // The QPointer turns null once the editor is deleted, so closing by the close box destroys it
    // while the generator survives.
    test::closeWithCloseBox(first);
    ASSERT_TRUE(first.isNull());
    ASSERT_FALSE(generator.isNull());
    EXPECT_TRUE(generator->isVisible());
    EXPECT_EQ(text(generator, "nom"), "Chef");
    // openGenerator gives back the surviving generator and does not make a new one.
    EXPECT_EQ(windows.openGenerator(), generator.data());

    // Once the account is written, an editor comes back with it chosen.
    click(generator, "Command1");
    // With the first editor gone, a new editor is made and it selects Chef.ini.
    auto* again = windows.openEditor();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    auto* list = control<QListWidget>(again, "listComptes");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "Chef.ini");
}

TEST_F(AccountEditor, AMissingSpriteIsShownAndSavedAsZero) {
    server.write("accounts/nosprite.ini", crlf({"[GENERAL]", "Login=n", "[CHAR1]", "Name=x", "Level=3"}));
    auto* window = openEditor();
    openAccount("nosprite.ini");
    EXPECT_EQ(control<QLabel>(window, "nSpriteChar1")->text(), "Sprite: 0");
    EXPECT_EQ(control<QScrollBar>(window, "ScrollSpriteChar1")->value(), 0);
    click(window, "EnregistrerCompte");
    // A missing sprite reads as 0 and is saved as "Sprite=0", never as "Sprite=" like the other
    // missing keys.
    EXPECT_EQ(server.store().readIni("accounts\\nosprite.ini", "CHAR1", "Sprite"), "0");
    EXPECT_NE(server.read("accounts/nosprite.ini").find("Sprite=0\r\n"), std::string::npos);
    EXPECT_EQ(server.read("accounts/nosprite.ini").find("Sprite=\r\n"), std::string::npos);
}

// Whether closing a stand-in for the main menu, while `window` is open,
// counts as the launcher's last window closing. Qt tells so only from its
// running event loop (and then closes every window, this one included).
bool closingTheMenuEndsTheLauncher(QWidget* created) {
    // The QPointer turns null if the window is deleted while the loop runs, so the delete below
    // then does nothing.
    QPointer<QWidget> window(created);
    int lastClosed = 0;
    // The connection captures locals by reference, so it is disconnected before they go out of
    // scope.
    const auto counting = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });
    QWidget menu;
    menu.show();
    window->show();
    // A zero-delay timer runs the close inside exec, where Qt can report the last window closing;
    // exit(0) then ends the loop.
    QTimer::singleShot(0, [&] {
        menu.close();
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    QObject::disconnect(counting);
    delete window;
    return lastClosed > 0;
}

TEST(AccountWindows, KeepTheLauncherRunningWhenTheMainMenuCloses) {
    test::TempServer server;
    server.makeFolder("accounts");
    test::RecordingMessages messages;
    // Neither window may turn the closing of the main menu into the end of the application.
    EXPECT_FALSE(closingTheMenuEndsTheLauncher(new EditAccounte(server.store())));
    EXPECT_FALSE(closingTheMenuEndsTheLauncher(new Compte(server.store())));
}

std::vector<EditAccounte*> accountEditors() {
    return test::topLevelWindows<EditAccounte>();
}

TEST(AccountEditorFromTheMenu, StaysOneWindowWhicheverWayItComesBack) {
    test::TempServer server;
    server.makeFolder("accounts");
    test::RecordingMessages messages;
    Form1 menu(server.store());
    menu.show();
    auto* picture9 = control<QAbstractButton>(&menu, "Picture9");
    QTest::mouseClick(picture9, Qt::LeftButton);
    // Two clicks on the menu button must still leave only one editor window.
    QTest::mouseClick(picture9, Qt::LeftButton);
    ASSERT_EQ(accountEditors().size(), 1u);
    auto* editor = accountEditors().front();
    EXPECT_TRUE(editor->isVisible());

    click(editor, "Command1");
    auto* generator = visibleGenerator();
    ASSERT_NE(generator, nullptr);
    fillGenerator(generator, "Chef", "pw", "Gardien");
    click(generator, "Command1");
    // After the account is generated, the same editor is back, not a second one.
    EXPECT_EQ(accountEditors(), std::vector<EditAccounte*>{editor});
    EXPECT_TRUE(editor->isVisible());

    // Left hidden by "Nouveau compte", it comes back from the menu loaded anew.
    click(editor, "Command1");
    server.write("accounts/zoe.ini", "");
    generator->close();
    QTest::mouseClick(picture9, Qt::LeftButton);
    EXPECT_EQ(accountEditors(), std::vector<EditAccounte*>{editor});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(control<QListWidget>(editor, "listComptes")->count(), 2);
}

TEST(AccountEditorOnTheDemo, ChangingALevelChangesOnlyThatKey) {
    test::TempServer server;
    // The Result is tested through its explicit bool conversion and is true when the demo was
    // written.
    ASSERT_TRUE(demo::writeDemoServer(server.store()));
    test::RecordingMessages messages;
    EditAccounte window(server.store());
    window.show();
    auto* list = control<QListWidget>(&window, "listComptes");
    list->setCurrentItem(list->findItems("Lea.ini", Qt::MatchExactly).front());
    click(&window, "OuvrirCompte");
    const auto before = server.read("accounts/Lea.ini");
    control<QLineEdit>(&window, "NiveauChar1")->setText("13");
    click(&window, "EnregistrerCompte");
    auto expected = before;
    // The demo's Lea.ini holds Level=12 in CHAR1; 8 is the length of "Level=12".
    expected.replace(expected.find("Level=12"), 8, "Level=13");
    EXPECT_EQ(server.read("accounts/Lea.ini"), expected);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Compte Enregistré");
}

}  // namespace
}  // namespace vorkan
