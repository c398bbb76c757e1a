/*
 * Builds the entries of a new administrator account file and the access-level help text, from
 * constants defined here and the server's access-level table. The fixed character values sit in a
 * table in file order. administratorAccount replays that table for each character section, between
 * the name key and the inventory keys.
 */
#include "account_file.h"

#include "server/access_levels.h"

namespace vorkan::accounts {
namespace {

constexpr int kInventorySlots = 24;
constexpr int kSpellSlots = 20;

struct FixedValue {
    std::string_view key, value;
};

// The administrator's access level as the server writes it: one digit.
static_assert(server::kAdministratorLevel >= 0 && server::kAdministratorLevel <= 9);
// A one-character string for kAdministratorLevel, made by adding the level to '0', so a level of 4
// gives "4". The static_assert above keeps that sum a single digit.
constexpr char kAdmin[] = {static_cast<char>('0' + server::kAdministratorLevel), '\0'};

// The keys between Sprite and the inventory, with a new administrator's values.
constexpr FixedValue kAfterName[] = {
    {"Class", "0"},       {"Sex", "0"},       {"Sprite", "1"},     {"Level", "1"},
    {"Exp", "1"},         {"Access", kAdmin}, {"PK", "0"},         {"Guild", "Administration"},
    {"Guildaccess", "0"}, {"HP", "130"},      {"MP", "10"},        {"SP", "70"},
    {"STR", "12"},        {"DEF", "5"},       {"SPEED", "3"},      {"MAGI", "0"},
    {"POINTS", "0"},      {"ArmorSlot", "0"}, {"WeaponSlot", "0"}, {"HelmetSlot", "0"},
    {"ShieldSlot", "0"},  {"Map", "1"},       {"X", "15"},         {"Y", "15"},
    {"Dir", "2"},
};

}  // namespace

std::string accountPath(std::string_view fileName) {
    // Joins with a backslash: "Bob.ini" gives accounts\Bob.ini.
    return "accounts\\" + std::string(fileName);
}

std::vector<AccountEntry> administratorAccount(std::string_view login, std::string_view password,
                                               std::string_view characterName) {
    std::vector<AccountEntry> entries = {
        {kGeneralSection, "Login", std::string(login)},
        {kGeneralSection, "Password", std::string(password)},
    };
    // Each character section gets Name, the 25 fixed keys, 24 inventory slots of three keys each
    // and 20 spells, so 1 + 25 + 72 + 20 = 118 entries. The section views point at the header's
    // constants, which live for the whole program.
    for (const auto section : kCharacterSections) {
        entries.push_back({section, "Name", std::string(characterName)});
        for (const auto& fixed : kAfterName)
            entries.push_back({section, std::string(fixed.key), std::string(fixed.value)});
        for (int i = 1; i <= kInventorySlots; ++i) {
            const auto n = std::to_string(i);
            entries.push_back({section, "InvItemNum" + n, "0"});
            entries.push_back({section, "InvItemVal" + n, "0"});
            entries.push_back({section, "InvItemDur" + n, "0"});
        }
        for (int i = 1; i <= kSpellSlots; ++i) entries.push_back({section, "Spell" + std::to_string(i), "0"});
    }
    return entries;
}

std::string accessLevelHelp() {
    std::string help;
    // One line per access level, numbered by its index in the server's table. An empty table gives
    // an empty string.
    for (std::size_t level = 0; level < server::kAccessLevelNames.size(); ++level) {
        help += std::to_string(level) + " : " + std::string(server::kAccessLevelNames[level]) + "\r\n";
    }
    return help;
}

}  // namespace vorkan::accounts
