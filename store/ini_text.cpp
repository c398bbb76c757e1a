#include "ini_text.h"

#include <algorithm>

#include "cp1252.h"

namespace vorkan {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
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

bool holdsLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

IniText::IniText(std::string_view bytes) {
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
    return std::string(unquote(trim(keyLine(lines_[*index].content)->value)));
}

bool IniText::contains(std::string_view section, std::string_view key) const {
    const auto range = findSection(section);
    return range && findKey(*range, key);
}

bool IniText::write(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = findSection(section);
    if (!range) {
        if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = kLineEnd;
        lines_.push_back({"[" + std::string(trim(section)) + "]", std::string(kLineEnd)});
        lines_.push_back({std::string(trim(key)) + "=" + std::string(value), std::string(kLineEnd)});
        return true;
    }
    if (const auto index = findKey(*range, key)) {
        const auto entry = *keyLine(lines_[*index].content);
        if (trim(entry.value) == value) return false;
        lines_[*index].content = std::string(entry.key) + "=" + std::string(value);
        return true;
    }
    std::size_t after = range->header;
    for (std::size_t i = range->begin; i < range->end; ++i) {
        if (keyLine(lines_[i].content)) after = i;
    }
    if (lines_[after].ending.empty()) lines_[after].ending = kLineEnd;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1),
                  Line{std::string(trim(key)) + "=" + std::string(value), std::string(kLineEnd)});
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
        out += line.content;
        out += line.ending;
    }
    return out;
}

std::string readIniValue(std::string_view bytes, std::string_view section, std::string_view key) {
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
            if (entry && equalsIgnoringCase(entry->key, wantedKey)) return std::string(unquote(trim(entry->value)));
        }
    }
    return {};
}

Status checkIniEntry(std::string_view section, std::string_view key, std::string_view value) {
    if (trim(section).empty()) return Status::failure("Le nom de section est vide.");
    if (trim(key).empty()) return Status::failure("Le nom de clé est vide.");
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value)) {
        return Status::failure("Un retour à la ligne ou un caractère nul ne peut pas être écrit dans un fichier INI.");
    }
    if (section.find(']') != std::string_view::npos) {
        return Status::failure("Un nom de section ne peut pas contenir « ] ».");
    }
    if (key.find('=') != std::string_view::npos) {
        return Status::failure("Un nom de clé ne peut pas contenir « = ».");
    }
    // Such a line would open a section: the value would be lost with the keys after it.
    if (trim(key).front() == '[') {
        return Status::failure("Un nom de clé ne peut pas commencer par « [ ».");
    }
    return Status::success();
}

}  // namespace vorkan
