/*
 * Checks the account editor's file layer: OpenAccount::open reads one account file into editable
 * fields, and save writes edited fields back. save changes only the keys whose values differ,
 * keeping every other byte, comment and unknown section. Missing keys are appended at the end of
 * their section, and missing sections at the end of the file. sexFromText maps a stored Sex value
 * to an option, and listAccounts and deleteAccount work on the accounts folder. A failed save must
 * leave the loaded fields as they were.
 */
#include <gtest/gtest.h>

#include "account_text.h"
#include "launcher/accounts/administrator_account.h"
#include "launcher/accounts/open_account.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::accounts {
namespace {

using test::crlf;
using vorkan::test::TempServer;

// Records a non-fatal failure with the open error's message, so the test keeps running, then moves
// the opened account out.
OpenAccount openOrFail(const ServerStore& store, std::string_view fileName) {
    auto opened = OpenAccount::open(store, fileName);
    if (!opened) ADD_FAILURE() << opened.message();
    return std::move(opened).value();
}

TEST(OpenAccount, ReadsTheEditorKeysOfEachSlot) {
    TempServer server;
    server.write("accounts/lea.ini", crlf({
                                         "[general]",
                                         "login = Lea ",
                                         "Password=\"mot de passe\"",
                                         "[CHAR1]",
                                         "Name=L\xE9"
                                         "a",
                                         "Class=1",
                                         "Sex=1",
                                         "Sprite=3",
                                         "Level=12",
                                         "Access=0",
                                         "Guild=Les Veilleurs",
                                         "Guildaccess=2",
                                         "HP=220",
                                         "MP=80",
                                         "SP=98",
                                         "[CHAR2]",
                                         "Name=Nox",
                                         "Sex=0",
                                         "Sprite=4000",
                                     }));
    // The file is stored as lea.ini but asked for as LEA.INI, so file names are matched without
    // regard to case.
    const auto account = openOrFail(server.store(), "LEA.INI");
    const auto& fields = account.fields();
    // Section and key names match without regard to case ("[general]", "login"), and the spaces
    // around "Lea" are trimmed.
    EXPECT_EQ(fields.login, "Lea");
    // Surrounding double quotes are removed from the value.
    EXPECT_EQ(fields.password, "mot de passe");
    // Fields in order: name, class, sex, sprite, level, access, guild, guild access, HP, MP, SP;
    // the stored "1" for Sex becomes Sex::Female.
    const CharacterFields first{
        "L\xE9"
        "a",
        "1",
        Sex::Female,
        "3",
        "12",
        "0",
        "Les Veilleurs",
        "2",
        "220",
        "80",
        "98"};
    EXPECT_EQ(fields.characters[0], first);
    EXPECT_EQ(fields.characters[1].sex, Sex::Male);
    // A sprite number is kept as its text even when it is as large as 4000.
    EXPECT_EQ(fields.characters[1].sprite, "4000");
    // A slot the file lacks is empty, its sprite at the scroll bar's 0.
    CharacterFields missing;
    missing.sprite = "0";
    EXPECT_EQ(fields.characters[2], missing);
    // fileName keeps the spelling that was asked for, not the one on disk.
    EXPECT_EQ(account.fileName(), "LEA.INI");
}

using vorkan::test::operator<<;  // cases print as their `what`

struct SexCase {
    const char* what;
    const char* stored;
    Sex shown;
};

class SexValues : public ::testing::TestWithParam<SexCase> {};

TEST_P(SexValues, OnlyZeroAndOneChooseAnOption) {
    // The stored text is read as a number, so "01" counts as 1 and picks Female. Any value other
    // than 0 or 1, and any text, gives Unchosen.
    EXPECT_EQ(sexFromText(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SexValues,
    ::testing::Values(SexCase{"zero is Homme", "0", Sex::Male}, SexCase{"one is Femme", "1", Sex::Female},
                      SexCase{"leading zero", "01", Sex::Female}, SexCase{"other number", "7", Sex::Unchosen},
                      SexCase{"negative", "-1", Sex::Unchosen}, SexCase{"missing", "", Sex::Unchosen},
                      SexCase{"text", "femme", Sex::Unchosen}),
    vorkan::test::CaseName());

TEST(SaveAccount, UnchangedFieldsLeaveTheFileByteForByte) {
    TempServer server;
    // Values a rewrite would alter: quotes, spaces, a sprite outside the
    // scroll bar's range or not a number, an unknown Sex, lower-case keys.
    const auto original = crlf({
        "; server notes", "[GENERAL]",     "Login = Bob ",  "Password='a b'", "LastIP=1.2.3.4", "[CHAR1]",
        "name=Bob",       "Class=0",       "Sex=7",         "Sprite=2000",    "Level=5",        "Access=0",
        "Guild=",         "Guildaccess=0", "HP=1",          "MP=2",           "SP=3",           "Bank=9",
        "[CHAR2]",        "Name=B",        "Class=x",       "Sex=01",         "Sprite=abc",     "Level=1",
        "Access=0",       "Guild=G",       "Guildaccess=0", "HP=1",           "MP=2",           "SP=3",
        "[CHAR3]",        "Name=C",        "Class=0",       "Sex=0",          "Sprite=-4",      "Level=1",
        "Access=0",       "Guild=G",       "Guildaccess=0", "HP=1",           "MP=2",           "SP=3",
        "[Quests]",       "Q1=done",
    });
    server.write("accounts/Bob.ini", original);
    auto account = openOrFail(server.store(), "Bob.ini");
    // Saving the very fields just read must find nothing to change.
    ASSERT_TRUE(account.save(server.store(), account.fields()));
    // The comment line, the quoted and padded values, the lower-case "name", the extra keys and
    // the [Quests] section all survive byte for byte.
    EXPECT_EQ(server.read("accounts/Bob.ini"), original);
}

TEST(SaveAccount, ChangingOneFieldChangesOnlyItsKeyInPlace) {
    TempServer server;
    server.makeFolder("accounts");
    ASSERT_TRUE(generateAdministratorAccount(server.store(), "Chef", "pw", "Gardien"));
    // An extra section after the generated ones shows that text beyond the edited keys is kept.
    server.write("accounts/Chef.ini", server.read("accounts/Chef.ini") + crlf({"[Quests]", "Q1=done"}));
    const auto before = server.read("accounts/Chef.ini");

    auto account = openOrFail(server.store(), "Chef.ini");
    auto edited = account.fields();
    edited.characters[1].level = "42";
    edited.login = "Patron";
    ASSERT_TRUE(account.save(server.store(), edited));

    auto expected = before;
    // Only the two changed values are replaced: "Login=Chef" is 10 bytes and "Level=1" is 7.
    expected.replace(expected.find("Login=Chef"), 10, "Login=Patron");
    const auto char2 = expected.find("[CHAR2]");
    // The search starts at [CHAR2], so the first Level after it is that slot's key and not the one
    // in [CHAR1].
    expected.replace(expected.find("Level=1", char2), 7, "Level=42");
    EXPECT_EQ(server.read("accounts/Chef.ini"), expected);
    // After a successful save the account holds the edited fields.
    EXPECT_EQ(account.fields(), edited);
}

TEST(SaveAccount, MissingKeysAreAddedAtTheEndOfTheirSection) {
    TempServer server;
    server.write("accounts/new.ini",
                 crlf({"[GENERAL]", "Login=n", "[CHAR1]", "Name=x", "Bank=1", "", "[Other]", "z=1"}));
    auto account = openOrFail(server.store(), "new.ini");
    auto edited = account.fields();
    edited.characters[2].sex = Sex::Female;
    ASSERT_TRUE(account.save(server.store(), edited));
    // Sex is written only where an option is chosen; a missing Sprite as the
    // scroll bar shows it.
    const auto character = [](const char* name, const char* sex) {
        // Each line ends in CRLF, and sex is either empty or a whole "Sex=…\r\n" line. Sprite is
        // written as 0 while every other missing key is written empty.
        std::string lines = std::string("Name=") + name + "\r\nClass=\r\n" + sex;
        return lines + "Sprite=0\r\nLevel=\r\nAccess=\r\nGuild=\r\nGuildaccess=\r\nHP=\r\nMP=\r\nSP=\r\n";
    };
    // substr(7) drops "Name=\r\n" (5 + 2 bytes), since [CHAR1] already has Name. The missing keys
    // go after Bank=1, before the blank line that ends the section. Password= follows Login=n, and
    // [CHAR2] and [CHAR3] are appended whole at the end of the file.
    const auto expected = crlf({"[GENERAL]", "Login=n", "Password=", "[CHAR1]", "Name=x", "Bank=1"}) +
                          character("", "").substr(7) + crlf({"", "[Other]", "z=1"}) + "[CHAR2]\r\n" +
                          character("", "") + "[CHAR3]\r\n" + character("", "Sex=1\r\n");
    EXPECT_EQ(server.read("accounts/new.ini"), expected);
}

TEST(SaveAccount, ChosenSexIsWrittenAndUnchosenLeftAsItWas) {
    TempServer server;
    server.write("accounts/a.ini", crlf({"[CHAR1]", "Sex=1", "[CHAR2]", "Sex=7", "[CHAR3]", "Sex=0"}));
    auto account = openOrFail(server.store(), "a.ini");
    auto edited = account.fields();
    // "Sex=7" reads as Unchosen, so that slot's stored value must stay as it is.
    ASSERT_EQ(edited.characters[1].sex, Sex::Unchosen);
    edited.characters[0].sex = Sex::Male;
    edited.characters[2].sex = Sex::Female;
    ASSERT_TRUE(account.save(server.store(), edited));
    const auto reopened = openOrFail(server.store(), "a.ini").fields();
    // readIni takes a backslash path relative to the server root, section and key; the Male choice
    // replaced the stored 1 with 0.
    EXPECT_EQ(server.store().readIni("accounts\\a.ini", "CHAR1", "Sex"), "0");
    EXPECT_EQ(server.store().readIni("accounts\\a.ini", "CHAR2", "Sex"), "7");
    EXPECT_EQ(server.store().readIni("accounts\\a.ini", "CHAR3", "Sex"), "1");
    EXPECT_EQ(reopened.characters[2].sex, Sex::Female);
}

TEST(SaveAccount, FailedWriteIsReportedAndKeepsTheEditPending) {
    TempServer server;
    server.write("accounts/a.ini", crlf({"[CHAR1]", "Level=1"}));
    auto account = openOrFail(server.store(), "a.ini");
    auto edited = account.fields();
    edited.characters[0].level = "2";
    std::filesystem::remove_all(server.root() / "accounts");
    // Putting a folder where the file was makes the write fail, even though open succeeded
    // earlier.
    server.makeFolder("accounts/a.ini");  // a folder where the file was

    const auto saved = account.save(server.store(), edited);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("a.ini"), std::string::npos) << saved.message();
    // The failed save does not adopt the edit: the account still holds the level it loaded.
    EXPECT_EQ(account.fields().characters[0].level, "1");
}

TEST(SaveAccount, FileRemovedMeanwhileIsWrittenWhole) {
    TempServer server;
    server.write("accounts/a.ini", crlf({"[GENERAL]", "Login=a"}));
    auto account = openOrFail(server.store(), "a.ini");
    std::filesystem::remove(server.root() / "accounts" / "a.ini");
    // With the file gone, save writes every field, so all three character sections appear even
    // though the loaded file had none.
    ASSERT_TRUE(account.save(server.store(), account.fields()));
    EXPECT_EQ(server.store().readIni("accounts\\a.ini", "GENERAL", "Login"), "a");
    EXPECT_EQ(server.store().readIni("accounts\\a.ini", "CHAR3", "Level"), "");
    EXPECT_NE(server.read("accounts/a.ini").find("[CHAR3]"), std::string::npos);
}

TEST(AccountFiles, ListedByNameWithoutRegardToCaseAndDeleted) {
    TempServer server;
    server.write("accounts/tom.ini", "");
    server.write("accounts/Admin.ini", "");
    server.write("accounts/bob.INI", "");
    server.write("accounts/notes.txt", "");
    server.makeFolder("accounts/folder.ini");
    // Only regular files ending in .ini in any letter case are listed, sorted by name; notes.txt
    // and the folder named folder.ini are left out.
    EXPECT_EQ(listAccounts(server.store()), (std::vector<std::string>{"Admin.ini", "bob.INI", "tom.ini"}));

    ASSERT_TRUE(deleteAccount(server.store(), "bob.INI"));
    EXPECT_FALSE(server.exists("accounts/bob.INI"));
    for (const char* gone : {"bob.INI", "folder.ini"}) {
        // Deleting a file that is already gone, or a folder, fails with a message naming it.
        const auto deleted = deleteAccount(server.store(), gone);
        ASSERT_FALSE(deleted) << gone;
        EXPECT_NE(deleted.message().find(gone), std::string::npos) << deleted.message();
    }
    // Opening the deleted account fails as well.
    EXPECT_FALSE(OpenAccount::open(server.store(), "bob.INI"));
}

}  // namespace
}  // namespace vorkan::accounts
