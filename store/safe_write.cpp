#include "safe_write.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform.h"
#include "system_reason.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

bool isReadOnly(fs::perms permissions) {
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (permissions & anyWrite) == fs::perms::none;
}

// Set while the program loads, before any write.
const fs::file_time_type kProgramStart = fs::file_time_type::clock::now();
constexpr auto kCoarseDates = std::chrono::seconds(2);

// ".name.1f2e3d4c5b6a7980.tmp": hidden where a leading dot hides, and built
// from the path's own name, so a wide name on Windows is never narrowed.
fs::path temporaryNameBeside(const fs::path& file) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::ostringstream suffix;
    suffix << '.' << std::hex << generator() << ".tmp";
    fs::path name = ".";
    name += file.filename();
    name += suffix.str();
    return file.parent_path() / name;
}

// The name of the file whose temporary file `name` is; empty when `name` is
// not of the pattern above.
fs::path::string_type targetOfTemporary(const fs::path& name) {
    using Text = fs::path::string_type;
    const Text text = name.native();
    const Text end = fs::path(".tmp").native();
    if (text.size() < 1 + 2 + end.size() + 1 || text.front() != '.' || !text.ends_with(end)) return {};
    const auto digitsEnd = text.size() - end.size();
    const auto dot = text.rfind('.', digitsEnd - 1);
    if (dot == Text::npos || dot == 0 || digitsEnd - dot - 1 == 0 || digitsEnd - dot - 1 > 16) return {};
    for (auto i = dot + 1; i < digitsEnd; ++i) {
        const auto c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return {};
    }
    return text.substr(1, dot - 1);
}

// Leftovers date from before this program started: once a file's are gone,
// no new ones can appear, and its later writes need not list the folder again.
bool firstCleanupOf(const fs::path& file) {
    static std::mutex guard;
    static std::set<fs::path> cleaned;
    const std::lock_guard lock(guard);
    return cleaned.insert(file).second;
}

// A temporary file last written more than two seconds (file systems may
// keep coarse dates) before this program started, which no write still
// going on can be filling.
bool isLeftover(const fs::directory_entry& entry) {
    std::error_code ec;
    if (!entry.is_regular_file(ec)) return false;
    const auto written = entry.last_write_time(ec);
    return !ec && written < kProgramStart - kCoarseDates;
}

// Removes the leftovers in `folder` whose temporary names `belongs` accepts.
template <class Belongs>
void removeLeftoversIn(const fs::path& folder, Belongs belongs) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!belongs(it->path().filename()) || !isLeftover(*it)) continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

void removeLeftoversOf(const fs::path& file) {
    if (!firstCleanupOf(file)) return;
    const auto target = file.filename().native();
    removeLeftoversIn(file.parent_path(), [&](const fs::path& name) { return targetOfTemporary(name) == target; });
}

// A stream failed: the system's reason when it left one (errno is cleared
// before each stream call).
Status streamFailure(const char* otherwise) {
    const int error = errno;
    return Status::failure(error != 0 ? frenchReason(std::error_code(error, std::generic_category())) : otherwise);
}

// Copies the bytes of `from` between `offset` and `size` to the same
// offsets of `to`, one piece at a time, and gives `to` that size.
Status copyTail(const fs::path& from, std::uint64_t offset, std::uint64_t size, const fs::path& to) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    errno = 0;
    std::ifstream in(from, std::ios::binary);
    if (!in) return streamFailure("la fin de l'ancien fichier n'a pas pu être lue");
    std::ofstream out(to, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) return streamFailure("l'écriture sur le disque a échoué");
    std::vector<char> piece(kPiece);
    for (auto stored = platform::nextStoredBytes(from, offset, size); stored;
         stored = platform::nextStoredBytes(from, stored->end, size)) {
        in.seekg(static_cast<std::streamoff>(stored->begin));
        out.seekp(static_cast<std::streamoff>(stored->begin));
        for (auto at = stored->begin; at < stored->end;) {
            errno = 0;
            const auto count = static_cast<std::streamsize>(std::min<std::uint64_t>(kPiece, stored->end - at));
            if (!in.read(piece.data(), count)) return streamFailure("la fin de l'ancien fichier n'a pas pu être lue");
            if (!out.write(piece.data(), count)) return streamFailure("l'écriture sur le disque a échoué");
            at += static_cast<std::uint64_t>(count);
        }
    }
    errno = 0;
    out.close();
    if (!out) return streamFailure("l'écriture sur le disque a échoué");
    // The holes at the end are part of the file too.
    std::error_code ec;
    fs::resize_file(to, size, ec);
    if (ec) return Status::failure(frenchReason(ec));
    return Status::success();
}

}  // namespace

bool isTemporaryFileName(const fs::path& name) {
    return !targetOfTemporary(name).empty();
}

void removeLeftoverTemporaries(const fs::path& folder) {
    removeLeftoversIn(folder, isTemporaryFileName);
}

Result<SafeWrite> SafeWrite::begin(fs::path file, SafeWriteRules rules) {
    const auto failure = [](const std::string& reason) { return Result<SafeWrite>::failure(reason); };
    if (!rules.replace && !rules.lookFirst) {
        auto temporary = temporaryNameBeside(file);
        return SafeWrite(std::move(file), std::move(temporary), rules, std::nullopt);
    }
    // One look at the name; its folder is looked at only when nothing stands there.
    std::error_code ec;
    const auto status = fs::status(file, ec);
    const bool exists = fs::exists(status);
    if (!exists && !fs::is_directory(file.parent_path(), ec)) return failure("le dossier n'existe pas");
    if (fs::is_directory(status)) return failure("un dossier porte ce nom");
    // A rename would replace a read-only file where the system refuses to write it.
    if (rules.replace && exists && isReadOnly(status.permissions())) {
        return failure("le fichier est en lecture seule");
    }
    std::optional<fs::perms> keptMode;
    if (rules.replace && rules.keepMode && exists) keptMode = status.permissions();
    auto temporary = temporaryNameBeside(file);
    return SafeWrite(std::move(file), std::move(temporary), rules, keptMode);
}

SafeWrite::SafeWrite(fs::path file, fs::path temporary, SafeWriteRules rules, std::optional<fs::perms> keptMode)
    : file_(std::move(file)), temporary_(std::move(temporary)), rules_(rules), keptMode_(keptMode) {}

SafeWrite::SafeWrite(SafeWrite&& other) noexcept
    : file_(std::move(other.file_)),
      temporary_(std::move(other.temporary_)),
      rules_(other.rules_),
      keptMode_(other.keptMode_),
      modeSet_(other.modeSet_),
      flushed_(other.flushed_),
      pending_(other.pending_) {
    other.pending_ = false;
}

SafeWrite::~SafeWrite() {
    if (!pending_) return;
    std::error_code ec;
    fs::remove(temporary_, ec);
}

Status SafeWrite::write(std::string_view bytes) {
    std::error_code ec;
    if (!platform::writeNewFile(temporary_, bytes, rules_.flush, keptMode_, ec)) {
        return Status::failure(ec ? frenchReason(ec) : "l'écriture sur le disque a échoué");
    }
    modeSet_ = true;
    flushed_ = rules_.flush;
    return Status::success();
}

Status SafeWrite::writeKeepingTail(std::string_view bytes) {
    std::error_code ec;
    if (!platform::writeNewFile(temporary_, bytes, false, keptMode_, ec)) {
        return Status::failure(ec ? frenchReason(ec) : "l'écriture sur le disque a échoué");
    }
    modeSet_ = true;
    flushed_ = false;
    if (fs::status(file_, ec).type() == fs::file_type::not_found) return Status::success();
    const auto size = ec ? 0 : fs::file_size(file_, ec);
    if (ec) return Status::failure(frenchReason(ec));
    if (size <= bytes.size()) return Status::success();
    return copyTail(file_, bytes.size(), size, temporary_);
}

Status SafeWrite::commit() {
    if (rules_.flush && !flushed_ && !platform::flushToDisk(temporary_)) {
        return Status::failure("l'écriture sur le disque a échoué");
    }
    std::error_code ec;
    if (!rules_.replace) {
        if (!platform::renameWithoutReplacing(temporary_, file_, ec)) return Status::failure(frenchReason(ec));
        return committed();
    }
    // A writer that filled the temporary file itself leaves its mode to set here.
    if (rules_.keepMode && !modeSet_) {
        const auto replaced = fs::status(file_, ec);
        if (fs::exists(replaced)) fs::permissions(temporary_, replaced.permissions(), ec);
    }
    fs::rename(temporary_, file_, ec);
    if (ec) return Status::failure(frenchReason(ec));
    return committed();
}

Status SafeWrite::committed() {
    pending_ = false;
    if (rules_.removeLeftovers) removeLeftoversOf(file_);
    return Status::success();
}

}  // namespace vorkan
