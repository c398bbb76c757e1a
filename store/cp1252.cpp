/*
 * Converts text between Windows-1252 bytes, UTF-8 and UTF-16LE, and folds letter case over
 * Windows-1252. Every conversion passes through a code point: codePointOf and exactByteOf map a
 * byte to a code point and back, looking up only bytes 0x80..0x9F in the table. decodeUtf8 reads
 * UTF-8 one sequence at a time and appendUtf8 writes it. byteOf is the lossy direction, giving '?'
 * where exactByteOf finds nothing, so utf8ToCp1252 and utf16leToCp1252 can lose characters, while
 * firstCharacterOutsideCp1252 can name the first such character before anything is lost.
 */
#include "cp1252.h"

#include <array>
#include <cstdint>

namespace vorkan {
namespace {

// Code points of bytes 0x80..0x9F; undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes below 0x80 and from 0xA0 up are their own code point; only the 32 bytes in between go
// through the table.
char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

// Writes one to three bytes, enough for every code point below 0x10000, which covers all that
// codePointOf returns. Example: 0xE9 takes the second branch and gives C3 A9 (0xC0 | 3, 0x80 |
// 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The inverse of codePointOf: a table entry maps back to 0x80 plus its index, so each of the 256
// bytes round-trips. A code point missing from the table, U+FFFD included, gives nothing.
std::optional<char> exactByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

char byteOf(char32_t cp) {
    return exactByteOf(cp).value_or('?');
}

// Decodes one UTF-8 sequence at `pos`; returns the code point or U+FFFD and
// advances `pos` past what was consumed. Overlong forms (C0 80 for NUL,
// C0 AF for '/'), surrogates and code points past U+10FFFF are malformed:
// they would smuggle a character past checks made on the UTF-8 text.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
    // The lead byte is consumed in every case, so a loop calling this always moves forward, even
    // over a stray continuation byte.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    // The lead's top bits give the count of continuation bytes and the smallest code point that
    // count may spell. A lead of 0xF8 and up, or a lone continuation byte (10xxxxxx), matches no
    // branch.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else
        return 0xFFFD;
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return 0xFFFD;
        const auto next = static_cast<unsigned char>(text[pos]);
        // A byte that is no continuation ends the sequence without being consumed, so it is
        // decoded afresh as the next lead. Example: C3 41 gives U+FFFD, then 'A'.
        if ((next & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // Example: C3 A9 builds 3 << 6 | 0x29 = 0xE9, which is at least 0x80 and so is kept; C0 80
    // builds 0, below 0x80, and is refused as overlong.
    if (cp < smallest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0xFFFD;
    return cp;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte yields at least one UTF-8 byte, so the reserve is exact only for pure ASCII.
    for (char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) out += byteOf(decodeUtf8(utf8, pos));
    return out;
}

std::optional<std::string> firstCharacterOutsideCp1252(std::string_view utf8) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD written out
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto start = pos;
        const auto cp = decodeUtf8(utf8, pos);
        if (exactByteOf(cp)) continue;
        const auto character = utf8.substr(start, pos - start);
        // A malformed sequence has no character to name.
        if (cp == 0xFFFD && character != kReplacement) return std::string("?");
        return std::string(character);
    }
    return std::nullopt;
}

std::string utf16leToCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 2);
    // Reads two bytes per unit, low byte first, and stops before an odd last byte. A high
    // surrogate followed by a low one skips the low unit, so the pair becomes a single '?' through
    // byteOf; an unpaired surrogate gives a '?' of its own.
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const char32_t unit =
            static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8);
        const bool highSurrogate = unit >= 0xD800 && unit < 0xDC00;
        if (highSurrogate && pos + 3 < bytes.size()) {
            const char32_t next =
                static_cast<unsigned char>(bytes[pos + 2]) | (static_cast<unsigned char>(bytes[pos + 3]) << 8);
            if (next >= 0xDC00 && next < 0xE000) pos += 2;
        }
        out += byteOf(unit);
    }
    return out;
}

std::string cp1252ToUtf16le(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const char32_t cp = codePointOf(static_cast<unsigned char>(c));
        // Every code point codePointOf returns fits in one UTF-16 unit, written low byte first.
        out += static_cast<char>(cp & 0xFF);
        out += static_cast<char>(cp >> 8);
    }
    return out;
}

char foldCase(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    // Example: 'A' (0x41) becomes 'a' (0x61), and 0xC9 becomes 0xE9. Lower-case letters and all
    // other bytes come back unchanged, so folding twice changes nothing more.
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // Latin-1 capitals À..Þ except the multiplication sign.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);  // Š Œ Ž
    if (b == 0x9F) return static_cast<char>(0xFF);                              // Ÿ
    return byte;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Folding never changes a length, so texts of different sizes can be refused before any byte
    // is compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    }
    return true;
}

std::string caseFolded(std::string_view bytes) {
    std::string folded(bytes);
    for (char& c : folded) c = foldCase(c);
    return folded;
}

std::string caseFoldedUtf8(std::string_view utf8) {
    std::string folded;
    folded.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto start = pos;
        // Only a character Windows-1252 holds is folded and re-encoded; the original bytes of
        // anything else are copied as they are, so two names that differ outside Windows-1252
        // never fold to the same text.
        const auto byte = exactByteOf(decodeUtf8(utf8, pos));
        // U+FFFD is no Windows-1252 character, so a malformed sequence is kept too.
        if (byte) {
            appendUtf8(folded, codePointOf(static_cast<unsigned char>(foldCase(*byte))));
        } else {
            folded.append(utf8, start, pos - start);
        }
    }
    return folded;
}

std::string inQuotes(std::string_view cp1252) {
    // Converts first, so both the quotes and the name reach the message as UTF-8.
    return utf8InQuotes(cp1252ToUtf8(cp1252));
}

std::string utf8InQuotes(std::string_view utf8) {
    return "« " + std::string(utf8) + " »";
}

}  // namespace vorkan
