/*
 * Locates test data under the VORKAN_SCRIPT_TEST_DATA folder and reads whole folder trees into
 * maps from relative name to raw bytes, so tests can compare server folders exactly.
 * writeScriptFixture copies the fixture tree into a TempServer file by file.
 */
#include "script_files.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vorkan::test {

fs::path scriptData(const std::string& name) {
    return fs::path(VORKAN_SCRIPT_TEST_DATA) / name;
}

std::map<std::string, std::string> treeOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // generic_string uses '/' on every platform, so keys match the names the tests look up.
        files[entry.path().lexically_relative(folder).generic_string()] = bytes.str();
    }
    return files;
}

void writeScriptFixture(const TempServer& server) {
    for (const auto& [name, bytes] : treeOf(scriptData("fixture"))) server.write(name, bytes);
}

}  // namespace vorkan::test
