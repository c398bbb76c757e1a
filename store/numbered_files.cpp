/*
 * Lists a server folder once and keeps, by number, each file whose name is the prefix, a decimal
 * number and the extension, with its name and path. The constructor does all the work: it resolves
 * the folder, asks the store for names matching "<folder>\<prefix>*<extension>", parses each with
 * numberOf and fills a map that the lookups then only read. Names whose middle is not a plain
 * number, such as "rec007.dat" or "recA.dat", are dropped.
 */
#include "numbered_files.h"

#include <limits>

#include "cp1252.h"
#include "server_store.h"

namespace vorkan {
namespace {

// Compares only the last `end.size()` characters; a text shorter than `end` never matches.
bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// The number spelled by `digits`: decimal without leading zeros.
std::optional<std::int32_t> numberIn(std::string_view digits) {
    // Rejects "" and leading zeros such as "007", but accepts "0" itself.
    if (digits.empty() || (digits.front() == '0' && digits.size() > 1)) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The 64-bit sum cannot overflow before this check stops it: "2147483647" gives the
        // largest number, "2147483648" gives nothing.
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

NumberedFiles::NumberedFiles(const ServerStore& store, std::string_view folder, std::string_view prefix,
                             std::string_view extension) {
    // Resolved once and spelled as on disk, so that opening each file needs no search.
    const auto folderPath = store.resolve(folder);
    const auto folderName = ServerStore::displayName(folderPath.filename());
    const std::string pattern = folderName + "\\" + std::string(prefix) + "*" + std::string(extension);
    for (const auto& name : store.findFiles(pattern)) {
        const auto number = numberOf(name, prefix, extension);
        if (!number) continue;
        // Usual means the prefix and extension match byte for byte, as given by the caller.
        const bool usualSpelling = name.compare(0, prefix.size(), prefix) == 0 && name.ends_with(extension);
        ListedFile file{folderName + "\\" + name, folderPath / ServerStore::nativeName(name)};
        const auto [at, added] = files_.try_emplace(*number, file);
        // The first name found for a number stays unless a later one has the usual spelling: with
        // prefix "rec", "REC5.DAT" is replaced by "rec5.dat" whichever comes first.
        if (!added && usualSpelling) at->second = std::move(file);
    }
}

std::optional<std::int32_t> NumberedFiles::numberOf(std::string_view name, std::string_view prefix,
                                                    std::string_view extension) {
    // The length test keeps both substrings in range; "rec.dat" passes it, but its empty middle is
    // then refused.
    if (name.size() < prefix.size() + extension.size() || !equalsIgnoringCase(name.substr(0, prefix.size()), prefix) ||
        !endsWithIgnoringCase(name, extension)) {
        return std::nullopt;
    }
    // "REC12.Dat" with prefix "rec" and extension ".dat" yields the digits "12" and the number 12.
    return numberIn(name.substr(prefix.size(), name.size() - prefix.size() - extension.size()));
}

std::optional<std::string> NumberedFiles::fileName(std::int32_t number) const {
    const auto* found = file(number);
    if (!found) return std::nullopt;
    return found->name;
}

const ListedFile* NumberedFiles::file(std::int32_t number) const {
    const auto found = files_.find(number);
    return found == files_.end() ? nullptr : &found->second;
}

}  // namespace vorkan
