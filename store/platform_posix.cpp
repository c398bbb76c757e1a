#include "platform.h"

#include <fcntl.h>
#include <unistd.h>

namespace vorkan::platform {

bool flushToDisk(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool isHiddenFile(const std::filesystem::path& file) {
    const auto name = file.filename().native();
    return !name.empty() && name.front() == '.';
}

std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing) {
    return existing;  // names are told apart by letter case here
}

}  // namespace vorkan::platform
