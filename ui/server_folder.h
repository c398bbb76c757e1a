#pragma once
#include <filesystem>

namespace vorkan::ui {

// The folder that holds the running program's file: the server folder.
std::filesystem::path programFolder();

}  // namespace vorkan::ui
