/*
 * Makes a dated copy of the whole server folder. It creates `Sauvegardes` and takes a lock file
 * there, so a second run refuses instead of waiting. It clears the hidden leftovers of killed
 * runs, then builds the copy through `copyFolder` under a hidden ".date.en-cours" name,
 * hard-linking unchanged files to the newest complete copy. Only a whole copy is renamed to its
 * bare date, and only after that are the oldest copies beyond `keep` removed. `datedCopyReport`
 * turns the outcome into the French text the command line prints.
 */
#include "dated_copies.h"

#include <algorithm>
#include <system_error>

#include "store/cp1252.h"
#include "store/platform.h"
#include "store/system_reason.h"

namespace fs = std::filesystem;

namespace vorkan::backup {
namespace {

// A copy being built, or an old one being removed, is hidden under a name
// of its own: only a complete copy bears a date alone.
constexpr std::string_view kBuilding = ".en-cours";
constexpr std::string_view kRemoving = ".supprimee";
constexpr std::string_view kLockFile = ".verrou";

std::string utf8Name(const fs::path& name) {
    const auto utf8 = name.u8string();
    return {utf8.begin(), utf8.end()};
}

std::string quotedCopy(std::string_view name) {
    return utf8InQuotes(std::string(kDatedCopiesFolder) + "\\" + std::string(name));
}

std::vector<platform::FolderEntry> foldersIn(const fs::path& folder) {
    std::error_code ec;
    // A folder that cannot be listed gives an empty list, so no copy is seen and none is removed.
    auto entries = platform::listFolder(folder, false, ec).value_or(std::vector<platform::FolderEntry>{});
    std::erase_if(entries, [](const auto& entry) { return entry.kind != platform::FolderEntry::Kind::Folder; });
    return entries;
}

// The complete copies, oldest first.
std::vector<std::string> datedCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : foldersIn(folder)) {
        if (auto name = utf8Name(entry.name); isDatedCopyName(name)) names.push_back(std::move(name));
    }
    // The date fields are fixed-width and the year comes first, so byte order is time order:
    // "2026-01-02 03-00-00" sorts before "2026-01-10 03-00-00".
    std::sort(names.begin(), names.end());
    return names;
}

// What killed runs left: under the lock, no other run is using it.
void removeUnfinished(const fs::path& folder) {
    for (const auto& entry : foldersIn(folder)) {
        const auto name = utf8Name(entry.name);
        // A leftover is a dot followed by a date, as in ".2026-12-14 03-00-00.en-cours". Taking 19
        // characters after the dot catches both the ".en-cours" and ".supprimee" forms. A shorter
        // name fails the length test in `isDatedCopyName`.
        if (name.size() > 1 && name.front() == '.' && isDatedCopyName(std::string_view(name).substr(1, 19))) {
            std::error_code ignored;
            fs::remove_all(folder / entry.name, ignored);
        }
    }
}

// Hidden first, so that a copy removed in part never looks like a copy.
std::optional<std::string> removeCopy(const fs::path& folder, const std::string& name) {
    const auto hidden = folder / ("." + name + std::string(kRemoving));
    std::error_code ec;
    // If the rename fails, nothing is removed and the copy keeps its date name intact.
    if (!platform::renameWithoutReplacing(folder / name, hidden, ec)) return frenchReason(ec);
    fs::remove_all(hidden, ec);
    if (ec) return frenchReason(ec);
    return std::nullopt;
}

void keepNewest(const fs::path& folder, int keep, DatedCopyOutcome& outcome) {
    auto copies = datedCopies(folder);
    // The copy just made stays, even should the clock have gone back.
    std::erase(copies, outcome.name);
    // `keep` counts the new copy, which was taken out of the list, so `keep - 1` older copies
    // stay. Example: with `keep` 3 and five older copies, `kept` is 2, and i = 0, 1 and 2 are
    // removed, leaving the two newest plus the new one.
    const auto kept = static_cast<std::size_t>(keep - 1);
    for (std::size_t i = 0; i + kept < copies.size(); ++i) {
        if (auto failure = removeCopy(folder, copies[i])) {
            outcome.failures.push_back("l'ancienne copie " + quotedCopy(copies[i]) +
                                       " n'a pas pu être supprimée : " + *failure);
        } else {
            outcome.removed.push_back(copies[i]);
        }
    }
}

}  // namespace

std::string datedCopyName(const std::tm& local) {
    char text[32];
    // The format gives the 19-character shape that `isDatedCopyName` checks for.
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", &local);
    return text;
}

bool isDatedCopyName(std::string_view name) {
    constexpr std::string_view kPattern = "0000-00-00 00-00-00";
    if (name.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        // A '0' in the pattern asks for any digit, and every other position asks for that exact
        // sign. So "2026-12-14 03:00:00" fails at its first colon.
        if (kPattern[i] == '0' ? !digit : name[i] != kPattern[i]) return false;
    }
    return true;
}

std::optional<int> copiesToKeep(std::string_view text) {
    // At most three digits keeps `number` far from overflow. "007" gives 7, while "0" and "366"
    // fail the range check below.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number < 1 || number > kMostCopiesKept) return std::nullopt;
    return number;
}

DatedCopyOutcome makeDatedCopy(const ServerStore& store, int keep, const std::tm& now, RunControl& control,
                               const std::function<void(const CopyProgress&)>& progress) {
    DatedCopyOutcome outcome;
    const auto folder = store.resolve(kDatedCopiesFolder);
    const auto folderName = utf8InQuotes(std::string(kDatedCopiesFolder));
    std::error_code ec;
    // `create_directory` returns false without an error when the folder already exists, so only a
    // real error stops the run.
    if (!fs::create_directory(folder, ec) && ec) {
        outcome.failures.push_back("impossible de créer le dossier " + folderName + " : " + frenchReason(ec));
        return outcome;
    }
    bool busy = false;
    // The lock lives until the function returns, which is what lets `removeUnfinished` remove
    // hidden folders freely.
    const auto lock = platform::FileLock::take(folder / kLockFile, busy, ec);
    if (!lock) {
        outcome.failures.push_back(busy ? "une autre sauvegarde datée est en cours dans " + folderName
                                        : "impossible d'écrire dans le dossier " + folderName + " : " +
                                              frenchReason(ec));
        return outcome;
    }
    removeUnfinished(folder);
    const auto name = datedCopyName(now);
    // Two runs within the same second would get the same name; the second one stops here.
    if (fs::exists(folder / name, ec)) {
        outcome.failures.push_back("la copie " + quotedCopy(name) + " existe déjà");
        return outcome;
    }
    // This list is taken before the hidden folder exists. Its last name is the newest complete
    // copy, which serves as the base for hard links.
    const auto previous = datedCopies(folder);
    const auto building = folder / ("." + name + std::string(kBuilding));
    CopyScope scope;
    scope.leftOut.assign(kSuiteFiles.begin(), kSuiteFiles.end());
    // At the top level, `folderLeftOut` leaves out any folder whose name begins with one of these,
    // in any letter case. Leaving out `Sauvegardes` keeps the copies from being copied into
    // themselves.
    scope.leftOutFolders = {"Save", kDatedCopiesFolder};
    if (!previous.empty()) scope.linkedTo = folder / previous.back();  // digits and signs only
    CopyControl copyControl{progress, &control.cancel};
    outcome.report = copyFolder(store, "", ServerStore::displayName(building.lexically_relative(store.root())), true,
                                copyControl, scope);
    // On an error or a cancel, the partial copy goes and older copies are untouched.
    if (!outcome.report.errors.empty() || outcome.report.cancelled) {
        fs::remove_all(building, ec);
        return outcome;
    }
    // Renaming without replacing keeps a copy of the same name that appeared meanwhile from being
    // overwritten.
    if (!platform::renameWithoutReplacing(building, folder / name, ec)) {
        outcome.failures.push_back("la copie n'a pas pu être nommée " + quotedCopy(name) + " : " + frenchReason(ec));
        fs::remove_all(building, ec);
        return outcome;
    }
    outcome.name = name;
    if (outcome.report.withoutLinks) {
        outcome.notes.push_back("le système de fichiers de " + folderName +
                                " ne connaît pas les liens physiques : chaque fichier a été copié en entier");
    }
    // Old copies are pruned only after a copy is named. A failed removal is added to `failures`,
    // yet `made()` still holds.
    keepNewest(folder, keep, outcome);
    return outcome;
}

std::string datedCopyReport(const DatedCopyOutcome& outcome) {
    const auto& report = outcome.report;
    std::string text;
    if (outcome.made()) {
        text = "Copie datée faite : " + quotedCopy(outcome.name) + " (" + std::to_string(report.filesCopied) +
               (report.filesCopied > 1 ? " fichiers" : " fichier");
        if (report.filesLinked > 0) {
            text +=
                ", dont " + std::to_string(report.filesLinked) + " inchangés depuis la copie précédente, liés à elle";
        }
        text += ").";
    } else {
        text = "La copie datée n'a pas été faite ; les copies précédentes sont intactes.";
    }
    // Lines come in this order: failures first, then the copy's own problems, then notes, each
    // printed after "- ".
    auto lines = outcome.failures;
    const auto problems = describeProblems(report);
    lines.insert(lines.end(), problems.begin(), problems.end());
    lines.insert(lines.end(), outcome.notes.begin(), outcome.notes.end());
    for (const auto& line : lines) text += "\n- " + line;
    if (!outcome.removed.empty()) {
        std::string names;
        for (const auto& name : outcome.removed) names += (names.empty() ? "" : ", ") + quotedCopy(name);
        text += "\nCopies les plus anciennes supprimées : " + names + ".";
    }
    return text;
}

}  // namespace vorkan::backup
