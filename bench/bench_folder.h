#pragma once
// Each benchmark works in a folder of its own under the system's temporary
// folder, emptied at first use and removed when the program ends.
#include <filesystem>
#include <string>

namespace vorkan::bench {

inline std::filesystem::path freshBenchFolder(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace vorkan::bench
