#pragma once
// A backup run: one folder, or all of them in turn for "TOUT", and the one
// message that ends it.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backup_folders.h"
#include "folder_copy.h"

namespace vorkan::backup {

// Shared between the window and the thread that copies.
struct RunControl {
    // Read anew before each folder, as the check box may change meanwhile.
    std::atomic<bool> overwrite{true};
    std::atomic<bool> cancel{false};
};

struct RunProgress {
    std::size_t folderNumber = 0;  // from 1
    std::size_t folderCount = 0;
    CopyProgress copy;
};

struct FolderResult {
    const BackupFolder* folder = nullptr;
    CopyReport report;
};

struct RunOutcome {
    std::vector<FolderResult> folders;            // those copied or begun, in order
    std::vector<const BackupFolder*> notStarted;  // left over by a cancel
    bool cancelled = false;
};

// Copies the folders in order. A folder that fails does not stop the
// others; a cancel stops the run in the file being copied, which is not
// left behind half written.
RunOutcome runBackup(const ServerStore& store, const std::vector<const BackupFolder*>& folders, RunControl& control,
                     const std::function<void(const RunProgress&)>& progress = {});

// The progress bar's text (UTF-8): "4/9 Maps : 700 / 900 Mo", or
// "Maps : 12 Ko / 900 Mo" for a run of one folder.
std::string progressText(const RunProgress& progress, std::string_view caption);

enum class MessageKind { Plain, Information, Warning };

struct BackupMessage {
    MessageKind kind = MessageKind::Plain;
    std::string text;     // UTF-8
    std::string title;    // UTF-8; empty for the program's title
    std::string details;  // UTF-8; the whole list when the text sums it up
};

// The message shown when a run ends: the folder's own message, or for "TOUT"
// one message for all; when something failed, one warning listing what,
// summed up by folder and kind when the list is long. A stopped run says
// which folders were saved, saved in part or not at all, and what failed.
BackupMessage endOfRunMessage(const RunOutcome& outcome, bool allFolders);

// Which folders were saved fully, in part (with the counts) or not at all,
// one line for each of the three that applies (UTF-8).
std::string folderStates(const RunOutcome& outcome);

// The end of a run as a log gives it (UTF-8): how it ended, the folders'
// states, then every problem whole.
std::string runReport(const RunOutcome& outcome, bool allFolders);

}  // namespace vorkan::backup
