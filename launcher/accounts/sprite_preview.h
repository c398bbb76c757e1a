#pragma once
// The account editor's character previews: row n of the character sheet
// holds sprite n, and the preview alternates between the cells at x = 96
// and x = 128 of that row every 250 ms.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "launcher/character_sprites.h"

namespace vorkan::accounts {

inline constexpr std::chrono::milliseconds kPreviewInterval{250};
// The range the editor's sprite scroll bars offer.
inline constexpr int kHighestSprite = 1000;

// The scroll bar position for a stored Sprite value: the number kept within
// 0..1000, or 0 when the value is not a number.
int spriteScrollPosition(std::string_view sprite);

using launcher::SheetCell;

// The cell to show for a stored Sprite value; none when the value is not a
// number, is negative or lies beyond what a picture can hold.
std::optional<SheetCell> spriteCell(std::string_view sprite, int cellX, int cellHeight);

// The two-step alternation driven by the editor's timer.
class SpriteAlternation {
public:
    static constexpr int kFirstCellX = 96;
    static constexpr int kSecondCellX = 128;

    int cellX() const { return secondStep_ ? kSecondCellX : kFirstCellX; }
    void tick() { secondStep_ = !secondStep_; }

private:
    bool secondStep_ = false;
};

}  // namespace vorkan::accounts
