/*
 * Windows versions of the platform calls the store relies on: creating and filling new files,
 * flushing, reading through an open handle, reading and setting write dates, listing folders,
 * copying in pieces with progress, exclusive lock files, renames that never replace, and finding
 * the on-disk spelling of a name. Calls that open a handle close it before they return.
 * FileForReading and FileLock are the exceptions: each keeps its handle as an integer for its
 * lifetime and closes it in its destructor. Windows errors are passed on through error_code
 * arguments as system_category codes taken from GetLastError.
 */
#include "platform.h"

#include <algorithm>
#include <chrono>
#include <io.h>
#include <string_view>
#include <vector>
#include <windows.h>

namespace vorkan::platform {
namespace {

// Must be called straight after the failing Windows call, before any other call can reset the
// thread's last error value.
std::error_code lastError() {
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
}

// All of `bytes`, however many calls the system takes.
bool writeAll(HANDLE file, std::string_view bytes) {
    // WriteFile takes a DWORD count, so each call asks for at most 1u << 30 bytes and the loop
    // advances by what was actually written; a 3 GiB string needs three calls or more.
    for (std::size_t done = 0; done < bytes.size();) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A success that wrote nothing counts as a failure, so the loop cannot spin without making
        // progress.
        if (::WriteFile(file, bytes.data() + done, piece, &written, nullptr) == 0 || written == 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

// Opens the existing file for writing because FlushFileBuffers needs write access. Gives false if
// either the flush or the close fails, and passes back no error code.
bool flushToDisk(const std::filesystem::path& file) {
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool flushed = ::FlushFileBuffers(handle) != 0;
    return ::CloseHandle(handle) != 0 && flushed;
}

// A file's only mode here is read-only or not, and a read-only file is never
// replaced: the new file, writable, already has the mode to keep.
bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool flush,
                  std::optional<std::filesystem::perms>, std::error_code& error) {
    // CREATE_NEW fails when anything already holds the name, so this never overwrites; no other
    // opener may share the file while the bytes go in.
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    bool ok = writeAll(handle, bytes);
    if (ok && flush) ok = ::FlushFileBuffers(handle) != 0;
    if (!ok) error = lastError();
    // A failed close counts only when everything before it succeeded, so it never overwrites an
    // earlier write or flush error.
    if (::CloseHandle(handle) == 0 && ok) {
        ok = false;
        error = lastError();
    }
    // On success the caller's error_code is cleared, whatever it held on entry.
    if (ok) error.clear();
    return ok;
}

// Others may read, write, rename or delete the file meanwhile, as with the C library's files.
FileForReading::FileForReading(const std::filesystem::path& file)
    : handle_(reinterpret_cast<std::intptr_t>(::CreateFileW(file.c_str(), GENERIC_READ,
                                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    // size_ is set only for an opened disk file whose size could be read; a missing file, a pipe
    // or a device leaves it empty, and read then refuses to read.
    const auto handle = reinterpret_cast<HANDLE>(handle_);
    LARGE_INTEGER size{};
    if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK &&
        ::GetFileSizeEx(handle, &size) != 0) {
        size_ = static_cast<std::uintmax_t>(size.QuadPart);
    }
}

// Closes the handle only when the open succeeded.
FileForReading::~FileForReading() {
    const auto handle = reinterpret_cast<HANDLE>(handle_);
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
}

// Fills `into` from the current position until the span is full or the file ends, looping because
// one ReadFile count is capped at 1u << 30. Returns the byte count, which is smaller than the span
// at end of file, or nothing when the file has no size or a read fails.
std::optional<std::size_t> FileForReading::read(std::span<char> into) const {
    if (!size_) return std::nullopt;
    std::size_t done = 0;
    while (done < into.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(into.size() - done, 1u << 30));
        DWORD got = 0;
        if (::ReadFile(reinterpret_cast<HANDLE>(handle_), into.data() + done, piece, &got, nullptr) == 0) {
            return std::nullopt;
        }
        // A successful read of zero bytes means end of file.
        if (got == 0) break;
        done += got;
    }
    return done;
}

// Gives the whole remaining range as one stored piece, so a caller that loops from the returned
// end stops on its second call: from 10 to 100 yields {10, 100}, then from 100 yields nothing.
std::optional<ByteRange> nextStoredBytes(const std::filesystem::path&, std::uint64_t from, std::uint64_t end) {
    // Server files are not sparse here: everything is copied.
    if (from >= end) return std::nullopt;
    return ByteRange{from, end};
}

namespace {

// Windows dates files in 100-nanosecond ticks since 1601; the C library's
// dates stop at the second, which would take two versions of a record file
// written in the same second for one.
constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;

// Joins the two 32-bit halves into one tick count, moves its origin from 1601 to 1970, and scales
// ticks to nanoseconds (one tick is 100 ns, so 10,000,000 ticks make a second) before converting
// to the file clock; a FILETIME holding exactly kTicksFrom1601To1970 comes out as the 1970 epoch.
std::filesystem::file_time_type timeOf(const FILETIME& time) {
    const auto ticks =
        static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    const std::chrono::sys_time<std::chrono::nanoseconds> since1970(
        std::chrono::nanoseconds((ticks - kTicksFrom1601To1970) * 100));
    return std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(
        std::chrono::file_clock::from_sys(since1970));
}

// The reverse of timeOf: nanoseconds since 1970 are divided by 100, which drops anything under one
// tick (250 ns becomes 2 ticks), then shifted to the 1601 origin and split into the low and high
// 32-bit halves.
FILETIME fileTimeOf(std::filesystem::file_time_type time) {
    const auto since1970 =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::file_clock::to_sys(time).time_since_epoch());
    const auto ticks = static_cast<std::uint64_t>(since1970.count() / 100 + kTicksFrom1601To1970);
    return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

}  // namespace

// Takes the type and permissions from std::filesystem, which follows links, and the size and last
// write time from one GetFileAttributesExW call; anything but a regular file, or any failed query,
// gives nothing.
std::optional<FileFacts> plainFileFacts(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (::GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data) == 0) return std::nullopt;
    const auto size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return FileFacts{size, timeOf(data.ftLastWriteTime), status.permissions()};
}

// Opens with only FILE_WRITE_ATTRIBUTES and full sharing, so the date can be set while others hold
// the file open; the null creation and access arguments leave those two times as they are.
bool setWrittenTime(const std::filesystem::path& file, std::filesystem::file_time_type written,
                    std::error_code& error) {
    const HANDLE handle =
        ::CreateFileW(file.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    const FILETIME time = fileTimeOf(written);
    const bool dated = ::SetFileTime(handle, nullptr, nullptr, &time) != 0;
    // The outcome depends only on SetFileTime; the result of the close is not checked.
    error = dated ? std::error_code() : lastError();
    ::CloseHandle(handle);
    return dated;
}

// Returns names only, not full paths. A failure of the listing itself discards the entries
// gathered so far and gives nothing, while an entry whose type cannot be read stays Other.
std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, bool withFacts,
                                                   std::error_code& error) {
    std::vector<FolderEntry> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ec;
        FolderEntry entry{it->path().filename(), FolderEntry::Kind::Other, std::nullopt};
        // Links are tested first, so a link to a folder or a file is reported as a Link and gets
        // no facts.
        if (it->is_symlink(ec)) {
            entry.kind = FolderEntry::Kind::Link;
        } else if (it->is_directory(ec)) {
            entry.kind = FolderEntry::Kind::Folder;
        } else if (it->is_regular_file(ec)) {
            entry.kind = FolderEntry::Kind::File;
            // facts stays empty when plainFileFacts fails for this file.
            if (withFacts) entry.facts = plainFileFacts(it->path());
        }
        entries.push_back(std::move(entry));
    }
    if (error) return std::nullopt;
    return entries;
}

// Piece by piece, so that progress is told and a stop is heard inside a big
// file whatever the system would choose; read-only carried over.
bool copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to, std::filesystem::perms mode,
                   std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                   std::error_code& error) {
    // stopped is reset first so that it reports only a stop asked for during this call.
    stopped = false;
    const HANDLE in = ::CreateFileW(from.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    // CREATE_NEW keeps the copy from overwriting anything under the target name; a failed open
    // makes the loop below end at once with ok false.
    const HANDLE out = ::CreateFileW(to.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = out != INVALID_HANDLE_VALUE;
    // The buffer holds `piece` bytes, capped at 1u << 30 so one ReadFile count fits its DWORD.
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(piece, 1u << 30)));
    for (std::uint64_t copied = 0; ok;) {
        DWORD got = 0;
        ok = ::ReadFile(in, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != 0;
        if (!ok || got == 0) break;
        ok = writeAll(out, std::string_view(buffer.data(), got));
        copied += got;
        // keepGoing receives the running total after each piece: with a 1 MiB piece and a 2.5 MiB
        // file it sees 1 MiB, 2 MiB, then 2.5 MiB. A false answer ends the copy as stopped, with
        // no error.
        if (ok && !keepGoing(copied)) {
            stopped = true;
            ok = false;
        }
    }
    // A stop clears the error; the partly written target is not removed here.
    error = ok || stopped ? std::error_code() : lastError();
    if (out != INVALID_HANDLE_VALUE && ::CloseHandle(out) == 0 && ok) {
        ok = false;
        error = lastError();
    }
    ::CloseHandle(in);
    // Only the owner-write bit of `mode` matters, and only after a complete copy: a mode without
    // it, such as 0444, marks the copy read-only, while 0644 leaves it writable.
    if (ok && (mode & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        ::SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    return ok;
}

bool copyUnderFreeName(const std::filesystem::path&, const std::filesystem::path&, const FileFacts&, std::uint64_t,
                       const std::function<bool(std::uint64_t)>&, bool& stopped, std::error_code& error) {
    // Never copies on this system: it always reports operation_not_supported, with stopped set to
    // false.
    stopped = false;
    error = std::make_error_code(std::errc::operation_not_supported);
    return false;
}

// Opened without sharing: a second opening fails while the first lives.
std::optional<FileLock> FileLock::take(const std::filesystem::path& file, bool& busy, std::error_code& error) {
    // OPEN_ALWAYS creates the lock file when it is missing, so only a lock already held or a real
    // failure stops the open.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // A sharing violation means another live lock holds the file; `busy` tells this case apart
        // from other failures.
        busy = code == ERROR_SHARING_VIOLATION;
        error = std::error_code(static_cast<int>(code), std::system_category());
        return std::nullopt;
    }
    busy = false;
    error.clear();
    return FileLock(reinterpret_cast<std::intptr_t>(handle));
}

FileLock::~FileLock() {
    // A handle_ of -1, the value INVALID_HANDLE_VALUE casts to, holds nothing to close.
    if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

// The system attribute counts as hidden too; a name whose attributes cannot be read is not hidden.
bool isHiddenFile(const std::filesystem::path& file) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
        error.clear();
        return true;
    }
    // MOVEFILE_WRITE_THROUGH makes the move return only once it has reached the disk. Both Windows
    // codes for a taken name become the portable file_exists, so callers test for one condition;
    // other codes pass through unchanged.
    const DWORD code = ::GetLastError();
    error = code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS
                ? std::make_error_code(std::errc::file_exists)
                : std::error_code(static_cast<int>(code), std::system_category());
    return false;
}

// FindFirstFileW reports the last component as stored on disk, and it is joined to the parent as
// given, so only the final name's spelling is corrected; when nothing is found the path comes back
// unchanged.
std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(existing.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return existing;
    ::FindClose(search);
    return existing.parent_path() / found.cFileName;
}

// Asks the C runtime whether the stream's descriptor is a character device such as a console.
bool isTerminal(std::FILE* stream) {
    return ::_isatty(::_fileno(stream)) != 0;
}

}  // namespace vorkan::platform
