/*
 * Parses INI text so it can be read and edited by section and key while every untouched byte is
 * kept. IniText splits the file once into lines grouped under their section header; the lines
 * before any header form a first section that has no header. Each line is an offset and size into
 * file_, read_ (the Windows-1252 form of a UTF-16 file) or added_ (text written since), plus a
 * line-end code. Writes replace, insert or mark lines, and bytes() joins the lines back, copying
 * the stored bytes of every line that was read. IniValues only reads: it scans the raw text for
 * each request and keeps no lines.
 */
#include "ini_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cp1252.h"

namespace vorkan {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Bom = "\xFF\xFE";

// Only spaces and tabs count as blanks; an all-blank text gives an empty view.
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

// Strips one pair of matching quotes, single or double: "Bow" gives Bow, while "Bow' and a lone "
// are kept as they are.
std::string_view unquote(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// The name of a section line, or nothing when the line opens no section.
std::optional<std::string_view> sectionName(std::string_view line) {
    const auto trimmed = trim(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    // The last ']' closes the name and anything after it is ignored: "[Arrow1] ; note" gives
    // Arrow1, and the name is trimmed.
    const auto close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0) return std::nullopt;
    return trim(trimmed.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;  // everything after the first '='
};

std::optional<KeyLine> keyLine(std::string_view line) {
    // Splits at the first '=', so the value may hold more of them: " Name = Bow=2" gives key Name
    // and value " Bow=2". A line without '=' holds no key.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{trim(line.substr(0, equals)), line.substr(equals + 1)};
}

std::string valueOf(const KeyLine& entry) {
    // The value is cut at a NUL, then trimmed, then unquoted: a stored ` "Long bow" ` reads as
    // Long bow.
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
    // The explicit length of 3 keeps the NUL in the set of searched bytes.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A line's ending is stored as an index into this table, and the constants below name each index.
constexpr std::string_view kEndings[] = {"", "\r\n", "\r", "\n"};
constexpr unsigned char kNoEnding = 0, kCrLf = 1, kCr = 2, kLf = 3;

// Finds the line breaks of a text in one pass, whatever its line ends. INI
// lines are short: a plain look at each byte for either break costs less
// than the calls of a search for each.
class LineBreaks {
public:
    explicit LineBreaks(std::string_view text) : text_(text) {}

    // Where the line starting at `from` ends, and the size of its line end.
    std::pair<std::size_t, std::size_t> line(std::size_t from) const {
        const char* const end = text_.data() + text_.size();
        const char* at = text_.data() + from;
        while (at != end && *at != '\r' && *at != '\n') ++at;
        const auto stop = static_cast<std::size_t>(at - text_.data());
        if (at == end) return {stop, 0};
        const bool crlf = *at == '\r' && at + 1 != end && at[1] == '\n';
        return {stop, crlf ? 2 : 1};
    }

private:
    std::string_view text_;
};

unsigned char endingOf(std::string_view ending) {
    if (ending == "\r\n") return kCrLf;
    if (ending == "\r") return kCr;
    if (ending == "\n") return kLf;
    return kNoEnding;
}

// Only a line whose first byte after spaces is '[' can open a section.
bool mayOpenSection(std::string_view line) {
    // A cheap test to run before sectionName: most lines, key lines above all, fail it on their
    // first byte.
    const auto first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '[';
}

}  // namespace

IniText::IniText(std::string bytes) : file_(std::move(bytes)) {
    // The first section has no header; it takes the lines before any header, and all lines of a
    // file without headers.
    sections_.emplace_back();
    const std::string_view view(file_);
    // The UTF-16 mark is tested before the UTF-8 one. A UTF-8 mark is set aside in bomSize_, so
    // the lines start after it and bytes() writes it back.
    if (view.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
        readUtf16();
        return;
    }
    if (view.substr(0, kUtf8Bom.size()) == kUtf8Bom) bomSize_ = kUtf8Bom.size();
    readCp1252(bomSize_);
}

void IniText::readCp1252(std::size_t pos) {
    const std::string_view text(file_);
    const LineBreaks breaks(text);
    // A last line without a line end still becomes a line, with kNoEnding; an empty text gives no
    // line at all.
    while (pos < text.size()) {
        const auto [stop, endingSize] = breaks.line(pos);
        Line line;
        line.begin = pos;
        line.size = stop - pos;
        line.ending = endingOf(text.substr(stop, endingSize));
        addLine(line);
        pos = stop + endingSize;
    }
}

void IniText::readUtf16() {
    bomSize_ = kUtf16Bom.size();
    utf16_ = true;
    std::string_view bytes(file_);
    bytes.remove_prefix(bomSize_);
    // An odd trailing byte cannot form a unit, so it is kept out of the lines and bytes() appends
    // it again.
    if (bytes.size() % 2) {
        oddByte_ = true;
        bytes.remove_suffix(1);
    }
    const auto isBreak = [&](std::size_t pos) { return unitAt(bytes, pos) == u'\r' || unitAt(bytes, pos) == u'\n'; };
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t stop = pos;
        while (stop < bytes.size() && !isBreak(stop)) stop += 2;
        Line line;
        line.begin = read_.size();
        // Each line is converted on its own into read_, where begin and size point. storedBegin
        // and storedSize record where its UTF-16 bytes sit in file_, so a line that is never
        // rewritten goes back byte for byte, including characters that became '?'.
        read_ += utf16leToCp1252(bytes.substr(pos, stop - pos));
        line.size = read_.size() - line.begin;
        line.storedBegin = bomSize_ + pos;
        line.storedSize = stop - pos;
        if (stop < bytes.size()) {
            // stop + 2 < size also proves that the following unit's second byte exists, because
            // stop and the size are both even.
            const bool crlf =
                unitAt(bytes, stop) == u'\r' && stop + 2 < bytes.size() && unitAt(bytes, stop + 2) == u'\n';
            line.ending = crlf ? kCrLf : unitAt(bytes, stop) == u'\r' ? kCr : kLf;
            // The ending's length in characters, doubled, is its length in UTF-16 bytes.
            stop += 2 * kEndings[line.ending].size();
        }
        pos = stop;
        addLine(line);
    }
}

void IniText::addLine(const Line& line) {
    const auto text = content(line);
    // A header line opens a new section; any other line, blank or note included, joins the body of
    // the last section opened.
    if (mayOpenSection(text) && sectionName(text)) {
        sections_.push_back({true, line, {}, {}});
    } else {
        sections_.back().body.push_back(line);
    }
}

std::string_view IniText::content(const Line& line) const {
    // Lines hold offsets rather than pointers, so added_ and read_ can grow and reallocate without
    // breaking the lines already made.
    if (line.source == Source::Added) return std::string_view(added_).substr(line.begin, line.size);
    return std::string_view(utf16_ ? read_ : file_).substr(line.begin, line.size);
}

IniText::Line IniText::added(std::string_view text, unsigned char ending) {
    Line line;
    line.begin = added_.size();
    line.size = text.size();
    line.source = Source::Added;
    line.ending = ending;
    added_ += text;
    return line;
}

IniText::Line* IniText::lastLine() {
    // Searches from the end and passes over sections that have neither header nor lines, so an
    // empty file gives null.
    for (auto section = sections_.rbegin(); section != sections_.rend(); ++section) {
        if (!section->body.empty()) return &section->body.back();
        if (section->hasHeader) return &section->header;
    }
    return nullptr;
}

std::optional<std::size_t> IniText::findSection(std::string_view section) const {
    const auto wanted = trim(section);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const auto& candidate = sections_[i];
        // The first header of a name wins, and later sections of the same name are never found.
        // The dereference holds because every header was accepted by sectionName or was written as
        // "[name]".
        if (candidate.hasHeader && equalsIgnoringCase(*sectionName(content(candidate.header)), wanted)) return i;
    }
    return std::nullopt;
}

IniKeyIndex::KeyAt IniText::keysOf(const Section& section) const {
    return [this, &section](std::size_t position) -> std::optional<std::string_view> {
        const auto& line = section.body[position];
        // A removed line reads as having no key, so neither a search nor the index finds it, yet
        // it keeps its position.
        if (line.removed) return std::nullopt;
        const auto entry = keyLine(content(line));
        if (!entry) return std::nullopt;
        return entry->key;
    };
}

// A section is indexed once its searches have read its lines as many times
// over as building the index costs (about 24 passes for 3.8 million keys,
// the table's random writes missing the caches): a few reads of one big file
// cost no index and no time, and a batch costs at most about twice the
// better of the two ways. Small sections are searched faster than hashed.
std::optional<std::size_t> IniText::findKey(const Section& section, std::string_view key) const {
    constexpr std::size_t kPassesBeforeIndex = 16, kLinesWorthIndexing = 64;
    const auto wanted = trim(key);
    const auto keyAt = keysOf(section);
    const auto lines = section.body.size();
    // Example: a section of 1000 lines is indexed on the first search after 16000 lines have been
    // read, such as after 16 searches that found nothing. Sections under 64 lines are never
    // indexed.
    if (!section.keys.built() && lines >= kLinesWorthIndexing && section.linesSearched >= kPassesBeforeIndex * lines &&
        lines <= IniKeyIndex::kMaxLines) {
        section.keys.build(lines, keyAt);
    }
    if (section.keys.built()) return section.keys.find(wanted, keyAt);
    for (std::size_t i = 0; i < lines; ++i) {
        const auto name = keyAt(i);
        if (name && equalsIgnoringCase(*name, wanted)) {
            // A found key costs the lines read up to it; a missed key costs the whole section.
            section.linesSearched += i + 1;
            return i;
        }
    }
    section.linesSearched += lines;
    return std::nullopt;
}

std::string IniText::read(std::string_view section, std::string_view key) const {
    const auto found = findSection(section);
    if (!found) return {};
    const auto& body = sections_[*found].body;
    const auto index = findKey(sections_[*found], key);
    if (!index) return {};
    // keyLine cannot fail here, because findKey only returns a line whose key it has read.
    return valueOf(*keyLine(content(body[*index])));
}

bool IniText::contains(std::string_view section, std::string_view key) const {
    const auto found = findSection(section);
    return found && findKey(sections_[*found], key);
}

bool IniText::write(std::string_view section, std::string_view key, std::string_view value) {
    const auto found = findSection(section);
    // The key is trimmed, while the value is written exactly as given.
    const std::string newEntry = std::string(trim(key)) + "=" + std::string(value);
    if (!found) {
        // A last line without a line end gets CRLF first; otherwise the new header would be joined
        // to it.
        if (auto* last = lastLine(); last && last->ending == kNoEnding) last->ending = kCrLf;
        // New sections go at the end of the file, each holding its first key.
        Section created{true, added("[" + std::string(trim(section)) + "]", kCrLf), {}, {}};
        created.body.push_back(added(newEntry, kCrLf));
        sections_.push_back(std::move(created));
        return true;
    }
    auto& body = sections_[*found].body;
    if (const auto index = findKey(sections_[*found], key)) {
        // Replacing keeps the key as it is spelled in the file and keeps the old line end; only
        // the value changes.
        const auto entry = *keyLine(content(body[*index]));
        // Example: the file line "Name = Bow" with the value "Bow" counts as unchanged and keeps
        // its spaces. "Name=Bow " with "Bow " fails this test but rebuilds the same line.
        if (trim(entry.value) == value) return false;
        auto line = std::string(entry.key) + "=" + std::string(value);
        // A value given with the spaces the file already has changes no byte.
        if (line == content(body[*index])) return false;
        const auto ending = body[*index].ending;
        // The new line takes the old line's position and key, so an index built over the section
        // stays true.
        body[*index] = added(std::move(line), ending);
        return true;
    }
    // After the section's last key, before the blank lines and notes that
    // close it: no indexed line moves, so the index stays true.
    auto& target = sections_[*found];
    std::size_t at = body.size();
    while (at > 0 && (body[at - 1].removed || !keyLine(content(body[at - 1])))) --at;
    // When the body holds no key, the entry goes first, right after the header.
    Line& before = at > 0 ? body[at - 1] : target.header;
    if (before.ending == kNoEnding) before.ending = kCrLf;
    body.insert(body.begin() + static_cast<std::ptrdiff_t>(at), added(newEntry, kCrLf));
    if (!target.keys.built()) return true;
    // A position the index cannot hold drops the index, and later searches of the section read its
    // lines one by one.
    if (at < IniKeyIndex::kMaxLines) {
        target.keys.add(trim(key), at);
    } else {
        target.keys = {};
    }
    return true;
}

bool IniText::remove(std::string_view section, std::string_view key) {
    const auto found = findSection(section);
    if (!found) return false;
    auto& target = sections_[*found];
    const auto index = findKey(target, key);
    if (!index) return false;
    const auto name = trim(key);
    const auto keyAt = keysOf(target);
    // The index entry is erased before the line is marked, because erase finds its slot by reading
    // the key still on the line.
    if (target.keys.built()) target.keys.erase(name, keyAt);
    target.body[*index].removed = true;
    // With no index, or an index that saw no duplicates, nothing more is needed: a search of the
    // lines already passes over the removed line to any later line of the same name.
    if (!target.keys.holdsDuplicates()) return true;
    // The next line of the same name now counts.
    for (auto next = *index + 1; next < target.body.size(); ++next) {
        const auto other = keyAt(next);
        if (other && equalsIgnoringCase(*other, name)) {
            target.keys.add(name, next);
            break;
        }
    }
    return true;
}

std::string IniText::bytes() const {
    // The byte-order mark, if any, is copied first, since every line starts after it.
    std::string out = file_.substr(0, bomSize_);
    std::size_t size = file_.size() + added_.size();
    out.reserve(utf16_ ? 2 * size : size);
    const auto append = [&](const Line& line) {
        // A removed line is left out along with its line end.
        if (line.removed) return;
        if (!utf16_) {
            out += content(line);
            out += kEndings[line.ending];
            return;
        }
        if (line.source == Source::Read) {
            // A UTF-16 line that was read is copied from its original bytes; only added lines are
            // converted. Every line end is written from the table, converted.
            out.append(file_, line.storedBegin, line.storedSize);
        } else {
            out += cp1252ToUtf16le(content(line));
        }
        out += cp1252ToUtf16le(kEndings[line.ending]);
    };
    for (const auto& section : sections_) {
        if (section.hasHeader) append(section.header);
        for (const auto& line : section.body) append(line);
    }
    // The odd trailing byte that readUtf16 kept out goes last.
    if (oddByte_) out += file_.back();
    return out;
}

namespace {

// Where the section named `wanted` starts its keys: after the line end of
// the first header of that name, found by looking only at '[' that open a line.
std::optional<std::size_t> sectionBody(std::string_view text, std::string_view wanted, const LineBreaks& breaks) {
    std::size_t pos = 0;
    while (true) {
        // Only '[' bytes are visited, and each is checked for opening its line, with nothing but
        // spaces or tabs before it.
        const auto bracket = text.find('[', pos);
        if (bracket == std::string_view::npos) return std::nullopt;
        std::size_t lineStart = bracket;
        while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) --lineStart;
        const auto [stop, endingSize] = breaks.line(bracket);
        // A header of another name moves the search on to the next line.
        pos = stop + endingSize;
        // Example: in "a=[x]" the '[' follows "a=", so the search goes on from the byte after it.
        if (lineStart > 0 && text[lineStart - 1] != '\r' && text[lineStart - 1] != '\n') {
            pos = bracket + 1;  // a '[' inside a line
            continue;
        }
        const auto name = sectionName(text.substr(lineStart, stop - lineStart));
        if (name && equalsIgnoringCase(*name, wanted)) return pos;
    }
}

// What follows the '=' of a line whose key is `key` (trimmed, without '='),
// compared while it is read: most lines differ from it within a byte or two.
std::optional<std::string_view> valueAfterKey(std::string_view line, std::string_view key) {
    const auto isSpace = [&](std::size_t at) { return at < line.size() && (line[at] == ' ' || line[at] == '\t'); };
    std::size_t at = 0;
    while (isSpace(at)) ++at;
    // Once the spaces are skipped, the line must hold at least as many bytes as the key, which
    // keeps the loop below inside the line.
    if (line.size() - at < key.size()) return std::nullopt;
    for (const char wanted : key) {
        if (foldCase(line[at++]) != foldCase(wanted)) return std::nullopt;
    }
    while (isSpace(at)) ++at;
    // A longer name fails here: the key "Nam" against the line "Name=x" stops at 'e'.
    if (at == line.size() || line[at] != '=') return std::nullopt;
    return line.substr(at + 1);
}

std::string readCp1252Value(std::string_view text, std::string_view section, std::string_view key) {
    const LineBreaks breaks(text);
    const auto body = sectionBody(text, trim(section), breaks);
    if (!body) return {};
    const auto wantedKey = trim(key);
    if (wantedKey.find('=') != std::string_view::npos) return {};  // no line holds such a key
    std::size_t pos = *body;
    while (pos < text.size()) {
        const auto [stop, endingSize] = breaks.line(pos);
        const auto line = text.substr(pos, stop - pos);
        pos = stop + endingSize;
        if (mayOpenSection(line) && sectionName(line)) return {};  // only the first section of that name counts
        // The first line of the key wins, and its value goes through the same cut, trim and
        // unquote as IniText::read.
        if (const auto value = valueAfterKey(line, wantedKey)) return valueOf({wantedKey, *value});
    }
    return {};
}

}  // namespace

IniValues::IniValues(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view view(bytes_);
    if (view.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
        // UTF-16 text is converted whole, once, so every read scans Windows-1252 only. A UTF-8
        // mark is skipped through start_.
        bytes_ = utf16leToCp1252(view.substr(kUtf16Bom.size()));
    } else if (view.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        start_ = kUtf8Bom.size();
    }
}

std::string IniValues::read(std::string_view section, std::string_view key, std::size_t limit) const {
    auto value = readCp1252Value(std::string_view(bytes_).substr(start_), section, key);
    // The value is truncated by bytes, after unquoting.
    if (value.size() > limit) value.resize(limit);
    return value;
}

std::optional<std::string> IniValues::find(std::string_view section, std::string_view key, std::size_t limit) const {
    // A single-key readAll, which tells a missing key (nothing) apart from an empty value.
    auto found = std::move(readAll({{section, key}}).front());
    if (found && found->size() > limit) found->resize(limit);
    return found;
}

std::vector<std::optional<std::string>> IniValues::readAll(const std::vector<IniKey>& keys) const {
    std::vector<std::optional<std::string>> values(keys.size());
    // Only the first section of a name counts: a key's section is passed once.
    std::vector<bool> sectionMet(keys.size(), false);
    std::vector<std::size_t> inSection;  // the keys of the section being read
    std::size_t left = keys.size();      // keys whose section may still come
    const std::string_view text = std::string_view(bytes_).substr(start_);
    const LineBreaks breaks(text);
    // Example: for the keys [A] x and [B] y, left drops to 1 at the [B] header and to 0 at the
    // next header, and the scan stops there.
    for (std::size_t pos = 0; pos < text.size() && left > 0;) {
        const auto [stop, endingSize] = breaks.line(pos);
        const auto line = text.substr(pos, stop - pos);
        pos = stop + endingSize;
        if (mayOpenSection(line)) {
            if (const auto name = sectionName(line)) {
                // Leaving a section settles its keys: found or not, their section cannot count
                // again.
                left -= inSection.size();
                inSection.clear();
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    if (sectionMet[i] || !equalsIgnoringCase(trim(keys[i].section), *name)) continue;
                    sectionMet[i] = true;
                    inSection.push_back(i);
                }
                continue;
            }
        }
        for (const auto i : inSection) {
            const auto key = trim(keys[i].key);
            // The first line of a key wins; a key holding '=' matches no line.
            if (values[i] || key.find('=') != std::string_view::npos) continue;
            if (const auto value = valueAfterKey(line, key)) values[i] = valueOf({key, *value});
        }
    }
    return values;
}

std::string readIniValue(std::string_view bytes, std::string_view section, std::string_view key) {
    // Parses the whole text for a single value; an IniValues kept by the caller serves several
    // reads.
    return IniValues(std::string(bytes)).read(section, key);
}

Status checkIniEntry(std::string_view section, std::string_view key, std::string_view value) {
    // The checks run in this order, so an empty name is reported before anything else about the
    // entry.
    if (trim(section).empty()) return Status::failure("Le nom de section est vide.");
    if (trim(key).empty()) return Status::failure("Le nom de clé est vide.");
    const auto entry = quotedEntry(section, key);
    if (holdsLineBreakOrNul(section) || holdsLineBreakOrNul(key) || holdsLineBreakOrNul(value)) {
        return Status::failure(
            entry + " : un retour à la ligne ou un caractère nul ne peut pas être écrit dans un fichier INI.");
    }
    if (section.find(']') != std::string_view::npos) {
        return Status::failure(entry + " : un nom de section ne peut pas contenir « ] ».");
    }
    // keyLine splits at the first '=', so a key holding one would read back as a shorter key: key
    // "a=b" with value v reads as key "a".
    if (key.find('=') != std::string_view::npos) {
        return Status::failure(entry + " : un nom de clé ne peut pas contenir « = ».");
    }
    // Such a line would open a section: the value would be lost with the keys after it.
    if (trim(key).front() == '[') {
        // trim(key) was found not to be empty above, so front() has a byte to return.
        return Status::failure("Un nom de clé ne peut pas commencer par « [ ».");
    }
    return Status::success();
}

}  // namespace vorkan
