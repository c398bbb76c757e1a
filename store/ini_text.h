#pragma once
// An INI file held in memory as the lines of its bytes, read and changed by
// the rules of the Windows profile services: names matched without regard to
// case or surrounding spaces, the first matching section and key win, lines
// the suite does not know are kept byte for byte, new lines end with CR LF.
// A file that starts with the UTF-16 little-endian byte-order mark is read as
// Windows-1252 text converted from it and written back in UTF-16; its lines
// the suite does not change keep their stored bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace vorkan {

class IniText {
public:
    explicit IniText(std::string_view bytes = {});

    // The value as a reader sees it: up to a NUL byte, trimmed, one outer
    // pair of quotes removed. Empty when the section or key is missing.
    std::string read(std::string_view section, std::string_view key) const;
    bool contains(std::string_view section, std::string_view key) const;

    // Both return whether the text changed.
    bool write(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);

    std::string bytes() const;

private:
    struct Line {
        std::string content;  // Windows-1252
        std::string ending;   // "\r\n", "\r", "\n" or empty on a last line without one
        // The content's bytes in a UTF-16 file, as read; none once it changed.
        std::optional<std::string> storedContent;
    };
    struct Range { std::size_t header, begin, end; };

    std::optional<Range> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Range& range, std::string_view key) const;

    void readUtf16(std::string_view bytes);
    void setContent(std::size_t index, std::string content);

    std::string bom_;
    bool utf16_ = false;
    std::string oddByte_;  // a UTF-16 file's odd last byte, kept as it was
    std::vector<Line> lines_;
};

// The same reading straight from a file's bytes, stopping at the key: what a
// single read needs, without holding the file as lines.
std::string readIniValue(std::string_view bytes, std::string_view section, std::string_view key);

// Refuses names and values that would not stay one entry of one line; the
// message names the entry.
Status checkIniEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace vorkan
