#pragma once
// The account file of the game server: accounts\<name>.ini, a GENERAL section
// with the login and password, then one section per character slot. The
// suite only ever reads and writes single keys of it, so the server's own
// keys survive every operation.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorkan::accounts {

inline constexpr int kSlots = 3;
inline constexpr std::string_view kGeneralSection = "GENERAL";
inline constexpr std::array<std::string_view, kSlots> kCharacterSections = {"CHAR1", "CHAR2", "CHAR3"};

// Server-folder-relative path of an account file named as listed ("Bob.ini").
std::string accountPath(std::string_view fileName);

struct AccountEntry {
    std::string_view section;
    std::string key;
    std::string value;
    bool operator==(const AccountEntry&) const = default;
};

// Every key of a complete account in the order the server's tools write
// them (2 in GENERAL, then 118 per character section), holding the values
// of a new administrator account: the same character, with administrator
// access, in all three slots.
std::vector<AccountEntry> administratorAccount(std::string_view login, std::string_view password,
                                               std::string_view characterName);

// The help beside the characters' access fields: "0 : Joueur" to "5 : VIP",
// one line each, every line ended by CR LF (UTF-8).
std::string accessLevelHelp();

}  // namespace vorkan::accounts
