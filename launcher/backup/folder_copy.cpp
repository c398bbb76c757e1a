#include "folder_copy.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "backup_names.h"
#include "store/cp1252.h"
#include "store/platform.h"
#include "store/safe_write.h"
#include "store/system_reason.h"

namespace fs = std::filesystem;

namespace vorkan::backup {
namespace {

// Without a flush (see `copyWhole`). A name that was free in the backup's
// listing is taken only while still free, so that two names that the disk
// holds for one never overwrite each other; what took it meanwhile is
// looked at only then. The leftovers of killed copies
// go folder by folder, as each folder of the backup is taken.
constexpr SafeWriteRules kReplacingWrites{.flush = false, .replace = true, .keepMode = false, .removeLeftovers = false};
constexpr SafeWriteRules kNewFileWrites{
    .flush = false, .replace = false, .keepMode = false, .removeLeftovers = false, .lookFirst = false};

// UTF-8 relative name with '\' between components, as administrators write it.
std::string windowsName(const fs::path& relative) {
    if (relative.empty() || relative == ".") return {};
    const auto utf8 = relative.u8string();
    std::string name(utf8.begin(), utf8.end());
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

std::string windowsName(const std::string& folder, const fs::path& relative) {
    const auto name = windowsName(relative);
    if (folder.empty() || name.empty()) return folder + name;
    return folder + '\\' + name;
}

// A file that could not be looked at once listed: its copy says why, if it
// fails, and a copy made anyway is readable by its owner.
constexpr platform::FileFacts kUnknownFile{0, {}, fs::perms::owner_read | fs::perms::owner_write};

// Folders are told by slots: 0 for the source folder, i + 1 for entry i.
struct SourceEntry {
    fs::path relative;
    bool folder = false;
    platform::FileFacts file;  // of a file, as listed
    std::size_t parent = 0;    // the slot of the folder holding it
};

bool leftOut(const CopyScope& scope, const fs::path& relative) {
    if (relative.has_parent_path()) return false;
    const auto name = ServerStore::displayName(relative);
    return std::any_of(scope.leftOut.begin(), scope.leftOut.end(),
                       [&](std::string_view out) { return equalsIgnoringCase(name, out); });
}

bool folderLeftOut(const CopyScope& scope, const fs::path& relative) {
    if (relative.has_parent_path()) return false;
    const auto name = ServerStore::displayName(relative);
    return std::any_of(scope.leftOutFolders.begin(), scope.leftOutFolders.end(), [&](std::string_view out) {
        return name.size() >= out.size() && equalsIgnoringCase(std::string_view(name).substr(0, out.size()), out);
    });
}

// Why an entry that is neither a folder nor a plain file is not copied.
std::string reasonNotCopied(fs::file_status link, fs::file_status target, const std::error_code& error) {
    if (fs::is_symlink(link)) {
        if (error == std::errc::too_many_symbolic_link_levels) return "le lien symbolique forme une boucle";
        if (target.type() == fs::file_type::not_found) return "le lien symbolique mène à un élément introuvable";
    }
    if (error) return frenchReason(error);
    switch (target.type()) {
    case fs::file_type::fifo: return "c'est un tube nommé, pas un fichier";
    case fs::file_type::socket: return "c'est une prise de communication (socket), pas un fichier";
    case fs::file_type::block:
    case fs::file_type::character: return "c'est un périphérique, pas un fichier";
    default: return "ce n'est pas un fichier ordinaire";
    }
}

// Every file and subfolder below `folder` that the scope takes, each folder
// before its content, sorted by name within a folder. What cannot be copied
// is said in the report.
void listTree(const fs::path& folder, const fs::path& relative, std::size_t slot, const CopyScope& scope,
              std::vector<SourceEntry>& entries, CopyReport& report) {
    std::error_code ec;
    auto found = platform::listFolder(folder, true, ec);
    if (!found) {
        const auto name = windowsName(report.source, relative);
        report.errors.push_back("impossible de lire le dossier " + (name.empty() ? "du serveur" : utf8InQuotes(name)) +
                                " : " + frenchReason(ec));
        return;
    }
    std::sort(found->begin(), found->end(),
              [](const auto& a, const auto& b) { return a.name.native() < b.name.native(); });
    using Kind = platform::FolderEntry::Kind;
    for (auto& entry : *found) {
        const auto name = relative / entry.name;
        if (entry.kind == Kind::Folder) {
            if (!scope.subfolders || folderLeftOut(scope, name)) continue;
            entries.push_back({name, true, {}, slot});
            listTree(folder / entry.name, name, entries.size(), scope, entries, report);
            continue;
        }
        if (entry.kind == Kind::File) {
            if (leftOut(scope, name) || isTemporaryFileName(entry.name)) continue;
            // Gone since the listing: its copy says so.
            entries.push_back({name, false, entry.facts.value_or(kUnknownFile), slot});
            continue;
        }
        // Links and special files: a look at what each one is.
        const auto path = folder / entry.name;
        std::error_code linkError, error;
        const auto link = fs::symlink_status(path, linkError);
        const auto status = fs::status(path, error);
        if (fs::is_directory(status)) {
            if (!scope.subfolders) continue;
            // A link to a folder could lead back into the tree; it is not followed.
            report.notCopied.push_back(utf8InQuotes(windowsName(report.source, name)) +
                                       " n'a pas été copié : c'est un lien vers un dossier, qui n'est pas suivi");
        } else if (fs::is_regular_file(status)) {
            if (leftOut(scope, name) || isTemporaryFileName(entry.name)) continue;
            const auto facts = platform::plainFileFacts(path);
            entries.push_back({name, false, facts.value_or(kUnknownFile), slot});
        } else {
            report.notCopied.push_back(utf8InQuotes(windowsName(report.source, name)) +
                                       " n'a pas été copié : " + reasonNotCopied(link, status, error));
        }
    }
}

// Whether names are found without regard to letter case, as on Windows: the
// folder is looked up in the one holding it in capitals (in small letters if
// its name is in capitals), as it follows the rules of that folder.
bool ignoresLetterCase(const fs::path& folder) {
    const auto name = folder.filename().native();
    auto other = name;
    const auto recase = [&](char from, char to) {
        for (auto& c : other) {
            if (c >= from && c < from + 26) c = static_cast<fs::path::value_type>(c - from + to);
        }
    };
    recase('a', 'A');
    if (other == name) recase('A', 'a');
    std::error_code ec;
    return other != name && fs::equivalent(folder, folder.parent_path() / other, ec);
}

// Where letter case tells names apart, the source's name may stand for
// several folders; only the one the store finds is copied, and the others
// are said to be left out.
void reportOtherSpellings(const ServerStore& store, const fs::path& sourceFolder, CopyReport& report) {
    if (report.source.empty()) return;
    const auto name = ServerStore::displayName(sourceFolder.filename());
    std::vector<fs::path> others;
    std::error_code ec;
    for (fs::directory_iterator it(sourceFolder.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        const auto& other = it->path();
        if (other.filename() != sourceFolder.filename() && it->is_directory(ignored) &&
            equalsIgnoringCase(ServerStore::displayName(other.filename()), name)) {
            others.push_back(other);
        }
    }
    std::sort(others.begin(), others.end());
    for (const auto& other : others) {
        report.notCopied.push_back("le dossier " + utf8InQuotes(windowsName(other.lexically_relative(store.root()))) +
                                   " n'a pas été copié : seul " + utf8InQuotes(report.source) +
                                   " est sauvegardé dans " + utf8InQuotes(report.backup) +
                                   ", leurs noms ne diffèrent que par les majuscules");
    }
}

class TreeCopy {
public:
    TreeCopy(fs::path source, fs::path target, bool overwrite, const CopyControl& control, const CopyScope& scope,
             CopyReport& report)
        : source_(std::move(source)),
          target_(std::move(target)),
          overwrite_(overwrite),
          control_(control),
          scope_(scope),
          report_(report) {}

    void run() {
        listTree(source_, {}, 0, scope_, entries_, report_);
        progress_.folder = ServerStore::displayName(source_.filename());
        children_.resize(entries_.size() + 1);
        targetFolders_.resize(entries_.size() + 1);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& entry = entries_[i];
            children_[entry.parent].push_back(i);
            if (entry.folder) continue;
            ++progress_.filesToCopy;
            progress_.bytesToCopy += entry.file.size;
        }
        report_.filesToCopy = progress_.filesToCopy;
        placed_.resize(entries_.size());
        backupFacts_.resize(entries_.size());
        report();
        if (!makeTargetRoot()) return;
        backupIgnoresCase_ = ignoresLetterCase(target_);

        std::uint64_t bytesOfFilesDone = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto& entry = entries_[i];
            if (!entry.folder && cancelled()) {
                report_.cancelled = true;
                return;
            }
            // Entries of a folder that could not be made, or that clashed, were reported with it.
            const auto* placement = placementOf(i);
            if (entry.folder) {
                if (placement) makeFolder(i, *placement);
                continue;
            }
            if (placement) copyFile(i, *placement);
            if (report_.cancelled) return;
            ++progress_.filesDone;
            bytesOfFilesDone += entry.file.size;
            progress_.bytesDone = bytesOfFilesDone;
            report();
        }
    }

private:
    bool cancelled() const { return control_.cancel && control_.cancel->load(); }

    void report() {
        if (control_.progress) control_.progress(progress_);
    }

    std::string sourceName(const fs::path& relative) const { return windowsName(report_.source, relative); }
    std::string backupName(const fs::path& inBackup) const {
        return windowsName(report_.backup, inBackup.lexically_relative(target_));
    }

    bool makeTargetRoot() {
        if (!takeFolder(target_)) return false;
        targetFolders_[0] = target_;
        return true;
    }

    // Makes a folder of the backup, or takes the one there, and removes the
    // temporary files that killed copies left in it. Another backup running
    // at the same time may have made it a moment before: no failure.
    bool takeFolder(const fs::path& folder) {
        std::error_code ec;
        if (!fs::create_directory(folder, ec) && ec) {
            const auto reason =
                ec == std::errc::file_exists ? std::string("un fichier porte ce nom") : frenchReason(ec);
            report_.errors.push_back("impossible de créer le dossier " + utf8InQuotes(backupName(folder)) + " : " +
                                     reason);
            return false;
        }
        removeLeftoverTemporaries(folder);
        return true;
    }

    // The placement of an entry in its folder of the backup, worked out for
    // the whole source folder at its first entry; null when the entry is not copied.
    const Placement* placementOf(std::size_t index) {
        const auto parent = entries_[index].parent;
        const auto& folder = targetFolders_[parent];
        if (!folder) return nullptr;
        if (!placed_[index]) placeFolder(parent, *folder);
        const auto& placement = *placed_[index];
        return placement.name.empty() ? nullptr : &placement;
    }

    // Lists the backup's folder once for all its entries: the facts of the
    // files there tell which are unchanged when overwriting.
    void placeFolder(std::size_t parent, const fs::path& folder) {
        const auto& indexes = children_[parent];
        std::vector<fs::path> names;
        for (const auto index : indexes) names.push_back(entries_[index].relative.filename());
        std::error_code ec;
        auto inBackup = platform::listFolder(folder, overwrite_, ec).value_or(std::vector<platform::FolderEntry>{});
        std::vector<fs::path> backupNames;
        std::unordered_map<fs::path::string_type, platform::FileFacts> backupFacts;
        for (auto& entry : inBackup) {
            if (entry.facts) backupFacts.emplace(entry.name.native(), *entry.facts);
            backupNames.push_back(std::move(entry.name));
        }
        auto placements = placeInBackup(names, backupNames, backupIgnoresCase_);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const auto& clashes = placements[i].clashesWith;
            // Said once, by the first of the names that clash.
            if (!clashes.empty() && clashes.front() > i) reportClash(indexes, i, clashes, folder);
            if (const auto facts = backupFacts.find(placements[i].name.native()); facts != backupFacts.end()) {
                backupFacts_[indexes[i]] = facts->second;
            }
            placed_[indexes[i]] = std::move(placements[i]);
        }
    }

    void reportClash(const std::vector<std::size_t>& indexes, std::size_t first, const std::vector<std::size_t>& others,
                     const fs::path& folder) {
        std::string names = utf8InQuotes(sourceName(entries_[indexes[first]].relative));
        for (std::size_t i = 0; i < others.size(); ++i) {
            names += (i + 1 < others.size() ? ", " : " et ") +
                     utf8InQuotes(sourceName(entries_[indexes[others[i]]].relative));
        }
        report_.notCopied.push_back(names + " n'ont pas été copiés : ils porteraient le même nom dans " +
                                    utf8InQuotes(backupName(folder)) +
                                    ", qui ne distingue pas les majuscules des minuscules");
    }

    void makeFolder(std::size_t index, const Placement& placement) {
        auto folder = *targetFolders_[entries_[index].parent] / placement.name;
        if (takeFolder(folder)) targetFolders_[index + 1] = std::move(folder);
    }

    void copyFile(std::size_t index, const Placement& placement) {
        const auto& entry = entries_[index];
        if (placement.existing && unchanged(entry, backupFacts_[index])) {
            ++report_.filesUnchanged;
            return;
        }
        const auto target = *targetFolders_[entry.parent] / placement.name;
        if (placement.existing) return replaceFile(entry, target);
        if (linkToEarlierCopy(entry, target)) return;
        const auto failure = copyWhole(entry, target, false);
        // Another backup running at the same time may have copied the file
        // since the listing: it is then in the backup like any other.
        std::error_code ec;
        if (failure && fs::is_regular_file(fs::symlink_status(target, ec))) {
            if (!unchanged(entry, platform::plainFileFacts(target))) return replaceFile(entry, target);
            ++report_.filesUnchanged;
            return;
        }
        countCopy(entry.relative, failure);
    }

    // A file unchanged since the earlier copy shares its bytes. Where the
    // file system has no hard links, it is copied, and so are the next ones.
    bool linkToEarlierCopy(const SourceEntry& entry, const fs::path& target) {
        if (scope_.linkedTo.empty() || report_.withoutLinks) return false;
        const auto earlier = scope_.linkedTo / target.lexically_relative(target_);
        const auto facts = platform::plainFileFacts(earlier);
        if (!facts || facts->size != entry.file.size || facts->written != entry.file.written) return false;
        std::error_code ec;
        fs::create_hard_link(earlier, target, ec);
        if (ec) {
            if (ec != std::errc::file_exists && ec != std::errc::too_many_links &&
                ec != std::errc::no_space_on_device) {
                report_.withoutLinks = true;
            }
            return false;
        }
        ++report_.filesCopied;
        ++report_.filesLinked;
        return true;
    }

    // Each copy is given its original's date: a copy of the same size and
    // date need not be made again.
    bool unchanged(const SourceEntry& entry, const std::optional<platform::FileFacts>& copy) const {
        return overwrite_ && copy && copy->size == entry.file.size && copy->written == entry.file.written;
    }

    void replaceFile(const SourceEntry& entry, const fs::path& target) {
        std::error_code ec;
        if (fs::is_directory(target, ec)) {
            report_.errors.push_back("impossible de copier " + utf8InQuotes(sourceName(entry.relative)) + " : " +
                                     utf8InQuotes(backupName(target)) + " est un dossier");
            return;
        }
        if (!overwrite_) {
            report_.keptFiles.push_back(windowsName(target.lexically_relative(target_)));
            return;
        }
        countCopy(entry.relative, copyWhole(entry, target, true));
    }

    void countCopy(const fs::path& relative, const std::optional<std::string>& failure) {
        if (failure) {
            report_.errors.push_back("impossible de copier " + utf8InQuotes(sourceName(relative)) + " : " + *failure);
        } else if (!report_.cancelled) {
            ++report_.filesCopied;
        }
    }

    // The store's safe write, without its flush: the source stays on the
    // disk and the copy is made again by the next backup, while a flush per
    // file made the benchmark's copy several times slower (backup_bench).
    // The system copies the bytes. A cancel sets the report's flag and gives
    // no reason.
    std::optional<std::string> copyWhole(const SourceEntry& entry, const fs::path& to, bool replace) {
        const auto bytesBefore = progress_.bytesDone;
        // Progress and a chance to stop inside a file longer than one piece.
        const auto keepGoing = [&](std::uint64_t copied) {
            if (copied >= entry.file.size) return true;
            progress_.bytesDone = bytesBefore + copied;
            report();
            return !cancelled();
        };
        bool stopped = false;
        std::error_code ec;
        // A new file is best made without a name, which it takes once whole
        // and dated: nothing to rename, nothing left behind.
        if (!replace) {
            if (platform::copyUnderFreeName(source_ / entry.relative, to, entry.file, kCopyChunkBytes, keepGoing,
                                            stopped, ec)) {
                return std::nullopt;
            }
            if (stopped) {
                report_.cancelled = true;
                return std::nullopt;
            }
            if (ec != std::errc::operation_not_supported) return frenchReason(ec);
        }
        auto write = SafeWrite::begin(to, replace ? kReplacingWrites : kNewFileWrites);
        if (!write) return write.message();
        if (!platform::copyToNewFile(source_ / entry.relative, write.value().temporary(), entry.file.mode,
                                     kCopyChunkBytes, keepGoing, stopped, ec)) {
            if (!stopped) return frenchReason(ec);
            report_.cancelled = true;
            return std::nullopt;  // a cancel is no failure: the temporary file just goes
        }
        if (auto committed = write.value().commit(); !committed) return committed.message();
        // The backup keeps the original's date, so copies can be told apart.
        // Given once the copy has its name: a temporary file dated when it
        // was last written is known as the leftover of a killed copy.
        platform::setWrittenTime(to, entry.file.written, ec);
        return std::nullopt;
    }

    fs::path source_, target_;
    bool overwrite_;
    const CopyControl& control_;
    const CopyScope& scope_;
    CopyReport& report_;
    CopyProgress progress_;
    std::vector<SourceEntry> entries_;
    std::vector<std::vector<std::size_t>> children_;               // per folder slot, its entries
    std::vector<std::optional<Placement>> placed_;                 // per entry, once its folder was placed
    std::vector<std::optional<platform::FileFacts>> backupFacts_;  // per entry, of its copy found in the backup
    std::vector<std::optional<fs::path>> targetFolders_;  // per folder slot, its folder in the backup once made
    bool backupIgnoresCase_ = false;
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
    report.source = windowsName(sourceFolder.lexically_relative(store.root()));
    report.backup = windowsName(backupFolder.lexically_relative(store.root()));
    std::error_code ec;
    if (!fs::is_directory(sourceFolder, ec)) {
        report.errors.push_back(report.source.empty()
                                    ? std::string("le dossier du serveur est introuvable")
                                    : "le dossier " + utf8InQuotes(report.source) + " est introuvable");
        return report;
    }
    reportOtherSpellings(store, sourceFolder, report);
    TreeCopy(sourceFolder, backupFolder, overwrite, control, scope, report).run();
    return report;
}

std::string describeKeptFiles(const CopyReport& report) {
    constexpr std::size_t kNamesShown = 5;
    const auto kept = report.keptFiles.size();
    if (kept == 0) return {};
    if (kept == 1) {
        return "« Ecraser? » n'est pas coché : " + utf8InQuotes(report.keptFiles.front()) +
               " existait déjà et n'a pas été remplacé";
    }
    std::string names;
    for (std::size_t i = 0; i < std::min(kept, kNamesShown); ++i) {
        names += (i ? ", " : "") + utf8InQuotes(report.keptFiles[i]);
    }
    if (kept > kNamesShown) {
        const auto others = kept - kNamesShown;
        names += " et " + std::to_string(others) + (others > 1 ? " autres" : " autre");
    }
    return "« Ecraser? » n'est pas coché : " + std::to_string(kept) +
           " fichiers existaient déjà et n'ont pas été remplacés : " + names;
}

std::vector<std::string> describeProblems(const CopyReport& report) {
    std::vector<std::string> lines = report.errors;
    lines.insert(lines.end(), report.notCopied.begin(), report.notCopied.end());
    if (auto kept = describeKeptFiles(report); !kept.empty()) lines.push_back(std::move(kept));
    if (report.cancelled) lines.push_back("la copie a été interrompue");
    return lines;
}

}  // namespace vorkan::backup
