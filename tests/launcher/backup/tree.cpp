/*
 * Turns folder trees into Tree maps and back, so a test can compare a backup with its source as
 * one value: readTree reads a real folder, and writeTree recreates one through the TempServer.
 */
#include "tree.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vorkan::test {

Tree readTree(const fs::path& folder) {
    Tree tree;
    // A missing path or a plain file gives an empty Tree, not an error.
    if (!fs::is_directory(folder)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            // operator[] adds the folder with empty content.
            tree[name + "/"];
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        tree[name] = content.str();
    }
    return tree;
}

void writeTree(const TempServer& server, const std::string& folder, const Tree& tree) {
    server.makeFolder(folder);
    for (const auto& [name, content] : tree) {
        if (name.ends_with('/')) {
            server.makeFolder(folder + "/" + name);
        } else {
            server.write(folder + "/" + name, content);
        }
    }
}

}  // namespace vorkan::test
