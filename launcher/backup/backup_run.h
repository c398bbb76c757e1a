#pragma once
// A backup run: one folder, or all eight in turn for "TOUT", and the one
// message that ends it.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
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
    std::vector<FolderResult> folders;  // those copied, in order
    bool cancelled = false;
};

// Copies the folders in order. A folder that fails does not stop the
// others; a cancel stops the run after the file being copied.
RunOutcome runBackup(const ServerStore& store, const std::vector<const BackupFolder*>& folders,
                                    RunControl& control,
                                    const std::function<void(const RunProgress&)>& progress = {});

enum class MessageKind { Plain, Information, Warning };

struct BackupMessage {
    MessageKind kind = MessageKind::Plain;
    std::string text;   // UTF-8
    std::string title;  // UTF-8; empty for the program's title
};

// The message shown when a run ends: the folder's own message, or for "TOUT"
// one message for all eight; when something failed, one warning listing
// what. Nothing after a cancelled run.
std::optional<BackupMessage> endOfRunMessage(const RunOutcome& outcome, bool allFolders);

}  // namespace vorkan::backup
