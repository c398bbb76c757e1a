#include <gtest/gtest.h>

#include "launcher/backup/backup_run.h"
#include "support/case_name.h"
#include "support/temp_server.h"
#include "tree.h"

namespace vorkan::backup {
namespace {

using test::readTree;
using test::TempServer;

std::vector<const BackupFolder*> allFolders() {
    std::vector<const BackupFolder*> folders;
    for (const auto& folder : kBackupFolders) folders.push_back(&folder);
    return folders;
}

const BackupFolder& folderOf(std::string_view button) {
    for (const auto& folder : kBackupFolders) {
        if (folder.button == button) return folder;
    }
    throw std::invalid_argument(std::string(button));
}

// One file in each data folder, spelled as on a real server.
void writeEveryFolder(const TempServer& server) {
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
        EXPECT_EQ(progress.folderCount, 8u);
        if (order.size() < progress.folderNumber) order.push_back(progress.copy.folder);
    });
    EXPECT_FALSE(outcome.cancelled);
    ASSERT_EQ(outcome.folders.size(), 8u);
    EXPECT_EQ(order, (std::vector<std::string>{"accounts", "Classes", "Items", "maps", "npcs", "Scripts", "shops",
                                               "spells"}));
    for (const auto& [backup, source] : std::map<std::string, std::string>{
             {"SaveComptes", "accounts"}, {"SaveClasses", "Classes"}, {"SaveItems", "Items"}, {"SaveMaps", "maps"},
             {"SaveNpc", "npcs"}, {"SaveScripts", "Scripts"}, {"SaveShops", "shops"}, {"SaveSpell", "spells"}}) {
        EXPECT_EQ(server.read(backup + "/data.txt"), source) << backup;
    }
}

TEST(BackupRun, AFailedFolderDoesNotStopTheOthers) {
    TempServer server;
    writeEveryFolder(server);
    std::filesystem::remove_all(server.root() / "Items");
    RunControl control;
    const auto outcome = runBackup(server.store(), allFolders(), control);
    ASSERT_EQ(outcome.folders.size(), 8u);
    EXPECT_FALSE(outcome.folders[2].report.complete());
    EXPECT_EQ(server.read("SaveSpell/data.txt"), "spells");
}

TEST(BackupRun, OverwriteIsReadAnewForEachFolder) {
    TempServer server;
    writeEveryFolder(server);
    server.write("SaveComptes/data.txt", "ancien");
    server.write("SaveClasses/data.txt", "ancien");
    RunControl control;
    // The box is unticked while the first folder is copied.
    const auto outcome = runBackup(server.store(), allFolders(), control, [&](const RunProgress&) {
        control.overwrite = false;
    });
    EXPECT_EQ(server.read("SaveComptes/data.txt"), "accounts");
    EXPECT_EQ(server.read("SaveClasses/data.txt"), "ancien");
    EXPECT_EQ(outcome.folders[1].report.keptFiles, std::vector<std::string>{"data.txt"});
}

TEST(BackupRun, CancelStopsTheRun) {
    TempServer server;
    writeEveryFolder(server);
    RunControl control;
    const auto outcome = runBackup(server.store(), allFolders(), control, [&](const RunProgress& progress) {
        if (progress.folderNumber == 2) control.cancel = true;
    });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.folders.size(), 2u);
    EXPECT_FALSE(server.exists("SaveItems"));
    EXPECT_FALSE(endOfRunMessage(outcome, true).has_value());
}

FolderResult resultOf(std::string_view button, std::vector<std::string> errors = {}) {
    const auto& folder = folderOf(button);
    FolderResult result{&folder, {}};
    result.report.source = std::string(folder.source);
    result.report.backup = std::string(folder.backup);
    result.report.errors = std::move(errors);
    return result;
}

struct MessageCase {
    const char* what;
    std::vector<FolderResult> folders;
    bool all;
    MessageKind kind;
    std::string text;
    std::string title;
};

class EndOfRun : public ::testing::TestWithParam<MessageCase> {};

TEST_P(EndOfRun, SaysOneMessage) {
    const auto& param = GetParam();
    const auto message = endOfRunMessage({param.folders, false}, param.all);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->kind, param.kind);
    EXPECT_EQ(message->text, param.text);
    EXPECT_EQ(message->title, param.title);
}

std::vector<FolderResult> everyFolderWith(std::size_t failing, std::vector<std::string> errors) {
    std::vector<FolderResult> folders;
    for (std::size_t i = 0; i < kBackupFolders.size(); ++i) {
        folders.push_back(resultOf(kBackupFolders[i].button, i == failing ? errors : std::vector<std::string>{}));
    }
    return folders;
}

INSTANTIATE_TEST_SUITE_P(
    BackupRun, EndOfRun,
    ::testing::Values(
        MessageCase{"one folder saved", {resultOf("bkupNPC")}, false, MessageKind::Plain,
                    "Les NPC's ont bien été sauvegardés!", ""},
        MessageCase{"everything saved", everyFolderWith(99, {}), true, MessageKind::Information,
                    "Tout a bien été sauvegardé", "Succés!"},
        MessageCase{"one folder failed", {resultOf("bkupShops", {"le dossier « Shops » est introuvable"})}, false,
                    MessageKind::Warning,
                    "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                    "- le dossier « Shops » est introuvable",
                    ""},
        MessageCase{"everything but one folder saved", everyFolderWith(6, {"le dossier « Shops » est introuvable"}),
                    true, MessageKind::Warning,
                    "Tout n'a pas pu être sauvegardé.\n\n"
                    "La sauvegarde de « Shops » dans « SaveShops » n'est pas complète :\n"
                    "- le dossier « Shops » est introuvable\n\n"
                    "Les autres dossiers ont bien été sauvegardés.",
                    ""}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::backup
