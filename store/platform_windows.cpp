#include "platform.h"

#include <algorithm>
#include <io.h>
#include <windows.h>

namespace vorkan::platform {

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
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        ok = ::WriteFile(handle, bytes.data() + done, piece, &written, nullptr) != 0 && written > 0;
        done += written;
    }
    if (ok && flush) ok = ::FlushFileBuffers(handle) != 0;
    if (!ok) error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    if (::CloseHandle(handle) == 0 && ok) {
        ok = false;
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    }
    if (ok) error.clear();
    return ok;
}

// Others may read, write, rename or delete the file meanwhile, as with the C library's files.
FileForReading::FileForReading(const std::filesystem::path& file)
    : handle_(reinterpret_cast<std::intptr_t>(::CreateFileW(file.c_str(), GENERIC_READ,
                                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    const auto handle = reinterpret_cast<HANDLE>(handle_);
    LARGE_INTEGER size{};
    if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_DISK &&
        ::GetFileSizeEx(handle, &size) != 0) {
        size_ = static_cast<std::uintmax_t>(size.QuadPart);
    }
}

FileForReading::~FileForReading() {
    const auto handle = reinterpret_cast<HANDLE>(handle_);
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
}

std::optional<std::size_t> FileForReading::read(std::span<char> into) const {
    if (!size_) return std::nullopt;
    std::size_t done = 0;
    while (done < into.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(into.size() - done, 1u << 30));
        DWORD got = 0;
        if (::ReadFile(reinterpret_cast<HANDLE>(handle_), into.data() + done, piece, &got, nullptr) == 0) {
            return std::nullopt;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

std::optional<ByteRange> nextStoredBytes(const std::filesystem::path&, std::uint64_t from, std::uint64_t end) {
    // Server files are not sparse here: everything is copied.
    if (from >= end) return std::nullopt;
    return ByteRange{from, end};
}

std::optional<FileFacts> plainFileFacts(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    const auto written = ec ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return FileFacts{size, written, status.permissions()};
}

std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, bool withFacts,
                                                   std::error_code& error) {
    std::vector<FolderEntry> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ec;
        FolderEntry entry{it->path().filename(), FolderEntry::Kind::Other, std::nullopt};
        if (it->is_symlink(ec)) {
            entry.kind = FolderEntry::Kind::Link;
        } else if (it->is_directory(ec)) {
            entry.kind = FolderEntry::Kind::Folder;
        } else if (it->is_regular_file(ec)) {
            entry.kind = FolderEntry::Kind::File;
            if (withFacts) entry.facts = plainFileFacts(it->path());
        }
        entries.push_back(std::move(entry));
    }
    if (error) return std::nullopt;
    return entries;
}

namespace {

struct CopyAsked {
    const std::function<bool(std::uint64_t)>& keepGoing;
    bool stopped = false;
};

DWORD CALLBACK askToGoOn(LARGE_INTEGER, LARGE_INTEGER copied, LARGE_INTEGER, LARGE_INTEGER, DWORD, DWORD, HANDLE,
                         HANDLE, LPVOID asked) {
    auto& copy = *static_cast<CopyAsked*>(asked);
    if (copy.keepGoing(static_cast<std::uint64_t>(copied.QuadPart))) return PROGRESS_CONTINUE;
    copy.stopped = true;
    return PROGRESS_CANCEL;
}

}  // namespace

// The system chooses its pieces and carries the attributes over, read-only included.
bool copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to, std::filesystem::perms,
                   std::uint64_t, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                   std::error_code& error) {
    CopyAsked asked{keepGoing};
    const bool copied =
        ::CopyFileExW(from.c_str(), to.c_str(), askToGoOn, &asked, nullptr, COPY_FILE_FAIL_IF_EXISTS) != 0;
    stopped = asked.stopped;
    if (copied || stopped) {
        error.clear();
    } else {
        error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    }
    return copied;
}

bool copyUnderFreeName(const std::filesystem::path&, const std::filesystem::path&, const FileFacts&, std::uint64_t,
                       const std::function<bool(std::uint64_t)>&, bool& stopped, std::error_code& error) {
    stopped = false;
    error = std::make_error_code(std::errc::operation_not_supported);
    return false;
}

// Opened without sharing: a second opening fails while the first lives.
std::optional<FileLock> FileLock::take(const std::filesystem::path& file, bool& busy, std::error_code& error) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        busy = code == ERROR_SHARING_VIOLATION;
        error = std::error_code(static_cast<int>(code), std::system_category());
        return std::nullopt;
    }
    busy = false;
    error.clear();
    return FileLock(reinterpret_cast<std::intptr_t>(handle));
}

FileLock::~FileLock() {
    if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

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
    const DWORD code = ::GetLastError();
    error = code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS
                ? std::make_error_code(std::errc::file_exists)
                : std::error_code(static_cast<int>(code), std::system_category());
    return false;
}

std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(existing.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return existing;
    ::FindClose(search);
    return existing.parent_path() / found.cFileName;
}

bool isTerminal(std::FILE* stream) {
    return ::_isatty(::_fileno(stream)) != 0;
}

}  // namespace vorkan::platform
