/*
 * Names and finds the files of the character classes. classFileName spells a class file's path
 * from its number, and className resolves that path and reads the class's name from it.
 * maxClassesText reads MaxClasses from the info file. A file that cannot be read fails only
 * maxClassesText.
 */
#include "server/classes.h"

#include "store/server_store.h"

namespace vorkan::server {
namespace {

constexpr std::string_view kClassFolder = "Classes";
constexpr std::string_view kClassPrefix = "class";
constexpr std::string_view kClassExtension = ".ini";

}  // namespace

Result<std::optional<std::string>> maxClassesText(const ServerStore& store, std::size_t limit) {
    const auto info = store.readIniFile(kClassInfoFile);
    // The read's message is passed on, so a missing or unreadable info file shows as a failure
    // here.
    if (!info) return Result<std::optional<std::string>>::failure(info.message());
    return info.value().find(kClassInfoSection, kMaxClassesKey, limit);
}

std::string classFileName(std::int32_t number) {
    // For example, 3 gives "Classes\class3.ini".
    return std::string(kClassFolder) + "\\" + std::string(kClassPrefix) + std::to_string(number) +
           std::string(kClassExtension);
}

NumberedFiles listClassFiles(const ServerStore& store) {
    return NumberedFiles(store, kClassFolder, kClassPrefix, kClassExtension);
}

std::string className(const ServerStore& store, std::int32_t number, std::size_t limit) {
    // Spelled as the class editor writes the files, so that resolving the
    // name finds them without listing the folder.
    const auto name = classFileName(number);
    return className(ListedFile{name, store.resolve(name)}, limit);
}

std::string className(const ListedFile& classFile, std::size_t limit) {
    auto bytes = readIniBytes(classFile.path);
    // An unreadable or missing file is read as empty text, so the name comes out empty.
    return IniValues(bytes ? std::move(bytes).value() : std::string()).read("CLASS", "Name", limit);
}

}  // namespace vorkan::server
