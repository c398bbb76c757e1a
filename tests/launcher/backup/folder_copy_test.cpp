/*
 * Checks copyFolder, which copies one server folder into its backup folder and returns a
 * CopyReport with counts, errors, kept files and entries not copied, along with the helpers
 * describeProblems, progressPermille and sizeText. Each test builds a throwaway server with
 * TempServer, writes source and backup trees with writeTree, runs copyFolder on server.store(),
 * and compares the backup read back with readTree, where a name ending in a slash is a folder. The
 * tests pin the merge rules: files found only in the backup stay, changed sources replace their
 * copies, unchanged ones are skipped by size and date, names match without regard to case, and
 * temporary files, links and special files are set apart. An optional CopyControl observes
 * progress and asks for cancellation; an optional CopyScope keeps the copy to the top level and
 * leaves named files out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "full_disk.h"
#include "launcher/backup/folder_copy.h"
#include "support/case_name.h"
#include "support/temp_server.h"
#include "tree.h"

namespace vorkan::backup {
namespace {

using test::FullDisk;
using test::readTree;
using test::TempServer;
using test::Tree;
using test::writeTree;

// Three small files reused by the tests that copy the same folder more than once.
const Tree kClasses = {
    {"info.ini", "[INFO]\r\nMaxClasses=1\r\n"},
    {"class0.ini", "[CLASS]\r\nName=Guerrier\r\n"},
    {"class1.ini", "[CLASS]\r\nName=Mage\r\n"},
};

// Looks for names ending in .tmp, the suffix of the store's temporary files, to check that a
// stopped copy left none behind.
bool hasTemporaryFile(const Tree& tree) {
    for (const auto& [name, content] : tree) {
        if (name.ends_with(".tmp")) return true;
    }
    return false;
}

TEST(FolderCopy, RepeatedCopiesMergeIntoTheBackupAndKeepItsOwnFiles) {
    TempServer server;
    writeTree(server, "Classes", kClasses);
    server.write("SaveClasses/old.ini", "gardé");

    // The first round copies all three files; the second finds each copy matching its source by
    // size and date and leaves it.
    for (int round = 0; round < 2; ++round) {
        const auto report = copyFolder(server.store(), "Classes", "SaveClasses", true);
        EXPECT_TRUE(report.complete()) << round;
        // The second finds the copies as the first left them.
        EXPECT_EQ(report.filesCopied, round == 0 ? 3u : 0u);
        EXPECT_EQ(report.filesUnchanged, round == 0 ? 0u : 3u);
    }
    auto expected = kClasses;
    // old.ini exists only in the backup and must survive both rounds.
    expected["old.ini"] = "gardé";
    EXPECT_EQ(readTree(server.root() / "SaveClasses"), expected);
}

TEST(FolderCopy, ChangedSourceFilesReplaceTheirCopiesAndDeletedOnesStay) {
    TempServer server;
    server.write("npcs/npc1.dat", "loup");
    server.write("npcs/npc2.dat", "ours");
    ASSERT_TRUE(copyFolder(server.store(), "Npcs", "SaveNpc", true).complete());

    // Deleting from the source does not delete from the backup: npc2.dat keeps its last copy while
    // npc1.dat is replaced.
    std::filesystem::remove(server.root() / "npcs/npc2.dat");
    server.write("npcs/npc1.dat", "loup garou");
    ASSERT_TRUE(copyFolder(server.store(), "Npcs", "SaveNpc", true).complete());

    EXPECT_EQ(readTree(server.root() / "SaveNpc"), (Tree{{"npc1.dat", "loup garou"}, {"npc2.dat", "ours"}}));
}

TEST(FolderCopy, FoldersAreFoundInAnyCaseAndNewBackupsTakeTheGivenSpelling) {
    TempServer server;
    server.write("spells/spells1.dat", "feu");
    server.write("NPCS/npc1.dat", "loup");
    server.write("savenpc/npc0.dat", "ancien");

    // The source is found as spells on disk and the report gives that spelling; a backup folder
    // that does not exist yet is created as written, SaveSpell.
    const auto spells = copyFolder(server.store(), "Spells", "SaveSpell", true);
    EXPECT_TRUE(spells.complete());
    EXPECT_EQ(spells.source, "spells");
    EXPECT_EQ(spells.backup, "SaveSpell");
    EXPECT_EQ(server.read("SaveSpell/spells1.dat"), "feu");

    const auto npcs = copyFolder(server.store(), "Npcs", "SaveNpc", true);
    EXPECT_TRUE(npcs.complete());
    // An existing savenpc is reused rather than a second folder spelled SaveNpc being created
    // beside it.
    EXPECT_EQ(npcs.backup, "savenpc");
    EXPECT_FALSE(server.existsSpelled("SaveNpc"));
    EXPECT_EQ(readTree(server.root() / "savenpc"), (Tree{{"npc0.dat", "ancien"}, {"npc1.dat", "loup"}}));
}

TEST(FolderCopy, NamesInsideTheBackupMatchWithoutRegardToCase) {
    TempServer server;
    writeTree(server, "maps", {{"Zone/Map1.dat", "nouvelle"}});
    writeTree(server, "SaveMaps", {{"ZONE/MAP1.DAT", "ancienne"}});

    ASSERT_TRUE(copyFolder(server.store(), "maps", "SaveMaps", true).complete());
    // Zone/Map1.dat lands on the existing ZONE/MAP1.DAT: the backup's spelling stays and only the
    // content changes.
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), (Tree{{"ZONE/", ""}, {"ZONE/MAP1.DAT", "nouvelle"}}));
}

// Names in the source and in an existing backup, copied into SaveComptes.
using vorkan::test::operator<<;  // cases print as their `what`

// kept lists the backup names the copy should leave unreplaced; the test expects complete()
// exactly when it is empty.
struct NameCase {
    const char* what;
    Tree source;
    Tree backup;  // before the copy
    bool overwrite;
    Tree expected;  // the backup after the copy
    std::vector<std::string> kept;
};

class BackupNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BackupNames, EverySourceFileLandsUnderItsOwnName) {
    const auto& param = GetParam();
    TempServer server;
    writeTree(server, "accounts", param.source);
    writeTree(server, "SaveComptes", param.backup);
    const auto report = copyFolder(server.store(), "accounts", "SaveComptes", param.overwrite);
    // No row may produce an error; rows differ only in kept and in the resulting tree.
    EXPECT_EQ(report.errors, std::vector<std::string>{});
    EXPECT_EQ(report.keptFiles, param.kept);
    EXPECT_EQ(report.complete(), param.kept.empty());
    EXPECT_EQ(readTree(server.root() / "SaveComptes"), param.expected);
}

// Accented names copy as they are; an accented capital in the backup matches its lowercase source;
// names differing only in characters outside Windows 1252 stay two separate files, with or without
// overwrite; and a kept file is reported under the name it has on disk.
std::vector<NameCase> nameCases() {
    std::vector<NameCase> cases = {
        {"accents",
         {{"Hélène.ini", "h"}, {"Zoé/", ""}, {"Zoé/Noël.ini", "n"}},
         {},
         true,
         {{"Hélène.ini", "h"}, {"Zoé/", ""}, {"Zoé/Noël.ini", "n"}},
         {}},
        {"accented capitals in the backup",
         {{"élise.ini", "neuf"}},
         {{"ÉLISE.INI", "ancien"}},
         true,
         {{"ÉLISE.INI", "neuf"}},
         {}},
        {"outside Windows 1252",
         {{"Jean★.ini", "étoile"}},
         {{"Jean☃.ini", "neige"}},
         true,
         {{"Jean☃.ini", "neige"}, {"Jean★.ini", "étoile"}},
         {}},
        {"outside Windows 1252 without overwrite",
         {{"Jean★.ini", "étoile"}},
         {{"Jean☃.ini", "neige"}},
         false,
         {{"Jean☃.ini", "neige"}, {"Jean★.ini", "étoile"}},
         {}},
        {"kept copy named as on the disk",
         {{"Jean★.ini", "neuf"}, {"Paul.ini", "p"}},
         {{"Jean★.ini", "ancien"}},
         false,
         {{"Jean★.ini", "ancien"}, {"Paul.ini", "p"}},
         {"Jean★.ini"}},
    };
#ifndef _WIN32  // one folder on Windows cannot hold names that differ only by case
    // Together with the rows above, these show an exact name is matched first and a single name
    // differing only in case next; when two backup names differ from the source only in case,
    // neither is picked and the file is added under its own name.
    cases.insert(cases.end(), {
                                  {"case pair",
                                   {{"Lea.ini", "L"}, {"lea.ini", "l"}},
                                   {{"Lea.ini", "ancien"}},
                                   true,
                                   {{"Lea.ini", "L"}, {"lea.ini", "l"}},
                                   {}},
                                  {"case pair without overwrite",
                                   {{"Lea.ini", "L"}, {"lea.ini", "l"}},
                                   {{"Lea.ini", "ancien"}},
                                   false,
                                   {{"Lea.ini", "ancien"}, {"lea.ini", "l"}},
                                   {"Lea.ini"}},
                                  {"two copies in other cases",
                                   {{"lea.ini", "neuf"}},
                                   {{"LEA.INI", "a"}, {"Lea.ini", "b"}},
                                   true,
                                   {{"LEA.INI", "a"}, {"Lea.ini", "b"}, {"lea.ini", "neuf"}},
                                   {}},
                              });
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(FolderCopy, BackupNames, ::testing::ValuesIn(nameCases()), test::CaseName());

#ifndef _WIN32
// A backup folder that answers to another case, as every folder does on Windows.
TEST(FolderCopy, NamesThatWouldBeOneInTheBackupAreNeitherCopied) {
    TempServer server;
    writeTree(server, "accounts", {{"Lea.ini", "L"}, {"lea.ini", "l"}, {"LEA.INI", "LL"}, {"tom.ini", "t"}});
    server.write("SaveComptes/Lea.ini", "ancien");
    // The alias makes the backup folder reachable under an uppercase spelling, and the copy is
    // expected to treat such a folder as not telling case apart.
    std::filesystem::create_directory_symlink("SaveComptes", server.root() / "SAVECOMPTES");

    const auto report = copyFolder(server.store(), "accounts", "SaveComptes", true);
    // The three colliding names are listed together in byte order, uppercase first, and none is
    // copied; tom.ini alone is, and the backup's Lea.ini keeps its old content.
    EXPECT_EQ(
        describeProblems(report),
        (std::vector<std::string>{"« accounts\\LEA.INI », « accounts\\Lea.ini » et « accounts\\lea.ini » n'ont pas "
                                  "été copiés : ils porteraient le même nom dans « SaveComptes », qui ne "
                                  "distingue pas les majuscules des minuscules"}));
    EXPECT_EQ(report.filesCopied, 1u);
    EXPECT_EQ(readTree(server.root() / "SaveComptes"), (Tree{{"Lea.ini", "ancien"}, {"tom.ini", "t"}}));
}

// Each odd entry gets its own reason: a link to itself, a link to a missing target, a link to a
// folder, which is never followed, and a named pipe; only the regular file is copied.
TEST(FolderCopy, LinksAndSpecialFilesAreNamedWithTheReasonTheyAreNotCopied) {
    TempServer server;
    server.write("npcs/npc1.dat", "loup");
    server.makeFolder("zone");
    const auto npcs = server.root() / "npcs";
    std::filesystem::create_symlink("boucle", npcs / "boucle");
    std::filesystem::create_symlink(server.root() / "nulle-part", npcs / "perdu");
    std::filesystem::create_directory_symlink(server.root() / "zone", npcs / "lien");
    // The pipe is made through the shell's mkfifo, which is why the test sits in the non-Windows
    // block.
    ASSERT_EQ(std::system(("mkfifo '" + (npcs / "tube").string() + "'").c_str()), 0);

    const auto report = copyFolder(server.store(), "Npcs", "SaveNpc", true);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(describeProblems(report),
              (std::vector<std::string>{
                  "« npcs\\boucle » n'a pas été copié : le lien symbolique forme une boucle",
                  "« npcs\\lien » n'a pas été copié : c'est un lien vers un dossier, qui n'est pas suivi",
                  "« npcs\\perdu » n'a pas été copié : le lien symbolique mène à un élément introuvable",
                  "« npcs\\tube » n'a pas été copié : c'est un tube nommé, pas un fichier"}));
    EXPECT_EQ(readTree(server.root() / "SaveNpc"), (Tree{{"npc1.dat", "loup"}}));
}

// Where letter case tells names apart, "Items" may name two folders: the
// one left out is said, and the backup is not complete.
TEST(FolderCopy, AFolderNamedLikeTheSourceInAnotherCaseIsSaidToBeLeftOut) {
    TempServer server;
    server.write("ITEMS/Item1.dat", "épée");
    server.write("items/Item5.dat", "arc");
    const auto report = copyFolder(server.store(), "Items", "SaveItems", true);
    EXPECT_FALSE(report.complete());
    // On a case-sensitive disk ITEMS and items both exist; only ITEMS is backed up, and items is
    // reported in notCopied, which keeps the report from being complete.
    EXPECT_EQ(report.notCopied, std::vector<std::string>{"le dossier « items » n'a pas été copié : seul « ITEMS » est "
                                                         "sauvegardé dans « SaveItems », leurs noms ne diffèrent que "
                                                         "par les majuscules"});
    EXPECT_EQ(readTree(server.root() / "SaveItems"), (Tree{{"Item1.dat", "épée"}}));
}

TEST(FolderCopy, AFullDiskIsSaidAsSuch) {
    TempServer server;
    // b.dat is written in one piece, d.dat in several.
    writeTree(server, "maps",
              {{"a.dat", std::string(8000, 'a')},
               {"b.dat", std::string(300000, 'b')},
               {"c.dat", "c"},
               {"d.dat", std::string(kCopyChunkBytes + 1, 'd')}});
    // FullDisk puts a small file system at the backup so a.dat and c.dat fit and the larger files
    // do not.
    const FullDisk disk(server.root() / "SaveMaps");
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here";

    const auto report = copyFolder(server.store(), "maps", "SaveMaps", true);
    // c.dat is still copied after b.dat fails, so a full disk stops a file, not the run.
    EXPECT_EQ(report.errors, (std::vector<std::string>{"impossible de copier « maps\\b.dat » : le disque est plein",
                                                       "impossible de copier « maps\\d.dat » : le disque est plein"}));
    // Neither the file that failed in one write nor the one that failed after some chunks leaves
    // any part in the backup.
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), (Tree{{"a.dat", std::string(8000, 'a')}, {"c.dat", "c"}}));
}
#endif

// The file carrying the store's long temporary tag is skipped, while a hidden file and
// .npc3.dat.tmp are copied; filesToCopy counts those three.
TEST(FolderCopy, TheStoresTemporaryFilesAreNotCopied) {
    TempServer server;
    server.write("npcs/npc1.dat", "loup");
    server.write("npcs/.npc2.dat.1f2e3d4c5b6a7980.tmp", "à moitié");
    server.write("npcs/.notes", "gardé");
    server.write("npcs/.npc3.dat.tmp", "pas un fichier temporaire du programme");
    const auto report = copyFolder(server.store(), "Npcs", "SaveNpc", true);
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(report.filesToCopy, 3u);
    EXPECT_EQ(
        readTree(server.root() / "SaveNpc"),
        (Tree{{".notes", "gardé"}, {".npc3.dat.tmp", "pas un fichier temporaire du programme"}, {"npc1.dat", "loup"}}));
}

// A backup killed in a file leaves it under a temporary name; the next one
// removes it, in every folder it copies into, but not one that another
// backup running at the same time may be filling.
TEST(FolderCopy, TemporaryFilesOfKilledCopiesAreRemovedFromTheBackup) {
    TempServer server;
    writeTree(server, "maps", {{"map1.dat", "carte"}, {"zone/map2.dat", "zone"}});
    writeTree(server, "SaveMaps",
              {{".map1.dat.1f2e3d4c5b6a7980.tmp", "tué"},
               {"zone/.big.dat.ab.tmp", "tué"},
               {".map9.dat.cd.tmp", "en cours"},
               {".notes", "gardé"}});
    // Age separates the leftovers: temp files dated an hour back are removed both at the top and
    // in zone, while the freshly written .map9.dat.cd.tmp stays.
    const auto killed = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* leftover : {".map1.dat.1f2e3d4c5b6a7980.tmp", "zone/.big.dat.ab.tmp"}) {
        std::filesystem::last_write_time(server.root() / "SaveMaps" / leftover, killed);
    }
    ASSERT_TRUE(copyFolder(server.store(), "maps", "SaveMaps", true).complete());
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), (Tree{{".map9.dat.cd.tmp", "en cours"},
                                                          {".notes", "gardé"},
                                                          {"map1.dat", "carte"},
                                                          {"zone/", ""},
                                                          {"zone/map2.dat", "zone"}}));
}

// Two backups at once: a file that the other one copied after this one
// listed the backup is no failure.
TEST(FolderCopy, AFileAnotherBackupCopiedMeanwhileIsNoFailure) {
    TempServer server;
    writeTree(server, "Scripts", {{"a.txt", "a"}, {"b.txt", "b"}});
    CopyControl control;
    // After the first file, the callback writes b.txt into the backup as another run would; the
    // copy must still end complete with no error.
    control.progress = [&](const CopyProgress& progress) {
        if (progress.filesDone == 1) server.write("SaveScripts/b.txt", "b");
    };
    const auto report = copyFolder(server.store(), "Scripts", "SaveScripts", true, control);
    EXPECT_EQ(report.errors, std::vector<std::string>{});
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(readTree(server.root() / "SaveScripts"), (Tree{{"a.txt", "a"}, {"b.txt", "b"}}));
}

TEST(FolderCopy, ServerFilesAreNamedRelativeToTheServerFolder) {
    TempServer server;
    server.write("Data.ini", "[MAX]");
    server.write("Stats.ini", "[HP]");
    // A folder stands where Data.ini would go in the backup, so that one file fails while
    // Stats.ini is copied.
    server.makeFolder("SaveConfig/Data.ini");
    CopyScope ownFiles;
    ownFiles.subfolders = false;
    // An empty source name means the server folder itself, so messages name its files with no
    // folder prefix; {} leaves CopyControl at its defaults.
    const auto report = copyFolder(server.store(), "", "SaveConfig", true, {}, ownFiles);
    EXPECT_EQ(report.errors,
              std::vector<std::string>{"impossible de copier « Data.ini » : « SaveConfig\\Data.ini » est un dossier"});
    EXPECT_EQ(server.read("SaveConfig/Stats.ini"), "[HP]");
}

// Four nested levels, an empty folder and a folder with a file all come through, and the source is
// named in lowercase though written as Scripts.
TEST(FolderCopy, DeepSubfoldersAndEmptyFoldersAreCopied) {
    TempServer server;
    const Tree scripts = {
        {"main.txt", "Sub Main"},
        {"Aide/", ""},
        {"Aide/Vorkan-Editeur.txt", "aide"},
        {"a/", ""},
        {"a/b/", ""},
        {"a/b/c/", ""},
        {"a/b/c/d/", ""},
        {"a/b/c/d/profond.txt", "tout au fond"},
        {"vide/", ""},
    };
    writeTree(server, "Scripts", scripts);
    const auto report = copyFolder(server.store(), "scripts", "SaveScripts", true);
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(readTree(server.root() / "SaveScripts"), scripts);
}

// Without overwrite, existing copies stay and are listed in keptFiles relative to the backup, with
// a backslash for the subfolder; only item2.dat is copied, and the report is not complete.
TEST(FolderCopy, WithoutOverwriteExistingFilesAreKeptAndReportedAndNewOnesCopied) {
    TempServer server;
    writeTree(server, "Items", {{"item1.dat", "épée neuve"}, {"item2.dat", "bouclier"}, {"sub/item3.dat", "arc"}});
    writeTree(server, "SaveItems", {{"item1.dat", "épée ancienne"}, {"sub/item3.dat", "arc ancien"}});

    const auto report = copyFolder(server.store(), "Items", "SaveItems", false);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.filesCopied, 1u);
    EXPECT_EQ(report.keptFiles, (std::vector<std::string>{"item1.dat", "sub\\item3.dat"}));
    EXPECT_EQ(
        readTree(server.root() / "SaveItems"),
        (Tree{
            {"item1.dat", "épée ancienne"}, {"item2.dat", "bouclier"}, {"sub/", ""}, {"sub/item3.dat", "arc ancien"}}));
}

// A missing source creates nothing, so no backup folder appears.
TEST(FolderCopy, MissingSourceIsReportedAndNothingIsCreated) {
    TempServer server;
    const auto report = copyFolder(server.store(), "Shops", "SaveShops", true);
    EXPECT_FALSE(report.complete());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "le dossier « Shops » est introuvable");
    EXPECT_FALSE(server.exists("SaveShops"));
}

// Both blocked entries are reported while the files around them still copy, and the file named
// bloque in the backup keeps its content.
TEST(FolderCopy, EntriesInTheWayAreReportedAndTheRestIsCopied) {
    TempServer server;
    writeTree(server, "accounts", {{"Lea.ini", "lea"}, {"bloque/x.ini", "x"}, {"tom.ini", "tom"}, {"zed.ini", "zed"}});
    // In the backup, a file stands where a folder goes and a folder where a file goes.
    writeTree(server, "SaveComptes", {{"bloque", "un fichier"}, {"tom.ini/", ""}});

    const auto report = copyFolder(server.store(), "accounts", "SaveComptes", true);
    EXPECT_EQ(report.errors,
              (std::vector<std::string>{
                  "impossible de créer le dossier « SaveComptes\\bloque » : un fichier porte ce nom",
                  "impossible de copier « accounts\\tom.ini » : « SaveComptes\\tom.ini » est un dossier"}));
    EXPECT_EQ(server.read("SaveComptes/Lea.ini"), "lea");
    EXPECT_EQ(server.read("SaveComptes/zed.ini"), "zed");
    EXPECT_EQ(server.read("SaveComptes/bloque"), "un fichier");
}

// The same rules as every write of the suite: a read-only file is not replaced behind the user's back.
TEST(FolderCopy, ReadOnlyCopyInTheBackupIsReportedAndKept) {
    TempServer server;
    server.write("Items/item1.dat", "épée neuve");
    server.write("Items/item2.dat", "bouclier");
    server.write("SaveItems/item1.dat", "épée");
    const auto kept = server.root() / "SaveItems" / "item1.dat";
    // Read and no write for owner and group, so the copy may not replace it; write is given back
    // right after the copy, before any check.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);

    const auto report = copyFolder(server.store(), "Items", "SaveItems", true);
    std::filesystem::permissions(kept, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(
        report.errors,
        (std::vector<std::string>{"impossible de copier « Items\\item1.dat » : le fichier est en lecture seule"}));
    EXPECT_EQ(readTree(server.root() / "SaveItems"), (Tree{{"item1.dat", "épée"}, {"item2.dat", "bouclier"}}));
}

// SaveItems exists as a file, so nothing is copied and that file keeps its content.
TEST(FolderCopy, BackupNameTakenByAFileIsReported) {
    TempServer server;
    server.write("Items/item1.dat", "épée");
    server.write("SaveItems", "pas un dossier");
    const auto report = copyFolder(server.store(), "Items", "SaveItems", true);
    EXPECT_EQ(report.errors,
              (std::vector<std::string>{"impossible de créer le dossier « SaveItems » : un fichier porte ce nom"}));
    EXPECT_EQ(server.read("SaveItems"), "pas un dossier");
}

// Progress is reported once before any file, with 0, and after each of the three files, including
// both in subfolder b; folder gives the spelling on disk though the call says classes.
TEST(FolderCopy, ProgressCountsTheFilesOfTheFolder) {
    TempServer server;
    writeTree(server, "Classes", {{"a.ini", "a"}, {"b/c.ini", "c"}, {"b/d.ini", "d"}});
    std::vector<std::size_t> done;
    CopyControl control;
    control.progress = [&](const CopyProgress& progress) {
        EXPECT_EQ(progress.filesToCopy, 3u);
        EXPECT_EQ(progress.folder, "Classes");
        done.push_back(progress.filesDone);
    };
    ASSERT_TRUE(copyFolder(server.store(), "classes", "SaveClasses", true, control).complete());
    EXPECT_EQ(done, (std::vector<std::size_t>{0, 1, 2, 3}));
}

// Ten files of distinct sizes; cancel is raised once four are done and is honoured between files,
// so exactly four whole files remain and no temporary file is left.
TEST(FolderCopy, CancelStopsBetweenFilesAndLeavesOnlyWholeFiles) {
    TempServer server;
    Tree source;
    for (int i = 0; i < 10; ++i) source["map" + std::to_string(i) + ".dat"] = std::string(1000 + i, 'm');
    writeTree(server, "maps", source);

    std::atomic<bool> cancel{false};
    CopyControl control;
    control.cancel = &cancel;
    control.progress = [&](const CopyProgress& progress) {
        if (progress.filesDone == 4) cancel = true;
    };
    const auto report = copyFolder(server.store(), "maps", "SaveMaps", true, control);
    EXPECT_TRUE(report.cancelled);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.filesCopied, 4u);

    const auto backup = readTree(server.root() / "SaveMaps");
    EXPECT_EQ(backup.size(), 4u);
    EXPECT_FALSE(hasTemporaryFile(backup));
    // Each remaining file must equal its source byte for byte, so none was cut short.
    for (const auto& [name, content] : backup) EXPECT_EQ(content, source.at(name)) << name;
}

// b.dat spans three whole chunks plus 10 bytes and c.dat is empty, so bytesToCopy is the size of
// b.dat plus 4.
TEST(FolderCopy, ProgressCountsBytesInsideBigFiles) {
    TempServer server;
    const std::string big(3 * kCopyChunkBytes + 10, 'b');
    writeTree(server, "maps", {{"a.dat", "aaaa"}, {"b.dat", big}, {"c.dat", ""}});
    struct Seen {
        std::size_t files;
        std::uint64_t bytes;
    };
    std::vector<Seen> seen;
    CopyControl control;
    control.progress = [&](const CopyProgress& progress) {
        EXPECT_EQ(progress.bytesToCopy, big.size() + 4);
        seen.push_back({progress.filesDone, progress.bytesDone});
    };
    const auto report = copyFolder(server.store(), "maps", "SaveMaps", true, control);
    ASSERT_TRUE(report.complete());
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), readTree(server.root() / "maps"));
    // The count, a.dat, three whole pieces of b.dat, b.dat, c.dat.
    ASSERT_EQ(seen.size(), 7u);
    const std::uint64_t piece = kCopyChunkBytes;
    const std::vector<std::pair<std::size_t, std::uint64_t>> expected = {{0, 0},
                                                                         {1, 4},
                                                                         {1, 4 + piece},
                                                                         {1, 4 + 2 * piece},
                                                                         {1, 4 + 3 * piece},
                                                                         {2, 4 + big.size()},
                                                                         {3, 4 + big.size()}};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].files, expected[i].first) << i;
        EXPECT_EQ(seen[i].bytes, expected[i].second) << i;
    }
}

TEST(FolderCopy, CancelInsideABigFileLeavesNoPartOfIt) {
    TempServer server;
    writeTree(server, "maps", {{"a.dat", "petit"}, {"b.dat", std::string(4 * kCopyChunkBytes, 'b')}});
    std::atomic<bool> cancel{false};
    CopyControl control;
    control.cancel = &cancel;
    control.progress = [&](const CopyProgress& progress) {
        // Cancel rises once more than one chunk of b.dat is done; b.dat is dropped whole, a.dat
        // stays, and filesToCopy still counts both.
        if (progress.bytesDone > kCopyChunkBytes) cancel = true;
    };
    const auto report = copyFolder(server.store(), "maps", "SaveMaps", true, control);
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.filesCopied, 1u);
    EXPECT_EQ(report.filesToCopy, 2u);
    // Stopped, not failed: the report says no error about the file cut short.
    EXPECT_EQ(report.errors, std::vector<std::string>{});
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), (Tree{{"a.dat", "petit"}}));
}

TEST(FolderCopy, OwnFilesScopeLeavesSubfoldersAndNamedFilesOut) {
    TempServer server;
    writeTree(server, "serveur",
              {{"Data.ini", "[MAX]"},
               {"Stats.ini", "[HP]"},
               {"vorkanediteur.DAT", "prog"},
               {"maps/map1.dat", "carte"},
               {"sub/VorkanEditeur.dat", "autre"}});
    // subfolders false leaves maps and sub out, which also keeps the backup, placed inside the
    // source, from being copied into itself.
    CopyScope scope;
    scope.subfolders = false;
    // leftOut matches without regard to case, so the top-level vorkanediteur.DAT is skipped too,
    // and only Data.ini and Stats.ini are copied.
    scope.leftOut = {"VorkanEditeur.dat"};
    const auto report = copyFolder(server.store(), "serveur", "serveur/SaveConfig", true, {}, scope);
    ASSERT_TRUE(report.complete());
    EXPECT_EQ(report.filesCopied, 2u);
    EXPECT_EQ(readTree(server.root() / "serveur" / "SaveConfig"), (Tree{{"Data.ini", "[MAX]"}, {"Stats.ini", "[HP]"}}));
}

TEST(FolderCopy, ProgressIsCountedInBytesThenFiles) {
    const auto permille = [](std::size_t files, std::size_t filesToCopy, std::uint64_t bytes,
                             std::uint64_t bytesToCopy) {
        CopyProgress progress;
        progress.filesDone = files;
        progress.filesToCopy = filesToCopy;
        progress.bytesDone = bytes;
        progress.bytesToCopy = bytesToCopy;
        return progressPermille(progress);
    };
    // With bytes to copy, bytes decide: 300 of 900 gives 333 though no file is done. With no
    // bytes, files decide: 1 of 4 gives 250. An empty folder counts as finished, and 950 bytes
    // done of 900 is held to 1000.
    EXPECT_EQ(permille(0, 20004, 300, 900), 333);  // three big files among many small ones
    EXPECT_EQ(permille(1, 4, 0, 0), 250);          // only empty files
    EXPECT_EQ(permille(0, 0, 0, 0), 1000);         // an empty folder
    EXPECT_EQ(permille(3, 3, 950, 900), 1000);     // a file grew while copied
}

TEST(FolderCopy, SizesAreSaidInFrench) {
    // Below 1024 bytes the size is in o; above, it is in Ko, Mo or Go by powers of 1024, with a
    // comma and one decimal below 10 and whole numbers from 10 on: 1536 is 1,5 Ko, 10188 is 9,9
    // Ko, 900000000 is 858 Mo.
    const std::pair<std::uint64_t, const char*> cases[] = {{0, "0 o"},
                                                           {512, "512 o"},
                                                           {1023, "1023 o"},
                                                           {1536, "1,5 Ko"},
                                                           {10 * 1024 - 52, "9,9 Ko"},
                                                           {300ull * 1024 * 1024, "300 Mo"},
                                                           {900ull * 1000 * 1000, "858 Mo"},
                                                           {3ull << 30, "3,0 Go"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(sizeText(bytes), text) << bytes;
}

TEST(FolderCopy, CopiesKeepTheOriginalsModificationTime) {
    TempServer server;
    server.write("Items/item1.dat", "épée");
    // Whole seconds: Windows keeps times to 100 ns only.
    const auto stamp = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now() -
                                                                std::chrono::hours(48));
    std::filesystem::last_write_time(server.root() / "Items/item1.dat", stamp);
    ASSERT_TRUE(copyFolder(server.store(), "Items", "SaveItems", true).complete());
    EXPECT_EQ(std::filesystem::last_write_time(server.root() / "SaveItems/item1.dat"), stamp);
}

// A second copy over the first, with one change made between them.
struct UnchangedCase {
    const char* what;
    // The empty-string default for source means the content is left as it was; copied tells
    // whether the second copy is expected to replace the backup file.
    std::string source;  // the source file's new content; empty to leave it
    bool otherDate;      // the source file is dated anew, its content as it was or new
    bool copied;
};

class UnchangedFiles : public ::testing::TestWithParam<UnchangedCase> {};

// The copy in the backup is altered without changing its size or date: only
// a file copied again loses the alteration.
TEST_P(UnchangedFiles, AreLeftAsTheyAreWhenTheirSizeAndDateMatch) {
    const auto& param = GetParam();
    TempServer server;
    const auto source = server.root() / "npcs/npc1.dat";
    const auto copy = server.root() / "SaveNpc/npc1.dat";
    server.write("npcs/npc1.dat", "loup");
    // The first copy gives the backup file the source's date; the backup is then rewritten with
    // LOUP, the same size as loup, and dated back, so only size and date could tell it apart.
    const auto date =
        std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(source) - std::chrono::hours(1));
    std::filesystem::last_write_time(source, date);
    ASSERT_TRUE(copyFolder(server.store(), "Npcs", "SaveNpc", true).complete());
    server.write("SaveNpc/npc1.dat", "LOUP");
    std::filesystem::last_write_time(copy, date);
    if (!param.source.empty()) server.write("npcs/npc1.dat", param.source);
    std::filesystem::last_write_time(source, param.otherDate ? date + std::chrono::seconds(2) : date);

    const auto report = copyFolder(server.store(), "Npcs", "SaveNpc", true);
    EXPECT_TRUE(report.complete());
    EXPECT_EQ(report.filesCopied, param.copied ? 1u : 0u);
    EXPECT_EQ(report.filesUnchanged, param.copied ? 0u : 1u);
    // LOUP survives only when size and date both match, which shows the comparison never reads the
    // contents.
    EXPECT_EQ(readTree(server.root() / "SaveNpc").at("npc1.dat"),
              param.copied ? (param.source.empty() ? "loup" : param.source) : "LOUP");
}

INSTANTIATE_TEST_SUITE_P(FolderCopy, UnchangedFiles,
                         ::testing::Values(UnchangedCase{"same size and date", "", false, false},
                                           UnchangedCase{"same size, other date", "", true, true},
                                           UnchangedCase{"other size, same date", "loups", false, true}),
                         test::CaseName());

// A second copy with nothing changed still reports every unchanged file as done, so progress ends
// at 1000 per mille.
TEST(FolderCopy, UnchangedFilesCountAsDoneInTheProgress) {
    TempServer server;
    writeTree(server, "Classes", kClasses);
    ASSERT_TRUE(copyFolder(server.store(), "Classes", "SaveClasses", true).complete());
    CopyProgress last;
    // The lambda initialises the first member of CopyControl, which is its progress callback.
    const auto report = copyFolder(server.store(), "Classes", "SaveClasses", true,
                                   {[&](const CopyProgress& progress) { last = progress; }});
    EXPECT_EQ(report.filesUnchanged, 3u);
    EXPECT_EQ(last.filesDone, 3u);
    EXPECT_EQ(progressPermille(last), 1000);
}

// A hand-filled report for describeProblems, with no copy run.
struct ProblemCase {
    const char* what;
    std::vector<std::string> kept;
    bool cancelled;
    std::vector<std::string> expected;
};

class Problems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, AreSaidInFrench) {
    CopyReport report;
    report.source = "Items";
    report.backup = "SaveItems";
    report.keptFiles = GetParam().kept;
    report.cancelled = GetParam().cancelled;
    EXPECT_EQ(describeProblems(report), GetParam().expected);
}

// One kept file is named in the sentence; beyond that the count is given, the first five names are
// listed and the rest counted as autre or autres; a cancellation is a single short line, and
// nothing to report gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    FolderCopy, Problems,
    ::testing::Values(
        ProblemCase{"nothing", {}, false, {}},
        ProblemCase{"one kept file",
                    {"item1.dat"},
                    false,
                    {"« Ecraser? » n'est pas coché : « item1.dat » existait déjà et n'a pas été remplacé"}},
        ProblemCase{"one kept file beyond five",
                    {"a", "b", "c", "d", "e", "f"},
                    false,
                    {"« Ecraser? » n'est pas coché : 6 fichiers existaient déjà et n'ont pas été remplacés : "
                     "« a », « b », « c », « d », « e » et 1 autre"}},
        ProblemCase{"kept files beyond five are counted",
                    {"a", "b", "c", "d", "e", "f", "g"},
                    false,
                    {"« Ecraser? » n'est pas coché : 7 fichiers existaient déjà et n'ont pas été remplacés : "
                     "« a », « b », « c », « d », « e » et 2 autres"}},
        ProblemCase{"cancelled", {}, true, {"la copie a été interrompue"}}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::backup
