/*
 * Tests the server store, which maps Windows-style relative names onto a temporary server folder
 * and matches each path component in any letter case and with either separator. Each test builds a
 * fresh TempServer, lays out files with its write and makeFolder helpers, and calls the store. It
 * then checks both the result and the bytes left on disk. The groups cover name resolution and
 * searches, INI reads and edits through IniEdit, whole and partial file writes that leave no
 * temporary files, numbered file lists, and the French messages that failures carry. Checks that
 * need POSIX modes, dot files, pipes or links run only off Windows.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "store/ini_edit.h"
#include "store/numbered_files.h"
#include "support/temp_server.h"
#include "support/utf16_file.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

using test::TempServer;

// Lists every entry name in one folder, dot files included, sorted byte by byte so uppercase names
// come first. For example, "Objets-0.html" comes before "objets-1.html". Tests use it to prove
// that no temporary or extra file was left behind.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Backslashes or slashes, doubled or leading, in any letter case, all reach the one file on disk,
// and resolve returns it spelled as the disk spells it.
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
    // When two folders differ only in case, the one spelled exactly as asked is taken: "data"
    // here, not "Data".
    EXPECT_EQ(server.store().resolve("data\\A.INI"), server.root() / "data" / "a.ini");
#endif
    // Parts that do not exist yet, "new" and "File.ini", keep the caller's spelling, so a file
    // about to be created gets the name asked for.
    EXPECT_EQ(server.store().resolve("DATA\\new\\File.ini"), server.root() / "Data" / "new" / "File.ini");
}

TEST(ServerPaths, FileExistsCountsPlainFilesAndWildcards) {
    TempServer server;
    server.write("accounts/Bob.ini", "");
    server.write("accounts/alice.INI", "");
    // A folder named like a file does not count as a file for fileExists.
    server.makeFolder("GFX/Items.bmp");
    auto& store = server.store();
    EXPECT_FALSE(store.fileExists("\\GFX\\Items.bmp"));
    EXPECT_FALSE(store.fileExists("missing\\x.ini"));
    // "*" and "?" work as wildcards in the last component and match regardless of case, so
    // "b?b.ini" finds "Bob.ini".
    EXPECT_TRUE(store.fileExists("accounts\\*.ini"));
    EXPECT_TRUE(store.fileExists("accounts\\b?b.ini"));
    EXPECT_FALSE(store.fileExists("accounts\\*.txt"));
    // Results are ordered ignoring case, so "alice.INI" comes before "Bob.ini", although byte
    // order would put "Bob.ini" first.
    EXPECT_EQ(store.findFiles("ACCOUNTS\\*.ini"), (std::vector<std::string>{"alice.INI", "Bob.ini"}));
}

TEST(ServerPaths, FolderSearchesFindFoldersOnly) {
    TempServer server;
    server.write("SFX/a.wav", "");
    server.write("music/b.wav", "");
    server.write("Data.ini", "");
    server.makeFolder("Sons");
    auto& store = server.store();
    // Only folders are listed, ordered ignoring case. "Data.ini" is a file and drops out, and "s*"
    // takes both "SFX" and "Sons".
    EXPECT_EQ(store.findFolders("*"), (std::vector<std::string>{"music", "SFX", "Sons"}));
    EXPECT_EQ(store.findFolders("s*"), (std::vector<std::string>{"SFX", "Sons"}));
    // "SFX" holds only a file, so a folder search inside it finds nothing.
    EXPECT_TRUE(store.findFolders("SFX\\*").empty());
#ifndef _WIN32
    server.makeFolder(".git");
    // A dot folder is hidden, so the count stays at the three found before.
    EXPECT_EQ(store.findFolders("*").size(), 3u);
#endif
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
    // The only bmp in GFX is a dot file, so the wildcard finds nothing.
    EXPECT_FALSE(store.fileExists("GFX\\*.bmp"));
    // A file about to be read or rewritten is there all the same.
    EXPECT_TRUE(store.isFile("ACCOUNTS\\.old.ini"));
    // isFile resolves a dot file in any letter case, unlike the searches above.
    EXPECT_TRUE(store.isFile("gfx/.items.BMP"));
    EXPECT_FALSE(store.isFile("GFX"));
    EXPECT_FALSE(store.isFile("GFX\\none.bmp"));
}
#endif

TEST(ServerIni, ReadsThroughTheStoreWithEachProgramsLimit) {
    TempServer server;
    // The default reading limit keeps at most 4999 characters: the 4999-long value comes back
    // whole and the 5000-long one loses its last character.
    const std::string exact(4999, 'a'), longer = std::string(5000, 'b');
    server.write("data.ini",
                 "[A]\r\nexact=" + exact + "\r\nlonger=" + longer + "\r\nshort=" + std::string(255, 'c') + "\r\n");
    auto& store = server.store();
    EXPECT_EQ(store.readIni("\\Data.ini", "a", "exact"), exact);
    EXPECT_EQ(store.readIni("\\Data.ini", "a", "longer"), longer.substr(0, 4999));
    // With kOfflineValueLimit, a 255-character value comes back as its first 254 characters.
    EXPECT_EQ(store.readIni("Data.ini", "a", "short", kOfflineValueLimit), std::string(254, 'c'));
    // A missing file reads as an empty string rather than failing.
    EXPECT_EQ(store.readIni("Nothing.ini", "a", "short"), "");
}

// A file longer than any server reads is refused before a byte of it is held,
// by every reading and by an edit, which then writes nothing.
TEST(ServerIni, AFileLongerThanAnyServerReadsIsRefusedUnread) {
    TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=5\r\n");
    // Growing the file to one byte past kIniFileLimit makes it too long without writing any
    // content. The message then reports 257 Mo against the 256 Mo allowed.
    fs::resize_file(server.root() / "Data.ini", kIniFileLimit + 1);
    auto& store = server.store();

    const auto values = store.readIniFile("DATA.INI");
    ASSERT_FALSE(values.ok());
    EXPECT_NE(values.message().find("Fichier INI trop long pour un serveur : « "), std::string::npos)
        << values.message();
    EXPECT_NE(values.message().find("Data.ini » (257 Mo, au plus 256 Mo)"), std::string::npos) << values.message();
    // The raw-bytes reader fails with the very same message, while readIni turns the failure into
    // an empty string.
    EXPECT_EQ(store.readIniBytes("Data.ini").status().message(), values.message());
    EXPECT_EQ(store.readIni("Data.ini", "MAX", "MAX_ITEMS"), "");

    // The batch edit returns the same refusal, and the unchanged size proves that nothing was
    // written.
    const auto edit = IniEdit(store, "Data.ini").write("MAX", "MAX_ITEMS", "6").commit();
    EXPECT_EQ(edit.message(), values.message());
    EXPECT_EQ(fs::file_size(server.root() / "Data.ini"), kIniFileLimit + 1);

    // A shorter file is read, a missing one reads as empty; what is no file is no INI file.
    fs::resize_file(server.root() / "Data.ini", 20);
    EXPECT_EQ(store.readIniFile("Data.ini").value().read("MAX", "MAX_ITEMS"), "5");
    const auto missing = store.readIniFile("Missing.ini");
    ASSERT_TRUE(missing.ok());
    // A missing file gives an empty but usable value set, in which find returns no value at all
    // rather than an empty string.
    EXPECT_EQ(missing.value().find("A", "k"), std::nullopt);
    // A folder under the INI name, reached through a different letter case, fails with "is not a
    // file".
    server.makeFolder("Arrows.ini");
    const auto folder = store.readIniFile("ARROWS.ini");
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.message().find("Arrows.ini » n'est pas un fichier"), std::string::npos) << folder.message();
    EXPECT_EQ(store.readIni("Arrows.ini", "A", "k"), "");
}

TEST(ServerIni, WritesCreateFilesButNeverFolders) {
    TempServer server;
    auto& store = server.store();
    // A new file gets the section and key with Windows line ends, and the single-byte value is
    // stored as given.
    ASSERT_TRUE(store.writeIni("\\Messages.ini", "Messages", "soin", "Soign\xE9").ok());
    EXPECT_EQ(server.read("Messages.ini"), "[Messages]\r\nsoin=Soign\xE9\r\n");

    // The accounts folder does not exist, so the write fails, names the file in its message and
    // creates no folder.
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
    // "plain" is a file where a folder is needed; the failed write leaves it untouched.
    EXPECT_FALSE(server.store().writeIni("plain\\Data.ini", "A", "k", "v").ok());
    EXPECT_EQ(server.read("plain"), "x");
}

TEST(ServerIni, WriteEntryRemovesOnEmptyValue) {
    TempServer server;
    server.write("a.ini", "[GENERAL]\r\nLogin=x\r\nPassword=y\r\n");
    auto& store = server.store();
    // writeEntry with an empty value removes the key's line and keeps the rest.
    ASSERT_TRUE(IniEdit(store, "a.ini").writeEntry("GENERAL", "Login", "").commit().ok());
    EXPECT_EQ(server.read("a.ini"), "[GENERAL]\r\nPassword=y\r\n");
    // Removing a key from a file that does not exist succeeds without creating the file.
    ASSERT_TRUE(IniEdit(store, "new.ini").writeEntry("GENERAL", "Login", "").commit().ok());
    EXPECT_FALSE(server.exists("new.ini"));
    // writeIni, unlike writeEntry, keeps the key and writes it with an empty value.
    ASSERT_TRUE(store.writeIni("a.ini", "GENERAL", "Password", "").ok());
    EXPECT_EQ(server.read("a.ini"), "[GENERAL]\r\nPassword=\r\n");
}

TEST(ServerIni, RefusedEntryLeavesTheFileUnchanged) {
    TempServer server;
    const std::string before = "[A]\r\nk=1\r\n";
    server.write("a.ini", before);
    IniEdit edit(server.store(), "a.ini");
    // The second value holds a line end and a section header. The whole batch is refused, so the
    // valid first change is not written either.
    edit.write("A", "k", "2").write("A", "j", "x\r\n[B]");
    EXPECT_FALSE(edit.commit().ok());
    EXPECT_EQ(server.read("a.ini"), before);
}

TEST(ServerIni, BatchGivesTheBytesOfSingleWrites) {
    TempServer batchServer, singleServer;
    const std::string start = "[CONFIG]\r\nGameName=Jeu\r\nOther=keep\r\n\r\n[MAX]\r\nMAX_PLAYERS=50\r\n";
    batchServer.write("Data.ini", start);
    singleServer.write("Data.ini", start);
    struct Step {
        const char *section, *key, *value;
        bool entry;
    };
    // The steps mix a key spelled in another case, a new section, removal of a present and of an
    // absent key, and an empty value in a new section.
    const Step steps[] = {{"CONFIG", "GameName", "Nouveau", false},
                          {"MAX", "Max_Players", "60", false},
                          {"AJOUT", "NiveauMineMax", "30", false},
                          {"CONFIG", "Other", "", true},
                          {"niveau", "PK", "", false},
                          {"AJOUT", "Gone", "", true}};
    IniEdit edit(batchServer.store(), "\\Data.ini");
    for (const auto& s : steps) {
        if (s.entry) {
            edit.writeEntry(s.section, s.key, s.value);
            ASSERT_TRUE(
                IniEdit(singleServer.store(), "\\Data.ini").writeEntry(s.section, s.key, s.value).commit().ok());
        } else {
            edit.write(s.section, s.key, s.value);
            ASSERT_TRUE(singleServer.store().writeIni("\\Data.ini", s.section, s.key, s.value).ok());
        }
    }
    ASSERT_TRUE(edit.commit().ok());
    // Byte equality with the server edited step by step shows that one commit applies the changes
    // exactly as the single writes would, in the same order.
    EXPECT_EQ(batchServer.read("Data.ini"), singleServer.read("Data.ini"));
}

TEST(ServerIni, RewritingTheSameValuesGivesBackTheSameBytes) {
    TempServer server;
    // The file mixes three kinds of line end, spaces around "=", a comment line, a lowercase
    // section asked for as "B", a leading byte-order mark and no final line end.
    const std::string original = "\xEF\xBB\xBF[A]\nk = v1\r\n;x\r\n[b]\rj=v2";
    server.write("a.ini", original);
    const auto modified = fs::last_write_time(server.root() / "a.ini");
    auto& store = server.store();
    ASSERT_TRUE(store.writeIni("a.ini", "A", "k", store.readIni("a.ini", "A", "k")).ok());
    ASSERT_TRUE(store.writeIni("a.ini", "B", "j", store.readIni("a.ini", "B", "j")).ok());
    EXPECT_EQ(server.read("a.ini"), original);
    // An unchanged modification time shows that writing back the values already there does not
    // rewrite the file at all.
    EXPECT_EQ(fs::last_write_time(server.root() / "a.ini"), modified);
}

TEST(ServerIni, UnicodeFileIsReadAndWrittenBackInUtf16) {
    TempServer server;
    // The file is UTF-16. Reading gives single-byte text in which the accented letter survives and
    // the character outside that range reads as "?".
    server.write("Data.ini", test::utf16File(u"[CONFIG]\r\nGameName=R\u00E9gion \u65E5\r\n[MAX]\r\nMAX_ITEMS=24\r\n"));
    auto& store = server.store();
    EXPECT_EQ(store.readIni("Data.ini", "MAX", "MAX_ITEMS", kOfflineValueLimit), "24");
    EXPECT_EQ(store.readIni("Data.ini", "CONFIG", "GameName"), "R\xE9gion ?");
    // The key matches in any case but keeps its spelling in the file, the untouched GameName line
    // keeps its original character, and the new section is appended in UTF-16 too.
    ASSERT_TRUE(store.writeIni("Data.ini", "MAX", "Max_Items", "30").ok());
    ASSERT_TRUE(store.writeIni("Data.ini", "niveau", "PK", "\xE9").ok());
    EXPECT_EQ(server.read("Data.ini"), test::utf16File(u"[CONFIG]\r\nGameName=R\u00E9gion \u65E5\r\n[MAX]\r\n"
                                                       u"MAX_ITEMS=30\r\n[niveau]\r\nPK=\u00E9\r\n"));
}

TEST(ServerIni, UpdateWritesOnlyWhatTheUserChangedOrTheFileLacks) {
    TempServer server;
    const std::string longValue(6000, 'x');
    server.write("a.ini", "[A]\r\nquoted=\" a b \"\r\nlong=" + longValue + "\r\nnumber=5\r\n");
    auto& store = server.store();
    const auto shownLong = store.readIni("a.ini", "A", "long");
    // Reading shows only 4999 of the 6000 characters, so writing the shown value back would cut
    // the file's value short.
    ASSERT_EQ(shownLong.size(), 4999u);
    IniEdit edit(store, "a.ini");
    // When the last two arguments are equal, nothing is written for a key the file holds: the
    // quoted value keeps its quotes and spaces, and the long one keeps all 6000 characters. The
    // changed number, 5 to 6, is written, and the missing key is added even with two equal empty
    // values.
    edit.update("A", "quoted", "a b", "a b")
        .update("A", "long", shownLong, shownLong)
        .update("A", "number", "5", "6")
        .update("A", "missing", "", "");
    ASSERT_TRUE(edit.commit().ok());
    EXPECT_EQ(server.read("a.ini"), "[A]\r\nquoted=\" a b \"\r\nlong=" + longValue + "\r\nnumber=6\r\nmissing=\r\n");
}

TEST(ServerFiles, AtomicWriteKeepsTheModeAndLeavesNoTemporaryFile) {
    TempServer server;
    server.write("Scripts/main.txt", "old");
    const auto file = server.root() / "Scripts" / "main.txt";
    // The file is set to owner read-write and group read; after the replacement it must carry the
    // same mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(server.store().writeFile("scripts\\MAIN.txt", "new").ok());
    EXPECT_EQ(server.read("Scripts/main.txt"), "new");
#ifndef _WIN32  // Windows files have no such modes
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    // The temporary file the write goes through is gone, and no other file is left.
    EXPECT_EQ(filesIn(server.root() / "Scripts"), std::vector<std::string>{"main.txt"});
}

// Killed saves leave their temporary files; a later program's write of the
// same file removes those from before it started, and only those.
TEST(ServerFiles, AWriteRemovesLeftoversOfKilledWritesOfTheSameFile) {
    TempServer server;
    const auto npcs = server.root() / "npcs";
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // A leftover is named with a dot, the file name, a dot, up to 16 lowercase hexadecimal digits
    // and ".tmp". Each kept name breaks one part of that: uppercase digits, 17 digits, no leading
    // dot, another file's name, or a word.
    const std::vector<std::string> leftovers = {".npc2.dat.1f2e3d4c5b6a7980.tmp", ".npc2.dat.0.tmp"};
    const std::vector<std::string> kept = {
        ".npc2.dat.9a8b.tmp",              // written since the program started: a write may be going on
        ".npc3.dat.1f2e3d4c5b6a7980.tmp",  // another file's
        ".npc2.dat.notes.tmp",             // not a name the store gives
        ".npc2.dat.1F2E.tmp",
        ".npc2.dat.11112222333344445.tmp",
        "npc2.dat.1f2e.tmp",
    };
    for (const auto& name : leftovers) server.write("npcs/" + name, "à moitié");
    for (const auto& name : kept) server.write("npcs/" + name, "autre");
    // An hour back puts these before the program started. The "9a8b" file keeps its fresh time, so
    // it is spared although its name fits.
    for (const auto& name : leftovers) fs::last_write_time(npcs / name, earlier);
    for (const auto& name : kept) {
        if (name != ".npc2.dat.9a8b.tmp") fs::last_write_time(npcs / name, earlier);
    }

    ASSERT_TRUE(server.store().writeFile("Npcs\\npc2.dat", "loup").ok());
    auto expected = kept;
    expected.push_back("npc2.dat");
    std::sort(expected.begin(), expected.end());
    // Only the two stale leftovers vanish, and the written file appears under the name as given
    // inside the existing "npcs" folder.
    EXPECT_EQ(filesIn(npcs), expected);
}

TEST(ServerFiles, FailedWriteLeavesTheOldFileWhole) {
    TempServer server;
    server.write("Scripts/main.txt", "old");
    // A folder blocks the name "Aide.txt", and the second write asks for "main.txt" as a folder.
    // Both writes fail, and neither leaves a temporary file behind.
    server.makeFolder("Scripts/Aide.txt");
    EXPECT_FALSE(server.store().writeFile("Scripts\\Aide.txt", "x").ok());
    EXPECT_FALSE(server.store().writeFile("Scripts\\main.txt\\x", "x").ok());
    EXPECT_EQ(server.read("Scripts/main.txt"), "old");
    EXPECT_EQ(filesIn(server.root() / "Scripts"), (std::vector<std::string>{"Aide.txt", "main.txt"}));
}

// Bytes 0 to `count` - 1 of a pattern that differs from piece to piece.
std::string patterned(std::size_t count) {
    std::string bytes(count, '\0');
    // Each byte lies in 1 to 251, never zero, and the i / 4093 term shifts the run every 4093
    // bytes. Byte 0 is 1, byte 1 is 8, and byte 4093 is (28651 + 1) % 251 + 1 = 39.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((i * 7 + i / 4093) % 251 + 1);
    return bytes;
}

TEST(ServerFiles, WriteFileStartKeepsWhatFollowsTheNewStart) {
    // One MiB is 1048576 bytes. The long cases run past three MiB, or one MiB of zeros, so a tail
    // longer than a few pieces must arrive whole and in order.
    const std::size_t mib = std::size_t{1} << 20;
    const struct {
        const char* what;
        std::optional<std::string> old;
        std::string expected;
    } cases[] = {
        {"no file", std::nullopt, "abcd"},
        {"a shorter file", "xy", "abcd"},
        {"a file as long", "wxyz", "abcd"},
        {"a longer file", "wxyz123", "abcd123"},
        {"a file longer than a few pieces", "wxyz" + patterned(3 * mib + 5), "abcd" + patterned(3 * mib + 5)},
        {"a file ending in zeros", "wxyz" + std::string(mib + 9, '\0'), "abcd" + std::string(mib + 9, '\0')},
    };
    for (const auto& c : cases) {
        TempServer server;
        server.makeFolder("npcs");
        if (c.old) server.write("npcs/npc1.dat", *c.old);
        // Only the first four bytes are replaced. A missing or shorter file becomes just "abcd",
        // and a longer one keeps its bytes from the fifth on, so "wxyz123" gives "abcd123".
        ASSERT_TRUE(server.store().writeFileStart("NPCS\\npc1.dat", "abcd").ok()) << c.what;
        EXPECT_TRUE(server.read("npcs/npc1.dat") == c.expected) << c.what;
        // Only the target file remains in the folder.
        EXPECT_EQ(filesIn(server.root() / "npcs"), std::vector<std::string>{"npc1.dat"}) << c.what;
    }
}

TEST(ServerFiles, WriteFileStartFailsLikeAWriteAndLeavesTheOldFile) {
    TempServer server;
    server.write("npcs/npc1.dat", "old tail");
    server.makeFolder("npcs/npc2.dat");
    // A folder under the name is refused with a message that names it and says a folder has that
    // name.
    const auto folder = server.store().writeFileStart("npcs\\npc2.dat", "new");
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.message().find("npc2.dat"), std::string::npos) << folder.message();
    EXPECT_NE(folder.message().find("un dossier porte ce nom"), std::string::npos) << folder.message();
    // A missing folder fails too, and the other file keeps its old bytes.
    EXPECT_FALSE(server.store().writeFileStart("missing\\npc1.dat", "new").ok());
    EXPECT_EQ(server.read("npcs/npc1.dat"), "old tail");
    EXPECT_EQ(filesIn(server.root() / "npcs"), (std::vector<std::string>{"npc1.dat", "npc2.dat"}));
}

TEST(NumberedFiles, ListsTheFilesOfOneNameOnceInAnyLetterCase) {
    TempServer server;
    // Only "class", digits and ".ini", in any case, count. "classx", "class", ".txt", the
    // eleven-digit number and the folder "class5.ini" are left out, and "class02.ini" adds no
    // second entry for 2, so two numbers remain.
    for (const char* name :
         {"class0.ini", "CLASS2.INI", "class02.ini", "classx.ini", "class.ini", "class3.txt", "class99999999999.ini"}) {
        server.write(std::string("Classes/") + name, "");
    }
    server.makeFolder("Classes/class5.ini");
    const NumberedFiles files(server.store(), "classes", "class", ".ini");
    EXPECT_EQ(files.byNumber().size(), 2u);
    // fileName joins folder and file as the disk spells them, with a backslash between.
    EXPECT_EQ(files.fileName(0), "Classes\\class0.ini");
    EXPECT_EQ(files.fileName(2), "Classes\\CLASS2.INI");  // spelled as on disk
    ASSERT_NE(files.file(2), nullptr);
    EXPECT_EQ(files.file(2)->path, server.root() / "Classes" / "CLASS2.INI");
    EXPECT_FALSE(files.contains(5));
    EXPECT_TRUE(NumberedFiles(server.store(), "missing", "class", ".ini").byNumber().empty());
}

TEST(ServerFiles, ReadOnlyFileIsNotReplaced) {
    TempServer server;
    server.write("accounts/bob.ini", "[GENERAL]\r\nLogin=bob\r\n");
    const auto file = server.root() / "accounts" / "bob.ini";
    // With read permission only, the store must refuse rather than replace the file through a
    // temporary one.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto refused = server.store().writeIni("\\accounts\\bob.ini", "GENERAL", "Login", "alice");
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("bob.ini"), std::string::npos) << refused.message();
    // The message names the file and says it is read-only.
    EXPECT_NE(refused.message().find("lecture seule"), std::string::npos) << refused.message();
    EXPECT_EQ(server.read("accounts/bob.ini"), "[GENERAL]\r\nLogin=bob\r\n");
    EXPECT_EQ(filesIn(server.root() / "accounts"), std::vector<std::string>{"bob.ini"});
}

TEST(ServerFiles, RemoveAndCreateFolderReportFailures) {
    TempServer server;
    server.write("accounts/bob.ini", "x");
    auto& store = server.store();
    // Removal resolves any letter case, and removing again fails because the file is gone.
    EXPECT_TRUE(store.removeFile("ACCOUNTS\\Bob.ini").ok());
    EXPECT_FALSE(server.exists("accounts/bob.ini"));
    EXPECT_FALSE(store.removeFile("accounts\\bob.ini").ok());
    EXPECT_TRUE(store.createFolder("Scripts").ok());
    // Creating a folder that already exists, under another letter case, succeeds.
    EXPECT_TRUE(store.createFolder("scripts").ok());
    // Only the last folder would be created, so a missing "missing" makes the call fail.
    EXPECT_FALSE(store.createFolder("accounts\\missing\\deeper").ok());
    EXPECT_TRUE(store.folderExists("SCRIPTS"));
}

TEST(ServerFiles, NameTakenCountsEverythingThatStandsUnderTheName) {
    TempServer server;
    server.write("HTML/Objets-0.HTML", "");
    server.makeFolder("HTML/objets-1.html");
    auto& store = server.store();
    // Files and folders both take a name, matched in any case; under a missing folder nothing
    // takes it.
    EXPECT_TRUE(store.nameTaken("html\\objets-0.html"));
    EXPECT_TRUE(store.nameTaken("HTML\\objets-1.html"));
    EXPECT_FALSE(store.nameTaken("HTML\\objets-2.html"));
    EXPECT_FALSE(store.nameTaken("missing\\objets-0.html"));
#ifndef _WIN32
    server.write("HTML/.objets-3.html", "");
    fs::create_symlink(server.root() / "nowhere", server.root() / "HTML" / "objets-4.html");
    // Dot files and links that lead nowhere also count here, unlike in the searches.
    EXPECT_TRUE(store.nameTaken("HTML\\.objets-3.html"));
    EXPECT_TRUE(store.nameTaken("HTML\\objets-4.html"));
#endif
}

TEST(ServerFiles, CreateFileWritesANewFileAndNeverReplacesOne) {
    TempServer server;
    server.write("HTML/Objets-0.html", "old");
    server.makeFolder("HTML/objets-1.html");
    auto& store = server.store();

    ASSERT_TRUE(store.createFile("HTML\\objets-2.html", "new").ok());
    EXPECT_EQ(server.read("HTML/objets-2.html"), "new");

    // An existing file under any case blocks creation. The message gives its disk spelling,
    // "Objets-0.html", and the old bytes stay.
    const auto taken = store.createFile("html\\OBJETS-0.html", "other");
    ASSERT_FALSE(taken.ok());
    EXPECT_NE(taken.message().find("Objets-0.html"), std::string::npos) << taken.message();
    EXPECT_NE(taken.message().find("porte déjà ce nom"), std::string::npos) << taken.message();
    EXPECT_EQ(server.read("HTML/Objets-0.html"), "old");

    // A folder under the name also blocks creation, and a missing folder gives its own message.
    EXPECT_FALSE(store.createFile("HTML\\objets-1.html", "x").ok());
    const auto noFolder = store.createFile("Missing\\objets-0.html", "x");
    ASSERT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.message().find("le dossier n'existe pas"), std::string::npos) << noFolder.message();
    EXPECT_EQ(filesIn(server.root() / "HTML"),
              (std::vector<std::string>{"Objets-0.html", "objets-1.html", "objets-2.html"}));
}

TEST(ServerFiles, ReadFileWithALimitReadsNothingLonger) {
    TempServer server;
    server.write("GFX/Items.bmp", "12345");
    // The limit is inclusive: a 5-byte file reads with limit 5 and fails with limit 4, with the
    // file named in the message.
    const auto within = server.store().readFile("gfx\\items.bmp", 5);
    ASSERT_TRUE(within.ok()) << within.message();
    EXPECT_EQ(within.value(), "12345");
    const auto beyond = server.store().readFile("gfx\\items.bmp", 4);
    ASSERT_FALSE(beyond.ok());
    EXPECT_NE(beyond.message().find("Items.bmp"), std::string::npos) << beyond.message();
}

TEST(ServerFiles, ReadFileStartReadsNoMoreThanAsked) {
    TempServer server;
    server.write("long.dat", "abcdefgh");
    server.write("short.dat", "ab");
    server.makeFolder("folder.dat");
    std::array<char, 4> into{};

    // readFileStart reads at most into.size() bytes and returns how many it read: 4 of the 8 here,
    // or 2 from the 2-byte file.
    const auto longFile = readFileStart(server.root() / "long.dat", into);
    ASSERT_TRUE(longFile.ok()) << longFile.message();
    EXPECT_EQ(longFile.value(), 4u);
    EXPECT_EQ(std::string(into.data(), into.size()), "abcd");

    into.fill('-');
    const auto shortFile = readFileStart(server.root() / "short.dat", into);
    ASSERT_TRUE(shortFile.ok()) << shortFile.message();
    EXPECT_EQ(shortFile.value(), 2u);
    // Buffer bytes past those read keep what was there before, here the '-' fill.
    EXPECT_EQ(std::string(into.data(), into.size()), "ab--");

    // A folder is reported the same way as a missing file.
    for (const char* name : {"folder.dat", "missing.dat"}) {
        const auto none = readFileStart(server.root() / name, into);
        ASSERT_FALSE(none.ok()) << name;
        EXPECT_NE(none.message().find("Fichier introuvable : « "), std::string::npos) << none.message();
        EXPECT_NE(none.message().find(name), std::string::npos) << none.message();
    }
}

TEST(ServerPaths, NamesAreGivenAsTheDiskSpellsThem) {
    TempServer server;
    server.write("gfx/Items.bmp", "");
    auto& store = server.store();
    // Each part that exists takes the disk's spelling, and each separator stays as given. Missing
    // parts, and a name that matches nothing on disk, come back unchanged.
    EXPECT_EQ(store.nameOnDisk("GFX/items.bmp"), "gfx/Items.bmp");
    EXPECT_EQ(store.nameOnDisk("GFX\\none.bmp"), "gfx\\none.bmp");
    EXPECT_EQ(store.nameOnDisk("Missing/File.ini"), "Missing/File.ini");
    EXPECT_EQ(store.nameOnDisk("ITEMS.BMP"), "ITEMS.BMP");
}

#ifndef _WIN32
TEST(ServerPaths, WhatTakesANameWithoutBeingAFileIsFoundApart) {
    TempServer server;
    server.write("spells/spells1.dat", "x");
    server.makeFolder("spells/Spells2.dat");
    // A pipe, a dangling link, a link to itself and a folder all take names without being files. A
    // link that leads to a file counts as a file.
    ASSERT_EQ(::mkfifo((server.root() / "spells" / "spells3.dat").c_str(), 0600), 0);
    fs::create_symlink(server.root() / "nowhere", server.root() / "spells" / "spells4.dat");
    fs::create_symlink("spells5.dat", server.root() / "spells" / "spells5.dat");  // a loop
    fs::create_symlink("spells1.dat", server.root() / "spells" / "spells6.dat");  // leads to a file
    auto& store = server.store();
    // Results are ordered ignoring case, so "Spells2.dat" sits among the lowercase names.
    EXPECT_EQ(store.findNonFiles("SPELLS\\spells*.dat"),
              (std::vector<std::string>{"Spells2.dat", "spells3.dat", "spells4.dat", "spells5.dat"}));
    EXPECT_EQ(store.findFiles("spells\\spells*.dat"), (std::vector<std::string>{"spells1.dat", "spells6.dat"}));
}

// A pipe has no end to read up to: a read fails at once instead of waiting for a writer.
TEST(ServerFiles, APipeIsNotReadAndDoesNotWait) {
    TempServer server;
    ASSERT_EQ(::mkfifo((server.root() / "pipe.ini").c_str(), 0600), 0);
    // Every reader refuses the pipe: readFile and readFileStart fail, and readIni gives an empty
    // string.
    EXPECT_FALSE(server.store().readFile("pipe.ini").ok());
    EXPECT_EQ(server.store().readIni("PIPE.ini", "S", "k"), "");
    std::array<char, 4> into{};
    EXPECT_FALSE(readFileStart(server.root() / "pipe.ini", into).ok());
}
#endif

}  // namespace
}  // namespace vorkan
