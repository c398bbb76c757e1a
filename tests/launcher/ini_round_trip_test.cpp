// Every launcher editor that saves an INI file, on whole files written the
// way administrators leave them: comments, odd spacing, quotes, mixed line
// ends, a byte-order mark. Opening then saving gives back every byte; one
// edited value rewrites that entry's line alone, as "key=value" with the
// key as stored and the line's own ending.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "launcher/accounts/open_account.h"
#include "launcher/settings/class_file.h"
#include "launcher/settings/data_config.h"
#include "launcher/settings/projectiles.h"
#include "launcher/settings/server_messages.h"
#include "launcher/settings/stat_gains.h"
#include "support/case_name.h"
#include "support/messy_ini.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using test::EditedEntry;
using test::IniContent;
using test::kMesses;
using test::Mess;
using test::render;

// One editor under test: the file it owns, the content written there before each case, and the two
// actions the suites run against it.
struct Editor {
    std::string what;
    std::string file;
    // Entries rendered into the file through each Mess; the file expected after editOne is this
    // same content rendered with `edited`.
    IniContent content;
    // Opens the file in the editor and saves what it shows; none for an
    // editor that only ever writes a changed value.
    std::function<Status(ServerStore&)> saveUnchanged;
    // Changes the value of `edited` alone, and saves.
    std::function<Status(ServerStore&)> editOne;
    // Section, key and new value of the single entry that editOne changes; it must match what
    // editOne writes.
    EditedEntry edited;
};

Editor dataEditor() {
    using S = settings::DataSetting;
    return {"game configuration",
            "Data.ini",
            test::sampleDataIni(),
            [](ServerStore& store) {
                const auto shown = settings::loadDataConfig(store).value();
                // Passing the loaded values as both the shown and the saved set asks the editor to
                // save with nothing changed.
                return settings::saveDataConfig(store, shown, shown);
            },
            [](ServerStore& store) {
                const auto shown = settings::loadDataConfig(store).value();
                auto edited = shown;
                // The expected entry below must name the section and key that S::MaxItems is
                // stored under.
                edited[S::MaxItems] = "30";
                return settings::saveDataConfig(store, shown, edited);
            },
            {"MAX", "MAX_ITEMS", "30"}};
}

// An editor of a form of text boxes; `box` is the field edited.
Editor formEditor(std::string what, const settings::IniForm& form, IniContent content, std::size_t box,
                  EditedEntry edited) {
    return {std::move(what),
            std::string(form.file),
            std::move(content),
            [form = &form](ServerStore& store) {
                const auto shown = settings::loadIniForm(store, *form).value();
                return settings::saveIniForm(store, *form, shown, shown);
            },
            [form = &form, box, value = edited.value](ServerStore& store) {
                const auto shown = settings::loadIniForm(store, *form).value();
                auto texts = shown;
                texts[box] = value;
                return settings::saveIniForm(store, *form, shown, texts);
            },
            std::move(edited)};
}

Editor messagesEditor() {
    // Box 3 of the messages form must be the Messages/level entry named here.
    return formEditor("server messages", settings::serverMessagesForm(), test::sampleMessagesIni(), 3,
                      {"Messages", "level", "Un niveau de plus"});
}

Editor statGainsEditor() {
    // Boxes in order HP, MP, SP, five each: 8 is MP's AddPerMagi.
    return formEditor("level-up gains", settings::statGainsForm(), test::sampleStatsIni(), 8,
                      {"MP", "AddPerMagi", "4"});
}

// Builds a Projectile from the stored text fields; a missing entry fails the test and yields a
// default Projectile so the caller still gets a Status. std::stoi throws if picture or range is
// not a number.
settings::Projectile projectileAsStored(const ServerStore& store, int number) {
    const auto stored = settings::readProjectile(store, number);
    if (!stored) {
        ADD_FAILURE() << "no projectile " << number;
        return {};
    }
    return {number, stored->name, std::stoi(stored->picture), std::stoi(stored->range)};
}

Editor projectilesEditor() {
    return {"projectiles",
            "Arrows.ini",
            test::sampleArrowsIni(),
            [](ServerStore& store) { return settings::saveProjectile(store, projectileAsStored(store, 2)); },
            [](ServerStore& store) {
                auto projectile = projectileAsStored(store, 2);
                // Range is the only field changed; name and picture are written back as read.
                projectile.range = 9;
                return settings::saveProjectile(store, projectile);
            },
            {"Arrow2", "ArrowRange", "9"}};
}

// With saveUnchanged null, everyFileThrough(true) leaves this editor out of UntouchedFile.
Editor classCountEditor() {
    // The class editor raises MaxClasses after adding a class; it never
    // writes the count it read.
    return {"class count",
            "Classes/info.ini",
            test::sampleClassInfoIni(),
            nullptr,
            [](ServerStore& store) { return settings::setMaxClasses(store, 4); },
            {"INFO", "MaxClasses", "4"}};
}

Editor accountEditor() {
    return {"account",
            "accounts/Lea.ini",
            test::sampleAccountIni(),
            [](ServerStore& store) {
                auto account = accounts::OpenAccount::open(store, "Lea.ini");
                // A file that cannot be opened becomes a failed Status, which the test's
                // ASSERT_TRUE then reports.
                if (!account) return Status::failure(account.message());
                return account.value().save(store, account.value().fields());
            },
            [](ServerStore& store) {
                auto account = accounts::OpenAccount::open(store, "Lea.ini");
                if (!account) return Status::failure(account.message());
                auto fields = account.value().fields();
                // characters[1] is the second character, stored under section CHAR2.
                fields.characters[1].level = "4";
                return account.value().save(store, fields);
            },
            {"CHAR2", "Level", "4"}};
}

// Built once on first use; RoundTrip holds indexes into this list, so its order gives each case
// its editor number.
const std::vector<Editor>& editors() {
    static const std::vector<Editor> all = {dataEditor(),        messagesEditor(),   statGainsEditor(),
                                            projectilesEditor(), classCountEditor(), accountEditor()};
    return all;
}

// Indexes into editors() and kMesses, so a case is a small value gtest can copy and print.
struct RoundTrip {
    std::size_t editor;
    std::size_t mess;
};

// gtest uses this to print a failing parameter, as the editor and mess descriptions.
void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << editors()[trip.editor].what << ", " << kMesses[trip.mess].what;
}

class WholeFile : public ::testing::TestWithParam<RoundTrip> {
protected:
    const Editor& editor() const { return editors()[GetParam().editor]; }
    const Mess& mess() const { return kMesses[GetParam().mess]; }
};

class UntouchedFile : public WholeFile {};
class OneEditedValue : public WholeFile {};

// The file, rendered with the mess, is opened and saved unchanged, then must read back identical.
TEST_P(UntouchedFile, ComesBackByteForByte) {
    test::TempServer server;
    const auto original = render(editor().content, mess());
    server.write(editor().file, original);
    ASSERT_TRUE(editor().saveUnchanged(server.store()));
    EXPECT_EQ(server.read(editor().file), original);
}

// Every byte outside the edited line, including quotes, spacing and line ends, must survive the
// edit.
TEST_P(OneEditedValue, ChangesItsLineAlone) {
    test::TempServer server;
    server.write(editor().file, render(editor().content, mess()));
    ASSERT_TRUE(editor().editOne(server.store()));
    EXPECT_EQ(server.read(editor().file), render(editor().content, mess(), editor().edited));
}

// Pairs every editor with every mess; with the flag set, editors with an empty saveUnchanged are
// skipped, since calling an empty std::function throws. Six editors with one skipped give 5 ×
// kMesses.size() cases.
std::vector<RoundTrip> everyFileThrough(bool onlyEditorsSavingUnchanged) {
    std::vector<RoundTrip> cases;
    for (std::size_t e = 0; e < editors().size(); ++e) {
        if (onlyEditorsSavingUnchanged && !editors()[e].saveUnchanged) continue;
        for (std::size_t m = 0; m < kMesses.size(); ++m) cases.push_back({e, m});
    }
    return cases;
}

// Joins the editor and mess descriptions and wraps them in a local type with a `what` member, the
// shape CaseName reads.
std::string caseName(const ::testing::TestParamInfo<RoundTrip>& info) {
    struct Named {
        std::string what;
    };
    const auto name = editors()[info.param.editor].what + " " + kMesses[info.param.mess].what;
    return test::CaseName{}(::testing::TestParamInfo<Named>(Named{name}, info.index));
}

// UntouchedFile takes only editors that can save unchanged; OneEditedValue takes all six.
INSTANTIATE_TEST_SUITE_P(Editors, UntouchedFile, ::testing::ValuesIn(everyFileThrough(true)), caseName);
INSTANTIATE_TEST_SUITE_P(Editors, OneEditedValue, ::testing::ValuesIn(everyFileThrough(false)), caseName);

}  // namespace
}  // namespace vorkan
