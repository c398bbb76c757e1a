/*
 * Checks a backup run and the messages it ends with. runBackup copies each listed BackupFolder
 * from the server's store into its backup folder in the order given. It calls an optional progress
 * callback that can change the shared RunControl (overwrite, cancel) while the run reads it. It
 * returns a RunOutcome holding one FolderResult per folder started, the folders never started, and
 * whether it was stopped. endOfRunMessage turns an outcome into a box's kind, title, text and
 * details, summing up long reports. runReport writes the same outcome as full text.
 */
#include <gtest/gtest.h>

#include "launcher/backup/backup_run.h"
#include "support/case_name.h"
#include "support/temp_server.h"
#include "tree.h"

namespace vorkan::backup {
namespace {

using test::readTree;
using test::TempServer;
using test::Tree;

// Pointers into kBackupFolders, in its order, so a run over them backs up every folder in the
// table.
std::vector<const BackupFolder*> allFolders() {
    std::vector<const BackupFolder*> folders;
    for (const auto& folder : kBackupFolders) folders.push_back(&folder);
    return folders;
}

// Finds a folder by its button name. It throws on an unknown name, so a mistyped name fails the
// test at once.
const BackupFolder& folderOf(std::string_view button) {
    for (const auto& folder : kBackupFolders) {
        if (folder.button == button) return folder;
    }
    throw std::invalid_argument(std::string(button));
}

// Builds a result by hand, with no disk: source and backup names come from the table and the
// counts stay at their defaults. With no errors, the message tests treat such a folder as fully
// saved.
FolderResult resultOf(std::string_view button, std::vector<std::string> errors = {}) {
    const auto& folder = folderOf(button);
    FolderResult result{&folder, {}};
    result.report.source = std::string(folder.source);
    result.report.backup = std::string(folder.backup);
    result.report.errors = std::move(errors);
    return result;
}

// One file in each data folder, spelled as on a real server.
void writeEveryFolder(const TempServer& server) {
    // The folder names mix letter cases as a real server does. Each file holds its folder's name,
    // so a backup can be traced to its source.
    for (const char* folder : {"accounts", "Classes", "Items", "maps", "npcs", "Scripts", "shops", "spells"}) {
        server.write(std::string(folder) + "/data.txt", folder);
    }
}

TEST(BackupRun, AllFoldersGoToTheirBackupsInOrder) {
    TempServer server;
    writeEveryFolder(server);
    RunControl control;
    std::vector<std::string> order;
    const auto outcome = runBackup(server.store(), allFolders(), control, [&](const RunProgress& progress) {
        // Nine: the eight data folders plus the server folder's own files.
        EXPECT_EQ(progress.folderCount, 9u);
        // folderNumber counts from 1, so a folder's name is recorded on its first progress call
        // only; later calls for the same folder find order already that long.
        if (order.size() < progress.folderNumber) order.push_back(progress.copy.folder);
    });
    EXPECT_FALSE(outcome.cancelled);
    ASSERT_EQ(outcome.folders.size(), 9u);
    // Last, the server folder's own files.
    EXPECT_EQ(order, (std::vector<std::string>{"accounts", "Classes", "Items", "maps", "npcs", "Scripts", "shops",
                                               "spells", server.root().filename().string()}));
    // Maps each backup folder to its source, whose name was written as the content of data.txt.
    for (const auto& [backup, source] : std::map<std::string, std::string>{{"SaveComptes", "accounts"},
                                                                           {"SaveClasses", "Classes"},
                                                                           {"SaveItems", "Items"},
                                                                           {"SaveMaps", "maps"},
                                                                           {"SaveNpc", "npcs"},
                                                                           {"SaveScripts", "Scripts"},
                                                                           {"SaveShops", "shops"},
                                                                           {"SaveSpell", "spells"}}) {
        EXPECT_EQ(server.read(backup + "/data.txt"), source) << backup;
    }
}

TEST(BackupRun, AFailedFolderDoesNotStopTheOthers) {
    TempServer server;
    writeEveryFolder(server);
    // With Items gone, its folder fails, yet the run must still reach the last folder.
    std::filesystem::remove_all(server.root() / "Items");
    RunControl control;
    const auto outcome = runBackup(server.store(), allFolders(), control);
    ASSERT_EQ(outcome.folders.size(), 9u);
    // Index 2 is Items, the third entry of kBackupFolders.
    EXPECT_FALSE(outcome.folders[2].report.complete());
    // Spells comes after Items, so its copy shows the run carried on.
    EXPECT_EQ(server.read("SaveSpell/data.txt"), "spells");
}

// Both backups already hold an old copy, so whether each is replaced shows what overwrite was when
// that folder began.
TEST(BackupRun, OverwriteIsReadAnewForEachFolder) {
    TempServer server;
    writeEveryFolder(server);
    server.write("SaveComptes/data.txt", "ancien");
    server.write("SaveClasses/data.txt", "ancien");
    RunControl control;
    // The box is unticked while the first folder is copied.
    const auto outcome =
        runBackup(server.store(), allFolders(), control, [&](const RunProgress&) { control.overwrite = false; });
    EXPECT_EQ(server.read("SaveComptes/data.txt"), "accounts");
    EXPECT_EQ(server.read("SaveClasses/data.txt"), "ancien");
    // The file left in place is listed as kept in the Classes report.
    EXPECT_EQ(outcome.folders[1].report.keptFiles, std::vector<std::string>{"data.txt"});
}

// Cancel is set during the second folder.
TEST(BackupRun, CancelStopsTheRun) {
    TempServer server;
    writeEveryFolder(server);
    RunControl control;
    const auto outcome = runBackup(server.store(), allFolders(), control, [&](const RunProgress& progress) {
        if (progress.folderNumber == 2) control.cancel = true;
    });
    EXPECT_TRUE(outcome.cancelled);
    // Two results, the first whole and the second stopped, and 9 − 2 = 7 folders never started.
    EXPECT_EQ(outcome.folders.size(), 2u);
    EXPECT_EQ(outcome.notStarted.size(), 7u);
    // Items would have been third, so its backup folder is never made.
    EXPECT_FALSE(server.exists("SaveItems"));
}

// One file copied out of 20004 is still written in the singular, "1 fichier copié".
TEST(BackupRun, AStoppedRunCountsOneFileInTheSingular) {
    RunOutcome outcome;
    outcome.cancelled = true;
    // Source and backup are left empty here: with no errors, the message has no per-folder section
    // that would print them.
    FolderResult maps{&folderOf("bkupMaps"), {}};
    maps.report.filesCopied = 1;
    maps.report.filesToCopy = 20004;
    maps.report.cancelled = true;
    outcome.folders.push_back(maps);
    EXPECT_EQ(endOfRunMessage(outcome, false).text,
              "La sauvegarde a été arrêtée.\n\nSauvegarde partielle : Maps (1 fichier copié sur 20004).");
}

// A stopped run with an error lists the folders by state first. The failed file's folder section
// comes after.
TEST(BackupRun, AStoppedRunNamesTheFilesThatFailedAndWhy) {
    RunOutcome outcome;
    outcome.cancelled = true;
    FolderResult maps{&folderOf("bkupMaps"), {}};
    maps.report.source = "maps";
    maps.report.backup = "SaveMaps";
    maps.report.filesCopied = 1;
    maps.report.filesToCopy = 3;
    maps.report.errors = {"impossible de copier « maps\\map2.dat » : le disque est plein"};
    maps.report.cancelled = true;
    outcome.folders.push_back(maps);
    // NPCs, never started, joins the "Pas de sauvegarde" line.
    outcome.notStarted = {&folderOf("bkupNPC")};
    EXPECT_EQ(endOfRunMessage(outcome, true).text,
              "La sauvegarde a été arrêtée.\n"
              "\nSauvegarde partielle : Maps (1 fichier copié sur 3)."
              "\nPas de sauvegarde : NPCs."
              "\n\nLa sauvegarde de « maps » dans « SaveMaps » n'est pas complète :"
              "\n- impossible de copier « maps\\map2.dat » : le disque est plein");
}

TEST(BackupRun, ConfigProblemsNameFilesRelativeToTheServerFolder) {
    TempServer server;
    server.write("Data.ini", "[MAX]");
    // A folder stands where Data.ini's copy must go, so that one copy fails.
    server.makeFolder("SaveConfig/Data.ini");
    RunControl control;
    const auto outcome = runBackup(server.store(), {&folderOf("bkupConfig")}, control);
    // The config source is described in words rather than by a folder name. Its files are named
    // from the server folder, "Data.ini", with no folder in front.
    EXPECT_EQ(endOfRunMessage(outcome, false).text,
              "La sauvegarde des fichiers du dossier du serveur dans « SaveConfig » n'est pas complète :\n"
              "- impossible de copier « Data.ini » : « SaveConfig\\Data.ini » est un dossier");
}

// Builds count lines with the index between before and after: ("m", 2, ".dat") gives "m0.dat" and
// "m1.dat".
std::vector<std::string> numberedLines(const std::string& before, int count, const std::string& after) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(before + std::to_string(i) + after);
    return lines;
}

// A full disk fails hundreds of files; the box must still fit the screen.
TEST(BackupRun, ALongReportIsSummedUpByFolderAndKind) {
    RunOutcome outcome;
    // One result per table entry, so the indexes below follow kBackupFolders: 1 Classes, 2 Items,
    // 3 Maps, 4 NPCs.
    for (const auto& folder : kBackupFolders) outcome.folders.push_back(resultOf(folder.button));
    auto& classes = outcome.folders[1].report;
    classes.keptFiles = {"a.ini", "b.ini", "c.ini"};
    outcome.folders[2].report.notCopied = {"« Items\\lien » n'a pas été copié : le lien symbolique forme une boucle"};
    // With 300 + 79 = 379 errors, the text shows the first three and counts the rest: 379 − 3 =
    // 376, the "et 376 autres erreurs" line.
    outcome.folders[3].report.errors =
        numberedLines("impossible de copier « maps\\map", 300, ".dat » : le disque est plein");
    outcome.folders[4].report.errors =
        numberedLines("impossible de copier « Npcs\\npc", 79, ".dat » : le disque est plein");

    const auto message = endOfRunMessage(outcome, true);
    EXPECT_EQ(message.kind, MessageKind::Warning);
    EXPECT_EQ(message.text,
              "Tout n'a pas pu être sauvegardé.\n"
              "\nClasses : 3 fichiers gardés."
              "\nItems : 1 élément non copié."
              "\nMaps : 300 erreurs."
              "\nNPCs : 79 erreurs.\n"
              "\n- impossible de copier « maps\\map0.dat » : le disque est plein"
              "\n- impossible de copier « maps\\map1.dat » : le disque est plein"
              "\n- impossible de copier « maps\\map2.dat » : le disque est plein"
              "\n- et 376 autres erreurs"
              "\n- « Items\\lien » n'a pas été copié : le lien symbolique forme une boucle"
              "\n- Classes : « Ecraser? » n'est pas coché : 3 fichiers existaient déjà et n'ont pas été remplacés : "
              "« a.ini », « b.ini », « c.ini »\n"
              "\nLa liste complète est dans les détails.\n"
              "\nLes autres dossiers ont bien été sauvegardés.");
    // The details hold every line, folder by folder.
    const auto& details = message.details;
    // The details begin with Classes, the first folder in table order that has a problem.
    EXPECT_TRUE(
        details.starts_with("La sauvegarde de « Classes » dans « SaveClasses » n'est pas complète :\n- « Ecraser? »"))
        << details;
    // Every error of every folder must appear as a whole line. Adding "\n" at the end lets the
    // last line match too.
    for (const auto& result : outcome.folders) {
        for (const auto& line : result.report.errors)
            EXPECT_NE((details + "\n").find("\n- " + line + "\n"), std::string::npos) << line;
    }
    // The details end with NPCs' last error, npc78, the 79th line.
    EXPECT_TRUE(details.ends_with("\n- impossible de copier « Npcs\\npc78.dat » : le disque est plein")) << details;
}

TEST(BackupRun, AShortReportIsShownWholeWithoutDetails) {
    // 19 errors, few enough to be shown whole.
    FolderResult maps =
        resultOf("bkupMaps", numberedLines("impossible de copier « maps\\map", 19, ".dat » : le disque est plein"));
    // Aggregate order is folders, not-started folders, then the stopped flag.
    const auto message = endOfRunMessage({{maps}, {}, false}, false);
    // The header line plus 19 error lines, so 19 newlines and nothing summed up.
    EXPECT_EQ(std::count(message.text.begin(), message.text.end(), '\n'), 19);
    EXPECT_TRUE(message.text.ends_with("- impossible de copier « maps\\map18.dat » : le disque est plein"))
        << message.text;
    // Nothing was left out of the text, so there are no details.
    EXPECT_EQ(message.details, "");
}

TEST(BackupRun, ProgressTextNamesTheFolderAndItsBytes) {
    // Folder 4 of 9, with the copy's counts filled in below.
    RunProgress progress{4, 9, {}};
    // 700 << 20 bytes is 700 × 1,048,576, shown as "700 Mo" with 1024-based units.
    progress.copy.bytesDone = 700ull << 20;
    progress.copy.bytesToCopy = 900ull << 20;
    EXPECT_EQ(progressText(progress, "Maps"), "4/9 Maps : 700 / 900 Mo");
    // With one folder in the run, the "n/m " prefix is left out.
    progress.folderCount = 1;
    // 12 × 1024 bytes shows as "12 Ko" while the total stays in Mo: each figure takes its own
    // unit.
    progress.copy.bytesDone = 12 * 1024;
    EXPECT_EQ(progressText(progress, "Maps"), "Maps : 12 Ko / 900 Mo");
}

TEST(BackupRun, ConfigCopiesTheServerFilesButNotItsFoldersOrTheSuitesOwn) {
    TempServer server;
    writeEveryFolder(server);
    // The server's own files, the only ones SaveConfig must end up with.
    const Tree own = {{"Data.ini", "[MAX]\r\nMAX_ITEMS=24\r\n"},
                      {"Messages.ini", "[Messages]"},
                      {"Stats.ini", "[HP]"},
                      {"Arrows.ini", "[Arrow1]"},
                      {"serveur.exe", "MZ"}};
    for (const auto& [name, content] : own) server.write(name, content);
    // The launcher's files and the libraries next to it are written too, and none may reach
    // SaveConfig. Neither may the data folders written above.
    server.write("VorkanEditeur.dat", "offline");
    server.write("vorkanediteur", "launcher");
    server.write("VorkanEditeur.exe", "launcher");
    server.write("Qt6Widgets.dll", "MZ");
    server.write("libstdc++-6.dll", "MZ");
    RunControl control;
    const auto outcome = runBackup(server.store(), {&folderOf("bkupConfig")}, control);
    ASSERT_EQ(outcome.folders.size(), 1u);
    EXPECT_TRUE(outcome.folders[0].report.complete());
    EXPECT_EQ(readTree(server.root() / "SaveConfig"), own);
    EXPECT_EQ(endOfRunMessage(outcome, false).text, "La configuration a bien été sauvegardée!");
}

TEST(BackupRun, AStoppedRunSaysWhatWasNotSaved) {
    TempServer server;
    writeEveryFolder(server);
    // Five files under maps/zone plus maps/data.txt make six files for Maps.
    for (int i = 0; i < 5; ++i) server.write("maps/zone/map" + std::to_string(i) + ".dat", "carte");
    RunControl control;
    const auto outcome = runBackup(server.store(), allFolders(), control, [&](const RunProgress& progress) {
        // Folder 4 is Maps: stopping after its second file gives "2 fichiers copiés sur 6".
        if (progress.folderNumber == 4 && progress.copy.filesDone == 2) control.cancel = true;
    });
    ASSERT_TRUE(outcome.cancelled);
    const auto message = endOfRunMessage(outcome, true);
    EXPECT_EQ(message.kind, MessageKind::Warning);
    EXPECT_EQ(message.title, "Sauvegarde arrêtée");
    EXPECT_EQ(message.text,
              "La sauvegarde a été arrêtée.\n"
              "\nSauvegarde complète : Comptes, Classes, Items."
              "\nSauvegarde partielle : Maps (2 fichiers copiés sur 6)."
              "\nPas de sauvegarde : NPCs, Scripts, Shops, Spells, Config.");
}

using vorkan::test::operator<<;  // cases print as their `what`

// One end-of-run case. all is passed as endOfRunMessage's second argument, and the cases with it
// set expect the "Tout …" wording.
struct MessageCase {
    const char* what;
    std::vector<FolderResult> folders;
    bool all;
    MessageKind kind;
    std::string text;
    // Empty where the expected box has no title.
    std::string title;
};

class EndOfRun : public ::testing::TestWithParam<MessageCase> {};

TEST_P(EndOfRun, SaysOneMessage) {
    const auto& param = GetParam();
    // No folder left unstarted and no stop, so only the folder results decide the message.
    const auto message = endOfRunMessage({param.folders, {}, false}, param.all);
    EXPECT_EQ(message.kind, param.kind);
    EXPECT_EQ(message.text, param.text);
    EXPECT_EQ(message.title, param.title);
}

// Every table folder, with the errors given only to the one at index failing. An index past the
// end, such as 99, leaves every folder clean; 6 is Shops.
std::vector<FolderResult> everyFolderWith(std::size_t failing, std::vector<std::string> errors) {
    std::vector<FolderResult> folders;
    for (std::size_t i = 0; i < kBackupFolders.size(); ++i) {
        folders.push_back(resultOf(kBackupFolders[i].button, i == failing ? errors : std::vector<std::string>{}));
    }
    return folders;
}

INSTANTIATE_TEST_SUITE_P(
    BackupRun, EndOfRun,
    ::testing::Values(MessageCase{"one folder saved",
                                  {resultOf("bkupNPC")},
                                  false,
                                  MessageKind::Plain,
                                  "Les NPC's ont bien été sauvegardés!",
                                  ""},
                      MessageCase{"everything saved", everyFolderWith(99, {}), true, MessageKind::Information,
                                  "Tout a bien été sauvegardé", "Succés!"},
                      MessageCase{"everything saved, some unchanged",
                                  [] {
                                      auto folders = everyFolderWith(99, {});
                                      // Index 3 is Maps. Its unchanged files add a sentence
                                      // without making the run a warning.
                                      folders[3].report.filesUnchanged = 40;
                                      return folders;
                                  }(),
                                  true, MessageKind::Information,
                                  "Tout a bien été sauvegardé\n\n40 fichiers inchangés depuis la sauvegarde "
                                  "précédente ont été laissés tels quels.",
                                  "Succés!"},
                      MessageCase{"one folder failed",
                                  {resultOf("bkupShops", {"le dossier « Shops » est introuvable"})},
                                  false,
                                  MessageKind::Warning,
                                  "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                                  "- le dossier « Shops » est introuvable",
                                  ""},
                      MessageCase{"everything but one folder saved",
                                  everyFolderWith(6, {"le dossier « Shops » est introuvable"}), true,
                                  MessageKind::Warning,
                                  "Tout n'a pas pu être sauvegardé.\n\n"
                                  "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                                  "- le dossier « Shops » est introuvable\n\n"
                                  "Les autres dossiers ont bien été sauvegardés.",
                                  ""}),
    test::CaseName());

// A folder whose copy failed, or was stopped when there is no error.
FolderResult cutShort(std::string_view button, std::size_t copied, std::size_t toCopy,
                      std::vector<std::string> errors = {}) {
    // With no errors the folder counts as stopped. A folder with errors is marked as not stopped.
    const bool stopped = errors.empty();
    auto result = resultOf(button, std::move(errors));
    result.report.filesCopied = copied;
    result.report.filesToCopy = toCopy;
    result.report.cancelled = stopped;
    return result;
}

// One log case: the outcome, the all flag passed to runReport, and the whole expected text.
struct ReportCase {
    const char* what;
    RunOutcome outcome;
    bool all;
    std::string text;
};

class RunReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(RunReport, SaysHowTheRunEndedAndWhatEachFolderGot) {
    const auto& param = GetParam();
    // runReport gives the text as a whole, with one line per folder state before any problems.
    EXPECT_EQ(runReport(param.outcome, param.all), param.text);
}

INSTANTIATE_TEST_SUITE_P(
    BackupRun, RunReport,
    ::testing::Values(
        ReportCase{"everything saved",
                   {everyFolderWith(99, {}), {}, false},
                   true,
                   "Tout a bien été sauvegardé.\n\n"
                   "Sauvegarde complète : Comptes, Classes, Items, Maps, NPCs, Scripts, Shops, Spells, Config."},
        ReportCase{"one folder saved",
                   {{resultOf("bkupNPC")}, {}, false},
                   false,
                   "Les NPC's ont bien été sauvegardés!\n\nSauvegarde complète : NPCs."},
        ReportCase{"two folders saved",
                   {{resultOf("bkupItems"), resultOf("bkupMaps")}, {}, false},
                   false,
                   "Les dossiers demandés ont bien été sauvegardés.\n\nSauvegarde complète : Items, Maps."},
        ReportCase{"a folder in part and one not at all",
                   {{resultOf("bkupItems"),
                     cutShort("bkupMaps", 1, 2, {"impossible de copier « maps\\b.dat » : le disque est plein"}),
                     cutShort("bkupShops", 0, 0, {"le dossier « Shops » est introuvable"})},
                    {},
                    false},
                   false,
                   "La sauvegarde n'est pas complète.\n\n"
                   "Sauvegarde complète : Items.\n"
                   "Sauvegarde partielle : Maps (1 fichier copié sur 2).\n"
                   "Pas de sauvegarde : Shops.\n\n"
                   "La sauvegarde de « maps » dans « SaveMaps » n'est pas complète :\n"
                   "- impossible de copier « maps\\b.dat » : le disque est plein\n\n"
                   "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                   "- le dossier « Shops » est introuvable"},
        ReportCase{"everything but one folder saved",
                   {everyFolderWith(6, {"le dossier « Shops » est introuvable"}), {}, false},
                   true,
                   "Tout n'a pas pu être sauvegardé.\n\n"
                   "Sauvegarde complète : Comptes, Classes, Items, Maps, NPCs, Scripts, Spells, Config.\n"
                   "Pas de sauvegarde : Shops.\n\n"
                   "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                   "- le dossier « Shops » est introuvable"},
        // Every file counted is there, yet the folder is not whole: the count says what is missing.
        ReportCase{"every file copied but a link left out",
                   {{[] {
                        // A result for Items built in place, whose file counts alone would make it
                        // look whole.
                        auto items = resultOf("bkupItems");
                        // All 17 counted files are copied, yet a left-out link makes the folder
                        // partial. The count then reads "17 fichiers copiés, 1 élément non copié"
                        // rather than "sur 17".
                        items.report.filesCopied = items.report.filesToCopy = 17;
                        items.report.notCopied = {
                            "« Items\\armes » n'a pas été copié : c'est un lien vers un "
                            "dossier, qui n'est pas suivi"};
                        return items;
                    }()},
                    {},
                    false},
                   false,
                   "La sauvegarde n'est pas complète.\n\n"
                   "Sauvegarde partielle : Items (17 fichiers copiés, 1 élément non copié).\n\n"
                   "La sauvegarde de « Items » dans « SaveItems » n'est pas complète :\n"
                   "- « Items\\armes » n'a pas été copié : c'est un lien vers un dossier, qui n'est pas suivi"},
        ReportCase{"unchanged files are counted",
                   {{[] {
                        auto items = resultOf("bkupItems");
                        // 3 copied plus 12 unchanged make up all 15, so the folder counts as saved
                        // in full.
                        items.report.filesToCopy = 15;
                        items.report.filesCopied = 3;
                        items.report.filesUnchanged = 12;
                        return items;
                    }()},
                    {},
                    false},
                   false,
                   "Les items ont bien été sauvegardés!\n\nSauvegarde complète : Items.\n\n"
                   "12 fichiers inchangés depuis la sauvegarde précédente ont été laissés tels quels."},
        // Files found unchanged before a stop were saved: the folder is saved in part.
        ReportCase{"stopped after unchanged files",
                   {{[] {
                        // Stopped with nothing copied out of 5 files.
                        auto maps = cutShort("bkupMaps", 0, 5);
                        // One file found unchanged before the stop makes the folder partial, "0
                        // fichier copié et 1 inchangé sur 5". Maps stopped with nothing copied and
                        // nothing unchanged is listed as not saved.
                        maps.report.filesUnchanged = 1;
                        return maps;
                    }()},
                    {},
                    true},
                   false,
                   "La sauvegarde a été arrêtée.\n\n"
                   "Sauvegarde partielle : Maps (0 fichier copié et 1 inchangé sur 5).\n\n"
                   "1 fichier inchangé depuis la sauvegarde précédente a été laissé tel quel."},
        // Stopped in its first file, a folder holds nothing new: it is not saved in part.
        ReportCase{"stopped",
                   {{resultOf("bkupItems"), cutShort("bkupMaps", 0, 3)}, {&folderOf("bkupNPC")}, true},
                   true,
                   "La sauvegarde a été arrêtée.\n\n"
                   "Sauvegarde complète : Items.\n"
                   "Pas de sauvegarde : Maps, NPCs."}),
    test::CaseName());

// A log has room: every problem is there, where a box sums them up.
TEST(BackupRun, ARunReportHoldsEveryProblem) {
    // 300 errors: far more than a box shows whole.
    const auto errors = numberedLines("impossible de copier « maps\\map", 300, ".dat » : le disque est plein");
    const auto report = runReport({{cutShort("bkupMaps", 0, 300, errors)}, {}, false}, false);
    // A log has no summing up, so every error line must appear.
    for (const auto& line : errors) EXPECT_NE(report.find("\n- " + line), std::string::npos) << line;
    // No pointer to details, as there is no box to have them.
    EXPECT_EQ(report.find("détails"), std::string::npos);
}

}  // namespace
}  // namespace vorkan::backup
