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

#include "ini_key_index.h"
#include "status.h"

namespace vorkan {

class IniText {
public:
    explicit IniText(std::string bytes = {});
    explicit IniText(std::string_view bytes) : IniText(std::string(bytes)) {}
    explicit IniText(const char* bytes) : IniText(std::string(bytes)) {}

    // The value as a reader sees it: up to a NUL byte, trimmed, one outer
    // pair of quotes removed. Empty when the section or key is missing.
    std::string read(std::string_view section, std::string_view key) const;
    bool contains(std::string_view section, std::string_view key) const;

    // Both return whether the text changed.
    bool write(std::string_view section, std::string_view key, std::string_view value);
    bool remove(std::string_view section, std::string_view key);

    std::string bytes() const;

private:
    // A line is a piece of one of the buffers below, so a big file is held
    // once and not line by line.
    enum class Source : unsigned char { Read, Added };
    struct Line {
        std::size_t begin = 0;  // of the Windows-1252 content, in read_ or added_
        std::size_t size = 0;
        std::size_t storedBegin = 0;  // UTF-16 file: the content's bytes in file_, while unchanged
        std::size_t storedSize = 0;
        Source source = Source::Read;
        unsigned char ending = 0;  // index in the line end table: none, CR LF, CR, LF
        bool removed = false;      // kept in place, so that the lines after it keep their index
    };
    struct Section {
        bool hasHeader = false;  // lines before the first section have none
        Line header;
        std::vector<Line> body;
        // Built once searches have read enough of the section to pay for it.
        mutable IniKeyIndex keys;
        mutable std::size_t linesSearched = 0;
    };
    std::string_view content(const Line& line) const;
    Line added(std::string_view content, unsigned char ending);
    void addLine(const Line& line);
    Line* lastLine();

    std::optional<std::size_t> findSection(std::string_view section) const;
    std::optional<std::size_t> findKey(const Section& section, std::string_view key) const;
    IniKeyIndex::KeyAt keysOf(const Section& section) const;

    void readCp1252(std::size_t begin);
    void readUtf16();

    std::string file_;   // the bytes as read
    std::string read_;   // UTF-16 file: its lines' contents converted; otherwise unused
    std::string added_;  // contents written since
    std::size_t bomSize_ = 0;
    bool utf16_ = false;
    bool oddByte_ = false;  // a UTF-16 file's odd last byte, kept as it was
    std::vector<Section> sections_;
};

struct IniKey {
    std::string_view section, key;
};

// The same reading straight from a file's bytes, stopping at each key: what
// reads need, without holding the file as lines. Many keys of one file are
// read from one copy of its bytes, a UTF-16 file converted once.
class IniValues {
public:
    explicit IniValues(std::string bytes = {});
    // At most `limit` bytes of the value.
    std::string read(std::string_view section, std::string_view key, std::size_t limit = std::string::npos) const;
    // The same, or nothing when the file lacks the key.
    std::optional<std::string> find(std::string_view section, std::string_view key,
                                    std::size_t limit = std::string::npos) const;
    // The values of many keys found in one pass over the bytes, in the order
    // asked, as `read` gives them; nothing for a key the file lacks. A big
    // file is gone through once rather than once a key.
    std::vector<std::optional<std::string>> readAll(const std::vector<IniKey>& keys) const;

private:
    std::string bytes_;
    std::size_t start_ = 0;  // after the byte-order mark
};

std::string readIniValue(std::string_view bytes, std::string_view section, std::string_view key);

// Refuses names and values that would not stay one entry of one line; the
// message names the entry.
Status checkIniEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace vorkan
