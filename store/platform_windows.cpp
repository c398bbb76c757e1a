#include "platform.h"

#include <windows.h>

namespace vorkan::platform {

bool flushToDisk(const std::filesystem::path& file) {
    HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool flushed = ::FlushFileBuffers(handle) != 0;
    return ::CloseHandle(handle) != 0 && flushed;
}

bool isHiddenFile(const std::filesystem::path& file) {
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

std::filesystem::path spelledAsOnDisk(const std::filesystem::path& existing) {
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW(existing.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return existing;
    ::FindClose(search);
    return existing.parent_path() / found.cFileName;
}

}  // namespace vorkan::platform
