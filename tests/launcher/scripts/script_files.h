#pragma once
// Server folders for the script tests: the small set of scripts under
// tests/data/scripts/fixture, and a byte-for-byte picture of a folder tree to
// compare with the expected trees beside it.
#include <filesystem>
#include <map>
#include <string>

#include "support/temp_server.h"

namespace vorkan::test {

std::filesystem::path scriptData(const std::string& name);

// Every plain file under `folder`, by '/'-separated relative name.
std::map<std::string, std::string> treeOf(const std::filesystem::path& folder);

// Copies the fixture's Scripts folder into the server.
void writeScriptFixture(const TempServer& server);

}  // namespace vorkan::test
