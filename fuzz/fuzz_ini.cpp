// The INI reader and writer on arbitrary file bytes and names: the two readers
// agree, holding a file as lines changes none of its bytes, and a write that
// is not refused reads back as written while every other line stays as it was
// (lines of a file marked as UTF-16 are made of its 16-bit code units).
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "store/ini_text.h"

namespace {

// Line contents as the INI text splits them, endings left out, as stored
// bytes: a file that starts with the UTF-16 mark breaks its lines at CR and LF
// code units, and its odd last byte belongs to no line.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::size_t width = 1;
    if (bytes.starts_with("\xFF\xFE")) {
        width = 2;
        bytes.remove_prefix(2);
        bytes.remove_suffix(bytes.size() % 2);
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const auto breakAt = [&](std::size_t pos) -> char {
        if (width == 2 && bytes[pos + 1] != '\0') return 0;
        return bytes[pos] == '\r' || bytes[pos] == '\n' ? bytes[pos] : 0;
    };
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        auto stop = pos;
        while (stop < bytes.size() && !breakAt(stop)) stop += width;
        lines.push_back(bytes.substr(pos, stop - pos));
        if (stop == bytes.size()) break;
        const bool crlf = breakAt(stop) == '\r' && stop + width < bytes.size() && breakAt(stop + width) == '\n';
        pos = stop + (crlf ? 2 : 1) * width;
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a reader gives back for a written value.
std::string_view asRead(std::string_view value) {
    value = trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// `after` is `before` with one line changed, one line added, or a section
// header and its first key added.
bool onlyOneEntryDiffers(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const auto removed = before.size() - head - tail;
    const auto added = after.size() - head - tail;
    return (removed == 1 && added == 1) || (removed == 0 && (added == 1 || added == 2));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const auto section = provider.ConsumeRandomLengthString(32);
    const auto key = provider.ConsumeRandomLengthString(32);
    const auto value = provider.ConsumeRandomLengthString(64);
    const auto file = provider.ConsumeRemainingBytesAsString();

    vorkan::IniText text(file);
    FUZZ_CHECK(text.bytes() == file);
    const auto read = text.read(section, key);
    FUZZ_CHECK(vorkan::readIniValue(file, section, key) == read);
    FUZZ_CHECK(text.contains(section, key) || read.empty());

    if (!vorkan::checkIniEntry(section, key, value)) return 0;
    const bool changed = text.write(section, key, value);
    const auto written = text.bytes();
    FUZZ_CHECK(changed == (written != file));
    const vorkan::IniText reread(written);
    FUZZ_CHECK(reread.contains(section, key));
    FUZZ_CHECK(reread.read(section, key) == asRead(value));
    FUZZ_CHECK(vorkan::readIniValue(written, section, key) == asRead(value));
    if (changed) FUZZ_CHECK(onlyOneEntryDiffers(linesOf(file), linesOf(written)));
    if (file.starts_with("\xFF\xFE") && file.size() % 2) FUZZ_CHECK(written.back() == file.back());

    vorkan::IniText removing(written);
    FUZZ_CHECK(removing.remove(section, key));
    const auto left = removing.bytes();
    FUZZ_CHECK(onlyOneEntryDiffers(linesOf(left), linesOf(written)));
    return 0;
}
