#pragma once
// The files "<folder>\<prefix><N><extension>" of a server folder (record
// files, class files), N in decimal without leading zeros, found with one
// listing of the folder: thousands of them need no search each, and each
// is opened by its path. Names match without regard to letter case; where
// two spellings of one name coexist, the usual one wins, as it does when a
// name is resolved.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorkan {

class ServerStore;

// A file as a listing found it: its name relative to the server folder,
// spelled as on disk, and its path.
struct ListedFile {
    std::string name;
    std::filesystem::path path;
};

class NumberedFiles {
public:
    NumberedFiles(const ServerStore& store, std::string_view folder, std::string_view prefix,
                  std::string_view extension);

    // The number of a name "<prefix><N><extension>", in any letter case;
    // nothing for another name.
    static std::optional<std::int32_t> numberOf(std::string_view name, std::string_view prefix,
                                                std::string_view extension);

    bool contains(std::int32_t number) const { return files_.count(number) != 0; }
    // The file's name relative to the server folder, spelled as on disk.
    std::optional<std::string> fileName(std::int32_t number) const;
    // The file numbered `number`; null when there is none.
    const ListedFile* file(std::int32_t number) const;
    // Every file found, by number, in no particular order.
    const std::unordered_map<std::int32_t, ListedFile>& byNumber() const { return files_; }

private:
    std::unordered_map<std::int32_t, ListedFile> files_;
};

}  // namespace vorkan
