#include "platform.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorkan::platform {

bool flushToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view bytes, bool flush,
                  std::optional<std::filesystem::perms> mode, std::error_code& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    const auto fail = [&] {
        error = std::error_code(errno, std::generic_category());
        ::close(fd);
        return false;
    };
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
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) size_ = static_cast<std::uintmax_t>(info.st_size);
}

FileForReading::~FileForReading() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

std::optional<std::size_t> FileForReading::read(std::span<char> into) const {
    if (!size_) return std::nullopt;
    std::size_t done = 0;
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
    const auto data = ::lseek(fd, static_cast<off_t>(from), SEEK_DATA);
    const bool onlyHoles = data < 0 && errno == ENXIO;
    if (data >= 0) {
        range.begin = static_cast<std::uint64_t>(data);
        const auto hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole > data) range.end = std::min(range.end, static_cast<std::uint64_t>(hole));
    }
    ::close(fd);
    if (onlyHoles || range.begin >= range.end) return std::nullopt;
#endif
    return range;
}

bool isHiddenFile(const std::filesystem::path& file) {
    const auto name = file.filename().native();
    return !name.empty() && name.front() == '.';
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::error_code& error) {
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
    return ::isatty(::fileno(stream)) == 1;
}

}  // namespace vorkan::platform
