#pragma once
// A text field of exactly N single-byte characters, with no length and no
// terminator, as the server's record files store names and sentences.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vorkan::records {

template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t kSize = N;

    // N NUL bytes: the state of an entry that was never read from a file.
    constexpr FixedText() = default;
    // Cut to its first N bytes or padded with spaces up to N.
    constexpr explicit FixedText(std::string_view text) { assign(text); }

    constexpr void assign(std::string_view text) {
        const auto kept = std::min(text.size(), N);
        std::copy_n(text.begin(), kept, bytes_.begin());
        std::fill(bytes_.begin() + kept, bytes_.end(), ' ');
    }

    // All N bytes as stored, padding included.
    constexpr std::string_view view() const { return {bytes_.data(), N}; }
    std::string str() const { return std::string(view()); }

    // Blank means spaces only: NUL bytes are not blank.
    constexpr bool isBlank() const {
        return std::all_of(bytes_.begin(), bytes_.end(), [](char c) { return c == ' '; });
    }

    // Raw access for the record reader and writer, which copy bytes unchanged.
    constexpr std::span<char, N> bytes() { return bytes_; }
    constexpr std::span<const char, N> bytes() const { return bytes_; }

    constexpr bool operator==(const FixedText&) const = default;

private:
    std::array<char, N> bytes_{};
};

}  // namespace vorkan::records
