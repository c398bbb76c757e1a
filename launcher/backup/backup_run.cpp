/*
 * Runs the chosen folders through copyFolder one at a time and turns the resulting RunOutcome into
 * text: the progress line, the message at the end and the log report. incompleteFolders collects
 * each folder's problem lines from describeProblems. problemsMessage then shows them whole, or
 * summed up by kind with the full list moved to the details, depending on the line count.
 * folderStates and the count of unchanged files are shared by the stopped-run message and the
 * report.
 */
#include "backup_run.h"

#include <algorithm>

#include "store/cp1252.h"

namespace vorkan::backup {
namespace {

// A report of more lines shows a summary, and the whole list as details, so
// that its box fits the screen.
constexpr std::size_t kWholeReportLines = 20;
// The summary lists this many lines per kind and counts the rest: 5 errors show 3 lines and "- et
// 2 autres erreurs".
constexpr std::size_t kFirstLinesShown = 3;

// Only counts above one take the plural, so zero reads "0 fichier copié".
std::string counted(std::size_t count, const char* singular, const char* plural) {
    return std::to_string(count) + " " + (count > 1 ? plural : singular);
}

std::string captionsOf(const std::vector<const BackupFolder*>& folders) {
    std::string text;
    for (const auto* folder : folders) text += (text.empty() ? "" : ", ") + std::string(folder->caption);
    return text;
}

// What a copy left undone, counted by kind.
std::vector<std::string> problemCounts(const CopyReport& report) {
    std::vector<std::string> counts;
    if (!report.errors.empty()) counts.push_back(counted(report.errors.size(), "erreur", "erreurs"));
    if (!report.notCopied.empty()) {
        counts.push_back(counted(report.notCopied.size(), "élément non copié", "éléments non copiés"));
    }
    if (!report.keptFiles.empty()) {
        counts.push_back(counted(report.keptFiles.size(), "fichier gardé", "fichiers gardés"));
    }
    return counts;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : "") + parts[i];
    return text;
}

// How much of a folder saved in part was copied. Once every file counted is
// copied, what else was left out says why the folder is not complete.
std::string partCopied(const CopyReport& report) {
    auto text = counted(report.filesCopied, "fichier copié", "fichiers copiés");
    if (report.filesUnchanged > 0) text += " et " + counted(report.filesUnchanged, "inchangé", "inchangés");
    // Example: 40 copied and 10 unchanged of 80 gives "40 fichiers copiés et 10 inchangés sur 80".
    // With all 80 accounted for, the problem counts follow instead, as "70 fichiers copiés et 10
    // inchangés, 2 erreurs".
    if (report.filesCopied + report.filesUnchanged < report.filesToCopy) {
        return text + " sur " + std::to_string(report.filesToCopy);
    }
    auto parts = problemCounts(report);
    parts.insert(parts.begin(), std::move(text));
    return joined(parts);
}

// A folder left incomplete, and what its copy left undone; a stopped run
// says once for all that it was stopped.
struct Incomplete {
    const FolderResult* result;
    std::vector<std::string> lines;
};

std::vector<Incomplete> incompleteFolders(const RunOutcome& outcome) {
    std::vector<Incomplete> incomplete;
    for (const auto& result : outcome.folders) {
        auto lines = describeProblems(result.report);
        // A run stopped as a whole says so once in its introduction, so each cancelled folder
        // drops its last line. A folder that had no other line then leaves the list.
        if (outcome.cancelled && result.report.cancelled) lines.pop_back();  // "la copie a été interrompue"
        if (!lines.empty()) incomplete.push_back({&result, std::move(lines)});
    }
    return incomplete;
}

std::string wholeProblemsOf(const Incomplete& folder) {
    const auto& report = folder.result->report;
    const auto source =
        report.source.empty() ? std::string("des fichiers du dossier du serveur") : "de " + utf8InQuotes(report.source);
    std::string text = "La sauvegarde " + source + " dans " + utf8InQuotes(report.backup) + " n'est pas complète :";
    for (const auto& line : folder.lines) text += "\n- " + line;
    return text;
}

// The first lines of one kind over all folders, and how many more there are.
void addFirstLines(std::string& text, const std::vector<std::string>& lines, const char* singularMore,
                   const char* pluralMore) {
    for (std::size_t i = 0; i < std::min(lines.size(), kFirstLinesShown); ++i) text += "\n- " + lines[i];
    if (lines.size() > kFirstLinesShown) {
        text += "\n- et " + counted(lines.size() - kFirstLinesShown, singularMore, pluralMore);
    }
}

// One line of counts per folder, then for each kind the first lines pooled over all folders. Kept
// files are described one folder per line, so their overflow counts folders, not files.
std::string summaryOf(const std::vector<Incomplete>& incomplete) {
    std::string text;
    std::vector<std::string> errors, notCopied, kept;
    for (const auto& folder : incomplete) {
        const auto& report = folder.result->report;
        text += (text.empty() ? "" : "\n") + std::string(folder.result->folder->caption) + " : " +
                joined(problemCounts(report)) + ".";
        errors.insert(errors.end(), report.errors.begin(), report.errors.end());
        notCopied.insert(notCopied.end(), report.notCopied.begin(), report.notCopied.end());
        if (!report.keptFiles.empty()) {
            kept.push_back(std::string(folder.result->folder->caption) + " : " + describeKeptFiles(report));
        }
    }
    text += "\n";
    addFirstLines(text, errors, "autre erreur", "autres erreurs");
    addFirstLines(text, notCopied, "autre élément non copié", "autres éléments non copiés");
    addFirstLines(text, kept, "autre dossier", "autres dossiers");
    return text + "\n\nLa liste complète est dans les détails.";
}

// Folders are separated by a blank line, each one a heading followed by its "- " items.
std::string wholeProblemsOf(const std::vector<Incomplete>& incomplete) {
    std::string whole;
    for (const auto& folder : incomplete) whole += (whole.empty() ? "" : "\n\n") + wholeProblemsOf(folder);
    return whole;
}

// The problems of the incomplete folders between an introduction and a
// conclusion: whole when short, otherwise summed up.
BackupMessage problemsMessage(const std::string& intro, const std::vector<Incomplete>& incomplete,
                              const std::string& outro, std::string title) {
    const auto whole = wholeProblemsOf(incomplete);
    // Blank lines go only between non-empty parts: with an empty intro the text starts at the
    // middle part.
    const auto around = [&](const std::string& middle) {
        return intro + (intro.empty() || middle.empty() ? "" : "\n\n") + middle + (outro.empty() ? "" : "\n\n") + outro;
    };
    auto text = around(whole);
    // Counting line breaks, a text of up to 20 lines (19 breaks) is shown whole; a longer one
    // shows the summary, with the whole list put in the details.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) < kWholeReportLines) {
        return BackupMessage{MessageKind::Warning, text, std::move(title), {}};
    }
    return BackupMessage{MessageKind::Warning, around(summaryOf(incomplete)), std::move(title), whole};
}

// Said after what the run did, when some files were already saved.
std::string unchangedFiles(const RunOutcome& outcome) {
    std::size_t unchanged = 0;
    for (const auto& result : outcome.folders) unchanged += result.report.filesUnchanged;
    // Sums filesUnchanged over every folder begun; zero yields an empty string, so
    // withUnchangedFiles adds nothing.
    if (unchanged == 0) return {};
    if (unchanged == 1) return "1 fichier inchangé depuis la sauvegarde précédente a été laissé tel quel.";
    return std::to_string(unchanged) +
           " fichiers inchangés depuis la sauvegarde précédente ont été laissés tels quels.";
}

std::string withUnchangedFiles(std::string text, const RunOutcome& outcome) {
    const auto unchanged = unchangedFiles(outcome);
    return unchanged.empty() ? text : text + "\n\n" + unchanged;
}

BackupMessage stoppedRunMessage(const RunOutcome& outcome) {
    // The introduction carries folderStates, so the saved, partial and unsaved lines come before
    // the problem list; no outro.
    return problemsMessage("La sauvegarde a été arrêtée.\n\n" + folderStates(outcome), incompleteFolders(outcome), {},
                           "Sauvegarde arrêtée");
}

CopyScope scopeOf(const BackupFolder& folder) {
    // A folder of its own files only is copied without subfolders and leaves out the suite's
    // programs and libraries; any other folder gets a default CopyScope.
    if (!folder.ownFilesOnly) return {};
    CopyScope scope;
    scope.subfolders = false;
    scope.leftOut.assign(kSuiteFiles.begin(), kSuiteFiles.end());
    return scope;
}

}  // namespace

RunOutcome runBackup(const ServerStore& store, const std::vector<const BackupFolder*>& folders, RunControl& control,
                     const std::function<void(const RunProgress&)>& progress) {
    RunOutcome outcome;
    for (const auto* folder : folders) {
        // Once cancelled, by the flag or by the previous folder's report, each remaining folder
        // goes to notStarted uncopied, so the stopped message can name it.
        if (control.cancel || outcome.cancelled) {
            outcome.cancelled = true;
            outcome.notStarted.push_back(folder);
            continue;
        }
        CopyControl copyControl;
        copyControl.cancel = &control.cancel;
        if (progress) {
            // The number is fixed now, counting from 1. It equals the folder's position in the
            // list passed in, because no folder is skipped before a cancel ends the copying.
            copyControl.progress = [&, number = outcome.folders.size() + 1](const CopyProgress& copy) {
                progress({number, folders.size(), copy});
            };
        }
        auto report =
            copyFolder(store, folder->source, folder->backup, control.overwrite, copyControl, scopeOf(*folder));
        // A cancelled report marks the run, and the check above then skips every later folder.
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
    // Example: "700 Mo" and "900 Mo" share " Mo", so done becomes "700" and the line ends "700 /
    // 900 Mo"; "12 Ko" against "900 Mo" keeps both units.
    if (unitOf(done) == unitOf(total)) done.resize(done.rfind(' '));
    std::string text(caption);
    if (progress.folderCount > 1) {
        text = std::to_string(progress.folderNumber) + "/" + std::to_string(progress.folderCount) + " " + text;
    }
    return text + " : " + done + " / " + total;
}

BackupMessage endOfRunMessage(const RunOutcome& outcome, bool allFolders) {
    // A stopped run always takes the stopped message, even when each folder it began is complete.
    if (outcome.cancelled) return stoppedRunMessage(outcome);
    const auto incomplete = incompleteFolders(outcome);
    if (incomplete.empty()) {
        if (allFolders)
            return BackupMessage{MessageKind::Information,
                                 withUnchangedFiles(std::string(kAllSavedMessage), outcome),
                                 std::string(kAllSavedTitle),
                                 {}};
        // A run that is not "TOUT" and left nothing incomplete shows the first folder's own
        // message, so the outcome needs at least one folder.
        return BackupMessage{MessageKind::Plain,
                             withUnchangedFiles(std::string(outcome.folders.front().folder->message), outcome),
                             {},
                             {}};
    }
    const std::string intro = allFolders ? "Tout n'a pas pu être sauvegardé." : "";
    // The outro comes only when some of the "TOUT" folders did complete. For a single folder,
    // intro and outro are both empty and the warning is the problem list alone.
    const std::string outro =
        allFolders && incomplete.size() < outcome.folders.size() ? "Les autres dossiers ont bien été sauvegardés." : "";
    return problemsMessage(intro, incomplete, outro, {});
}

std::string folderStates(const RunOutcome& outcome) {
    std::vector<const BackupFolder*> saved, notSaved;
    std::string partly;
    for (const auto& result : outcome.folders) {
        if (result.report.complete()) {
            saved.push_back(result.folder);
        } else if (result.report.filesCopied + result.report.filesUnchanged == 0) {
            notSaved.push_back(result.folder);
        } else {
            partly += (partly.empty() ? "" : ", ") + std::string(result.folder->caption) + " (" +
                      partCopied(result.report) + ")";
        }
    }
    // Folders a cancel left unstarted follow, as not saved, those begun without a file saved; the
    // lines come in the order complete, partial, none, and an empty group gives no line.
    notSaved.insert(notSaved.end(), outcome.notStarted.begin(), outcome.notStarted.end());
    std::vector<std::string> lines;
    if (!saved.empty()) lines.push_back("Sauvegarde complète : " + captionsOf(saved) + ".");
    if (!partly.empty()) lines.push_back("Sauvegarde partielle : " + partly + ".");
    if (!notSaved.empty()) lines.push_back("Pas de sauvegarde : " + captionsOf(notSaved) + ".");
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string runReport(const RunOutcome& outcome, bool allFolders) {
    // Unlike endOfRunMessage, the report never sums up: every problem is written whole, and the
    // folder states follow every ending, not only a stopped one.
    const auto incomplete = incompleteFolders(outcome);
    std::string text;
    if (outcome.cancelled) {
        text = "La sauvegarde a été arrêtée.";
    } else if (!incomplete.empty()) {
        text = allFolders ? "Tout n'a pas pu être sauvegardé." : "La sauvegarde n'est pas complète.";
    } else if (allFolders) {
        text = std::string(kAllSavedMessage) + ".";
    } else if (outcome.folders.size() == 1) {
        text = std::string(outcome.folders.front().folder->message);
    } else {
        text = "Les dossiers demandés ont bien été sauvegardés.";
    }
    text += "\n\n" + folderStates(outcome);
    if (!incomplete.empty()) text += "\n\n" + wholeProblemsOf(incomplete);
    return withUnchangedFiles(std::move(text), outcome);
}

}  // namespace vorkan::backup
