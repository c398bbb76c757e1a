#pragma once
// Server INI files written the way administrators leave them: comments, odd
// spacing, quotes, mixed line ends, a byte-order mark. A file is described
// once as sections of entries and written in each manner of `kMesses`; an
// entry can be written as the store rewrites an edited line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorkan::test {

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

inline const std::vector<Mess> kMesses = {
    {"tidy"},
    {"commented", false, true},
    {"spaced", false, false, {"%k = %v", "  %k  =  %v  ", "%k\t=\t%v\t", "%k=%v   "}, "[%s]   "},
    {"quoted", false, false, {"%k=\"%v\"", "%k='%v'", "%k=%v", "%k = \"%v\""}},
    {"mixed line ends", false, false, {"%k=%v"}, "[%s]", {"\r\n", "\n", "\n", "\r\n"}, false},
    {"byte order mark", true},
    {"everything at once",
     true,
     true,
     {"%k = \"%v\"", "%k=%v", "  %k=  '%v'  ", "%k\t=%v"},
     "[%s]  ",
     {"\n", "\r\n", "\r\n"},
     false},
};

inline std::string replaced(std::string form, const std::string& mark, const std::string& text) {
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
inline std::string render(const IniContent& content, const Mess& mess, const std::optional<EditedEntry>& edited = {}) {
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

inline std::vector<Entry> entries(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<Entry> out;
    for (const auto& [key, value] : pairs) out.push_back({key, value});
    return out;
}

// Data.ini with every key the configuration editor reads, among others.
inline IniContent sampleDataIni() {
    return {{"CONFIG", entries({{"GameName", "Royaume de Vorkan"},
                                {"WebSite", "http://jeu.example"},
                                {"Port", "4000"},
                                {"HPRegen", "1"},
                                {"MPRegen", "0"},
                                {"Scrolling", "1"},
                                {"Scripting", "0"},
                                {"Motd", "Bienvenue \xE0 tous"}})},
            {"MAX", entries({{"MAX_PLAYERS", "50"},
                             {"MAX_ITEMS", "24"},
                             {"MAX_NPCS", "12"},
                             {"MAX_SHOPS", "6"},
                             {"MAX_SPELLS", "10"},
                             {"MAX_MAPS", "30"},
                             {"MAX_MAP_ITEMS", "20"},
                             {"MAX_GUILDS", "10"},
                             {"MAX_GUILD_MEMBERS", "15"},
                             {"MAX_EMOTICONS", "11"},
                             {"MAX_LEVEL", "100"},
                             {"MAX_PARTY_MEMBERS", "4"}})},
            {"niveau", entries({{"PK", "10"}, {"BEPKED", "5"}})},
            {"AJOUT", entries({{"PARTYRANGELVL", "8"}, {"NiveauMineMAX", "30"}, {"TaillePersos", "1"}})}};
}

// Messages.ini, its twelve messages in the editor's order.
inline IniContent sampleMessagesIni() {
    return {{"Messages", entries({{"soin", "Vous \xEAtes soign\xE9"},
                                  {"kick", "Vous avez \xE9t\xE9 expuls\xE9"},
                                  {"kill", "a tu\xE9"},
                                  {"level", "Niveau sup\xE9rieur !"},
                                  {"inv", "Inventaire plein"},
                                  {"casesoin", "Case de soin"},
                                  {"mort", "Vous \xEAtes mort"},
                                  {"porte",
                                   "La porte est ferm\xE9"
                                   "e"},
                                  {"udissoute", "Union dissoute"},
                                  {"mapoff",
                                   "Carte ferm\xE9"
                                   "e"},
                                  {"pasdejoueurs", "Personne"},
                                  {"langage", "Langage !"}})}};
}

// Stats.ini, sections HP, MP, SP of five gains each.
inline IniContent sampleStatsIni() {
    const auto gains = [](const char* perLevel) {
        return entries({{"AddPerLevel", perLevel},
                        {"AddPerStr", "2"},
                        {"AddPerDef", "1"},
                        {"AddPerMagi", "3"},
                        {"AddPerSpeed", "0"}});
    };
    return {{"HP", gains("10")}, {"MP", gains("5")}, {"SP", gains("7")}};
}

// Arrows.ini with projectiles 1 to 3.
inline IniContent sampleArrowsIni() {
    const auto arrow = [](const char* name, const char* picture, const char* range) {
        return entries({{"ArrowName", name}, {"ArrowPic", picture}, {"ArrowRange", range}});
    };
    return {{"Arrow1", arrow("Fl\xE8"
                             "che de bois",
                             "1", "5")},
            {"Arrow2", arrow("Carreau d'arbal\xE8te", "4", "8")},
            {"Arrow3", arrow("Boule de feu", "12", "6")}};
}

// Classes\info.ini.
inline IniContent sampleClassInfoIni() {
    return {{"INFO", entries({{"MaxClasses", "3"}, {"Auteur", "L'\xE9quipe"}})}};
}

// An account file: the editor's keys of each slot among the server's own.
inline IniContent sampleAccountIni() {
    const auto character = [](const char* name, const char* level) {
        return entries({{"Name", name},
                        {"Class", "1"},
                        {"Sex", "1"},
                        {"Sprite", "3"},
                        {"Level", level},
                        {"Access", "0"},
                        {"Guild", "Les Veilleurs"},
                        {"Guildaccess", "2"},
                        {"HP", "220"},
                        {"MP", "80"},
                        {"SP", "98"},
                        {"Map", "12"},
                        {"X", "5"},
                        {"Y", "7"},
                        {"Dir", "2"},
                        {"Exp", "1500"}});
    };
    return {{"GENERAL", entries({{"Login", "Lea"}, {"Password", "mot de passe"}})},
            {"CHAR1", character("L\xE9"
                                "a",
                                "12")},
            {"CHAR2", character("Nox", "3")},
            {"CHAR3", character("", "0")}};
}

}  // namespace vorkan::test
