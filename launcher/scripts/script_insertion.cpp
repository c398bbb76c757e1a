#include "launcher/scripts/script_insertion.h"

#include <utility>
#include <vector>

#include "launcher/scripts/script_text.h"
#include "store/cp1252.h"

namespace vorkan::scripts {
namespace {

constexpr std::string_view kScriptsFolder = "Scripts";
constexpr std::string_view kMainScript = "Scripts\\main.txt";
constexpr std::string_view kNotAdded = " : le script n'a pas été ajouté.";
// What Windows refuses in a file name, and what would leave the Scripts folder.
constexpr std::string_view kRefusedInFichier = "\\/:*?\"<>|";

std::string folderOf(std::string_view relative) {
    const auto slash = relative.find_last_of("\\/");
    return slash == std::string_view::npos ? std::string() : std::string(relative.substr(0, slash));
}

// The files an add operation will leave behind, worked out in memory first so
// that a missing file or marker stops it before anything is written. A file
// planned twice (the include file that is also the target) is written once,
// with the content the successive steps give it.
class PlannedFiles {
public:
    explicit PlannedFiles(ServerStore& store) : store_(store) {}

    // The content as the steps planned so far leave it; empty, with `exists`
    // false, when the file neither exists nor is planned.
    Result<std::string> current(std::string_view name, bool& exists) const {
        if (const auto* planned = find(name)) {
            exists = true;
            return planned->bytes;
        }
        // Not a search: a hidden main.txt must be appended to, not replaced.
        exists = store_.isFile(name);
        if (!exists) return std::string();
        return store_.readFile(name);
    }

    void plan(std::string_view name, std::string bytes) {
        if (auto* planned = find(name)) {
            planned->bytes = std::move(bytes);
        } else {
            files_.push_back({std::string(name), identity(name), std::move(bytes)});
        }
    }

    // Writes in the order first planned; stops at the first refused write.
    Status commit() {
        bool wroteSome = false;
        for (const auto& file : files_) {
            const auto folder = folderOf(file.name);
            if (!folder.empty() && !store_.folderExists(folder)) {
                if (auto created = store_.createFolder(folder); !created) return partly(created, wroteSome);
            }
            if (auto written = store_.writeFile(file.name, file.bytes); !written) return partly(written, wroteSome);
            wroteSome = true;
        }
        return Status::success();
    }

private:
    struct File {
        std::string name;
        std::string identity;
        std::string bytes;
    };

    // Two names denote one file when they resolve alike, letter case aside.
    std::string identity(std::string_view name) const {
        return caseFolded(ServerStore::displayName(store_.resolve(name)));
    }

    const File* find(std::string_view name) const {
        const auto key = identity(name);
        for (const auto& file : files_) {
            if (file.identity == key) return &file;
        }
        return nullptr;
    }
    File* find(std::string_view name) { return const_cast<File*>(std::as_const(*this).find(name)); }

    static Status partly(const Status& failure, bool wroteSome) {
        if (!wroteSome) return Status::failure(failure.message() + "\nLe script n'a pas été ajouté.");
        return Status::failure(failure.message() + "\nLe script n'a été ajouté qu'en partie.");
    }

    ServerStore& store_;
    std::vector<File> files_;
};

}  // namespace

std::string targetScriptPath(std::string_view fichier) {
    return std::string(kScriptsFolder) + "\\" + std::string(fichier) + ".txt";
}

bool insertAfterMarker(std::string& content, std::string_view marker, std::string_view block) {
    const auto found = content.find(marker);
    if (found == std::string::npos) return false;
    content.insert(found + marker.size(), block);
    return true;
}

std::string fichierProblem(std::string_view fichier) {
    if (fichier.empty()) return "Indiquez le nom du fichier de script où ajouter le code.";
    if (fichier.find_first_of(kRefusedInFichier) != std::string_view::npos ||
        fichier.find("..") != std::string_view::npos) {
        std::string refused;
        for (const char c : kRefusedInFichier) refused += inQuotes(std::string_view(&c, 1)) + ", ";
        return "Le nom de fichier " + inQuotes(fichier) +
               " n'est pas accepté : indiquez le simple nom d'un fichier du dossier Scripts, sans extension, "
               "sans " +
               refused.substr(0, refused.size() - 2) + " ni « .. ».";
    }
    return {};
}

Status addScript(ServerStore& store, const ScriptPackage& package) {
    if (auto problem = fichierProblem(package.fichier); !problem.empty()) return Status::failure(problem);
    if (!store.folderExists(kScriptsFolder)) {
        return Status::failure("Le dossier Scripts est introuvable dans le dossier du serveur" +
                               std::string(kNotAdded));
    }

    PlannedFiles files(store);
    files.plan(package.text3, package.text1 + std::string(kCrLf));

    if (!package.text2.empty()) {
        bool exists = false;
        auto mainScript = files.current(kMainScript, exists);
        if (!mainScript) return mainScript.status();
        files.plan(kMainScript, mainScript.value() + package.text2 + std::string(kCrLf));
    }

    const auto target = targetScriptPath(package.fichier);
    bool exists = false;
    auto content = files.current(target, exists);
    if (!content) return content.status();
    if (!exists) return Status::failure("Le fichier " + inQuotes(target) + " est introuvable" + std::string(kNotAdded));
    if (!insertAfterMarker(content.value(), package.balise, package.commandes)) {
        return Status::failure("Le fichier " + inQuotes(target) + " ne contient pas la balise " +
                               inQuotes(package.balise) + std::string(kNotAdded));
    }
    files.plan(target, std::move(content).value());

    return files.commit();
}

std::string confirmationMessage(const ScriptPackage& package) {
    return ansi(" Script De ") + package.nom + ansi(" bien ajouté");
}

}  // namespace vorkan::scripts
