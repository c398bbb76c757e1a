#pragma once
#include <filesystem>

namespace vorkan {

// Starts the program without arguments in its own folder, without waiting
// for it; its first window opens minimised where the system allows it.
bool startDetachedMinimised(const std::filesystem::path& program);

}  // namespace vorkan
