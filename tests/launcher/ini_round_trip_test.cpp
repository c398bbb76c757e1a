// Every launcher editor that saves an INI file, on whole files written the
// way administrators leave them: comments, odd spacing, quotes, mixed line
// ends, a byte-order mark. Opening then saving gives back every byte; one
// edited value rewrites that entry's line alone, as "key=value" with the
// key as stored and the line's own ending.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "launcher/accounts/open_account.h"
#include "launcher/settings/class_file.h"
#include "launcher/settings/data_config.h"
#include "launcher/settings/projectiles.h"
#include "launcher/settings/server_messages.h"
#include "launcher/settings/stat_gains.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

struct Entry {
    std::string key, value;
};
struct Section {
    std::string name;
    std::vector<Entry> entries;
};
using IniContent = std::vector<Section>;

// How a file is written. Entry forms and line ends are used in turn, so one
// file mixes them; "%k" is the key, "%v" the value.
struct Mess {
    std::string what;
    bool bom = false;
    bool comments = false;  // comment lines, a commented-out entry, blank lines
    std::vector<std::string> entryForms = {"%k=%v"};
    std::string sectionForm = "[%s]";
    std::vector<std::string> ends = {"\r\n"};
    bool lastLineEnded = true;
};

const std::vector<Mess> kMesses = {
    {"tidy"},
    {"commented", false, true},
    {"spaced", false, false, {"%k = %v", "  %k  =  %v  ", "%k\t=\t%v\t", "%k=%v   "}, "[%s]   "},
    {"quoted", false, false, {"%k=\"%v\"", "%k='%v'", "%k=%v", "%k = \"%v\""}},
    {"mixed line ends", false, false, {"%k=%v"}, "[%s]", {"\r\n", "\n", "\n", "\r\n"}, false},
    {"byte order mark", true},
    {"everything at once", true, true, {"%k = \"%v\"", "%k=%v", "  %k=  '%v'  ", "%k\t=%v"}, "[%s]  ",
     {"\n", "\r\n", "\r\n"}, false},
};

std::string replaced(std::string form, const std::string& mark, const std::string& text) {
    for (auto at = form.find(mark); at != std::string::npos; at = form.find(mark, at + text.size())) {
        form.replace(at, mark.size(), text);
    }
    return form;
}

// The file's bytes; the entry `edited` (section, key, new value) is written
// as the store rewrites an edited line.
struct EditedEntry {
    std::string section, key, value;
};
std::string render(const IniContent& content, const Mess& mess, const std::optional<EditedEntry>& edited = {}) {
    std::vector<std::string> lines;
    if (mess.comments) lines.push_back("; Fichier du serveur, modifi\xE9 \xE0 la main");
    std::size_t entryNumber = 0;
    for (const auto& section : content) {
        if (mess.comments && !lines.empty()) lines.insert(lines.end(), {"", "# -- " + section.name + " --"});
        lines.push_back(replaced(mess.sectionForm, "%s", section.name));
        for (const auto& entry : section.entries) {
            if (edited && edited->section == section.name && edited->key == entry.key) {
                lines.push_back(entry.key + "=" + edited->value);
            } else {
                const auto& form = mess.entryForms[entryNumber % mess.entryForms.size()];
                lines.push_back(replaced(replaced(form, "%k", entry.key), "%v", entry.value));
            }
            ++entryNumber;
            if (mess.comments && entryNumber % 7 == 3) lines.push_back(";" + entry.key + "=ancienne valeur");
        }
    }
    std::string bytes = mess.bom ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bytes += lines[i];
        if (i + 1 < lines.size() || mess.lastLineEnded) bytes += mess.ends[i % mess.ends.size()];
    }
    return bytes;
}

struct Editor {
    std::string what;
    std::string file;
    IniContent content;
    // Opens the file in the editor and saves what it shows; none for an
    // editor that only ever writes a changed value.
    std::function<Status(ServerStore&)> saveUnchanged;
    // Changes the value of `edited` alone, and saves.
    std::function<Status(ServerStore&)> editOne;
    EditedEntry edited;
};

std::vector<Entry> entries(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<Entry> out;
    for (const auto& [key, value] : pairs) out.push_back({key, value});
    return out;
}

Editor dataEditor() {
    using S = settings::DataSetting;
    return {"game configuration",
            "Data.ini",
            {{"CONFIG", entries({{"GameName", "Royaume de Vorkan"}, {"WebSite", "http://jeu.example"},
                                 {"Port", "4000"}, {"HPRegen", "1"}, {"MPRegen", "0"}, {"Scrolling", "1"},
                                 {"Scripting", "0"}, {"Motd", "Bienvenue \xE0 tous"}})},
             {"MAX", entries({{"MAX_PLAYERS", "50"}, {"MAX_ITEMS", "24"}, {"MAX_NPCS", "12"}, {"MAX_SHOPS", "6"},
                              {"MAX_SPELLS", "10"}, {"MAX_MAPS", "30"}, {"MAX_MAP_ITEMS", "20"},
                              {"MAX_GUILDS", "10"}, {"MAX_GUILD_MEMBERS", "15"}, {"MAX_EMOTICONS", "11"},
                              {"MAX_LEVEL", "100"}, {"MAX_PARTY_MEMBERS", "4"}})},
             {"niveau", entries({{"PK", "10"}, {"BEPKED", "5"}})},
             {"AJOUT", entries({{"PARTYRANGELVL", "8"}, {"NiveauMineMAX", "30"}, {"TaillePersos", "1"}})}},
            [](ServerStore& store) {
                const auto shown = settings::loadDataConfig(store);
                return settings::saveDataConfig(store, shown, shown);
            },
            [](ServerStore& store) {
                const auto shown = settings::loadDataConfig(store);
                auto edited = shown;
                edited[S::MaxItems] = "30";
                return settings::saveDataConfig(store, shown, edited);
            },
            {"MAX", "MAX_ITEMS", "30"}};
}

// An editor of a form of text boxes; `box` is the field edited.
Editor formEditor(std::string what, const settings::IniForm& form, IniContent content, std::size_t box,
                  EditedEntry edited) {
    return {std::move(what), std::string(form.file), std::move(content),
            [form = &form](ServerStore& store) {
                const auto shown = settings::loadIniForm(store, *form);
                return settings::saveIniForm(store, *form, shown, shown);
            },
            [form = &form, box, value = edited.value](ServerStore& store) {
                const auto shown = settings::loadIniForm(store, *form);
                auto texts = shown;
                texts[box] = value;
                return settings::saveIniForm(store, *form, shown, texts);
            },
            std::move(edited)};
}

Editor messagesEditor() {
    return formEditor("server messages", settings::serverMessagesForm(),
                      {{"Messages", entries({{"soin", "Vous \xEAtes soign\xE9"}, {"kick", "Vous avez \xE9t\xE9 expuls\xE9"},
                                             {"kill", "a tu\xE9"}, {"level", "Niveau sup\xE9rieur !"},
                                             {"inv", "Inventaire plein"}, {"casesoin", "Case de soin"},
                                             {"mort", "Vous \xEAtes mort"}, {"porte", "La porte est ferm\xE9" "e"},
                                             {"udissoute", "Union dissoute"}, {"mapoff", "Carte ferm\xE9" "e"},
                                             {"pasdejoueurs", "Personne"}, {"langage", "Langage !"}})}},
                      3, {"Messages", "level", "Un niveau de plus"});
}

Editor statGainsEditor() {
    const auto gains = [](const char* perLevel) {
        return entries({{"AddPerLevel", perLevel}, {"AddPerStr", "2"}, {"AddPerDef", "1"}, {"AddPerMagi", "3"},
                        {"AddPerSpeed", "0"}});
    };
    // Boxes in order HP, MP, SP, five each: 8 is MP's AddPerMagi.
    return formEditor("level-up gains", settings::statGainsForm(),
                      {{"HP", gains("10")}, {"MP", gains("5")}, {"SP", gains("7")}}, 8, {"MP", "AddPerMagi", "4"});
}

settings::Projectile projectileAsStored(const ServerStore& store, int number) {
    const auto stored = settings::readProjectile(store, number);
    if (!stored) {
        ADD_FAILURE() << "no projectile " << number;
        return {};
    }
    return {number, stored->name, std::stoi(stored->picture), std::stoi(stored->range)};
}

Editor projectilesEditor() {
    const auto arrow = [](const char* name, const char* picture, const char* range) {
        return entries({{"ArrowName", name}, {"ArrowPic", picture}, {"ArrowRange", range}});
    };
    return {"projectiles",
            "Arrows.ini",
            {{"Arrow1", arrow("Fl\xE8" "che de bois", "1", "5")},
             {"Arrow2", arrow("Carreau d'arbal\xE8te", "4", "8")},
             {"Arrow3", arrow("Boule de feu", "12", "6")}},
            [](ServerStore& store) { return settings::saveProjectile(store, projectileAsStored(store, 2)); },
            [](ServerStore& store) {
                auto projectile = projectileAsStored(store, 2);
                projectile.range = 9;
                return settings::saveProjectile(store, projectile);
            },
            {"Arrow2", "ArrowRange", "9"}};
}

Editor classCountEditor() {
    // The class editor raises MaxClasses after adding a class; it never
    // writes the count it read.
    return {"class count",
            "Classes/info.ini",
            {{"INFO", entries({{"MaxClasses", "3"}, {"Auteur", "L'\xE9quipe"}})}},
            nullptr,
            [](ServerStore& store) { return settings::setMaxClasses(store, 4); },
            {"INFO", "MaxClasses", "4"}};
}

Editor accountEditor() {
    const auto character = [](const char* name, const char* level) {
        return entries({{"Name", name}, {"Class", "1"}, {"Sex", "1"}, {"Sprite", "3"}, {"Level", level},
                        {"Access", "0"}, {"Guild", "Les Veilleurs"}, {"Guildaccess", "2"}, {"HP", "220"},
                        {"MP", "80"}, {"SP", "98"}, {"Map", "12"}, {"X", "5"}, {"Y", "7"}, {"Dir", "2"},
                        {"Exp", "1500"}});
    };
    return {"account",
            "accounts/Lea.ini",
            {{"GENERAL", entries({{"Login", "Lea"}, {"Password", "mot de passe"}})},
             {"CHAR1", character("L\xE9" "a", "12")},
             {"CHAR2", character("Nox", "3")},
             {"CHAR3", character("", "0")}},
            [](ServerStore& store) {
                auto account = accounts::OpenAccount::open(store, "Lea.ini");
                if (!account) return Status::failure(account.message());
                return account.value().save(store, account.value().fields());
            },
            [](ServerStore& store) {
                auto account = accounts::OpenAccount::open(store, "Lea.ini");
                if (!account) return Status::failure(account.message());
                auto fields = account.value().fields();
                fields.characters[1].level = "4";
                return account.value().save(store, fields);
            },
            {"CHAR2", "Level", "4"}};
}

const std::vector<Editor>& editors() {
    static const std::vector<Editor> all = {dataEditor(),       messagesEditor(),   statGainsEditor(),
                                            projectilesEditor(), classCountEditor(), accountEditor()};
    return all;
}

struct RoundTrip {
    std::size_t editor;
    std::size_t mess;
};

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

TEST_P(UntouchedFile, ComesBackByteForByte) {
    test::TempServer server;
    const auto original = render(editor().content, mess());
    server.write(editor().file, original);
    ASSERT_TRUE(editor().saveUnchanged(server.store()));
    EXPECT_EQ(server.read(editor().file), original);
}

TEST_P(OneEditedValue, ChangesItsLineAlone) {
    test::TempServer server;
    server.write(editor().file, render(editor().content, mess()));
    ASSERT_TRUE(editor().editOne(server.store()));
    EXPECT_EQ(server.read(editor().file), render(editor().content, mess(), editor().edited));
}

std::vector<RoundTrip> everyFileThrough(bool onlyEditorsSavingUnchanged) {
    std::vector<RoundTrip> cases;
    for (std::size_t e = 0; e < editors().size(); ++e) {
        if (onlyEditorsSavingUnchanged && !editors()[e].saveUnchanged) continue;
        for (std::size_t m = 0; m < kMesses.size(); ++m) cases.push_back({e, m});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<RoundTrip>& info) {
    struct Named {
        std::string what;
    };
    const auto name = editors()[info.param.editor].what + " " + kMesses[info.param.mess].what;
    return test::CaseName{}(::testing::TestParamInfo<Named>(Named{name}, info.index));
}

INSTANTIATE_TEST_SUITE_P(Editors, UntouchedFile, ::testing::ValuesIn(everyFileThrough(true)), caseName);
INSTANTIATE_TEST_SUITE_P(Editors, OneEditedValue, ::testing::ValuesIn(everyFileThrough(false)), caseName);

}  // namespace
}  // namespace vorkan
