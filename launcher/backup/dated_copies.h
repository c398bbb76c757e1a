#pragma once
// Dated copies of the whole server folder for scheduled backups, in
// "Sauvegardes\AAAA-MM-JJ HH-MM-SS": each is built under a hidden temporary
// name and takes its date only once complete, a file unchanged since the
// previous copy is a hard link to it, and once a copy is made the oldest
// beyond the number kept go. One run at a time: a second one refuses.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup_run.h"

namespace vorkan::backup {

inline constexpr std::string_view kDatedCopiesFolder = "Sauvegardes";
inline constexpr int kMostCopiesKept = 365;

// "2026-12-14 03-00-00" for that local time.
std::string datedCopyName(const std::tm& local);
// Whether a name is that of a dated copy.
bool isDatedCopyName(std::string_view name);

// The number of copies to keep as written on the command line; nothing
// unless a whole number from 1 to 365.
std::optional<int> copiesToKeep(std::string_view text);

struct DatedCopyOutcome {
    std::string name;  // of the copy, once made
    CopyReport report;
    // UTF-8 French: why no copy was made, before or after copying.
    std::vector<std::string> failures;
    std::vector<std::string> removed;  // older copies removed, oldest first
    std::vector<std::string> notes;    // what the user should know of a copy made
    bool made() const { return !name.empty(); }
};

// Copies the server folder's data into a new dated copy in `Sauvegardes`,
// leaving out the suite's own files, the backup folders of the window and
// the dated copies, and keeps the `keep` newest copies.
DatedCopyOutcome makeDatedCopy(const ServerStore& store, int keep, const std::tm& now, RunControl& control,
                               const std::function<void(const CopyProgress&)>& progress = {});

// The run's report as the command line prints it (UTF-8).
std::string datedCopyReport(const DatedCopyOutcome& outcome);

}  // namespace vorkan::backup
