#pragma once
// Whole folder trees as maps, to compare a backup with its source at a glance.
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_server.h"

namespace vorkan::test {

// Relative path ('/' between components) -> content; folders end with '/'.
using Tree = std::map<std::string, std::string>;

Tree readTree(const std::filesystem::path& folder);
void writeTree(const TempServer& server, const std::string& folder, const Tree& tree);

}  // namespace vorkan::test
