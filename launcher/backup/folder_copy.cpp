#include "folder_copy.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "store/cp1252.h"
#include "store/system_reason.h"

namespace fs = std::filesystem;

namespace vorkan::backup {
namespace {

std::string foldedName(const fs::path& name) {
    std::string folded = ServerStore::displayName(name);
    for (char& c : folded) c = foldCase(c);
    return folded;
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

std::string inQuotes(const std::string& cp1252) { return "« " + cp1252ToUtf8(cp1252) + " »"; }

struct SourceEntry {
    fs::path relative;
    bool folder = false;
};

// Every file and subfolder below `folder`, each folder before its content,
// sorted by name within a folder.
void listTree(const fs::path& folder, const fs::path& relative, const std::string& rootName,
              std::vector<SourceEntry>& entries, std::vector<std::string>& errors) {
    std::vector<fs::directory_entry> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) found.push_back(*it);
    if (ec) {
        errors.push_back("impossible de lire le dossier " + inQuotes(windowsName(rootName, relative)) +
                         " : " + frenchReason(ec));
        return;
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    for (const auto& entry : found) {
        const auto name = relative / entry.path().filename();
        if (entry.is_directory(ec)) {
            // A link to a folder could lead back into the tree; it is not followed.
            if (entry.is_symlink(ec)) {
                errors.push_back("le lien " + inQuotes(windowsName(rootName, name)) +
                                 " vers un dossier n'a pas été suivi");
                continue;
            }
            entries.push_back({name, true});
            listTree(entry.path(), name, rootName, entries, errors);
        } else if (entry.is_regular_file(ec)) {
            entries.push_back({name, false});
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
    TreeCopy(fs::path source, fs::path target, bool overwrite, const CopyControl& control, CopyReport& report)
        : source_(std::move(source)), target_(std::move(target)), overwrite_(overwrite), control_(control),
          report_(report), names_(std::random_device{}()) {}

    void run() {
        std::vector<SourceEntry> entries;
        listTree(source_, {}, report_.source, entries, report_.errors);
        progress_.folder = report_.source;
        progress_.filesToCopy = static_cast<std::size_t>(
            std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e.folder; }));
        report();
        if (!makeTargetRoot()) return;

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
            if (parent != targetFolders_.end()) copyFile(entry.relative, parent->second);
            ++progress_.filesDone;
            report();
        }
    }

private:
    bool cancelled() const { return control_.cancel && control_.cancel->load(); }

    void report() {
        if (control_.progress) control_.progress(progress_);
    }

    std::string backupName(const fs::path& relative) const {
        return windowsName(report_.backup, relative);
    }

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

    void copyFile(const fs::path& relative, const fs::path& parent) {
        const auto existing = backupIndex_.find(parent, relative.parent_path(), relative.filename());
        std::error_code ec;
        if (existing) {
            if (fs::is_directory(*existing, ec)) {
                report_.errors.push_back("impossible de copier " + inQuotes(windowsName(report_.source, relative)) + " : " +
                                         inQuotes(backupName(relative)) + " est un dossier");
                return;
            }
            if (!overwrite_) {
                report_.keptFiles.push_back(windowsName(existing->lexically_relative(target_)));
                return;
            }
        }
        const auto target = existing ? *existing : parent / relative.filename();
        if (const auto failure = copyWhole(source_ / relative, target)) {
            report_.errors.push_back("impossible de copier " + inQuotes(windowsName(report_.source, relative)) + " : " + *failure);
            return;
        }
        ++report_.filesCopied;
    }

    // The file is written beside its target under a temporary name, then
    // renamed over it; on failure the temporary file is removed.
    std::optional<std::string> copyWhole(const fs::path& from, const fs::path& to) {
        std::ostringstream suffix;
        suffix << '.' << std::hex << names_() << ".tmp";
        fs::path name = ".";
        name += to.filename();
        name += suffix.str();
        const auto temporary = to.parent_path() / name;
        std::error_code ec;
        if (!fs::copy_file(from, temporary, ec)) return frenchReason(ec);
        // The backup keeps the original's date, so copies can be told apart.
        const auto written = fs::last_write_time(from, ec);
        if (!ec) fs::last_write_time(temporary, written, ec);
        fs::rename(temporary, to, ec);
        if (ec) {
            const auto reason = frenchReason(ec);
            fs::remove(temporary, ec);
            return reason;
        }
        return std::nullopt;
    }

    fs::path source_, target_;
    bool overwrite_;
    const CopyControl& control_;
    CopyReport& report_;
    CopyProgress progress_;
    std::map<fs::path, fs::path> targetFolders_;  // source-relative folder -> its folder in the backup
    BackupFolderIndex backupIndex_;
    std::mt19937_64 names_;
};

}  // namespace

CopyReport copyFolder(const ServerStore& store, std::string_view source, std::string_view backup, bool overwrite,
                      const CopyControl& control) {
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
    TreeCopy(sourceFolder, backupFolder, overwrite, control, report).run();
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
