#include "folder_copy.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "store/cp1252.h"
#include "store/safe_write.h"
#include "store/system_reason.h"

namespace fs = std::filesystem;

namespace vorkan::backup {
namespace {

constexpr SafeWriteRules kBackupWrites{.flush = false, .replace = true, .keepMode = false};

std::string foldedName(const fs::path& name) {
    return caseFolded(ServerStore::displayName(name));
}

// Windows-1252 relative name with '\' between components, as administrators write it.
std::string windowsName(const fs::path& relative) {
    std::string name = ServerStore::displayName(relative);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

std::string windowsName(const std::string& folder, const fs::path& relative) {
    return relative.empty() ? folder : folder + '\\' + windowsName(relative);
}

struct SourceEntry {
    fs::path relative;
    bool folder = false;
    std::uint64_t size = 0;
};

bool leftOut(const CopyScope& scope, const fs::path& relative) {
    if (relative.has_parent_path()) return false;
    const auto name = ServerStore::displayName(relative);
    return std::any_of(scope.leftOut.begin(), scope.leftOut.end(),
                       [&](std::string_view out) { return equalsIgnoringCase(name, out); });
}

std::string systemReason() {
    return frenchReason(std::error_code(errno, std::generic_category()));
}

// Every file and subfolder below `folder` that the scope takes, each folder
// before its content, sorted by name within a folder.
void listTree(const fs::path& folder, const fs::path& relative, const std::string& rootName, const CopyScope& scope,
              std::vector<SourceEntry>& entries, std::vector<std::string>& errors) {
    std::vector<fs::directory_entry> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) found.push_back(*it);
    if (ec) {
        errors.push_back("impossible de lire le dossier " + inQuotes(windowsName(rootName, relative)) + " : " +
                         frenchReason(ec));
        return;
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const auto& entry : found) {
        const auto name = relative / entry.path().filename();
        if (entry.is_directory(ec)) {
            if (!scope.subfolders) continue;
            // A link to a folder could lead back into the tree; it is not followed.
            if (entry.is_symlink(ec)) {
                errors.push_back("le lien " + inQuotes(windowsName(rootName, name)) +
                                 " vers un dossier n'a pas été suivi");
                continue;
            }
            entries.push_back({name, true, 0});
            listTree(entry.path(), name, rootName, scope, entries, errors);
        } else if (entry.is_regular_file(ec) && !leftOut(scope, name)) {
            const auto size = entry.file_size(ec);
            entries.push_back({name, false, ec ? 0 : size});
        }
    }
}

// The entries of one backup folder, found by their folded names.
class BackupFolderIndex {
public:
    // A folder created by this copy starts empty; an existing one is read once.
    void addCreated(const fs::path& relative) { index_[relative]; }

    std::optional<fs::path> find(const fs::path& folder, const fs::path& relative, const fs::path& name) {
        auto it = index_.find(relative);
        if (it == index_.end()) it = index_.emplace(relative, read(folder)).first;
        const auto match = it->second.find(foldedName(name));
        if (match == it->second.end()) return std::nullopt;
        const auto& spellings = match->second;
        const bool exact = std::find(spellings.begin(), spellings.end(), name) != spellings.end();
        return folder / (exact ? name : spellings.front());
    }

private:
    // Several spellings of one name can stand side by side where letter case matters.
    using Names = std::unordered_map<std::string, std::vector<fs::path>>;

    static Names read(const fs::path& folder) {
        Names names;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const auto name = it->path().filename();
            names[foldedName(name)].push_back(name);
        }
        for (auto& [folded, spellings] : names) std::sort(spellings.begin(), spellings.end());
        return names;
    }

    std::map<fs::path, Names> index_;
};

class TreeCopy {
public:
    TreeCopy(fs::path source, fs::path target, bool overwrite, const CopyControl& control, const CopyScope& scope,
             CopyReport& report)
        : source_(std::move(source)),
          target_(std::move(target)),
          overwrite_(overwrite),
          control_(control),
          scope_(scope),
          report_(report),
          buffer_(kCopyChunkBytes) {}

    void run() {
        std::vector<SourceEntry> entries;
        listTree(source_, {}, report_.source, scope_, entries, report_.errors);
        progress_.folder = report_.source;
        for (const auto& entry : entries) {
            if (entry.folder) continue;
            ++progress_.filesToCopy;
            progress_.bytesToCopy += entry.size;
        }
        report_.filesToCopy = progress_.filesToCopy;
        report();
        if (!makeTargetRoot()) return;

        std::uint64_t bytesOfFilesDone = 0;
        for (const auto& entry : entries) {
            if (!entry.folder && cancelled()) {
                report_.cancelled = true;
                return;
            }
            const auto parent = targetFolders_.find(entry.relative.parent_path());
            if (entry.folder) {
                if (parent != targetFolders_.end()) makeFolder(entry.relative, parent->second);
                continue;
            }
            // Files of a folder that could not be made were reported with it.
            if (parent != targetFolders_.end()) copyFile(entry.relative, parent->second, entry.size);
            if (report_.cancelled) return;
            ++progress_.filesDone;
            bytesOfFilesDone += entry.size;
            progress_.bytesDone = bytesOfFilesDone;
            report();
        }
    }

private:
    bool cancelled() const { return control_.cancel && control_.cancel->load(); }

    void report() {
        if (control_.progress) control_.progress(progress_);
    }

    std::string backupName(const fs::path& relative) const { return windowsName(report_.backup, relative); }

    bool makeTargetRoot() {
        std::error_code ec;
        if (fs::is_directory(target_, ec)) {
            targetFolders_.emplace(fs::path(), target_);
            return true;
        }
        if (fs::exists(target_, ec)) {
            report_.errors.push_back("impossible de créer le dossier " + inQuotes(report_.backup) +
                                     " : un fichier porte ce nom");
            return false;
        }
        if (!fs::create_directory(target_, ec)) {
            report_.errors.push_back("impossible de créer le dossier " + inQuotes(report_.backup) + " : " +
                                     frenchReason(ec));
            return false;
        }
        targetFolders_.emplace(fs::path(), target_);
        backupIndex_.addCreated({});
        return true;
    }

    void makeFolder(const fs::path& relative, const fs::path& parent) {
        const auto name = relative.filename();
        std::error_code ec;
        if (const auto existing = backupIndex_.find(parent, relative.parent_path(), name)) {
            if (fs::is_directory(*existing, ec)) {
                targetFolders_.emplace(relative, *existing);
                return;
            }
            report_.errors.push_back("impossible de créer le dossier " + inQuotes(backupName(relative)) +
                                     " : un fichier porte ce nom");
            return;
        }
        const auto folder = parent / name;
        if (!fs::create_directory(folder, ec)) {
            report_.errors.push_back("impossible de créer le dossier " + inQuotes(backupName(relative)) + " : " +
                                     frenchReason(ec));
            return;
        }
        targetFolders_.emplace(relative, folder);
        backupIndex_.addCreated(relative);
    }

    void copyFile(const fs::path& relative, const fs::path& parent, std::uint64_t size) {
        const auto existing = backupIndex_.find(parent, relative.parent_path(), relative.filename());
        std::error_code ec;
        if (existing) {
            if (fs::is_directory(*existing, ec)) {
                report_.errors.push_back("impossible de copier " + inQuotes(windowsName(report_.source, relative)) +
                                         " : " + inQuotes(backupName(relative)) + " est un dossier");
                return;
            }
            if (!overwrite_) {
                report_.keptFiles.push_back(windowsName(existing->lexically_relative(target_)));
                return;
            }
        }
        const auto target = existing ? *existing : parent / relative.filename();
        if (const auto failure = copyWhole(source_ / relative, target, size)) {
            report_.errors.push_back("impossible de copier " + inQuotes(windowsName(report_.source, relative)) + " : " +
                                     *failure);
            return;
        }
        if (!report_.cancelled) ++report_.filesCopied;
    }

    // The store's safe write, without its flush: the source stays on the
    // disk and the copy is made again by the next backup, while a flush per
    // file made the benchmark's copy several times slower (backup_bench).
    // The copy takes the source's mode. A cancel sets the report's flag and
    // gives no reason.
    std::optional<std::string> copyWhole(const fs::path& from, const fs::path& to, std::uint64_t size) {
        auto write = SafeWrite::begin(to, kBackupWrites);
        if (!write) return write.message();
        const auto& temporary = write.value().temporary();
        std::error_code ec;
        // One piece goes in one call of the system's own copy, mode included.
        if (size <= kCopyChunkBytes) {
            if (!fs::copy_file(from, temporary, ec)) return frenchReason(ec);
        } else if (auto failure = copyInPieces(from, temporary); failure || report_.cancelled) {
            return failure.value_or(std::string());
        } else {
            fs::permissions(temporary, fs::status(from, ec).permissions(), ec);
        }
        // The backup keeps the original's date, so copies can be told apart.
        const auto written = fs::last_write_time(from, ec);
        if (!ec) fs::last_write_time(temporary, written, ec);
        if (auto committed = write.value().commit(); !committed) return committed.message();
        return std::nullopt;
    }

    // Reports the bytes after each whole piece and stops at a cancel.
    std::optional<std::string> copyInPieces(const fs::path& from, const fs::path& to) {
        // The pieces are big: the streams' own buffers would only copy them twice.
        std::ifstream in;
        in.rdbuf()->pubsetbuf(nullptr, 0);
        in.open(from, std::ios::binary);
        if (!in) return systemReason();
        std::ofstream out;
        out.rdbuf()->pubsetbuf(nullptr, 0);
        out.open(to, std::ios::binary | std::ios::trunc);
        if (!out) return systemReason();
        while (in) {
            in.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
            const auto got = in.gcount();
            if (got > 0 && !out.write(buffer_.data(), got)) return systemReason();
            progress_.bytesDone += static_cast<std::uint64_t>(got);
            if (!in) break;
            report();
            if (cancelled()) {
                report_.cancelled = true;
                return std::nullopt;
            }
        }
        if (in.bad()) return systemReason();
        out.close();
        if (!out) return systemReason();
        return std::nullopt;
    }

    fs::path source_, target_;
    bool overwrite_;
    const CopyControl& control_;
    const CopyScope& scope_;
    CopyReport& report_;
    CopyProgress progress_;
    std::map<fs::path, fs::path> targetFolders_;  // source-relative folder -> its folder in the backup
    BackupFolderIndex backupIndex_;
    std::vector<char> buffer_;
};

}  // namespace

std::string sizeText(std::uint64_t bytes) {
    static constexpr const char* kUnits[] = {"o", "Ko", "Mo", "Go", "To"};
    std::size_t unit = 0;
    std::uint64_t scale = 1;
    while (unit + 1 < std::size(kUnits) && bytes / scale >= 1024) {
        scale *= 1024;
        ++unit;
    }
    // Tenths below ten units, with a decimal comma; whole units above.
    const auto tenths = (bytes * 10 + scale / 2) / scale;
    if (unit == 0 || tenths >= 100) return std::to_string((tenths + 5) / 10) + " " + kUnits[unit];
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " " + kUnits[unit];
}

int progressPermille(const CopyProgress& progress) {
    if (progress.bytesToCopy > 0) {
        return static_cast<int>(std::min<std::uint64_t>(progress.bytesDone, progress.bytesToCopy) * 1000 /
                                progress.bytesToCopy);
    }
    if (progress.filesToCopy > 0) {
        return static_cast<int>(std::min(progress.filesDone, progress.filesToCopy) * 1000 / progress.filesToCopy);
    }
    return 1000;
}

CopyReport copyFolder(const ServerStore& store, std::string_view source, std::string_view backup, bool overwrite,
                      const CopyControl& control, const CopyScope& scope) {
    const auto sourceFolder = store.resolve(source);
    const auto backupFolder = store.resolve(backup);
    CopyReport report;
    report.source = ServerStore::displayName(sourceFolder.filename());
    report.backup = ServerStore::displayName(backupFolder.filename());
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        report.errors.push_back("le dossier " + inQuotes(report.source) + " est introuvable");
        return report;
    }
    TreeCopy(sourceFolder, backupFolder, overwrite, control, scope, report).run();
    return report;
}

std::vector<std::string> describeProblems(const CopyReport& report) {
    std::vector<std::string> lines = report.errors;
    constexpr std::size_t kNamesShown = 5;
    const auto kept = report.keptFiles.size();
    if (kept == 1) {
        lines.push_back("« Ecraser? » n'est pas coché : " + inQuotes(report.keptFiles.front()) +
                        " existait déjà et n'a pas été remplacé");
    } else if (kept > 1) {
        std::string names;
        for (std::size_t i = 0; i < std::min(kept, kNamesShown); ++i) {
            names += (i ? ", " : "") + inQuotes(report.keptFiles[i]);
        }
        if (kept > kNamesShown) names += " et " + std::to_string(kept - kNamesShown) + " autres";
        lines.push_back("« Ecraser? » n'est pas coché : " + std::to_string(kept) +
                        " fichiers existaient déjà et n'ont pas été remplacés : " + names);
    }
    if (report.cancelled) lines.push_back("la copie a été interrompue");
    return lines;
}

}  // namespace vorkan::backup
