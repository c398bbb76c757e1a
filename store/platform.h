#pragma once
// The few calls the standard library does not offer, one implementation per
// operating system.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorkan::platform {

// Pushes a written file's content to the disk, so that a rename that follows
// can never expose a file whose bytes were not stored yet.
bool flushToDisk(const std::filesystem::path& file);

// Creates a file that must not exist yet and writes the bytes into it,
// flushed to the disk through the same handle when asked. A given mode is
// set before the bytes are written, so that the flush stores it with them.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool flush,
                  std::optional<std::filesystem::perms> mode, std::error_code& error);

// A file open for reading, closed when it goes. Only a plain file has a size
// and is read: a folder or a pipe is not.
class FileForReading {
public:
    explicit FileForReading(const std::filesystem::path& file);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;

    // The size the plain file had when it was opened.
    std::optional<std::uintmax_t> size() const { return size_; }
    // Fills `into` from the file's start, up to its end; the bytes read.
    std::optional<std::size_t> read(std::span<char> into) const;

private:
    std::intptr_t handle_;
    std::optional<std::uintmax_t> size_;
};

// A stretch of a file's bytes, from `begin` up to `end`.
struct ByteRange {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

// The first stretch of bytes that `file` stores between `from` and `end`:
// the zeros a sparse file does not store (its holes) lie outside it, so a
// copy can skip them. Where the system cannot tell, everything from `from`
// to `end` is one stretch; nothing when only holes are left.
std::optional<ByteRange> nextStoredBytes(const std::filesystem::path& file, std::uint64_t from, std::uint64_t end);

// What one look at a plain file tells.
struct FileFacts {
    std::uint64_t size = 0;
    std::filesystem::file_time_type written;
    std::filesystem::perms mode = std::filesystem::perms::none;
};

// The size, date and mode of a plain file, links followed; nothing for a
// folder, a special file or a name that cannot be looked at.
std::optional<FileFacts> plainFileFacts(const std::filesystem::path& file);

// Dates a file as last written at `written`, as precisely as `plainFileFacts`
// reads it back, so that an unchanged copy is known by its date.
bool setWrittenTime(const std::filesystem::path& file, std::filesystem::file_time_type written, std::error_code& error);

struct FolderEntry {
    enum class Kind { Folder, File, Link, Other };
    std::filesystem::path name;
    Kind kind = Kind::Other;
    std::optional<FileFacts> facts;  // of a plain file, when asked for
};

// A folder's entries in one pass, in no order: their kinds as the listing
// gives them (a link is not followed), and when asked the facts of each
// plain file, looked at from the folder. Nothing, with the reason, when the
// folder cannot be read.
std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, bool withFacts,
                                                   std::error_code& error);

// Copies the plain file `from` into `to`, a new file that must not exist yet,
// with the given mode where files have one. The system copies the bytes
// itself where it can (blocks shared with the original, or a copy that never
// passes through this program), `piece` bytes at a time at most, and
// `keepGoing` is asked with the bytes copied so far after each piece (a
// clone is immediate and asks nothing): false
// stops the copy, sets `stopped` and leaves `to` to the caller to remove, as
// after a failure.
bool copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to, std::filesystem::perms mode,
                   std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                   std::error_code& error);

// Copies as `copyToNewFile` into a file without a name in `to`'s folder,
// dates it as its original, and only then names it `to`, which must still be
// free (std::errc::file_exists otherwise): a stopped, failed or killed copy
// leaves nothing behind. Fails with std::errc::operation_not_supported,
// having made nothing, where the system has no such files.
bool copyUnderFreeName(const std::filesystem::path& from, const std::filesystem::path& to, const FileFacts& facts,
                       std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                       std::error_code& error);

// A lock held on a file while it lives, by one holder at a time across
// programs; the system lets it go when its program ends, killed or not.
class FileLock {
public:
    // Creates the file if needed. Without the lock, `busy` tells another
    // holder from a failure, whose reason is in `error`.
    static std::optional<FileLock> take(const std::filesystem::path& file, bool& busy, std::error_code& error);
    FileLock(FileLock&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    explicit FileLock(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_;
};

// Hidden and system files, which file searches do not count: marked so by
// their attributes on Windows, named with a leading dot elsewhere.
bool isHiddenFile(const std::filesystem::path& file);

// Moves a file to a name that must still be free; fails with
// std::errc::file_exists when something already stands there.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);

// An existing file or folder with its last component spelled as on disk: a
// case-insensitive file system finds it under any spelling of its name.
std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing);

// Whether the stream writes to a terminal, where a line can be rewritten,
// rather than to a file or a pipe.
bool isTerminal(std::FILE* stream);

}  // namespace vorkan::platform
