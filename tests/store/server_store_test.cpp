#include <gtest/gtest.h>

#include <filesystem>

#include "store/ini_edit.h"
#include "support/temp_server.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

using test::TempServer;

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ServerPaths, ComponentsMatchInAnyCaseAndAnySeparator) {
    TempServer server;
    server.write("gfx/ITEMS.bmp", "x");
    for (const char* name : {"\\GFX\\Items.bmp", "GFX/items.bmp", "\\\\gfx\\\\items.BMP", "gfx//ITEMS.bmp"}) {
        EXPECT_EQ(server.store().resolve(name), server.root() / "gfx" / "ITEMS.bmp") << name;
        EXPECT_TRUE(server.store().fileExists(name)) << name;
    }
}

TEST(ServerPaths, ExactMatchWinsAndNewNamesKeepTheCallersSpelling) {
    TempServer server;
    server.write("Data/a.ini", "1");
#ifndef _WIN32  // one folder on Windows, whose file system ignores letter case
    server.write("data/a.ini", "2");
    EXPECT_EQ(server.store().resolve("data\\A.INI"), server.root() / "data" / "a.ini");
#endif
    EXPECT_EQ(server.store().resolve("DATA\\new\\File.ini"), server.root() / "Data" / "new" / "File.ini");
}

TEST(ServerPaths, FileExistsCountsPlainFilesAndWildcards) {
    TempServer server;
    server.write("accounts/Bob.ini", "");
    server.write("accounts/alice.INI", "");
    server.makeFolder("GFX/Items.bmp");
    auto& store = server.store();
    EXPECT_FALSE(store.fileExists("\\GFX\\Items.bmp"));
    EXPECT_FALSE(store.fileExists("missing\\x.ini"));
    EXPECT_TRUE(store.fileExists("accounts\\*.ini"));
    EXPECT_TRUE(store.fileExists("accounts\\b?b.ini"));
    EXPECT_FALSE(store.fileExists("accounts\\*.txt"));
    EXPECT_EQ(store.findFiles("ACCOUNTS\\*.ini"), (std::vector<std::string>{"alice.INI", "Bob.ini"}));
}

#ifndef _WIN32
// Files marked hidden (a leading dot here) are not found, as on Windows.
TEST(ServerPaths, FileSearchesLeaveHiddenFilesOut) {
    TempServer server;
    server.write("accounts/.old.ini", "");
    server.write("accounts/bob.ini", "");
    server.write("GFX/.Items.bmp", "BM");
    auto& store = server.store();
    EXPECT_EQ(store.findFiles("accounts\\*.ini"), std::vector<std::string>{"bob.ini"});
    EXPECT_FALSE(store.fileExists("accounts\\.old.ini"));
    EXPECT_FALSE(store.fileExists("GFX\\*.bmp"));
}
#endif

TEST(ServerIni, ReadsThroughTheStoreWithEachProgramsLimit) {
    TempServer server;
    const std::string exact(4999, 'a'), longer = std::string(5000, 'b');
    server.write("data.ini", "[A]\r\nexact=" + exact + "\r\nlonger=" + longer + "\r\nshort=" + std::string(255, 'c') + "\r\n");
    auto& store = server.store();
    EXPECT_EQ(store.readIni("\\Data.ini", "a", "exact"), exact);
    EXPECT_EQ(store.readIni("\\Data.ini", "a", "longer"), longer.substr(0, 4999));
    EXPECT_EQ(store.readIni("Data.ini", "a", "short", kOfflineValueLimit), std::string(254, 'c'));
    EXPECT_EQ(store.readIni("Nothing.ini", "a", "short"), "");
}

TEST(ServerIni, WritesCreateFilesButNeverFolders) {
    TempServer server;
    auto& store = server.store();
    ASSERT_TRUE(store.writeIni("\\Messages.ini", "Messages", "soin", "Soign\xE9").ok());
    EXPECT_EQ(server.read("Messages.ini"), "[Messages]\r\nsoin=Soign\xE9\r\n");

    const auto refused = store.writeIni("\\accounts\\bob.ini", "GENERAL", "Login", "bob");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("bob.ini"), std::string::npos);
    EXPECT_FALSE(server.exists("accounts"));
}

TEST(ServerIni, WriteFailsWhereAFolderOrAFileStandsInTheWay) {
    TempServer server;
    server.makeFolder("Data.ini");
    server.write("plain", "x");
    EXPECT_FALSE(server.store().writeIni("Data.ini", "A", "k", "v").ok());
    EXPECT_FALSE(server.store().writeIni("plain\\Data.ini", "A", "k", "v").ok());
    EXPECT_EQ(server.read("plain"), "x");
}

TEST(ServerIni, WriteIniEntryRemovesOnEmptyValue) {
    TempServer server;
    server.write("a.ini", "[GENERAL]\r\nLogin=x\r\nPassword=y\r\n");
    auto& store = server.store();
    ASSERT_TRUE(store.writeIniEntry("GENERAL", "Login", "", "a.ini").ok());
    EXPECT_EQ(server.read("a.ini"), "[GENERAL]\r\nPassword=y\r\n");
    ASSERT_TRUE(store.writeIniEntry("GENERAL", "Login", "", "new.ini").ok());
    EXPECT_FALSE(server.exists("new.ini"));
    ASSERT_TRUE(store.writeIni("a.ini", "GENERAL", "Password", "").ok());
    EXPECT_EQ(server.read("a.ini"), "[GENERAL]\r\nPassword=\r\n");
}

TEST(ServerIni, RefusedEntryLeavesTheFileUnchanged) {
    TempServer server;
    const std::string before = "[A]\r\nk=1\r\n";
    server.write("a.ini", before);
    IniEdit edit(server.store(), "a.ini");
    edit.write("A", "k", "2").write("A", "j", "x\r\n[B]");
    EXPECT_FALSE(edit.commit().ok());
    EXPECT_EQ(server.read("a.ini"), before);
}

TEST(ServerIni, BatchGivesTheBytesOfSingleWrites) {
    TempServer batchServer, singleServer;
    const std::string start = "[CONFIG]\r\nGameName=Jeu\r\nOther=keep\r\n\r\n[MAX]\r\nMAX_PLAYERS=50\r\n";
    batchServer.write("Data.ini", start);
    singleServer.write("Data.ini", start);
    struct Step { const char *section, *key, *value; bool entry; };
    const Step steps[] = {{"CONFIG", "GameName", "Nouveau", false}, {"MAX", "Max_Players", "60", false},
                          {"AJOUT", "NiveauMineMax", "30", false}, {"CONFIG", "Other", "", true},
                          {"niveau", "PK", "", false}, {"AJOUT", "Gone", "", true}};
    IniEdit edit(batchServer.store(), "\\Data.ini");
    for (const auto& s : steps) {
        if (s.entry) {
            edit.writeEntry(s.section, s.key, s.value);
            ASSERT_TRUE(singleServer.store().writeIniEntry(s.section, s.key, s.value, "\\Data.ini").ok());
        } else {
            edit.write(s.section, s.key, s.value);
            ASSERT_TRUE(singleServer.store().writeIni("\\Data.ini", s.section, s.key, s.value).ok());
        }
    }
    ASSERT_TRUE(edit.commit().ok());
    EXPECT_EQ(batchServer.read("Data.ini"), singleServer.read("Data.ini"));
}

TEST(ServerIni, RewritingTheSameValuesGivesBackTheSameBytes) {
    TempServer server;
    const std::string original = "\xEF\xBB\xBF[A]\nk = v1\r\n;x\r\n[b]\rj=v2";
    server.write("a.ini", original);
    const auto modified = fs::last_write_time(server.root() / "a.ini");
    auto& store = server.store();
    ASSERT_TRUE(store.writeIni("a.ini", "A", "k", store.readIni("a.ini", "A", "k")).ok());
    ASSERT_TRUE(store.writeIni("a.ini", "B", "j", store.readIni("a.ini", "B", "j")).ok());
    EXPECT_EQ(server.read("a.ini"), original);
    EXPECT_EQ(fs::last_write_time(server.root() / "a.ini"), modified);
}

TEST(ServerFiles, AtomicWriteKeepsTheModeAndLeavesNoTemporaryFile) {
    TempServer server;
    server.write("Scripts/main.txt", "old");
    const auto file = server.root() / "Scripts" / "main.txt";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(server.store().writeFile("scripts\\MAIN.txt", "new").ok());
    EXPECT_EQ(server.read("Scripts/main.txt"), "new");
#ifndef _WIN32  // Windows files have no such modes
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    EXPECT_EQ(filesIn(server.root() / "Scripts"), std::vector<std::string>{"main.txt"});
}

TEST(ServerFiles, FailedWriteLeavesTheOldFileWhole) {
    TempServer server;
    server.write("Scripts/main.txt", "old");
    server.makeFolder("Scripts/Aide.txt");
    EXPECT_FALSE(server.store().writeFile("Scripts\\Aide.txt", "x").ok());
    EXPECT_FALSE(server.store().writeFile("Scripts\\main.txt\\x", "x").ok());
    EXPECT_EQ(server.read("Scripts/main.txt"), "old");
    EXPECT_EQ(filesIn(server.root() / "Scripts"), (std::vector<std::string>{"Aide.txt", "main.txt"}));
}

TEST(ServerFiles, ReadOnlyFileIsNotReplaced) {
    TempServer server;
    server.write("accounts/bob.ini", "[GENERAL]\r\nLogin=bob\r\n");
    const auto file = server.root() / "accounts" / "bob.ini";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto refused = server.store().writeIni("\\accounts\\bob.ini", "GENERAL", "Login", "alice");
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("bob.ini"), std::string::npos) << refused.message();
    EXPECT_NE(refused.message().find("lecture seule"), std::string::npos) << refused.message();
    EXPECT_EQ(server.read("accounts/bob.ini"), "[GENERAL]\r\nLogin=bob\r\n");
    EXPECT_EQ(filesIn(server.root() / "accounts"), std::vector<std::string>{"bob.ini"});
}

TEST(ServerFiles, RemoveAndCreateFolderReportFailures) {
    TempServer server;
    server.write("accounts/bob.ini", "x");
    auto& store = server.store();
    EXPECT_TRUE(store.removeFile("ACCOUNTS\\Bob.ini").ok());
    EXPECT_FALSE(server.exists("accounts/bob.ini"));
    EXPECT_FALSE(store.removeFile("accounts\\bob.ini").ok());
    EXPECT_TRUE(store.createFolder("Scripts").ok());
    EXPECT_TRUE(store.createFolder("scripts").ok());
    EXPECT_FALSE(store.createFolder("accounts\\missing\\deeper").ok());
    EXPECT_TRUE(store.folderExists("SCRIPTS"));
}

}  // namespace
}  // namespace vorkan
