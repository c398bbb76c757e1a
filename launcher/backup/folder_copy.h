#pragma once
// Copy of a server folder into its backup folder: every file and subfolder,
// at any depth, merged into what the backup already holds (nothing there is
// removed). Each file is copied under a temporary name in its target folder
// and renamed once whole, so an interrupted copy never leaves a partial file
// under a real name.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/server_store.h"

namespace vorkan::backup {

struct CopyProgress {
    std::size_t filesDone = 0;  // copied, kept or failed
    std::size_t filesToCopy = 0;
    std::string folder;         // Windows-1252 name of the folder being copied
};

struct CopyControl {
    // Called on the copying thread, after the count and after each file.
    std::function<void(const CopyProgress&)> progress;
    // Checked before each file; once set, the copy stops there.
    const std::atomic<bool>* cancel = nullptr;
};

struct CopyReport {
    std::string source;  // Windows-1252 names, as found on the disk
    std::string backup;
    std::size_t filesCopied = 0;
    // Files of the backup left as they were because overwriting was off,
    // relative to the backup folder, with '\' between components.
    std::vector<std::string> keptFiles;
    std::vector<std::string> errors;  // UTF-8 French, each naming its file or folder
    bool cancelled = false;

    bool complete() const { return keptFiles.empty() && errors.empty() && !cancelled; }
};

// Source and backup are folder names relative to the store's folder, found
// without regard to letter case, as are the files and subfolders inside the
// backup. A missing backup folder is created with the given spelling.
CopyReport copyFolder(const ServerStore& store, std::string_view source, std::string_view backup,
                      bool overwrite, const CopyControl& control = {});

// UTF-8 French lines saying what a copy left undone; empty when complete.
std::vector<std::string> describeProblems(const CopyReport& report);

}  // namespace vorkan::backup
