/*
 * Gives the program a file store rooted at one folder, whose names arrive in Windows-1252 with
 * either kind of slash and loose letter case. resolve turns such a name into a real path one
 * component at a time. It takes an exact hit in its on-disk spelling, or else the first match that
 * ignores case; once a component is not found, it and the components after it pass through as
 * written. readFile and readIniBytes try the name as spelled and fall back to resolve only when
 * that read fails, and reads are bounded by a size limit. writeFile, writeFileStart and createFile
 * go through SafeWrite, so a name only ever holds whole content. Wildcard searches resolve the
 * folder part, match the last component, and skip hidden and system files.
 */
#include "server_store.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "cp1252.h"
#include "ini_edit.h"
#include "ini_text.h"
#include "platform.h"
#include "safe_write.h"
#include "system_reason.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

// Splits on either slash, dropping empty and "." parts but keeping "..": "a//b\\.\\c" gives a, b,
// c. The loop runs while pos <= size so that a last part with no separator after it is still
// taken, and a missing separator is clamped to the end.
std::vector<std::string> splitComponents(std::string_view relative) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= relative.size()) {
        const auto stop = std::min(relative.find_first_of("\\/", pos), relative.size());
        const auto part = relative.substr(pos, stop - pos);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        pos = stop + 1;
    }
    return parts;
}

// Names on disk are compared and shown in the Windows-1252 spelling that callers use.
std::string cp1252Name(const fs::path& name) {
    const auto utf8 = name.u8string();
    return utf8ToCp1252(std::string(utf8.begin(), utf8.end()));
}

// Compares case-folded bytes as unsigned, so characters above 127 sort after ASCII letters rather
// than before them.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(foldCase(x)) < static_cast<unsigned char>(foldCase(y));
    });
}

// Entries of a folder whose Windows-1252 name satisfies `accept`, sorted.
template <class Accept>
std::vector<fs::path> entriesOf(const fs::path& folder, Accept accept) {
    std::vector<fs::path> found;
    std::error_code ec;
    // A listing error ends the loop quietly and returns the entries found before it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (accept(cp1252Name(it->path().filename()), *it)) found.push_back(it->path());
    }
    // Sorting by full path makes the result the same whatever order the system lists in.
    std::sort(found.begin(), found.end());
    return found;
}

// The first entry of a folder, in path order, whose name matches `name` in
// any letter case: the same one on every run, whatever the listing order.
std::optional<fs::path> firstEntryNamed(const fs::path& folder, std::string_view name) {
    std::optional<fs::path> first;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Keeps the smallest path among the matches: with both NPC.ini and npc.ini present,
        // NPC.ini wins, since 'N' sorts before 'n'.
        if (equalsIgnoringCase(cp1252Name(it->path().filename()), name) && (!first || it->path() < *first)) {
            first = it->path();
        }
    }
    return first;
}

// '?' takes any one character, '*' takes any run including none, and other characters match
// ignoring case. After a mismatch following a star, the star is made to cover one more character
// and matching resumes: "*.ini" against "a.ini" first tries the star as empty, fails on 'a', then
// lets the star cover 'a' and matches the rest.
bool matchesWildcard(std::string_view pattern, std::string_view name) {
    // Iterative '*' matching with one backtrack point.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars match nothing, so "abc*" accepts "abc"; an empty pattern accepts only an
    // empty name.
    return p == pattern.size();
}

std::string quoted(const fs::path& file) {
    return inQuotes(ServerStore::displayName(file));
}

// Why a file could not be read: a folder or a missing name is not found.
std::string unreadable(const fs::path& file) {
    std::error_code ec;
    // A folder under the name is reported as not found, the same as a missing name.
    return (fs::is_regular_file(file, ec) ? "Impossible de lire " : "Fichier introuvable : ") + quoted(file);
}

// One open, its size taken from the open file, one read straight into the
// string; a file longer than `limit` is not read and `tooLong(size)` says so.
template <class TooLong>
Result<std::string> readBounded(const fs::path& file, std::uintmax_t limit, TooLong tooLong) {
    const platform::FileForReading in(file);
    // A size exactly at the limit is still read. A file with no size, because it is missing or not
    // on disk, skips this check and fails at the read.
    if (in.size() && *in.size() > limit) return Result<std::string>::failure(tooLong(*in.size()));
    std::string content(in.size().value_or(0), '\0');
    // Reads at most the size found at open: bytes added since then stay unread, and a file that
    // has shrunk gives a smaller count, to which the string is cut.
    const auto read = in.read(content);
    if (!read) return Result<std::string>::failure(unreadable(file));
    content.resize(*read);
    return content;
}

// Rounded up, so that a file just over a limit never reads as the limit.
std::string megabytes(std::uintmax_t bytes) {
    // 1,048,577 bytes is one megabyte and one byte, so it shows as 2; exactly 1,048,576 shows as
    // 1.
    constexpr std::uintmax_t kMegabyte = std::uintmax_t{1} << 20;
    return std::to_string(bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0));
}

enum class OldTail { Dropped, Kept };

Status writeSafely(const fs::path& file, std::string_view bytes, SafeWriteRules rules,
                   OldTail tail = OldTail::Dropped) {
    // A failure of begin is reported as is. commit runs only after the temporary file was filled,
    // and on any failure the SafeWrite going out of scope removes its temporary file.
    auto write = SafeWrite::begin(file, rules);
    Status done = !write                     ? write.status()
                  : tail == OldTail::Dropped ? write.value().write(bytes)
                                             : write.value().writeKeepingTail(bytes);
    if (done) done = write.value().commit();
    if (done) return done;
    // Each failure message names the file in Windows-1252 and adds the French reason from
    // SafeWrite.
    return Status::failure("Impossible d'écrire " + quoted(file) + " : " + done.message());
}

// Names of the entries of a kind that match the pattern's last component,
// in the folder the rest of the pattern names.
template <class Kind>
std::vector<std::string> findEntries(const ServerStore& store, std::string_view pattern, Kind isWanted) {
    // Wildcards work only in the last component. The folder part goes through resolve, so its
    // letter case need not match, and an empty folder part names the root.
    const auto slash = pattern.find_last_of("\\/");
    const auto folderPart = slash == std::string_view::npos ? std::string_view{} : pattern.substr(0, slash);
    const auto namePart = slash == std::string_view::npos ? pattern : pattern.substr(slash + 1);
    std::vector<std::string> names;
    const auto accept = [&](const std::string& name, const fs::directory_entry& entry) {
        // Hidden and system entries never match.
        return isWanted(entry) && matchesWildcard(namePart, name) && !platform::isHiddenFile(entry.path());
    };
    for (const auto& path : entriesOf(store.resolve(folderPart), accept)) {
        names.push_back(cp1252Name(path.filename()));
    }
    // Sorted again by Windows-1252 name, ignoring case, because entriesOf orders by native path.
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

}  // namespace

ServerStore::ServerStore(fs::path root) : root_(std::move(root)) {}

// Each component is tried in its exact spelling and, if it exists, replaced by its on-disk
// spelling; otherwise the first entry of the folder that matches ignoring case is taken. Once a
// component has no match, it and all later ones are appended as written, since nothing can be
// found below a missing folder. ".." is never searched for.
fs::path ServerStore::resolve(std::string_view relative) const {
    fs::path current = root_;
    bool searching = true;
    for (const auto& part : splitComponents(relative)) {
        const fs::path exact = current / ServerStore::nativeName(part);
        std::error_code ec;
        if (!searching || part == "..") {
            current = exact;
            continue;
        }
        if (fs::exists(exact, ec)) {
            current = platform::spelledAsOnDisk(exact);
            continue;
        }
        if (const auto match = firstEntryNamed(current, part)) {
            current = *match;
        } else {
            searching = false;
            current = exact;
        }
    }
    return current;
}

std::string ServerStore::displayName(const fs::path& path) {
    return cp1252Name(path);
}

// Steps up from the resolved path once per component, collecting each on-disk name, then joins
// them in order with the first separator the caller used, or a backslash when there was none:
// "data/npc.ini" stored as DATA/NPC.INI gives "DATA/NPC.INI".
std::string ServerStore::nameOnDisk(std::string_view relative) const {
    const auto parts = splitComponents(relative);
    const auto separator = relative.find_first_of("\\/");
    std::vector<std::string> spelled;
    auto path = resolve(relative);
    for (std::size_t i = 0; i < parts.size(); ++i, path = path.parent_path()) {
        spelled.push_back(displayName(path.filename()));
    }
    std::string name;
    for (auto part = spelled.rbegin(); part != spelled.rend(); ++part) {
        if (!name.empty()) name += separator == std::string_view::npos ? '\\' : relative[separator];
        name += *part;
    }
    return name;
}

// Names arrive in Windows-1252 and become paths through UTF-8, so accented names reach the system
// with their real characters.
fs::path ServerStore::nativeName(std::string_view name) {
    const auto utf8 = cp1252ToUtf8(name);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// Joins the components to the root without touching the disk; this is the cheap first attempt of a
// read.
fs::path ServerStore::asSpelled(std::string_view relative) const {
    fs::path path = root_;
    for (const auto& part : splitComponents(relative)) path /= nativeName(part);
    return path;
}

// A missing name reads as an empty set of values, not as a failure. A name held by a folder or
// another non-file gives kNotAFile, and any other failure keeps the message of the read.
Result<IniValues> ServerStore::readIniFile(std::string_view file) const {
    auto bytes = readIniBytes(file);
    if (bytes) return IniValues(std::move(bytes).value());
    if (!nameTaken(file)) return IniValues();
    if (!isFile(file)) {
        return Result<IniValues>::failure(quoted(resolve(file)) + " " + std::string(kNotAFile));
    }
    return Result<IniValues>::failure(bytes.message());
}

std::string ServerStore::readIni(std::string_view file, std::string_view section, std::string_view key,
                                 std::size_t limit) const {
    const auto values = readIniFile(file);
    // Any failure reads as an empty string.
    return values ? values.value().read(section, key, limit) : std::string();
}

Result<std::string> ServerStore::readIniBytes(std::string_view file) const {
    // As readFile: the name as spelled first, another letter case only after a failure.
    if (auto bytes = vorkan::readIniBytes(asSpelled(file))) return bytes;
    return vorkan::readIniBytes(resolve(file));
}

Status ServerStore::writeIni(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view value) {
    // Each call goes through its own IniEdit and commit, for a single key.
    IniEdit edit(*this, file);
    edit.write(section, key, value);
    return edit.commit();
}

bool ServerStore::fileExists(std::string_view name) const {
    // Wildcards are allowed, and hidden or system files do not count.
    return !findFiles(name).empty();
}

std::vector<std::string> ServerStore::findFiles(std::string_view pattern) const {
    return findEntries(*this, pattern, [](const fs::directory_entry& entry) {
        std::error_code ec;
        return entry.is_regular_file(ec);
    });
}

std::vector<std::string> ServerStore::findFolders(std::string_view pattern) const {
    return findEntries(*this, pattern, [](const fs::directory_entry& entry) {
        std::error_code ec;
        return entry.is_directory(ec);
    });
}

std::vector<std::string> ServerStore::findNonFiles(std::string_view pattern) const {
    return findEntries(*this, pattern, [](const fs::directory_entry& entry) {
        std::error_code ec;
        // Anything that is not a regular file matches, including folders and entries whose type
        // cannot be read.
        return !entry.is_regular_file(ec);
    });
}

bool ServerStore::folderExists(std::string_view name) const {
    std::error_code ec;
    return fs::is_directory(resolve(name), ec);
}

bool ServerStore::nameTaken(std::string_view name) const {
    std::error_code ec;
    // symlink_status does not follow links, so a broken link still takes the name.
    return fs::exists(fs::symlink_status(resolve(name), ec));
}

bool ServerStore::isFile(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(resolve(name), ec);
}

Result<std::string> ServerStore::readFile(std::string_view name, std::uintmax_t limit) const {
    // The name as spelled is the usual case, found with one open: only a
    // failed read looks for the name in another letter case.
    if (auto bytes = readWholeFile(asSpelled(name), limit)) return bytes;
    return readWholeFile(resolve(name), limit);
}

Status ServerStore::writeFile(std::string_view name, std::string_view bytes) {
    return writeFileAtomically(resolve(name), bytes);
}

Status ServerStore::writeFileStart(std::string_view name, std::string_view bytes) {
    // With Kept, the bytes replace the start of the old file, and whatever the old file held
    // beyond their length stays.
    return writeSafely(resolve(name), bytes, {}, OldTail::Kept);
}

Status ServerStore::createFile(std::string_view name, std::string_view bytes) {
    // With replace false, the rename fails if anything already stands under the name.
    return writeSafely(resolve(name), bytes, {.replace = false});
}

Status ServerStore::removeFile(std::string_view name) {
    const auto file = resolve(name);
    std::error_code ec;
    // Only regular files are removed; a folder under the name is reported as not found.
    if (!fs::is_regular_file(file, ec)) return Status::failure("Fichier introuvable : " + quoted(file));
    if (!fs::remove(file, ec)) {
        return Status::failure("Impossible de supprimer " + quoted(file) + " : " + frenchReason(ec));
    }
    return Status::success();
}

Status ServerStore::createFolder(std::string_view name) {
    const auto folder = resolve(name);
    std::error_code ec;
    // A folder that already exists counts as success, so the call can be repeated.
    if (fs::is_directory(folder, ec)) return Status::success();
    if (!fs::create_directory(folder, ec)) {
        // When create_directory gives false without an error code, the message says that a file
        // holds the name.
        return Status::failure("Impossible de créer le dossier " + quoted(folder) + " : " +
                               (ec ? frenchReason(ec) : "un fichier porte ce nom"));
    }
    return Status::success();
}

Result<std::string> readWholeFile(const fs::path& file, std::uintmax_t limit) {
    return readBounded(file, limit, [&](std::uintmax_t) { return "Fichier trop long : " + quoted(file); });
}

Result<std::string> readIniBytes(const fs::path& file) {
    // The message gives both the size and the limit in megabytes, rounded up.
    return readBounded(file, kIniFileLimit, [&](std::uintmax_t size) {
        return "Fichier INI trop long pour un serveur : " + quoted(file) + " (" + megabytes(size) + " Mo, au plus " +
               megabytes(kIniFileLimit) + " Mo)";
    });
}

// Reads from the start only as many bytes as `into` holds; the count is smaller when the file is
// shorter, and a missing or non-disk file fails.
Result<std::size_t> readFileStart(const fs::path& file, std::span<char> into) {
    const auto read = platform::FileForReading(file).read(into);
    if (!read) return Result<std::size_t>::failure(unreadable(file));
    return *read;
}

Status writeFileAtomically(const fs::path& file, std::string_view bytes) {
    // Default rules: flushed, replacing, mode kept, and leftovers removed.
    return writeSafely(file, bytes, {});
}

}  // namespace vorkan
