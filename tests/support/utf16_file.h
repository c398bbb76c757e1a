#pragma once
// The bytes of a text file saved as "Unicode" by Notepad: the UTF-16
// little-endian byte-order mark, then each code unit low byte first.
#include <string>
#include <string_view>

namespace vorkan::test {

inline std::string utf16Units(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

inline std::string utf16File(std::u16string_view text) {
    return "\xFF\xFE" + utf16Units(text);
}

}  // namespace vorkan::test
