/*
 * Checks generateAdministratorAccount, which writes an administrator account file into the
 * server's accounts folder. The file has a login, a password and three identical character
 * sections. Each test builds a throwaway server with TempServer and reads back the text the call
 * wrote. The cases cover a fresh file with its exact keys in order, and regeneration over an
 * existing file with any letter case. They also cover empty values, a missing folder, and a set of
 * login names where only plain file names are accepted.
 */
#include <gtest/gtest.h>

#include "account_text.h"
#include "launcher/accounts/administrator_account.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::accounts {
namespace {

using test::crlf;
using test::linesOf;
using vorkan::test::TempServer;

// The character section a new administrator gets, key by key.
std::vector<std::string> administratorCharacter(const std::string& name) {
    std::vector<std::string> lines = {
        "Name=" + name,  "Class=0",      "Sex=0",
        "Sprite=1",      "Level=1",      "Exp=1",
        "Access=4",      "PK=0",         "Guild=Administration",
        "Guildaccess=0", "HP=130",       "MP=10",
        "SP=70",         "STR=12",       "DEF=5",
        "SPEED=3",       "MAGI=0",       "POINTS=0",
        "ArmorSlot=0",   "WeaponSlot=0", "HelmetSlot=0",
        "ShieldSlot=0",  "Map=1",        "X=15",
        "Y=15",          "Dir=2",
    };
    // Each of the 24 inventory slots adds three keys, Num, Val and Dur in that order, so 72 lines;
    // the 20 spells add 20 more. That gives 26 + 72 + 20 = 118 keys per character.
    for (int i = 1; i <= 24; ++i) {
        for (const char* kind : {"Num", "Val", "Dur"})
            lines.push_back("InvItem" + std::string(kind) + std::to_string(i) + "=0");
    }
    for (int i = 1; i <= 20; ++i) lines.push_back("Spell" + std::to_string(i) + "=0");
    return lines;
}

std::vector<std::string> administratorFile(const std::string& login, const std::string& password,
                                           const std::string& character) {
    // The expected whole file is 3 + 3 × (1 + 118) = 360 lines: 4 section headers and 356 keys
    // (Login, Password and 354 character keys). The same character fills all three slots.
    std::vector<std::string> lines = {"[GENERAL]", "Login=" + login, "Password=" + password};
    for (const char* section : {"[CHAR1]", "[CHAR2]", "[CHAR3]"}) {
        lines.push_back(section);
        for (auto& line : administratorCharacter(character)) lines.push_back(std::move(line));
    }
    return lines;
}

TEST(AdministratorAccount, NewFileHoldsThe356KeysInOrder) {
    TempServer server;
    server.makeFolder("accounts");
    // The password carries a byte outside ASCII, so the exact comparison below also checks that it
    // is written as given.
    const auto generated = generateAdministratorAccount(server.store(), "Chef", "s\xE9same", "Gardien");
    ASSERT_TRUE(generated) << generated.message();
    // The result value is the file name, the login followed by ".ini", relative to the accounts
    // folder.
    EXPECT_EQ(generated.value(), "Chef.ini");
    const auto lines = linesOf(server.read("accounts/Chef.ini"));
    EXPECT_EQ(lines.size(), 356u + 4u);
    EXPECT_EQ(lines, administratorFile("Chef", "s\xE9same", "Gardien"));
}

TEST(AdministratorAccount, GeneratingAgainReplacesTheKeysInPlace) {
    TempServer server;
    // The existing file is spelled in lower case and puts [CHAR2] before [GENERAL]. It also
    // carries keys the generator does not know, Bank and Extra, and old values for Level and
    // Login.
    server.write("accounts/chef.ini", crlf({"[CHAR2]", "Level=80", "Bank=5", "[GENERAL]", "Login=old", "Extra=1"}));
    ASSERT_TRUE(generateAdministratorAccount(server.store(), "Chef", "pw", "Gardien"));
    // The existing file is found whatever its letter case; its own keys stay
    // where they were and the known ones are replaced in place.
    EXPECT_FALSE(server.existsSpelled("accounts/Chef.ini"));
    const auto once = server.read("accounts/chef.ini");
    const auto lines = linesOf(once);
    // Takes count lines from the first line equal to first. The line must exist with count lines
    // after it, or the range runs past the end.
    const auto slice = [&](std::string_view first, std::size_t count) {
        const auto at = std::find(lines.begin(), lines.end(), first);
        return std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(count));
    };
    EXPECT_EQ(slice("[CHAR2]", 4), (std::vector<std::string>{"[CHAR2]", "Level=1", "Bank=5", "Name=Gardien"}));
    EXPECT_EQ(slice("[GENERAL]", 4), (std::vector<std::string>{"[GENERAL]", "Login=Chef", "Extra=1", "Password=pw"}));
    // The two unknown keys, Bank and Extra, are kept beside the 360 generated lines.
    EXPECT_EQ(lines.size(), 356u + 4u + 2u);

    ASSERT_TRUE(generateAdministratorAccount(server.store(), "Chef", "pw", "Gardien"));
    // A second run over its own output must not change a single byte.
    EXPECT_EQ(server.read("accounts/chef.ini"), once);
}

TEST(AdministratorAccount, EmptyPasswordAndCharacterNameAreLeftOut) {
    TempServer server;
    server.makeFolder("accounts");
    ASSERT_TRUE(generateAdministratorAccount(server.store(), "Chef", "", ""));
    const auto text = server.read("accounts/Chef.ini");
    EXPECT_EQ(text.find("Password"), std::string::npos);
    EXPECT_EQ(text.find("Name="), std::string::npos);
    // Dropping the one Password line and the three Name lines leaves 360 − 4 = 356.
    EXPECT_EQ(linesOf(text).size(), 356u + 4u - 4u);
}

TEST(AdministratorAccount, MissingAccountsFolderIsReportedAndNothingIsCreated) {
    TempServer server;
    const auto generated = generateAdministratorAccount(server.store(), "Chef", "pw", "Gardien");
    ASSERT_FALSE(generated);
    EXPECT_NE(generated.message().find("Chef.ini"), std::string::npos) << generated.message();
    EXPECT_NE(generated.message().find("le dossier n'existe pas"), std::string::npos) << generated.message();
    // The call fails without creating the accounts folder itself.
    EXPECT_FALSE(server.exists("accounts"));
}

using vorkan::test::operator<<;  // cases print as their `what`

// Here what labels the case when printed, name is passed as the login, and accepted says whether
// generation must succeed.
struct NameCase {
    const char* what;
    std::string name;
    bool accepted;
};

class AccountNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(AccountNames, OnlyPlainFileNamesAreWritten) {
    const auto& c = GetParam();
    TempServer server;
    server.makeFolder("accounts");
    const auto generated = generateAdministratorAccount(server.store(), c.name, "pw", "Gardien");
    EXPECT_EQ(generated.ok(), c.accepted) << (generated ? generated.value() : generated.message());
    if (!c.accepted) {
        EXPECT_FALSE(generated.message().empty());
        // A rejected name leaves the accounts folder empty and the server root holding only that
        // folder. So a name such as ..\\Data or sub/chef cannot lead a write anywhere else.
        EXPECT_TRUE(std::filesystem::is_empty(server.root() / "accounts"));
        const auto entries = std::distance(std::filesystem::directory_iterator(server.root()), {});
        EXPECT_EQ(entries, 1) << "something was written beside the accounts folder";
    }
}

// A name that merely contains a reserved word, or has a single inner dot, is accepted. A reserved
// device name itself is rejected, with or without an extension or digit, as are path separators,
// wildcards, quotes, a colon, a tab, "..", a double dot, and empty or blank names.
INSTANTIATE_TEST_SUITE_P(
    Cases, AccountNames,
    ::testing::Values(NameCase{"plain", "Chef", true}, NameCase{"accents and spaces", "Ma\xEEtre du jeu", true},
                      NameCase{"inner dot", "chef.admin", true},
                      NameCase{"reserved word inside a longer name", "console", true}, NameCase{"empty", "", false},
                      NameCase{"only spaces", "   ", false}, NameCase{"backslash", "..\\Data", false},
                      NameCase{"slash", "sub/chef", false}, NameCase{"parent folder", "..", false},
                      NameCase{"double dot inside", "a..b", false}, NameCase{"colon", "C:chef", false},
                      NameCase{"star", "chef*", false}, NameCase{"question mark", "chef?", false},
                      NameCase{"quote", "le \"chef\"", false}, NameCase{"angle brackets", "<chef>", false},
                      NameCase{"pipe", "a|b", false}, NameCase{"tab", "a\tb", false},
                      NameCase{"device name", "con", false}, NameCase{"device name with extension", "Nul.txt", false},
                      NameCase{"numbered device name", "LPT1", false}),
    vorkan::test::CaseName());

}  // namespace
}  // namespace vorkan::accounts
