/*
 * Implements the platform calls for POSIX systems, mostly with Linux extensions used where they
 * exist. Files are created with O_EXCL and renamed or linked only onto free names, so an existing
 * name is never replaced. Copies try a clone, then copy_file_range, then a read and write loop,
 * asking keepGoing after each piece. copyUnderFreeName writes into an unnamed O_TMPFILE file,
 * dates it and only then links it through its /proc name. The umask and whether /proc can be used
 * are read once at start.
 */
#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <linux/fs.h>
#endif

namespace vorkan::platform {
namespace {

// Read before any thread starts, as reading it means changing it.
const mode_t kUmask = [] {
    // umask can only be read by setting it, so the old mask is put back on the next line;
    // copyThrough compares asked modes against it.
    const auto mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

// Must be called before any other call can change errno.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Up to `count` bytes from `in`'s offset to `out`'s; 0 at the end of `in`.
// The kernel copies them where both files allow it, otherwise they pass
// through `buffer`.
ssize_t copyPiece(int in, int out, std::size_t count, bool& inKernel, std::vector<char>& buffer) {
#ifdef __linux__
    // Once the call is refused, inKernel stays false for every later piece of this copy, so pieces
    // go straight to the read and write loop below.
    while (inKernel) {
        const auto copied = ::copy_file_range(in, nullptr, out, nullptr, count, 0);
        if (copied >= 0) return copied;
        if (errno == EINTR) continue;
        // Another file system, or one without the call: the offsets are still right.
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) return -1;
        inKernel = false;
    }
#endif
    buffer.resize(count);
    ssize_t got;
    do got = ::read(in, buffer.data(), count);
    while (got < 0 && errno == EINTR);
    // Short writes resume at `done`; a write of zero bytes counts as a failure so the loop cannot
    // spin.
    for (ssize_t done = 0; got > 0 && done < got;) {
        const auto written = ::write(out, buffer.data() + done, static_cast<std::size_t>(got - done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return -1;
        done += written;
    }
    // The count read, so 0 at the end of `in` and -1 when the read itself failed.
    return got;
}

bool copyBytes(int in, int out, std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing,
               bool& stopped) {
#ifdef FICLONE
    // A clone shares in's blocks in one call; keepGoing is not asked and stopped stays false.
    if (::ioctl(out, FICLONE, in) == 0) return true;
#endif
    bool inKernel = true;
    std::vector<char> buffer;
    // With a piece of 1 MiB and a 2.5 MiB file, keepGoing is asked with 1, 2 and 2.5 MiB, then the
    // next piece reads 0 bytes and the copy succeeds.
    for (std::uint64_t done = 0;;) {
        const auto copied = copyPiece(in, out, static_cast<std::size_t>(piece), inKernel, buffer);
        if (copied < 0) return false;
        if (copied == 0) return true;
        done += static_cast<std::uint64_t>(copied);
        if (!keepGoing(done)) {
            stopped = true;
            return false;
        }
    }
}

}  // namespace

bool flushToDisk(const std::filesystem::path& file) {
    // The result is false when the open, the fsync or the close fails; the descriptor is closed
    // either way.
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool flush,
                  std::optional<std::filesystem::perms> mode, std::error_code& error) {
    // O_EXCL makes the open fail with EEXIST when the name is taken; 0666 is narrowed by the umask
    // unless a mode is set below.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    // Takes errno before close can change it.
    const auto fail = [&] {
        error = std::error_code(errno, std::generic_category());
        ::close(fd);
        return false;
    };
    // fchmod sets the exact bits, untouched by the umask, before any byte is written.
    if (mode && ::fchmod(fd, static_cast<mode_t>(*mode & std::filesystem::perms::mask)) != 0) return fail();
    for (std::size_t done = 0; done < bytes.size();) {
        const auto written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return fail();
        done += static_cast<std::size_t>(written);
    }
    if (flush && ::fsync(fd) != 0) return fail();
    if (::close(fd) != 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    error.clear();
    return true;
}

// O_NONBLOCK: opening a pipe must not wait for a writer; plain files ignore it.
FileForReading::FileForReading(const std::filesystem::path& file)
    : handle_(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    struct stat info {};
    const int fd = static_cast<int>(handle_);
    // size_ stays empty when the open failed or the file is not a plain file, and read then
    // refuses.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size_ = static_cast<std::uintmax_t>(info.st_size);
}

FileForReading::~FileForReading() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::optional<std::size_t> FileForReading::read(std::span<char> into) const {
    if (!size_) return std::nullopt;
    std::size_t done = 0;
    // Stops early at the end of the file, so a file shorter than `into` gives fewer bytes.
    while (done < into.size()) {
        const auto got = ::read(static_cast<int>(handle_), into.data() + done, into.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<ByteRange> nextStoredBytes(const std::filesystem::path& file, std::uint64_t from, std::uint64_t end) {
    if (from >= end) return std::nullopt;
    ByteRange range{from, end};
#ifdef SEEK_DATA
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return range;  // the read that follows says why
    // SEEK_DATA finds the first stored byte at or after `from`; ENXIO means none is left before
    // the file's end.
    const auto data = ::lseek(fd, static_cast<off_t>(from), SEEK_DATA);
    const bool onlyHoles = data < 0 && errno == ENXIO;
    if (data >= 0) {
        range.begin = static_cast<std::uint64_t>(data);
        const auto hole = ::lseek(fd, data, SEEK_HOLE);
        // File data 0–4096, hole 4096–8192, data 8192–12288: from 5000 gives 8192–12288, the hole
        // search meeting the file's end. Other lseek errors keep the whole stretch.
        if (hole > data) range.end = std::min(range.end, static_cast<std::uint64_t>(hole));
    }
    ::close(fd);
    // Stored bytes that start at or past `end` also give nothing: from 0 to 4000 in that file.
    if (onlyHoles || range.begin >= range.end) return std::nullopt;
#endif
    return range;
}

namespace {

FileFacts factsOf(const struct stat& info) {
    // Seconds and nanoseconds are both kept, so setWrittenTime can store back a time that compares
    // equal.
    const auto since1970 = std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec);
    return FileFacts{static_cast<std::uint64_t>(info.st_size),
                     std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(since1970)),
                     static_cast<std::filesystem::perms>(info.st_mode) & std::filesystem::perms::mask};
}

FolderEntry::Kind kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return FolderEntry::Kind::Folder;
    if (S_ISREG(mode)) return FolderEntry::Kind::File;
    if (S_ISLNK(mode)) return FolderEntry::Kind::Link;
    return FolderEntry::Kind::Other;
}

}  // namespace

std::optional<FileFacts> plainFileFacts(const std::filesystem::path& file) {
    struct stat info {};
    // stat follows links, so a link to a plain file is described by its target and a broken link
    // gives nothing.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return factsOf(info);
}

bool setWrittenTime(const std::filesystem::path& file, std::filesystem::file_time_type written,
                    std::error_code& error) {
    std::filesystem::last_write_time(file, written, error);
    return !error;
}

std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, bool withFacts,
                                                   std::error_code& error) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) {
        error = lastError();
        return std::nullopt;
    }
    const int fd = ::dirfd(listing);
    std::vector<FolderEntry> entries;
    // errno is cleared before each readdir, so a null return with errno set is told apart from the
    // end of the listing.
    for (errno = 0; const dirent* found = ::readdir(listing); errno = 0) {
        const std::string_view name = found->d_name;
        if (name == "." || name == "..") continue;
        FolderEntry entry{std::filesystem::path(name), FolderEntry::Kind::Other, std::nullopt};
        const bool known = found->d_type != DT_UNKNOWN;
        // DTTOIF turns the listing's type into mode bits, so kindOf serves both sources.
        if (known) entry.kind = kindOf(DTTOIF(found->d_type));
        struct stat info {};
        // Some file systems leave the kind to a look at each entry.
        if ((!known || (withFacts && entry.kind == FolderEntry::Kind::File)) &&
            ::fstatat(fd, found->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            // AT_SYMLINK_NOFOLLOW reports a link as a link; when fstatat fails, the entry keeps
            // the listing's kind and gets no facts.
            entry.kind = kindOf(info.st_mode);
            if (withFacts && S_ISREG(info.st_mode)) entry.facts = factsOf(info);
        }
        entries.push_back(std::move(entry));
    }
    // Taken before closedir can change errno.
    const int failure = errno;
    ::closedir(listing);
    if (failure != 0) {
        error = std::error_code(failure, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return entries;
}

namespace {

// Linking an unnamed file goes through its name under /proc.
const bool kUnnamedFilesLinkable = ::access("/proc/self/fd", X_OK) == 0;

// Copies `from` into the file that `openOut` opens with the given mode, then
// lets `finish` end the copy before the file is closed.
template <class OpenOut, class Finish>
bool copyThrough(const std::filesystem::path& from, std::filesystem::perms mode, std::uint64_t piece,
                 const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped, std::error_code& error,
                 OpenOut openOut, Finish finish) {
    // Reset here, so only copyBytes can set it.
    stopped = false;
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        error = lastError();
        return false;
    }
    // The mode is given whole, as the umask would take bits away from it.
    const auto bits = static_cast<mode_t>(mode & std::filesystem::perms::mask);
    const int out = openOut(bits);
    // With umask 022, mode 0644 loses no bit and needs no fchmod, while 0666 would lose 022 and is
    // set again; each step runs only after the one before it succeeded, finish only after the full
    // copy.
    bool copied = out >= 0 && ((bits & kUmask) == 0 || ::fchmod(out, bits) == 0) &&
                  copyBytes(in, out, piece, keepGoing, stopped) && finish(out);
    // A stopped copy carries no error; a successful one is cleared below.
    error = stopped ? std::error_code() : lastError();
    // A failed close only counts when all before it succeeded, and then replaces the error.
    if (out >= 0 && ::close(out) != 0 && copied) {
        copied = false;
        error = lastError();
    }
    ::close(in);
    if (copied) error.clear();
    return copied;
}

}  // namespace

bool copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to, std::filesystem::perms mode,
                   std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                   std::error_code& error) {
    // Nothing is left to finish: the new file already carries its name.
    return copyThrough(
        from, mode, piece, keepGoing, stopped, error,
        [&](mode_t bits) { return ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits); },
        [](int) { return true; });
}

bool copyUnderFreeName(const std::filesystem::path& from, const std::filesystem::path& to, const FileFacts& facts,
                       std::uint64_t piece, const std::function<bool(std::uint64_t)>& keepGoing, bool& stopped,
                       std::error_code& error) {
    bool unnamed = kUnnamedFilesLinkable;
    const auto openUnnamed = [&](mode_t bits) {
        // O_TMPFILE makes a file without a name in the folder, gone when closed unless it is
        // linked.
        const int out = unnamed ? ::open(to.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, bits) : -1;
        // A file system without unnamed files says so in several ways.
        if (out < 0 && (!unnamed || errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) unnamed = false;
        return out;
    };
    const auto dateAndName = [&](int out) {
        const auto since1970 = std::chrono::file_clock::to_sys(facts.written).time_since_epoch();
        // Flooring keeps the nanoseconds between 0 and 10^9: 1.25 s gives {1, 250000000}, -0.5 s
        // gives {-1, 500000000}. UTIME_OMIT leaves the access time as it is.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(since1970);
        const timespec times[2] = {
            {0, UTIME_OMIT},
            {static_cast<time_t>(seconds.count()),
             static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since1970 - seconds).count())}};
        // linkat fails with EEXIST when `to` is taken, so an existing file is never replaced and
        // the unnamed copy vanishes on close.
        const auto self = "/proc/self/fd/" + std::to_string(out);
        return ::futimens(out, times) == 0 &&
               ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (copyThrough(from, facts.mode, piece, keepGoing, stopped, error, openUnnamed, dateAndName)) return true;
    if (!unnamed) error = std::make_error_code(std::errc::operation_not_supported);
    return false;
}

std::optional<FileLock> FileLock::take(const std::filesystem::path& file, bool& busy, std::error_code& error) {
    busy = false;
    // The lock file is created when missing and never truncated.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = lastError();
        return std::nullopt;
    }
    // LOCK_NB returns at once; EWOULDBLOCK means another holder. The lock belongs to the open
    // descriptor and ends when it is closed.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        error = lastError();
        ::close(fd);
        return std::nullopt;
    }
    error.clear();
    // A moved-from lock holds -1, which the destructor skips.
    return FileLock(fd);
}

FileLock::~FileLock() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool isHiddenFile(const std::filesystem::path& file) {
    const auto name = file.filename().native();
    // Only a leading dot counts here; an empty name is never hidden.
    return !name.empty() && name.front() == '.';
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error) {
#ifdef RENAME_NOREPLACE
    // One change of the folder instead of a link and an unlink, where the file system knows it.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        error.clear();
        return true;
    }
    // Other failures, such as a file system without renameat2, fall through to the hard link.
    if (errno == EEXIST) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
#endif
    // A hard link is never made over an existing name; the temporary name goes afterwards.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        error.clear();
        return true;
    }
    if (errno == EEXIST) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    // File systems without hard links: check, then rename.
    std::error_code ignored;
    // symlink_status counts even a link that points nowhere as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ignored))) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    std::filesystem::rename(from, to, error);
    return !error;
}

std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing) {
    return existing;  // names are told apart by letter case here
}

bool isTerminal(std::FILE* stream) {
    // isatty returns 1 only for a terminal, and 0 for a file, a pipe or a closed stream.
    return ::isatty(::fileno(stream)) == 1;
}

}  // namespace vorkan::platform
