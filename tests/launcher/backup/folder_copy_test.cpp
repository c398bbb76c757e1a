#include <gtest/gtest.h>

#include "launcher/backup/folder_copy.h"
#include "support/case_name.h"
#include "support/temp_server.h"
#include "tree.h"

namespace vorkan::backup {
namespace {

using test::readTree;
using test::Tree;
using test::TempServer;
using test::writeTree;

const Tree kClasses = {
    {"info.ini", "[INFO]\r\nMaxClasses=1\r\n"},
    {"class0.ini", "[CLASS]\r\nName=Guerrier\r\n"},
    {"class1.ini", "[CLASS]\r\nName=Mage\r\n"},
};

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

    for (int round = 0; round < 2; ++round) {
        const auto report = copyFolder(server.store(), "Classes", "SaveClasses", true);
        EXPECT_TRUE(report.complete()) << round;
        EXPECT_EQ(report.filesCopied, 3u);
    }
    auto expected = kClasses;
    expected["old.ini"] = "gardé";
    EXPECT_EQ(readTree(server.root() / "SaveClasses"), expected);
}

TEST(FolderCopy, ChangedSourceFilesReplaceTheirCopiesAndDeletedOnesStay) {
    TempServer server;
    server.write("npcs/npc1.dat", "loup");
    server.write("npcs/npc2.dat", "ours");
    ASSERT_TRUE(copyFolder(server.store(), "Npcs", "SaveNpc", true).complete());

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

    const auto spells = copyFolder(server.store(), "Spells", "SaveSpell", true);
    EXPECT_TRUE(spells.complete());
    EXPECT_EQ(spells.source, "spells");
    EXPECT_EQ(spells.backup, "SaveSpell");
    EXPECT_EQ(server.read("SaveSpell/spells1.dat"), "feu");

    const auto npcs = copyFolder(server.store(), "Npcs", "SaveNpc", true);
    EXPECT_TRUE(npcs.complete());
    EXPECT_EQ(npcs.backup, "savenpc");
    EXPECT_FALSE(server.existsSpelled("SaveNpc"));
    EXPECT_EQ(readTree(server.root() / "savenpc"), (Tree{{"npc0.dat", "ancien"}, {"npc1.dat", "loup"}}));
}

TEST(FolderCopy, NamesInsideTheBackupMatchWithoutRegardToCase) {
    TempServer server;
    writeTree(server, "maps", {{"Zone/Map1.dat", "nouvelle"}});
    writeTree(server, "SaveMaps", {{"ZONE/MAP1.DAT", "ancienne"}});

    ASSERT_TRUE(copyFolder(server.store(), "maps", "SaveMaps", true).complete());
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), (Tree{{"ZONE/", ""}, {"ZONE/MAP1.DAT", "nouvelle"}}));
}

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

TEST(FolderCopy, WithoutOverwriteExistingFilesAreKeptAndReportedAndNewOnesCopied) {
    TempServer server;
    writeTree(server, "Items", {{"item1.dat", "épée neuve"}, {"item2.dat", "bouclier"}, {"sub/item3.dat", "arc"}});
    writeTree(server, "SaveItems", {{"item1.dat", "épée ancienne"}, {"sub/item3.dat", "arc ancien"}});

    const auto report = copyFolder(server.store(), "Items", "SaveItems", false);
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.filesCopied, 1u);
    EXPECT_EQ(report.keptFiles, (std::vector<std::string>{"item1.dat", "sub\\item3.dat"}));
    EXPECT_EQ(readTree(server.root() / "SaveItems"),
              (Tree{{"item1.dat", "épée ancienne"}, {"item2.dat", "bouclier"}, {"sub/", ""}, {"sub/item3.dat", "arc ancien"}}));
}

TEST(FolderCopy, MissingSourceIsReportedAndNothingIsCreated) {
    TempServer server;
    const auto report = copyFolder(server.store(), "Shops", "SaveShops", true);
    EXPECT_FALSE(report.complete());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "le dossier « Shops » est introuvable");
    EXPECT_FALSE(server.exists("SaveShops"));
}

TEST(FolderCopy, EntriesInTheWayAreReportedAndTheRestIsCopied) {
    TempServer server;
    writeTree(server, "accounts", {{"Lea.ini", "lea"}, {"bloque/x.ini", "x"}, {"tom.ini", "tom"}, {"zed.ini", "zed"}});
    // In the backup, a file stands where a folder goes and a folder where a file goes.
    writeTree(server, "SaveComptes", {{"bloque", "un fichier"}, {"tom.ini/", ""}});

    const auto report = copyFolder(server.store(), "accounts", "SaveComptes", true);
    EXPECT_EQ(report.errors,
              (std::vector<std::string>{"impossible de créer le dossier « SaveComptes\\bloque » : un fichier porte ce nom",
                                        "impossible de copier « accounts\\tom.ini » : « SaveComptes\\tom.ini » est un dossier"}));
    EXPECT_EQ(server.read("SaveComptes/Lea.ini"), "lea");
    EXPECT_EQ(server.read("SaveComptes/zed.ini"), "zed");
    EXPECT_EQ(server.read("SaveComptes/bloque"), "un fichier");
}

TEST(FolderCopy, BackupNameTakenByAFileIsReported) {
    TempServer server;
    server.write("Items/item1.dat", "épée");
    server.write("SaveItems", "pas un dossier");
    const auto report = copyFolder(server.store(), "Items", "SaveItems", true);
    EXPECT_EQ(report.errors, (std::vector<std::string>{"impossible de créer le dossier « SaveItems » : un fichier porte ce nom"}));
    EXPECT_EQ(server.read("SaveItems"), "pas un dossier");
}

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
    for (const auto& [name, content] : backup) EXPECT_EQ(content, source.at(name)) << name;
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

INSTANTIATE_TEST_SUITE_P(
    FolderCopy, Problems,
    ::testing::Values(
        ProblemCase{"nothing", {}, false, {}},
        ProblemCase{"one kept file", {"item1.dat"}, false,
                    {"« Ecraser? » n'est pas coché : « item1.dat » existait déjà et n'a pas été remplacé"}},
        ProblemCase{"kept files beyond five are counted",
                    {"a", "b", "c", "d", "e", "f", "g"}, false,
                    {"« Ecraser? » n'est pas coché : 7 fichiers existaient déjà et n'ont pas été remplacés : "
                     "« a », « b », « c », « d », « e » et 2 autres"}},
        ProblemCase{"cancelled", {}, true, {"la copie a été interrompue"}}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::backup
