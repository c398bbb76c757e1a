#include "backup_run.h"


#include "store/cp1252.h"

namespace vorkan::backup {
namespace {

std::string problemsOf(const CopyReport& report) {
    std::string text = "La sauvegarde de « " + cp1252ToUtf8(report.source) + " » dans « " +
                       cp1252ToUtf8(report.backup) + " » n'est pas complète :";
    for (const auto& line : describeProblems(report)) text += "\n- " + line;
    return text;
}

}  // namespace

RunOutcome runBackup(const ServerStore& store, const std::vector<const BackupFolder*>& folders, RunControl& control,
                     const std::function<void(const RunProgress&)>& progress) {
    RunOutcome outcome;
    for (const auto* folder : folders) {
        if (control.cancel) {
            outcome.cancelled = true;
            break;
        }
        CopyControl copyControl;
        copyControl.cancel = &control.cancel;
        if (progress) {
            copyControl.progress = [&, number = outcome.folders.size() + 1](const CopyProgress& copy) {
                progress({number, folders.size(), copy});
            };
        }
        auto report = copyFolder(store, folder->source, folder->backup, control.overwrite, copyControl);
        outcome.cancelled = report.cancelled;
        outcome.folders.push_back({folder, std::move(report)});
        if (outcome.cancelled) break;
    }
    return outcome;
}

std::optional<BackupMessage> endOfRunMessage(const RunOutcome& outcome, bool allFolders) {
    if (outcome.cancelled) return std::nullopt;
    std::vector<std::string> failures;
    for (const auto& result : outcome.folders) {
        if (!result.report.complete()) failures.push_back(problemsOf(result.report));
    }
    if (failures.empty()) {
        if (allFolders) return BackupMessage{MessageKind::Information, std::string(kAllSavedMessage),
                                             std::string(kAllSavedTitle)};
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
