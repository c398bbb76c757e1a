#pragma once
// Copy of a server folder into its backup folder: every file and subfolder,
// at any depth, merged into what the backup already holds (nothing there is
// removed). The system copies each file's bytes into a file of its target
// folder that has no name yet, or a temporary one, and the file takes its
// real name once whole, so an interrupted copy never leaves a partial file
// under a real name.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/server_store.h"

namespace vorkan::backup {

// Files are copied by pieces of this size, so a big file shows progress and
// a cancel does not wait for its end.
inline constexpr std::size_t kCopyChunkBytes = 4 << 20;

struct CopyProgress {
    std::size_t filesDone = 0;  // copied, unchanged, kept, failed or left out
    std::size_t filesToCopy = 0;
    std::uint64_t bytesDone = 0;  // of the files done and of the piece of the file being copied
    std::uint64_t bytesToCopy = 0;
    std::string folder;  // Windows-1252 name of the folder being copied
};

// Thousandths of a copy done, counted in bytes (in files when every file is
// empty), from 0 to 1000.
int progressPermille(const CopyProgress& progress);

// A size as the window shows it, short and in French (UTF-8): "512 o",
// "1,5 Ko", "858 Mo", "2,1 Go".
std::string sizeText(std::uint64_t bytes);

struct CopyControl {
    // Called on the copying thread, after the count, after each piece of a
    // file longer than one piece and after each file.
    std::function<void(const CopyProgress&)> progress;
    // Checked before each file and after each piece; once set, the copy
    // stops there and a file cut short is removed.
    const std::atomic<bool>* cancel = nullptr;
};

// What a copy takes from its source folder.
struct CopyScope {
    bool subfolders = true;
    // Files of the source folder itself that are not copied, matched without
    // regard to letter case (Windows-1252 names).
    std::vector<std::string_view> leftOut;
    // Folders of the source folder itself that are not copied: those whose
    // names begin with one of these, without regard to letter case.
    std::vector<std::string_view> leftOutFolders;
    // An earlier copy of the same source: a file that has the same size and
    // date there is made a hard link to it rather than copied.
    std::filesystem::path linkedTo;
};

struct CopyReport {
    // UTF-8 names relative to the server folder, as found on the disk, with
    // '\' between components; the source is empty for the server folder itself.
    std::string source;
    std::string backup;
    std::size_t filesToCopy = 0;
    std::size_t filesCopied = 0;
    // Files whose copy in the backup already had their size and date, left
    // as they were when overwriting.
    std::size_t filesUnchanged = 0;
    // Of the files copied, those made hard links to the earlier copy.
    std::size_t filesLinked = 0;
    // The backup's file system has no hard links: every file was copied whole.
    bool withoutLinks = false;
    // Files of the backup left as they were because overwriting was off,
    // UTF-8 and relative to the backup folder, with '\' between components.
    std::vector<std::string> keptFiles;
    // UTF-8 French, each naming its file or folder: what failed, and what was
    // left out on purpose (links, special files, names that would clash).
    std::vector<std::string> errors;
    std::vector<std::string> notCopied;
    bool cancelled = false;

    bool complete() const { return keptFiles.empty() && errors.empty() && notCopied.empty() && !cancelled; }
};

// Source and backup are folder names relative to the store's folder, found
// without regard to letter case, as are the files and subfolders inside the
// backup (see `placeInBackup`). A missing backup folder is created with the
// given spelling. When overwriting, a copy with its original's size and date
// (each copy is given its original's date) is not copied again. The store's temporary files are no data and are not
// copied.
CopyReport copyFolder(const ServerStore& store, std::string_view source, std::string_view backup, bool overwrite,
                      const CopyControl& control = {}, const CopyScope& scope = {});

// UTF-8 French lines saying what a copy left undone; empty when complete.
std::vector<std::string> describeProblems(const CopyReport& report);
// The line of those saying which files were kept; empty when none was.
std::string describeKeptFiles(const CopyReport& report);

}  // namespace vorkan::backup
