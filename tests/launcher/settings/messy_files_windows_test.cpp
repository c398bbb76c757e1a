// The settings windows on whole server files written the way administrators
// leave them: the window opened then saved gives back every byte, and one
// box typed into rewrites that entry's line alone.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "launcher/settings/windows/Messages.h"
#include "launcher/settings/windows/frmDataEditor.h"
#include "launcher/settings/windows/frmhpedit.h"
#include "support/case_name.h"
#include "support/controls.h"
#include "support/messy_ini.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// `content` is a whole sample file that `test::render` writes out in each messy style. `box` is
// the line edit typed into and `edited` gives the section, key and new value of that entry.
// Rendering `content` with `edited` in the same style gives the file expected after the second
// save.
struct WindowCase {
    std::string what;
    std::function<QWidget*(ServerStore&)> create;
    std::string file;
    test::IniContent content;
    const char* box;  // the box typed into
    test::EditedEntry edited;
};

// `save` clicks `Command1` as a mouse would and requires that no message box was shown. The first
// message's text is streamed only on failure.
class MessyFileWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void save(QWidget* window) {
        QTest::mouseClick(test::control<QPushButton>(window, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(messages.shown().empty()) << messages.shown().front().text.toStdString();
    }
    test::RecordingMessages messages;
};

// A window opened and saved at once must give back the rendered file byte for byte. After one box
// is typed into, only that entry's line may differ, exactly as `render` with `edited` predicts.
TEST_P(MessyFileWindow, SavesOnlyWhatWasTyped) {
    const auto& c = GetParam();
    // `SCOPED_TRACE` tags every failure inside the loop with the style being tested.
    for (const auto& mess : test::kMesses) {
        SCOPED_TRACE(mess.what);
        // A new server per style, so no file left from the previous style can leak in.
        test::TempServer server;
        const auto original = test::render(c.content, mess);
        server.write(c.file, original);
        std::unique_ptr<QWidget> window(c.create(server.store()));
        save(window.get());
        // An untouched save must not normalise spacing, quoting, line ends or ordering.
        EXPECT_EQ(server.read(c.file), original);

        // The value is built with `fromLatin1`, so each byte of `edited.value` becomes one
        // character.
        test::control<QLineEdit>(window.get(), c.box)->setText(QString::fromLatin1(c.edited.value));
        save(window.get());
        EXPECT_EQ(server.read(c.file), test::render(c.content, mess, c.edited));
    }
}

// A file longer than any server reads is said when the window opens, and a
// save refuses it, saying why again, and leaves it whole.
TEST_P(MessyFileWindow, AFileNoServerCouldReadIsSaidAndKept) {
    // Any style serves here; the first one gives a real file before it is grown.
    const auto& c = GetParam();
    test::TempServer server;
    server.write(c.file, test::render(c.content, test::kMesses[0]));
    // Growing with `resize_file` pads the file with zero bytes up to one byte past the limit.
    std::filesystem::resize_file(server.root() / c.file, kIniFileLimit + 1);
    std::unique_ptr<QWidget> window(c.create(server.store()));
    QTest::mouseClick(test::control<QPushButton>(window.get(), "Command1"), Qt::LeftButton);
    // Two messages, one from the opening and one from the save, both with the same prefix.
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const auto& shown : messages.shown()) {
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Fichier INI trop long pour un serveur : « ")))
            << shown.text.toStdString();
    }
    // The size is unchanged, so the refused save wrote nothing.
    EXPECT_EQ(std::filesystem::file_size(server.root() / c.file), kIniFileLimit + 1);
}

// Three windows, each typing into one box. For example, the game configuration's `Text3` sets
// `MAX_ITEMS` in section `MAX` to `30`.
INSTANTIATE_TEST_SUITE_P(Windows, MessyFileWindow,
                         ::testing::Values(WindowCase{"game configuration",
                                                      [](ServerStore& s) -> QWidget* { return new frmDataEditor(s); },
                                                      "Data.ini",
                                                      test::sampleDataIni(),
                                                      "Text3",
                                                      {"MAX", "MAX_ITEMS", "30"}},
                                           WindowCase{"server messages",
                                                      [](ServerStore& s) -> QWidget* { return new Messages(s); },
                                                      "Messages.ini",
                                                      test::sampleMessagesIni(),
                                                      "Text4",
                                                      {"Messages", "level", "Un niveau de plus"}},
                                           WindowCase{"level up gains",
                                                      [](ServerStore& s) -> QWidget* { return new frmhpedit(s); },
                                                      "Stats.ini",
                                                      test::sampleStatsIni(),
                                                      "Text9",
                                                      {"MP", "AddPerMagi", "4"}}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan
