#pragma once
// A cell of a sprite sheet, in pixels from the sheet's top-left corner. The
// cell of a record may lie outside its sheet (a negative number, a row below
// the bitmap); 64 bits so that no record value overflows.
#include <cstdint>

namespace vorkan {

struct SheetCell {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool operator==(const SheetCell&) const = default;
};

}  // namespace vorkan
