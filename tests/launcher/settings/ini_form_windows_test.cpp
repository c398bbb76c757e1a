// The server messages and level-up gains editors behave alike; each case
// runs once per window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "launcher/settings/windows/Messages.h"
#include "launcher/settings/windows/frmhpedit.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"
#include "ui/windows.h"
#include "window_test_support.h"

namespace vorkan {
namespace {

using test::TempServer;

using vorkan::test::operator<<;  // cases print as their `what`

// One case per editor window. `create` builds the window on the server store, and `file` with
// `content` is what lies on disk before it opens. After the load, only box `filledBox` of `Text1`
// to `Text<boxes>` may hold text. After box 1 is typed into and saved, `savedLine` must appear
// somewhere in the file.
struct FormWindowCase {
    std::string what;
    std::function<QWidget*(ServerStore&)> create;
    std::string file;
    std::string content;  // one entry whose value is " 5 " (spaces kept in quotes)
    // 1-based, counting the boxes `Text1`, `Text2` and so on. For the messages window it is box
    // 12, the last; for the level-up gains it is box 6 of 15.
    int filledBox;        // the box that shows it
    // The exact box count: the load test walks boxes 1 to `boxes`, then requires that `Text<boxes
    // + 1>` does not exist.
    int boxes;
    // The typed value goes back as typed: two leading spaces kept and no quotes added. It belongs
    // to another key or section than the loaded entry, so the file must still begin with `content`
    // after the save.
    std::string savedLine;  // the entry's line once box 1 holds "  7"
};

// In both windows box 1 writes an entry other than the one the file holds. For `Stats.ini` that is
// `AddPerLevel` outside `[MP]`, since `[MP]`'s `AddPerLevel` shows in box 6.
const FormWindowCase kCases[] = {
    {"server messages", [](ServerStore& s) -> QWidget* { return new Messages(s); }, "Messages.ini",
     "[Messages]\r\nlangage=\" 5 \"\r\n", 12, 12, "soin=  7\r\n"},
    {"level up gains", [](ServerStore& s) -> QWidget* { return new frmhpedit(s); }, "Stats.ini",
     "[MP]\r\nAddPerLevel=\" 5 \"\r\n", 6, 15, "AddPerLevel=  7\r\n"},
};

// Each test gets a fresh temporary server folder and a fresh recorder of the message boxes the
// windows show. `box(n)` finds the line edit named `Text<n>` and `button` finds a push button by
// object name.
class FormWindow : public testing::TestWithParam<FormWindowCase> {
protected:
    QLineEdit* box(QWidget* window, int n) { return test::control<QLineEdit>(window, QStringLiteral("Text%1").arg(n)); }
    QPushButton* button(QWidget* window, const char* name) { return test::control<QPushButton>(window, name); }
    TempServer server;
    test::RecordingMessages messages;
};

// Loading strips the quotes and the spaces inside them, so `" 5 "` shows as `5`. Saving writes the
// typed text unchanged.
TEST_P(FormWindow, LoadsTrimmedAndSavesAsTyped) {
    const auto& c = GetParam();
    server.write(c.file, c.content);
    std::unique_ptr<QWidget> window(c.create(server.store()));
    for (int n = 1; n <= c.boxes; ++n) {
        // The streamed `n` names the failing box in the test output.
        EXPECT_EQ(box(window.get(), n)->text(), n == c.filledBox ? QStringLiteral("5") : QString()) << n;
    }
    box(window.get(), 1)->setText(QStringLiteral("  7"));
    // In these windows `Command1` is the save button.
    button(window.get(), "Command1")->click();
    EXPECT_NE(server.read(c.file).find(c.savedLine), std::string::npos) << server.read(c.file);
    // The untouched entry keeps its quotes and spaces.
    EXPECT_EQ(server.read(c.file).rfind(c.content, 0), 0u) << server.read(c.file);
    // A successful load and save show no message box at all.
    EXPECT_TRUE(messages.shown().empty());
    // No box exists past the expected count, so a window with an extra box fails here.
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(c.boxes + 1)), nullptr);
}

// `Command2` only hides the window. `openSingle` hands back the same hidden window through `slot`,
// keeping its typed text. Only the close box destroys it, so the next open reads the file again,
// and nothing typed is ever written.
TEST_P(FormWindow, HideKeepsTypedTextsAndCloseBoxRereadsTheFile) {
    const auto& c = GetParam();
    server.write(c.file, c.content);
    // A `QPointer` becomes null when its widget is destroyed; that is how the test sees which
    // action deletes the window.
    QPointer<QWidget> slot;
    // Every open goes through the same `slot`. The factory runs only when no window is held there.
    const auto open = [&] { return ui::openSingle(slot, [&] { return c.create(server.store()); }); };

    QWidget* first = open();
    box(first, c.filledBox)->setText(QStringLiteral("tapé"));
    button(first, "Command2")->click();
    EXPECT_FALSE(first->isVisible());
    // Pending deletions run here. The assert after it shows that a hidden window is not among
    // them.
    test::deleteClosedWindows();
    ASSERT_FALSE(slot.isNull());

    // The second open returns the very same widget, not a new one.
    EXPECT_EQ(open(), first);
    EXPECT_EQ(box(first, c.filledBox)->text(), QStringLiteral("tapé"));

    test::closeWithCloseBox(first);
    // The close box destroys the window, so `slot` is null and the next open must build a fresh
    // window.
    ASSERT_TRUE(slot.isNull());
    QWidget* second = open();
    // The fresh window shows the file's trimmed value again, not `tapé`.
    EXPECT_EQ(box(second, c.filledBox)->text(), QStringLiteral("5"));
    test::closeWithCloseBox(second);
    // Closing without a save leaves every byte of the file as written.
    EXPECT_EQ(server.read(c.file), c.content);
}

// Each window reports a failure twice, once at opening and once at the refused save. Both times
// the message box is critical and names the file.
TEST_P(FormWindow, RefusedWriteIsReportedWithTheFileName) {
    const auto& c = GetParam();
    // A folder with the file's name leaves nothing to read and no place to write.
    server.makeFolder(c.file);
    std::unique_ptr<QWidget> window(c.create(server.store()));
    // The opening already says that no file stands there, the save why it failed.
    button(window.get(), "Command1")->click();
    // Exactly two messages: one from the opening and one from the save, with nothing more.
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto& shown : messages.shown()) {
        EXPECT_EQ(shown.icon, ui::MessageIcon::Critical);
        EXPECT_TRUE(shown.text.contains(QString::fromStdString(c.file))) << shown.text.toStdString();
    }
}

// `CaseName` gives each instance a test name derived from the case.
INSTANTIATE_TEST_SUITE_P(Windows, FormWindow, testing::ValuesIn(kCases), test::CaseName{});

}  // namespace
}  // namespace vorkan
