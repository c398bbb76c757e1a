/*
 * Backs the command-line mode: parseCommandLine turns the arguments into help, a usage error, a
 * backup of chosen folders or a dated copy, and runCommandLine carries it out. Both kinds of run
 * use the one signalledRun control, which SIGINT and SIGTERM cancel while a SignalsStopRun lives.
 * ProgressLines writes progress to the error stream, and the report goes to standard output
 * afterwards. A report that cannot be written makes the exit code kExitNotAllCopied.
 */
#include "command_line.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <ostream>
#include <system_error>

#include "dated_copies.h"
#include "store/cp1252.h"
#include "store/server_store.h"
#include "store/system_reason.h"

namespace vorkan::backup {
namespace {

// The run that SIGINT and SIGTERM stop. A signal handler may only set a
// lock-free atomic: the flag that the copy checks between files and pieces.
constinit RunControl signalledRun;
// The handler writes the flag directly, which is allowed only for a lock-free atomic; the build
// fails where this one would need a lock.
static_assert(std::atomic<bool>::is_always_lock_free);

void stopOnSignal(int signal) {
    signalledRun.cancel = true;
    // Some systems restore the default before calling the handler: a second
    // Ctrl+C must still stop cleanly rather than end the program mid-file.
    std::signal(signal, stopOnSignal);
}

// Handles SIGINT and SIGTERM while it lives. A signal that the program was
// started ignoring, as a shell does for a job in the background, stays ignored.
class SignalsStopRun {
public:
    SignalsStopRun() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            // std::signal returns the previous handler; if that was SIG_IGN, ignoring is put back
            // at once, leaving the handler only for the gap between the two calls.
            previous_[i] = std::signal(kSignals[i], stopOnSignal);
            if (previous_[i] == SIG_IGN) std::signal(kSignals[i], SIG_IGN);
        }
    }
    ~SignalsStopRun() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            // SIG_ERR means installing failed and there is nothing to restore; any other saved
            // handler, SIG_IGN included, goes back.
            if (previous_[i] != SIG_ERR) std::signal(kSignals[i], previous_[i]);
        }
    }
    SignalsStopRun(const SignalsStopRun&) = delete;
    SignalsStopRun& operator=(const SignalsStopRun&) = delete;

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM};
    void (*previous_[std::size(kSignals)])(int) = {};
};

std::string captionList() {
    std::string text;
    for (const auto& folder : kBackupFolders) text += (text.empty() ? "" : ", ") + std::string(folder.caption);
    return text;
}

CommandLine wrong(std::string error) {
    CommandLine command;
    command.action = CommandLine::Action::Wrong;
    command.error = std::move(error);
    return command;
}

CommandLine unknownOption(const std::string& option) {
    return wrong("Option inconnue : " + utf8InQuotes(option) + ".");
}

// "3 / 10 fichiers"; the plural follows the total, so a one-file folder reads "0 / 1 fichier".
std::string filesText(const CopyProgress& copy) {
    return std::to_string(copy.filesDone) + " / " + std::to_string(copy.filesToCopy) +
           (copy.filesToCopy > 1 ? " fichiers" : " fichier");
}

// Writes the report; false, having said why, when no one will read it.
bool reportWritten(const std::string& report, std::ostream& out, std::ostream& err) {
    // Cleared first so that a value left by an earlier call is not given as the reason; a failed
    // write that sets no errno gets the generic wording.
    errno = 0;
    out << report << '\n' << std::flush;
    if (out) return true;
    // A report that no one will read leaves the scheduler's log without it: no success.
    const auto reason =
        errno != 0 ? frenchReason(std::error_code(errno, std::generic_category())) : std::string("l'écriture a échoué");
    err << "Le bilan de la sauvegarde n'a pas pu être écrit sur la sortie standard : " << reason << ".\n" << std::flush;
    return false;
}

int runDatedCopy(const ServerStore& store, int keep, std::ostream& out, std::ostream& err, bool errIsTerminal) {
    const auto folderName = store.root().u8string();
    err << "Copie datée du dossier du serveur " << utf8InQuotes(std::string(folderName.begin(), folderName.end()))
        << '\n';
    // signalledRun is reused across runs, so a cancel left from an earlier one is cleared first.
    signalledRun.cancel = false;
    // Current local time, taken through each platform's reentrant call (their arguments come in
    // opposite order) and handed to makeDatedCopy.
    const auto now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    DatedCopyOutcome outcome;
    {
        const SignalsStopRun signalsStopRun;
        ProgressLines lines(err, errIsTerminal);
        outcome = makeDatedCopy(store, keep, local, signalledRun, [&](const CopyProgress& copy) {
            // A dated copy is shown as folder 1 of 1, so progressText adds no "n/m" prefix.
            lines.show({1, 1, copy}, "Copie datée");
        });
        lines.end();
    }
    if (!reportWritten(datedCopyReport(outcome), out, err)) return kExitNotAllCopied;
    // Exit 0 only when the copy was made, is complete and no failure was recorded; the report is
    // written either way.
    return outcome.made() && outcome.report.complete() && outcome.failures.empty() ? kExitAllCopied : kExitNotAllCopied;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // An empty list, or "--aide" anywhere, returns the default command before any check, so
    // "--sauvegarde Foo --aide" gives no error.
    if (arguments.empty() || std::find(arguments.begin(), arguments.end(), "--aide") != arguments.end()) return {};
    if (arguments.front() != "--sauvegarde") return unknownOption(arguments.front());
    // A bare "--sauvegarde" wants every folder; otherwise each starts unwanted until a name or
    // TOUT sets it.
    std::vector<bool> wanted(kBackupFolders.size(), arguments.size() == 1);
    std::vector<std::string> unknown;
    int keep = 0;
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name) {
        if (*name == "--garder") {
            if (++name == arguments.end()) {
                return wrong("--garder demande le nombre de copies datées à garder, de 1 à " +
                             std::to_string(kMostCopiesKept) + ".");
            }
            const auto number = copiesToKeep(*name);
            if (!number) {
                return wrong("Nombre de copies datées à garder invalide : " + utf8InQuotes(*name) +
                             " (un nombre entier de 1 à " + std::to_string(kMostCopiesKept) + ").");
            }
            keep = *number;
            continue;
        }
        // Any other argument starting with "-" is an unknown option, reported at once, even if
        // unknown names were seen before it.
        if (name->starts_with("-")) return unknownOption(*name);
        // Names ignore letter case ("tout", "MAPS"); naming a folder twice only sets its flag
        // again.
        if (equalsIgnoringCase(*name, "TOUT")) {
            wanted.assign(wanted.size(), true);
            continue;
        }
        const auto found = std::find_if(kBackupFolders.begin(), kBackupFolders.end(), [&](const BackupFolder& folder) {
            return equalsIgnoringCase(*name, folder.caption);
        });
        // Unknown names are gathered so that one message lists them all, with the valid captions.
        if (found == kBackupFolders.end()) {
            unknown.push_back(utf8InQuotes(*name));
        } else {
            wanted[static_cast<std::size_t>(found - kBackupFolders.begin())] = true;
        }
    }
    if (!unknown.empty()) {
        std::string names;
        for (const auto& name : unknown) names += (names.empty() ? "" : ", ") + name;
        return wrong((unknown.size() > 1 ? "Dossiers inconnus : " : "Dossier inconnu : ") + names +
                     ".\nDossiers existants : " + captionList() + ", ou TOUT pour tous.");
    }
    // "--sauvegarde --garder 7" is exactly three arguments; any fourth, a folder name or a second
    // --garder, is refused with this message.
    if (keep > 0 && arguments.size() > 3) {
        return wrong("Une copie datée prend tout le dossier du serveur : pas de NOM avec --garder.");
    }
    CommandLine command;
    command.action = CommandLine::Action::Backup;
    command.keep = keep;
    for (std::size_t i = 0; i < kBackupFolders.size(); ++i) {
        if (wanted[i]) command.folders.push_back(&kBackupFolders[i]);
    }
    // True whenever every folder ends up chosen, whether by TOUT, by no name or by naming all
    // nine; it selects the "TOUT" wording of the messages.
    command.allFolders = command.folders.size() == kBackupFolders.size();
    return command;
}

std::string usageText() {
    std::string text =
        "Utilisation :\n"
        "  VorkanEditeur                            ouvre le menu principal\n"
        "  VorkanEditeur --sauvegarde               sauvegarde tout, comme le bouton « TOUT »\n"
        "  VorkanEditeur --sauvegarde NOM [NOM ...] sauvegarde les dossiers nommés\n"
        "  VorkanEditeur --sauvegarde --garder N    fait une copie datée de tout le dossier du\n"
        "                                           serveur et garde les N plus récentes (1 à 365)\n"
        "  VorkanEditeur --aide                     affiche cette aide\n"
        "\n"
        "Les dossiers (NOM, en majuscules ou en minuscules) et leurs sauvegardes :\n";
    for (const auto& folder : kBackupFolders) {
        std::string caption(folder.caption);
        // Pads to 10 characters while always leaving at least one space: "Comptes" becomes
        // "Comptes   ".
        caption.resize(std::max<std::size_t>(caption.size() + 1, 10), ' ');
        const std::string source = folder.source.empty() ? "fichiers du dossier du serveur, sans ses sous-dossiers"
                                                         : std::string(folder.source);
        text += "  " + caption + source + " -> " + std::string(folder.backup) + "\n";
    }
    return text +
           "  TOUT      tous les dossiers ci-dessus\n"
           "\n"
           "Chaque dossier est copié dans sa sauvegarde, dans le dossier du serveur, celui où se\n"
           "trouve le programme. Les fichiers déjà sauvegardés sont remplacés, sauf ceux qui n'ont\n"
           "pas changé (même taille, même date), laissés tels quels, et ceux qui sont en lecture\n"
           "seule, gardés et signalés ; rien n'est supprimé.\n"
           "La progression s'affiche sur la sortie d'erreur, le bilan sur la sortie standard.\n"
           "Ctrl+C arrête la sauvegarde sans laisser de copie à moitié écrite.\n"
           "\n"
           "Copies datées (--garder N) : tout le dossier du serveur, sauf les programmes de l'éditeur,\n"
           "les dossiers Save... et les copies datées elles-mêmes, est copié dans\n"
           "Sauvegardes\\AAAA-MM-JJ HH-MM-SS. La copie est faite sous un nom caché et ne prend sa date\n"
           "qu'une fois complète. Un fichier inchangé depuis la copie précédente est un lien physique\n"
           "vers elle et ne prend pas de place en plus. Une fois la copie faite, les plus anciennes\n"
           "au-delà de N sont supprimées ; un échec laisse toutes les copies précédentes en place.\n"
           "Une seule copie datée à la fois : une deuxième, lancée pendant la première, refuse.\n"
           "\n"
           "Code de sortie : 0 tout a été copié, 1 une partie n'a pas été copiée ou le bilan\n"
           "n'a pas pu être écrit, 2 erreur d'utilisation.\n";
}

void ProgressLines::show(const RunProgress& progress, std::string_view caption) {
    const int permille = progressPermille(progress.copy);
    // On a terminal every change of the permille value redraws the line; elsewhere only a change
    // in its hundreds writes a new line, as does each new folder.
    const int step = terminal_ ? permille : permille / 100;
    const bool newFolder = progress.folderNumber != folder_;
    if (!newFolder && step == step_) return;
    // On a terminal, each folder's last line stays.
    if (newFolder && terminal_ && folder_ != 0) {
        out_ << '\n';
        shownLength_ = 0;
    }
    folder_ = progress.folderNumber;
    step_ = step;
    const auto text = progressText(progress, caption) + ", " + filesText(progress.copy);
    if (terminal_) {
        // '\r' goes back to the line's start, and spaces cover the rest of a longer earlier text:
        // 30 characters followed by 26 adds 4 spaces.
        out_ << '\r' << text << std::string(shownLength_ > text.size() ? shownLength_ - text.size() : 0, ' ');
        shownLength_ = text.size();
    } else {
        out_ << text << '\n';
    }
    out_.flush();
}

void ProgressLines::end() {
    // The terminal's last line has no newline yet; a run that showed nothing writes none.
    if (terminal_ && folder_ != 0) out_ << '\n';
    out_.flush();
}

int runCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& serverFolder,
                   std::ostream& out, std::ostream& err, bool errIsTerminal) {
    const auto command = parseCommandLine(arguments);
    switch (command.action) {
    case CommandLine::Action::Help: out << usageText() << std::flush; return kExitAllCopied;
    case CommandLine::Action::Wrong:
        err << command.error << "\nPour l'aide : VorkanEditeur --aide\n" << std::flush;
        return kExitUsageError;
    case CommandLine::Action::Backup: break;
    }

    const ServerStore store(serverFolder);
    // A --garder count sends the run to the dated copy, and the parsed folders go unused.
    if (command.keep > 0) return runDatedCopy(store, command.keep, out, err, errIsTerminal);
    const auto folderName = serverFolder.u8string();
    err << "Sauvegarde du dossier du serveur " << utf8InQuotes(std::string(folderName.begin(), folderName.end()))
        << '\n';
    signalledRun.overwrite = true;  // as "Ecraser?" when the window opens
    signalledRun.cancel = false;
    RunOutcome outcome;
    {
        const SignalsStopRun signalsStopRun;
        ProgressLines lines(err, errIsTerminal);
        outcome = runBackup(store, command.folders, signalledRun, [&](const RunProgress& progress) {
            // folderNumber counts from 1 in the order of command.folders, so it indexes the
            // caption directly.
            lines.show(progress, command.folders[progress.folderNumber - 1]->caption);
        });
        lines.end();
    }
    // An unwritten report returns 1 even when every folder was copied.
    if (!reportWritten(runReport(outcome, command.allFolders), out, err)) return kExitNotAllCopied;
    // Folders a cancel left unstarted are covered by outcome.cancelled, as all_of sees only those
    // begun.
    const bool allCopied =
        !outcome.cancelled && std::all_of(outcome.folders.begin(), outcome.folders.end(),
                                          [](const FolderResult& result) { return result.report.complete(); });
    return allCopied ? kExitAllCopied : kExitNotAllCopied;
}

}  // namespace vorkan::backup
