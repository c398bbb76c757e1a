#pragma once
// Whether the main menu may start the offline editor: it needs the item
// sheet, and its program file must be there to be started.
#include <filesystem>

namespace vorkan {
class ServerStore;
}

namespace vorkan::launcher {

inline constexpr const char* kOfflineEditorProgram = "VorkanEditeur.dat";
inline constexpr const char* kItemSheet = "GFX\\Items.bmp";

enum class OfflineStart { Ready, MissingItemSheet, MissingProgram };

struct OfflineStartPlan {
    OfflineStart verdict;
    std::filesystem::path program;  // resolved, meaningful when Ready
};

OfflineStartPlan planOfflineStart(const ServerStore& store);

}  // namespace vorkan::launcher
