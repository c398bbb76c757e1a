/*
 * Repeats the main menu opener checks with plain Qt calls instead of the test helpers: buttons and
 * actions are found by object name with findChild, and windows are counted by scanning top-level
 * widgets. The fixture shows Form1 over a temporary server; Picture12 opens the script library and
 * Picture13 the menu generator, and each must exist as one visible window. Each closing of the
 * library is followed by flushing deferred deletions, so a window that deletes itself on close is
 * destroyed before the next click.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "launcher/windows/Form1.h"
#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmlvlblock.h"
#include "launcher/scripts/windows/gldblock.h"
#include "launcher/scripts/windows/frmMenuCustom.h"
#include "launcher/scripts/windows/frmscript.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

// Keeps each top-level widget that casts to Window and is visible, in the order
// QApplication::topLevelWidgets gives; hidden or closed windows awaiting deletion are not counted.
template <class Window>
std::vector<Window*> openWindows() {
    std::vector<Window*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* typed = qobject_cast<Window*>(window); typed && typed->isVisible()) found.push_back(typed);
    }
    return found;
}

// server is declared before menu because members are built in declaration order, and menu is
// constructed from server.store().
class ScriptOpeners : public ::testing::Test {
public:
    void SetUp() override { menu.show(); }
    void click(const char* button) {
        QTest::mouseClick(menu.findChild<QAbstractButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    test::TempServer server;
    test::RecordingMessages messages;
    Form1 menu{server.store()};
};

TEST_F(ScriptOpeners, LibraryOpensOnceAndStartsEmptyAfterClosing) {
    click("Picture12");
    click("Picture12");
    auto libraries = openWindows<frmscript>();
    ASSERT_EQ(libraries.size(), 1u);
    libraries[0]->findChild<QAction*>(QStringLiteral("spatio"))->trigger();
    libraries[0]->close();
    // Posted deferred deletions run only when events are processed, so flushing them here lets a
    // self-deleting library actually be destroyed before the menu is clicked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows<frmscript>().empty());

    click("Picture12");
    libraries = openWindows<frmscript>();
    ASSERT_EQ(libraries.size(), 1u);
    // A fresh library has an empty "fichier", although "spatio" had filled it in the closed one.
    EXPECT_EQ(libraries[0]->findChild<QLineEdit*>(QStringLiteral("fichier"))->text(), QString());
    libraries[0]->close();
}

// Each generator of "Editer" exists once, whether the library was closed
// and opened again meanwhile; "Editer" brings the open one to the front.
template <class Generator>
void checkOneGeneratorOf(ScriptOpeners& test, const char* entry) {
    const auto library = [&]() -> frmscript* {
        test.click("Picture12");
        // Takes the first visible library, relying on the click having shown exactly one.
        return openWindows<frmscript>().front();
    };
    frmscript* opened = library();
    opened->findChild<QAction*>(QLatin1String(entry))->trigger();
    const auto first = openWindows<Generator>();
    ASSERT_EQ(first.size(), 1u) << entry;
    QWidget* generator = first[0];
    generator->findChildren<QLineEdit*>().front()->setText(QStringLiteral("tapé"));
    opened->close();
    // The library is destroyed before the generator is minimized, so the generator must survive
    // its opener's deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    generator->showMinimized();

    opened = library();
    opened->findChild<QAction*>(QLatin1String(entry))->trigger();
    // Equal pointer lists show the same generator object is brought back, not a new one.
    EXPECT_EQ(openWindows<Generator>(), first) << entry;
    EXPECT_FALSE(generator->isMinimized()) << entry;
    EXPECT_EQ(generator->findChildren<QLineEdit*>().front()->text(), QStringLiteral("tapé")) << entry;
    generator->close();
    opened->close();
}

TEST_F(ScriptOpeners, EachEditerGeneratorStaysOneWindowAcrossLibraryOpenings) {
    checkOneGeneratorOf<Quete>(*this, "cazket");
    checkOneGeneratorOf<gldblock>(*this, "guild");
    checkOneGeneratorOf<frmlvlblock>(*this, "lvlblock");
}

TEST_F(ScriptOpeners, MenuGeneratorOpensOnce) {
    click("Picture13");
    click("Picture13");
    auto generators = openWindows<frmMenuCustom>();
    ASSERT_EQ(generators.size(), 1u);
    generators[0]->close();
}

// The generator is shown like the other editors: a second click brings the
// window back to the front, even from the task bar.
TEST_F(ScriptOpeners, MenuGeneratorComesBackWhenClickedAgain) {
    click("Picture13");
    auto generators = openWindows<frmMenuCustom>();
    ASSERT_EQ(generators.size(), 1u);
    // Minimizing stands for a window sent to the task bar; the second click must restore that same
    // window.
    generators[0]->showMinimized();
    ASSERT_TRUE(generators[0]->isMinimized());

    click("Picture13");
    EXPECT_EQ(openWindows<frmMenuCustom>(), generators);
    EXPECT_FALSE(generators[0]->isMinimized());
    generators[0]->close();
}

}  // namespace
}  // namespace vorkan
