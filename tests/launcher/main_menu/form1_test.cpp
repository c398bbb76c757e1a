/*
 * Drives the launcher's main menu window through Qt: the place and tooltip of each picture button
 * and caption, opening editors once and then reusing or rebuilding them, the quit question,
 * starting the offline editor, opening the web site, minimising, dragging the window, and the
 * shaped fade-in at start. The MainMenu fixture gives each test a temporary server folder, records
 * message boxes instead of showing them, and builds a Form1 over that server. Tests find controls
 * by their object names.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

#include "launcher/backup/windows/save.h"
#include "launcher/offline_start.h"
#include "launcher/settings/windows/frmDataEditor.h"
#include "launcher/windows/Form1.h"
#include "launcher/windows/colour_key.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_browser.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

#ifndef _WIN32
#include <filesystem>
#endif

namespace vorkan {
namespace {

using ui::Answer;
using ui::MessageButtons;
using ui::MessageIcon;

// Members are built in declaration order, so the server and the message recorder exist before
// Form1 is built over the server's store.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { menu.show(); }

    // An ASSERT in this void helper only returns from the helper, so the test carries on after a
    // missing button and fails on later checks.
    void click(const char* button) {
        auto* picture = test::control<QAbstractButton>(menu, button);
        ASSERT_NE(picture, nullptr) << button;
        QTest::mouseClick(picture, Qt::LeftButton);
    }

    // Top-level data editor windows; ClosedEditorReadsTheFileAgain expects a closed one to drop
    // out of this list.
    static std::vector<frmDataEditor*> dataEditors() { return test::topLevelWindows<frmDataEditor>(); }

    // Expects exactly one editor and returns null when there is none, so the caller's ASSERT_NE
    // can stop the test.
    frmDataEditor* onlyDataEditor() {
        const auto editors = dataEditors();
        EXPECT_EQ(editors.size(), 1u);
        return editors.empty() ? nullptr : editors.front();
    }

    test::TempServer server;
    test::RecordingMessages messages;
    Form1 menu{server.store()};
};

// Expected geometry and tooltip, or text for labels, of a control found by name.
struct Placed {
    const char* name;
    QRect place;  // in its parent: the window, or the white panel for the editor buttons
    const char* toolTip;
};

TEST(MainMenuLayout, PictureButtonsStandWhereUsersKnowThem) {
    test::TempServer server;
    Form1 menu(server.store());
    EXPECT_EQ(menu.size(), QSize(338, 482));
    EXPECT_TRUE(menu.windowTitle().startsWith(QStringLiteral("Vorkan Editeur Pour Tessar , Créé Par ")));
    const Placed buttons[] = {
        {"Picture8", {280, 16, 25, 25}, "Quitter le vorkan Editeur"},
        {"Picture1", {16, 32, 25, 321}, ""},
        {"Picture2", {0, 0, 25, 25}, "Editer des Classes"},
        {"Picture9", {0, 32, 25, 25}, ""},
        {"Picture6", {0, 64, 25, 25}, "Creer des Projectiles"},
        {"Picture7", {0, 96, 25, 25}, "Données Principales"},
        {"Picture10", {0, 128, 25, 25}, "Editer les messages serveur"},
        {"Picture12", {0, 160, 25, 25}, "Ajouter des scripts"},
        {"Picture11", {0, 192, 25, 25}, "Sauvegarde des données serveur"},
        {"Picture4", {0, 224, 25, 25}, "Changer la regeneration des MP/HP/SP"},
        {"Picture13", {16, 288, 25, 25}, "Creation de menu dynamique"},
        {"Picture14", {16, 320, 25, 25}, "Editeurs Externes"},
        {"Picture5", {256, 440, 25, 25}, "Aller sur le site"},
        {"Shape1", {0, 0, 329, 473}, ""},
    };
    // Geometry is compared in the parent's coordinates, which is why the editor buttons sit at x =
    // 0.
    for (const auto& [name, place, toolTip] : buttons) {
        const auto* control = test::control<QWidget>(menu, name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->geometry(), place) << name;
        EXPECT_EQ(control->toolTip(), QString::fromUtf8(toolTip)) << name;
    }
    // The eight editor buttons must be children of Picture1, the white panel, for their places
    // above to hold.
    for (const char* inPanel :
         {"Picture2", "Picture9", "Picture6", "Picture7", "Picture10", "Picture12", "Picture11", "Picture4"}) {
        EXPECT_EQ(test::control<QWidget>(menu, inPanel)->parentWidget()->objectName(), QStringLiteral("Picture1"))
            << inPanel;
    }
}

TEST(MainMenuLayout, CaptionsStandBesideTheirButtons) {
    test::TempServer server;
    Form1 menu(server.store());
    // Widths are the least each caption has; a wider system font may need more.
    const Placed labels[] = {
        {"Label3_0", {48, 40, 145, 0}, "Editeur de Classes"},
        {"Label4", {48, 72, 145, 0}, "Editeur de Comptes"},
        {"Label3_1", {48, 104, 145, 0}, "Editeur de Projectiles"},
        {"Label3_2", {48, 136, 145, 0}, "Editeur du DATA.ini"},
        {"Label3_3", {48, 168, 145, 0}, "Editeur des messages Serveur"},
        {"Label3_4", {48, 200, 145, 0}, "Editeur de Scripts"},
        {"Label3_5", {48, 232, 177, 0}, "Faire une copie de votre serveur"},
        {"Label3_6", {48, 264, 145, 0}, "Editeur des régénérations"},
        {"Label3_7", {48, 296, 217, 0}, "Editeur de menus personnalisables"},
        {"Label3_8", {48, 328, 145, 0}, "Editeurs Hors ligne"},
        {"Label5", {72, 424, 185, 33}, "Tessar Vorkan Editeur"},
        {"Label2", {256, 16, 9, 25}, "-"},
    };
    // A zero height in the table means only the position, the minimum width and the text are
    // checked; Label5 and Label2 also have their exact size checked.
    for (const auto& [name, place, text] : labels) {
        const auto* label = test::control<QLabel>(menu, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->pos(), place.topLeft()) << name;
        EXPECT_GE(label->width(), place.width()) << name;
        if (place.height() > 0) {
            EXPECT_EQ(label->size(), place.size()) << name;
        }
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
}

// Clicking the data editor button twice must reuse the first window, not open a second one.
TEST_F(MainMenu, SecondClickShowsTheSameEditor) {
    click("Picture7");
    click("Picture7");
    auto* editor = onlyDataEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
}

// Command2 hides the editor without saving: the next click shows the same window still holding 77,
// and Data.ini is left untouched.
TEST_F(MainMenu, CancelledEditorComesBackWithWhatWasTyped) {
    server.write("Data.ini", "[MAX]\r\nMAX_PLAYERS=50\r\n");
    click("Picture7");
    auto* editor = onlyDataEditor();
    ASSERT_NE(editor, nullptr);
    auto* players = test::control<QLineEdit>(editor, "Text2");
    players->setText(QStringLiteral("77"));
    QTest::mouseClick(test::control<QAbstractButton>(editor, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());

    click("Picture7");
    EXPECT_EQ(onlyDataEditor(), editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(players->text(), QStringLiteral("77"));
    EXPECT_EQ(server.read("Data.ini"), "[MAX]\r\nMAX_PLAYERS=50\r\n");
}

// Closing through the close box destroys the editor, so the next click builds a new one that shows
// the file's current value, 51.
TEST_F(MainMenu, ClosedEditorReadsTheFileAgain) {
    server.write("Data.ini", "[MAX]\r\nMAX_PLAYERS=50\r\n");
    click("Picture7");
    auto* editor = onlyDataEditor();
    ASSERT_NE(editor, nullptr);
    test::control<QLineEdit>(editor, "Text2")->setText(QStringLiteral("77"));
    test::closeWithCloseBox(editor);
    EXPECT_TRUE(dataEditors().empty());

    server.write("Data.ini", "[MAX]\r\nMAX_PLAYERS=51\r\n");
    click("Picture7");
    editor = onlyDataEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(test::control<QLineEdit>(editor, "Text2")->text(), QStringLiteral("51"));
}

// Answering No keeps both the menu and the open editor on screen.
TEST_F(MainMenu, QuitAsksWithNoAsTheDefault) {
    messages.answerNext(Answer::No);
    click("Picture7");
    click("Picture8");
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& question = messages.shown()[0];
    EXPECT_EQ(question.text, QStringLiteral("Voulez-vous quitter"));
    EXPECT_EQ(question.title, QStringLiteral("Quitter le Vorkan Editeur?"));
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.defaultAnswer, Answer::No);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(onlyDataEditor()->isVisible());
}

// After Yes no launcher window may still be visible; each one left is reported by its object name.
TEST_F(MainMenu, QuitAnsweredYesClosesEveryLauncherWindow) {
    messages.answerNext(Answer::Yes);
    click("Picture7");
    click("Picture8");
    EXPECT_FALSE(menu.isVisible());
    for (QWidget* window : test::topLevelWindows(test::Shown::Visible))
        ADD_FAILURE() << window->objectName().toStdString();
}

using vorkan::test::operator<<;  // cases print as their `what`

// With `folderInItsPlace`, a folder sits at gfx/items.bmp, so the item sheet counts as missing
// even though something exists at its path.
struct MissingSheet {
    const char* what;
    bool folderInItsPlace;
};

class MainMenuWithoutItemSheet : public MainMenu, public ::testing::WithParamInterface<MissingSheet> {};

TEST_P(MainMenuWithoutItemSheet, RefusesToStartTheOfflineEditor) {
    // The offline editor file is present, so the message can only come from the missing item
    // sheet.
    server.write("VorkanEditeur.dat", "#!/bin/sh\n");
    if (GetParam().folderInItsPlace) server.makeFolder("gfx/items.bmp");
    click("Picture14");
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.text, QStringLiteral("Copiez le dossier GFX en entier au format .bmp dans le repertoire ou se "
                                       "trouve le serveur.exe s'il vous plait ."));
    EXPECT_EQ(box.title, QStringLiteral("Vorkan Editeur"));
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

INSTANTIATE_TEST_SUITE_P(Folders, MainMenuWithoutItemSheet,
                         ::testing::Values(MissingSheet{"no sheet", false},
                                           MissingSheet{"folder named as the sheet", true}),
                         test::CaseName{});

// Here the sheet exists but VorkanEditeur.dat does not, and the critical message must name the
// missing file.
TEST_F(MainMenu, SaysSoWhenTheOfflineEditorIsMissing) {
    server.write("gfx/items.bmp", "BM");
    click("Picture14");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("VorkanEditeur.dat")));
}

#ifndef _WIN32
// The script writes its argument count to started.txt by a relative path; reading "0" there shows
// it ran in the server folder with no arguments.
TEST_F(MainMenu, StartsTheOfflineEditorInTheServerFolderWithoutArguments) {
    namespace fs = std::filesystem;
    // Spelled in capitals here and in mixed case below, while other tests use lower case: the
    // sheet must be found whatever the letter case.
    server.write("GFX/ITEMS.BMP", "BM");
    server.write("VorkanEditeur.dat", "#!/bin/sh\necho \"$#\" > started.txt\n");
    // Marks the script executable so it can be started.
    fs::permissions(server.root() / "VorkanEditeur.dat", fs::perms::owner_all, fs::perm_options::add);
    click("Picture14");
    EXPECT_TRUE(messages.shown().empty());
    // The program runs on its own, so this waits up to 5 s for its output.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.read("started.txt") == "0\n"; }, 5000))
        << server.read("started.txt");
}

TEST_F(MainMenu, SaysSoWhenTheOfflineEditorCannotStart) {
    server.write("GFX/Items.bmp", "BM");
    server.write("VorkanEditeur.dat", "not a program");  // not executable
    click("Picture14");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Critical);
}
#endif

TEST_F(MainMenu, WebSiteOpensInTheBrowser) {
    server.write("VorkanEditeur.ini", "[Liens]\r\nSite=www.site.test\r\nForum=https://forum.test/\r\n");
    test::RecordingBrowser browser;
    click("Picture5");
    EXPECT_EQ(browser.opened(), QList<QUrl>{QUrl(QStringLiteral("http://www.site.test"))});
    EXPECT_TRUE(messages.shown().empty());
}

// With no VorkanEditeur.ini at all, nothing opens and an information box says where to set the
// address.
TEST_F(MainMenu, WebSiteWithoutAnAddressSaysWhereToSetIt) {
    test::RecordingBrowser browser;
    click("Picture5");
    EXPECT_TRUE(browser.opened().isEmpty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              QStringLiteral("Adresse du site non renseignée : VorkanEditeur.ini, section [Liens], clé Site."));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Information);
}

// Label2 shows "-" and acts as the minimise button.
TEST_F(MainMenu, MinusLabelMinimises) {
    QTest::mouseClick(test::control<QLabel>(menu, "Label2"), Qt::LeftButton);
    EXPECT_TRUE(menu.isMinimized());
}

// A point in the window, and whether a drag that starts there should move the window.
struct Grip {
    const char* what;
    QPoint point;  // in the window
    bool moves;
};

class MainMenuDrag : public MainMenu, public ::testing::WithParamInterface<Grip> {
protected:
    // Presses where the user would, so the event goes to the widget there.
    void drag(QPoint from, QPoint by) {
        // childAt gives the widget under the point, so a press over a button or label reaches that
        // widget rather than the window.
        QWidget* target = menu.childAt(from) ? menu.childAt(from) : &menu;
        const QPoint global = menu.mapToGlobal(from);
        QMouseEvent press(QEvent::MouseButtonPress, target->mapFrom(&menu, from), global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // The move and release go straight to the window, so only where the press lands decides
        // whether the window is dragged.
        QApplication::sendEvent(target, &press);
        QMouseEvent move(QEvent::MouseMove, from + by, global + by, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&menu, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, from + by, global + by, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&menu, &release);
    }
};

// A drag by (30, 20) must shift the window by exactly that much, or leave it where it is.
TEST_P(MainMenuDrag, MovesTheWindowFromTheBodyOrTheTitleOnly) {
    const QPoint before = menu.pos();
    drag(GetParam().point, {30, 20});
    EXPECT_EQ(menu.pos(), GetParam().moves ? before + QPoint(30, 20) : before);
}

// A touchpad tap: press and release with no motion between. The pointer
// moving afterwards, with no button held, leaves the window where it is.
TEST_F(MainMenuDrag, ATapDoesNotStickTheWindowToThePointer) {
    const QPoint before = menu.pos();
    const QPoint at(200, 380);
    const QPoint global = menu.mapToGlobal(at);
    QTest::mousePress(&menu, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&menu, Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, at + QPoint(40, 25), global + QPoint(40, 25), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&menu, &move);
    EXPECT_EQ(menu.pos(), before);
}

// The title point (150, 440) falls on Label5, which still lets the window be dragged; (60, 48)
// falls on the caption Label3_0, and (28, 44) on Picture2 inside the Picture1 panel, neither of
// which may.
INSTANTIATE_TEST_SUITE_P(Places, MainMenuDrag,
                         ::testing::Values(Grip{"body", {200, 380}, true}, Grip{"title", {150, 440}, true},
                                           Grip{"caption label", {60, 48}, false},
                                           Grip{"picture button", {28, 44}, false}),
                         test::CaseName{});

// Only pixels exactly equal to kColourKey are cut out of the region; (4, 2) gets another colour
// and must stay in.
TEST(ColourKey, LeavesOutExactlyTheKeyColourWherever) {
    QImage picture(5, 3, QImage::Format_RGB32);
    picture.fill(QColor(250, 240, 230));
    picture.setPixelColor(0, 0, kColourKey);
    picture.setPixelColor(2, 1, kColourKey);
    picture.setPixelColor(4, 2, QColor(0xE0, 0xE0, 0xE1));
    const QRegion region = regionWithoutColour(picture, kColourKey);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool keyed = (x == 0 && y == 0) || (x == 2 && y == 1);
            EXPECT_EQ(region.contains(QPoint(x, y)), !keyed) << x << "," << y;
        }
    }
}

// Two clicks on the backup button must leave exactly one save window, and it must be visible.
TEST_F(MainMenu, BackupButtonRevealsOneBackupWindow) {
    click("Picture11");
    click("Picture11");
    const auto windows = test::topLevelWindows<save>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->isVisible());
}

// start() sets the window mask before the window is first shown: right after the call the window
// is hidden, yet its corner is already cut away.
TEST(MainMenuStart, IsShapedBeforeItFirstAppears) {
    test::TempServer server;
    Form1 menu(server.store());
    menu.start();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(menu.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(menu.mask().contains(QPoint(160, 240)));
}

// start() fades in without blocking, so the test waits up to 5 s for started() before checking
// full opacity and the final mask.
TEST(MainMenuStart, FadesInToFullOpacityThenKeysOutTheBackground) {
    test::TempServer server;
    Form1 menu(server.store());
    menu.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.started(); }, 5000));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.windowOpacity(), 1.0);
    const QRegion shown = menu.mask();
    EXPECT_FALSE(shown.contains(QPoint(0, 0)));      // outside the rounded corner
    EXPECT_FALSE(shown.contains(QPoint(335, 240)));  // right of the body
    EXPECT_FALSE(shown.contains(QPoint(160, 478)));  // below the body
    EXPECT_TRUE(shown.contains(QPoint(160, 240)));   // the body
    EXPECT_TRUE(shown.contains(QPoint(28, 44)));     // a picture button
    EXPECT_TRUE(shown.contains(QPoint(30, 4)));      // the body's top edge
}

}  // namespace
}  // namespace vorkan
