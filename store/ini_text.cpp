#include "ini_text.h"

#include <algorithm>

#include "cp1252.h"

namespace vorkan {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Bom = "\xFF\xFE";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Windows hands the value over as a C string: a NUL byte ends it.
std::string_view beforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::string_view unquote(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
        text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The name of a section line, or nothing when the line opens no section.
std::optional<std::string_view> sectionName(std::string_view line) {
    const auto trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const auto close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;  // everything after the first '='
};

std::optional<KeyLine> keyLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{trim(line.substr(0, equals)), line.substr(equals + 1)};
}

std::string valueOf(const KeyLine& entry) {
    return std::string(unquote(trim(beforeNul(entry.value))));
}

char16_t unitAt(std::string_view bytes, std::size_t pos) {
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[pos]) |
                                 (static_cast<unsigned char>(bytes[pos + 1]) << 8));
}

std::string quotedEntry(std::string_view section, std::string_view key) {
    return "« [" + cp1252ToUtf8(trim(section)) + "] " + cp1252ToUtf8(trim(key)) + " »";
}

bool holdsLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

IniText::IniText(std::string_view bytes) {
    if (bytes.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
        readUtf16(bytes);
        return;
    }
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bom_ = kUtf8Bom;
        bytes.remove_prefix(kUtf8Bom.size());
    }
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto stop = bytes.find_first_of("\r\n", pos);
        Line line;
        if (stop == std::string_view::npos) {
            line.content = bytes.substr(pos);
            pos = bytes.size();
        } else {
            line.content = bytes.substr(pos, stop - pos);
            const bool crlf = bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n';
            line.ending = bytes.substr(stop, crlf ? 2 : 1);
            pos = stop + line.ending.size();
        }
        lines_.push_back(std::move(line));
    }
}

void IniText::readUtf16(std::string_view bytes) {
    bom_ = kUtf16Bom;
    utf16_ = true;
    bytes.remove_prefix(kUtf16Bom.size());
    if (bytes.size() % 2) {
        oddByte_ = bytes.substr(bytes.size() - 1);
        bytes.remove_suffix(1);
    }
    const auto isBreak = [&](std::size_t pos) { return unitAt(bytes, pos) == u'\r' || unitAt(bytes, pos) == u'\n'; };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t stop = pos;
        while (stop < bytes.size() && !isBreak(stop)) stop += 2;
        const auto stored = bytes.substr(pos, stop - pos);
        Line line{utf16leToCp1252(stored), {}, std::string(stored)};
        if (stop < bytes.size()) {
            const bool crlf = unitAt(bytes, stop) == u'\r' && stop + 2 < bytes.size() && unitAt(bytes, stop + 2) == u'\n';
            line.ending = crlf ? "\r\n" : std::string(1, static_cast<char>(unitAt(bytes, stop)));
            stop += 2 * line.ending.size();
        }
        pos = stop;
        lines_.push_back(std::move(line));
    }
}

void IniText::setContent(std::size_t index, std::string content) {
    lines_[index].content = std::move(content);
    lines_[index].storedContent.reset();
}

std::optional<IniText::Range> IniText::findSection(std::string_view section) const {
    const auto wanted = trim(section);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i].content);
        if (!name || !equalsIgnoringCase(*name, wanted)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !sectionName(lines_[end].content)) ++end;
        return Range{i, i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniText::findKey(const Range& range, std::string_view key) const {
    const auto wanted = trim(key);
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const auto entry = keyLine(lines_[i].content);
        if (entry && equalsIgnoringCase(entry->key, wanted)) return i;
    }
    return std::nullopt;
}

std::string IniText::read(std::string_view section, std::string_view key) const {
    const auto range = findSection(section);
    if (!range) return {};
    const auto index = findKey(*range, key);
    if (!index) return {};
    return valueOf(*keyLine(lines_[*index].content));
}

bool IniText::contains(std::string_view section, std::string_view key) const {
    const auto range = findSection(section);
    return range && findKey(*range, key);
}

bool IniText::write(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = findSection(section);
    if (!range) {
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = kLineEnd;
        lines_.push_back({"[" + std::string(trim(section)) + "]", std::string(kLineEnd), std::nullopt});
        lines_.push_back({std::string(trim(key)) + "=" + std::string(value), std::string(kLineEnd), std::nullopt});
        return true;
    }
    if (const auto index = findKey(*range, key)) {
        const auto entry = *keyLine(lines_[*index].content);
        if (trim(entry.value) == value) return false;
        setContent(*index, std::string(entry.key) + "=" + std::string(value));
        return true;
    }
    std::size_t after = range->header;
    for (std::size_t i = range->begin; i < range->end; ++i) {
        if (keyLine(lines_[i].content)) after = i;
    }
    if (lines_[after].ending.empty()) lines_[after].ending = kLineEnd;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1),
                  Line{std::string(trim(key)) + "=" + std::string(value), std::string(kLineEnd), std::nullopt});
    return true;
}

bool IniText::remove(std::string_view section, std::string_view key) {
    const auto range = findSection(section);
    if (!range) return false;
    const auto index = findKey(*range, key);
    if (!index) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
}

std::string IniText::bytes() const {
    std::string out = bom_;
    for (const auto& line : lines_) {
        if (!utf16_) {
            out += line.content;
            out += line.ending;
            continue;
        }
        out += line.storedContent ? *line.storedContent : cp1252ToUtf16le(line.content);
        out += cp1252ToUtf16le(line.ending);
    }
    return out + oddByte_;
}

std::string readIniValue(std::string_view bytes, std::string_view section, std::string_view key) {
    if (bytes.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
        const auto converted = utf16leToCp1252(bytes.substr(kUtf16Bom.size()));
        return readIniValue(converted, section, key);
    }
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
    const auto wantedSection = trim(section);
    const auto wantedKey = trim(key);
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto stop = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        const auto line = bytes.substr(pos, stop - pos);
        pos = stop + 1;
        if (const auto name = sectionName(line)) {
            if (inSection) return {};  // only the first section of that name counts
            inSection = equalsIgnoringCase(*name, wantedSection);
        } else if (inSection) {
            const auto entry = keyLine(line);
            if (entry && equalsIgnoringCase(entry->key, wantedKey)) return valueOf(*entry);
        }
    }
    return {};
}

Status checkIniEntry(std::string_view section, std::string_view key, std::string_view value) {
    if (trim(section).empty()) return Status::failure("Le nom de section est vide.");
    if (trim(key).empty()) return Status::failure("Le nom de clé est vide.");
    const auto entry = quotedEntry(section, key);
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value)) {
        return Status::failure(entry + " : un retour à la ligne ou un caractère nul ne peut pas être écrit dans un fichier INI.");
    }
    if (section.find(']') != std::string_view::npos) {
        return Status::failure(entry + " : un nom de section ne peut pas contenir « ] ».");
    }
    if (key.find('=') != std::string_view::npos) {
        return Status::failure(entry + " : un nom de clé ne peut pas contenir « = ».");
    }
    // Such a line would open a section: the value would be lost with the keys after it.
    if (trim(key).front() == '[') {
        return Status::failure("Un nom de clé ne peut pas commencer par « [ ».");
    }
    return Status::success();
}

}  // namespace vorkan
