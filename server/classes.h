#pragma once
// The character classes of the game server: Classes\class<N>.ini, numbered
// from 0, and Classes\info.ini, whose MaxClasses is the highest class number
// the game looks at.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/numbered_files.h"
#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::server {

inline constexpr std::string_view kClassInfoFile = "Classes\\info.ini";
inline constexpr std::string_view kClassInfoSection = "INFO";
inline constexpr std::string_view kMaxClassesKey = "MaxClasses";

// MaxClasses as stored, at most `limit` bytes; none when the file or the key
// is missing; fails when the file cannot be read. Each program reads the
// number in it its own way.
Result<std::optional<std::string>> maxClassesText(const ServerStore& store, std::size_t limit);

// "Classes\class<N>.ini", as the class editor writes it.
std::string classFileName(std::int32_t number);

// The class files present, found with one listing of the Classes folder.
NumberedFiles listClassFiles(const ServerStore& store);

// Key `Name` of section `CLASS` of a class file, as stored (Windows-1252), at
// most `limit` bytes; empty when the file or the key is missing, or the
// file cannot be read.
std::string className(const ServerStore& store, std::int32_t number, std::size_t limit);
// The same key of a listed class file, read by its path.
std::string className(const ListedFile& classFile, std::size_t limit);

}  // namespace vorkan::server
