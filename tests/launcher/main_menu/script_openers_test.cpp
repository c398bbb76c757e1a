/*
 * Drives the main menu Form1 through its buttons to check that the script library (Picture12), its
 * Editer generators and the menu generator (Picture13) each appear as a single top-level window. A
 * fixture shows the menu over a temporary server while recording messages; tests click buttons by
 * object name and count visible windows of a class through the test helpers. Closing the library
 * with its close box and clicking again must give a fresh, empty library. Generators opened from
 * Editer outlive the library, keep their typed text and come back from minimized.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmMenuCustom.h"
#include "launcher/scripts/windows/frmlvlblock.h"
#include "launcher/scripts/windows/frmscript.h"
#include "launcher/scripts/windows/gldblock.h"
#include "launcher/windows/Form1.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan {
namespace {

// server is declared before menu because members are built in declaration order, and menu is
// constructed from server.store().
class ScriptOpeners : public ::testing::Test {
public:
    void SetUp() override { menu.show(); }
    // The button is looked up by object name on each click, so a renamed button breaks every test
    // that uses it.
    void click(const char* button) { QTest::mouseClick(test::control<QAbstractButton>(menu, button), Qt::LeftButton); }

    test::TempServer server;
    test::RecordingMessages messages;
    Form1 menu{server.store()};
};

TEST_F(ScriptOpeners, LibraryOpensOnceAndStartsEmptyAfterClosing) {
    click("Picture12");
    click("Picture12");
    auto libraries = test::topLevelWindows<frmscript>(test::Shown::Visible);
    ASSERT_EQ(libraries.size(), 1u);
    // Triggering "spatio" loads a package and fills "fichier", so the empty box checked after
    // reopening shows the old window was discarded, not merely hidden.
    test::control<QAction>(libraries[0], "spatio")->trigger();
    test::closeWithCloseBox(libraries[0]);
    EXPECT_TRUE(test::topLevelWindows<frmscript>(test::Shown::Visible).empty());

    click("Picture12");
    libraries = test::topLevelWindows<frmscript>(test::Shown::Visible);
    ASSERT_EQ(libraries.size(), 1u);
    EXPECT_EQ(test::control<QLineEdit>(libraries[0], "fichier")->text(), QString());
    libraries[0]->close();
}

// Each generator of "Editer" exists once, whether the library was closed
// and opened again meanwhile; "Editer" brings the open one to the front.
template <class Generator>
void checkOneGeneratorOf(ScriptOpeners& test, const char* entry) {
    // Each call clicks Picture12 and takes the first visible library, so it relies on the click
    // having shown exactly one.
    const auto library = [&]() -> frmscript* {
        test.click("Picture12");
        return test::topLevelWindows<frmscript>(test::Shown::Visible).front();
    };
    frmscript* opened = library();
    test::control<QAction>(opened, entry)->trigger();
    const auto first = test::topLevelWindows<Generator>(test::Shown::Visible);
    ASSERT_EQ(first.size(), 1u) << entry;
    QWidget* generator = first[0];
    // Typing into the generator's first line edit marks this instance; a recreated window would
    // come back with the box empty.
    generator->findChildren<QLineEdit*>().front()->setText(QStringLiteral("tapé"));
    // The library is closed before the generator is minimized, so the generator must outlive the
    // window whose Editer menu opened it.
    test::closeWithCloseBox(opened);
    generator->showMinimized();

    opened = library();
    test::control<QAction>(opened, entry)->trigger();
    // Comparing pointer lists proves the same object is shown again rather than a new one of the
    // same class.
    EXPECT_EQ(test::topLevelWindows<Generator>(test::Shown::Visible), first) << entry;
    EXPECT_FALSE(generator->isMinimized()) << entry;
    EXPECT_EQ(generator->findChildren<QLineEdit*>().front()->text(), QStringLiteral("tapé")) << entry;
    generator->close();
    opened->close();
}

TEST_F(ScriptOpeners, EachEditerGeneratorStaysOneWindowAcrossLibraryOpenings) {
    // The three generators run one after another on the same fixture, each closing its own windows
    // before the next starts.
    checkOneGeneratorOf<Quete>(*this, "cazket");
    checkOneGeneratorOf<gldblock>(*this, "guild");
    checkOneGeneratorOf<frmlvlblock>(*this, "lvlblock");
}

TEST_F(ScriptOpeners, MenuGeneratorOpensOnce) {
    click("Picture13");
    click("Picture13");
    auto generators = test::topLevelWindows<frmMenuCustom>(test::Shown::Visible);
    ASSERT_EQ(generators.size(), 1u);
    generators[0]->close();
}

// The generator is shown like the other editors: a second click brings the
// window back to the front, even from the task bar.
TEST_F(ScriptOpeners, MenuGeneratorComesBackWhenClickedAgain) {
    click("Picture13");
    auto generators = test::topLevelWindows<frmMenuCustom>(test::Shown::Visible);
    ASSERT_EQ(generators.size(), 1u);
    // Minimizing stands for a window sent to the task bar; the second click must restore it, not
    // open another.
    generators[0]->showMinimized();
    ASSERT_TRUE(generators[0]->isMinimized());

    click("Picture13");
    EXPECT_EQ(test::topLevelWindows<frmMenuCustom>(test::Shown::Visible), generators);
    EXPECT_FALSE(generators[0]->isMinimized());
    generators[0]->close();
}

}  // namespace
}  // namespace vorkan
