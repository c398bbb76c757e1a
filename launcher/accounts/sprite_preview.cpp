#include "sprite_preview.h"

#include <algorithm>
#include <limits>

#include "launcher/value_text.h"

namespace vorkan::accounts {

int spriteScrollPosition(std::string_view sprite) {
    const auto number = launcher::parseInteger(sprite);
    if (!number) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(*number, 0, kHighestSprite));
}

std::optional<SheetCell> spriteCell(std::string_view sprite, int cellX, int cellHeight) {
    const auto row = launcher::parseInteger(sprite);
    // Rows are counted in 64-bit so that no stored number can wrap around
    // to another row; a picture's coordinates are ints.
    constexpr std::int64_t kLastTop = std::numeric_limits<int>::max() - 64;
    if (!row || *row < 0 || *row > kLastTop / cellHeight) return std::nullopt;
    return SheetCell{cellX, static_cast<int>(*row * cellHeight), launcher::kCharacterCellWidth, cellHeight};
}

}  // namespace vorkan::accounts
