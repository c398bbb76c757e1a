#pragma once
// The sprite sheets each window needs, tested when the window is created: a
// missing or unreadable one is reported with its warning and ends the program.
#include <string>
#include <vector>

namespace vorkan::offline {

// The four sheets of the GFX folder.
enum class SheetFile { Items, Sprites, BigSprites, Spells };

struct SheetCheck {
    SheetFile sheet;
    std::string file;        // relative to the server folder
    std::string warning;     // UTF-8, when the file is missing
    std::string unreadable;  // UTF-8, when it is there but is no BMP picture that can be drawn
};

enum class SheetUser { NpcBrowser, ItemBrowser, SpellBrowser, ShopBrowser };

// The checks of a window, in the order they are made.
std::vector<SheetCheck> sheetChecksOf(SheetUser window);

// Title of the warning box.
inline constexpr const char* kSheetWarningTitle = "Avertissement";

}  // namespace vorkan::offline
