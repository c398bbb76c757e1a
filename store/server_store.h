#pragma once
// The server folder: every file the suite touches is named by a path relative
// to it, with '\' or '/' between components, each component matched without
// regard to letter case. Names are Windows-1252 bytes, as the server's files
// and scripts spell them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ini_text.h"
#include "status.h"

namespace vorkan {

// Longest value each program reads from an INI file; the file keeps more.
inline constexpr std::size_t kLauncherValueLimit = 4999;
inline constexpr std::size_t kOfflineValueLimit = 254;

inline constexpr std::uintmax_t kNoSizeLimit = std::numeric_limits<std::uintmax_t>::max();

// Longest INI file either program reads: well above the biggest files a
// server keeps (accounts of tens of megabytes), well below what would
// exhaust the memory. A longer file is no file a server could use.
inline constexpr std::uintmax_t kIniFileLimit = std::uintmax_t{256} << 20;

// Said of a name that something other than a plain file takes (UTF-8).
inline constexpr std::string_view kNotAFile = "n'est pas un fichier (un dossier, un tube ou un lien sans cible)";

class ServerStore {
public:
    explicit ServerStore(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }

    // Existing components are found in any letter case (an exact match wins);
    // the first missing one and those after it keep the caller's spelling.
    std::filesystem::path resolve(std::string_view relative) const;

    // Windows-1252 spelling of a resolved path, for messages and listings.
    static std::string displayName(const std::filesystem::path& path);
    // The relative name with each component that exists spelled as on disk,
    // the others as given, joined by the name's first separator: what a
    // message names.
    std::string nameOnDisk(std::string_view relative) const;
    // The path component spelled by a Windows-1252 name, as `findFiles` gives it.
    static std::filesystem::path nativeName(std::string_view name);

    // Reads of many keys of one file: one read of the file. A missing file
    // reads as empty; a file longer than kIniFileLimit, one that cannot be
    // read, or what is no plain file under the name fails, holding nothing.
    Result<IniValues> readIniFile(std::string_view file) const;
    // The same for one key, for readers that show no message: a file that
    // cannot be read reads as empty.
    std::string readIni(std::string_view file, std::string_view section, std::string_view key,
                        std::size_t limit = kLauncherValueLimit) const;
    // An INI file's bytes, at most kIniFileLimit of them; fails when the
    // file is missing, longer or cannot be read.
    Result<std::string> readIniBytes(std::string_view file) const;
    // An empty value leaves "key=" in the file.
    Status writeIni(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

    // True when a plain file matches; the last component may hold '*' and '?'.
    bool fileExists(std::string_view name) const;
    // Names of the plain files matching the pattern's last component, sorted
    // without regard to letter case.
    std::vector<std::string> findFiles(std::string_view pattern) const;
    bool folderExists(std::string_view name) const;
    // True when anything stands under the name: a file, hidden or not, a
    // folder or a link.
    bool nameTaken(std::string_view name) const;
    // Names of the folders matching the pattern's last component, sorted
    // like `findFiles`; hidden and system folders are left out.
    std::vector<std::string> findFolders(std::string_view pattern) const;
    // Names of what matches the pattern's last component but is no plain
    // file: a folder, a pipe, a link that leads nowhere or in a loop. Sorted
    // like `findFiles`, hidden names left out.
    std::vector<std::string> findNonFiles(std::string_view pattern) const;
    // True when a file of that name exists, hidden and system files included:
    // the test for a file the suite reads and rewrites, not a search.
    bool isFile(std::string_view name) const;

    // Fails, reading nothing, when the file holds more than `limit` bytes.
    Result<std::string> readFile(std::string_view name, std::uintmax_t limit = kNoSizeLimit) const;
    // Replaces the file whole through a temporary file and a rename, keeping
    // the old file's mode; a missing folder is not created.
    Status writeFile(std::string_view name, std::string_view bytes);
    // Replaces the start of the file with `bytes` the same safe way, keeping
    // what the file holds beyond them; creates the file when absent. The kept
    // bytes are copied in pieces, never held in memory.
    Status writeFileStart(std::string_view name, std::string_view bytes);
    // Writes a new file the same safe way, but fails rather than replace
    // anything that stands under the name, even if it appeared meanwhile.
    Status createFile(std::string_view name, std::string_view bytes);
    Status removeFile(std::string_view name);
    Status createFolder(std::string_view name);

private:
    // The root and the components as spelled, without looking at the disk.
    std::filesystem::path asSpelled(std::string_view relative) const;

    std::filesystem::path root_;
};

// Reads and writes whole files outside of any store, by absolute path. A
// file longer than `limit` is not read.
Result<std::string> readWholeFile(const std::filesystem::path& file, std::uintmax_t limit = kNoSizeLimit);
// The bytes of an INI file by absolute path, bounded as ServerStore::readIniBytes.
Result<std::string> readIniBytes(const std::filesystem::path& file);
// Reads the start of a file into `into`, as much as it holds, and gives the
// number of bytes read; bytes the file lacks are left as they were. A
// fixed-size record is read this way without reading a long file whole.
Result<std::size_t> readFileStart(const std::filesystem::path& file, std::span<char> into);
Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vorkan
