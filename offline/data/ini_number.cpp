/*
 * Reads INI values as numbers: leading spaces and tabs, an optional sign, whole digits and an
 * optional fraction, rounded half to even. iniNumber clamps the result to the 32-bit range.
 * holdsIniNumber only tells whether a text starts like such a number; anything after the first
 * digit is ignored.
 */
#include "offline/data/ini_number.h"

#include <algorithm>
#include <limits>

namespace vorkan::offline {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool holdsIniNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    // A dot may come before the first digit, so ".5" and "-.5" count as numbers.
    if (pos < text.size() && text[pos] == '.') ++pos;
    return pos < text.size() && isDigit(text[pos]);
}

std::int64_t iniNumberUnclamped(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    // A plus sign leaves the value positive.
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';

    // The magnitude saturates well above the 32-bit range, so the clamp below
    // still sees it as too large.
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t whole = 0;
    bool anyDigit = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        anyDigit = true;
        // For example, "99999999999999" stops at 2^40, and iniNumber then gives the 32-bit
        // maximum.
        whole = std::min(whole * 10 + (text[pos] - '0'), kSaturated);
    }

    // The fraction is compared with one half exactly, digit by digit, so
    // that "2.5" is a true tie and "2.5000001" is not.
    int firstFractionDigit = -1;
    bool restNonZero = false;
    if (pos < text.size() && text[pos] == '.') {
        for (++pos; pos < text.size() && isDigit(text[pos]); ++pos) {
            anyDigit = true;
            if (firstFractionDigit < 0) {
                firstFractionDigit = text[pos] - '0';
            } else if (text[pos] != '0') {
                restNonZero = true;
            }
        }
    }
    // A text with no digit at all reads as 0, for example "", "abc" or "-".
    if (!anyDigit) return 0;

    // Rounding works on the magnitude before the sign is applied. "2.5" gives 2, "3.5" gives 4,
    // "2.51" gives 3, "2.49" gives 2 and "-3.5" gives -4.
    const bool roundUp = firstFractionDigit > 5 || (firstFractionDigit == 5 && (restNonZero || whole % 2 == 1));
    if (roundUp) ++whole;
    return negative ? -whole : whole;
}

std::int32_t iniNumber(std::string_view text) {
    const auto value = iniNumberUnclamped(text);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value < kMin) return kMin;
    if (value > kMax) return kMax;
    return static_cast<std::int32_t>(value);
}

}  // namespace vorkan::offline
