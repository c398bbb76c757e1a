#include "backup_run.h"

#include "store/cp1252.h"

namespace vorkan::backup {
namespace {

std::string problemsOf(const CopyReport& report) {
    std::string text =
        "La sauvegarde de " + inQuotes(report.source) + " dans " + inQuotes(report.backup) + " n'est pas complète :";
    for (const auto& line : describeProblems(report)) text += "\n- " + line;
    return text;
}

std::string captionsOf(const std::vector<const BackupFolder*>& folders) {
    std::string text;
    for (const auto* folder : folders) text += (text.empty() ? "" : ", ") + std::string(folder->caption);
    return text;
}

BackupMessage stoppedRunMessage(const RunOutcome& outcome) {
    std::vector<const BackupFolder*> saved;
    std::string partly;
    for (const auto& result : outcome.folders) {
        if (result.report.complete()) {
            saved.push_back(result.folder);
            continue;
        }
        const auto copied = result.report.filesCopied;
        partly += (partly.empty() ? "" : ", ") + std::string(result.folder->caption) + " (" + std::to_string(copied) +
                  (copied > 1 ? " fichiers copiés" : " fichier copié") + " sur " +
                  std::to_string(result.report.filesToCopy) + ")";
    }
    std::string text = "La sauvegarde a été arrêtée.\n";
    if (!saved.empty()) text += "\nSauvegarde complète : " + captionsOf(saved) + ".";
    if (!partly.empty()) text += "\nSauvegarde partielle : " + partly + ".";
    if (!outcome.notStarted.empty()) text += "\nPas de sauvegarde : " + captionsOf(outcome.notStarted) + ".";
    return BackupMessage{MessageKind::Warning, text, "Sauvegarde arrêtée"};
}

CopyScope scopeOf(const BackupFolder& folder) {
    if (!folder.ownFilesOnly) return {};
    return CopyScope{false, {kSuitePrograms.begin(), kSuitePrograms.end()}};
}

}  // namespace

RunOutcome runBackup(const ServerStore& store, const std::vector<const BackupFolder*>& folders, RunControl& control,
                     const std::function<void(const RunProgress&)>& progress) {
    RunOutcome outcome;
    for (const auto* folder : folders) {
        if (control.cancel || outcome.cancelled) {
            outcome.cancelled = true;
            outcome.notStarted.push_back(folder);
            continue;
        }
        CopyControl copyControl;
        copyControl.cancel = &control.cancel;
        if (progress) {
            copyControl.progress = [&, number = outcome.folders.size() + 1](const CopyProgress& copy) {
                progress({number, folders.size(), copy});
            };
        }
        auto report =
            copyFolder(store, folder->source, folder->backup, control.overwrite, copyControl, scopeOf(*folder));
        outcome.cancelled = report.cancelled;
        outcome.folders.push_back({folder, std::move(report)});
    }
    return outcome;
}

std::string progressText(const RunProgress& progress, std::string_view caption) {
    auto done = sizeText(progress.copy.bytesDone);
    const auto total = sizeText(progress.copy.bytesToCopy);
    // One unit for both sizes when they share it.
    const auto unitOf = [](const std::string& size) { return size.substr(size.rfind(' ')); };
    if (unitOf(done) == unitOf(total)) done.resize(done.rfind(' '));
    std::string text(caption);
    if (progress.folderCount > 1) {
        text = std::to_string(progress.folderNumber) + "/" + std::to_string(progress.folderCount) + " " + text;
    }
    return text + " : " + done + " / " + total;
}

BackupMessage endOfRunMessage(const RunOutcome& outcome, bool allFolders) {
    if (outcome.cancelled) return stoppedRunMessage(outcome);
    std::vector<std::string> failures;
    for (const auto& result : outcome.folders) {
        if (!result.report.complete()) failures.push_back(problemsOf(result.report));
    }
    if (failures.empty()) {
        if (allFolders)
            return BackupMessage{MessageKind::Information, std::string(kAllSavedMessage), std::string(kAllSavedTitle)};
        return BackupMessage{MessageKind::Plain, std::string(outcome.folders.front().folder->message), {}};
    }
    std::string text;
    if (allFolders) text = "Tout n'a pas pu être sauvegardé.\n\n";
    for (std::size_t i = 0; i < failures.size(); ++i) text += (i ? "\n\n" : "") + failures[i];
    if (allFolders && failures.size() < outcome.folders.size()) {
        text += "\n\nLes autres dossiers ont bien été sauvegardés.";
    }
    return BackupMessage{MessageKind::Warning, text, {}};
}

}  // namespace vorkan::backup
