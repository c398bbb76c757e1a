/*
 * Runs the data check without a window. runCommandLine prints the usage when there are no
 * arguments or the first is "--aide". For "--verifier" alone, it reads the settings, loads every
 * kind of record into an OfflineData, gathers the facts of the server folder, checks them and
 * writes the report to `out`. A step that leaves nothing sound to check stops with a reason on
 * `err` and kExitCouldNotRun. Otherwise the exit code says whether any problem was found.
 */
#include "offline/check/command_line.h"

#include <ostream>
#include <string_view>

#include "offline/check/data_check.h"
#include "offline/data/offline_data.h"
#include "offline/data/record_loading.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline::check {
namespace {

// Discards the status messages of the loads, so only the report reaches `out`.
class SilentLoad final : public LoadObserver {
public:
    void status(const std::string&) override {}
};

constexpr std::string_view kCouldNotRun = "La vérification n'a pas pu se faire : ";

// Text that never reached its reader is no work done.
bool written(std::ostream& out, const std::string& text) {
    // A stream converts to false once a write or the flush has failed, so a report lost on the way
    // gives false.
    return static_cast<bool>(out << text << std::flush);
}

}  // namespace

std::string usageText() {
    return "Utilisation :\n"
           "  VorkanEditeur.dat              ouvre l'éditeur hors ligne\n"
           "  VorkanEditeur.dat --verifier   vérifie les données du serveur, sans fenêtre\n"
           "  VorkanEditeur.dat --aide       affiche cette aide\n"
           "\n"
           "La vérification lit les objets, NPC, sorts et magasins du dossier du serveur, celui\n"
           "où se trouve le programme, comme l'éditeur au démarrage, et signale chaque numéro qui\n"
           "ne désigne rien (objet, sort, classe, projectile), chaque image ou son introuvable,\n"
           "les fichiers absents ou en trop et les valeurs que les éditeurs ne proposent pas.\n"
           "Une ligne par problème sur la sortie standard, puis le bilan. Rien n'est modifié.\n"
           "\n"
           "Code de sortie : 0 aucun problème, 1 des problèmes ont été trouvés,\n"
           "2 la vérification n'a pas pu se faire (Data.ini absent, fichier INI illisible ou trop\n"
           "long pour un serveur, rapport impossible à écrire, erreur d'utilisation).\n";
}

int runCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& serverFolder,
                   std::ostream& out, std::ostream& err) {
    if (arguments.empty() || arguments.front() == "--aide") {
        if (written(out, usageText())) return kExitNoProblem;
        err << "L'aide n'a pas pu être écrite sur la sortie standard.\n";
        return kExitCouldNotRun;
    }
    // Anything but a lone "--verifier" is a usage error. A wrong first argument is the one named;
    // otherwise the second one is, so "--verifier x" names "x".
    if (arguments.front() != "--verifier" || arguments.size() > 1) {
        const auto& wrong = arguments.front() != "--verifier" ? arguments.front() : arguments[1];
        err << "Option inconnue : " << utf8InQuotes(wrong) << ".\n\n" << usageText();
        return kExitCouldNotRun;
    }
    const ServerStore store(serverFolder);
    // Without Data.ini nothing is checked, and the message shows the folder under its display
    // name.
    if (!store.isFile("Data.ini")) {
        err << kCouldNotRun << "pas de fichier « Data.ini » dans " << inQuotes(ServerStore::displayName(serverFolder))
            << ".\n";
        return kExitCouldNotRun;
    }
    OfflineData data;
    data.settings = readSettings(store);
    // An INI file the check needs and cannot read leaves nothing sound to check.
    for (const auto* problem : {&data.settings.dataIniProblem, &data.settings.classInfoProblem}) {
        if (problem->empty()) continue;
        err << kCouldNotRun << *problem << ".\n";
        return kExitCouldNotRun;
    }
    data.spriteHeight = spriteHeightFor(data.settings.spriteSize, data.spriteHeight);
    data.resetRecords();
    SilentLoad observer;
    // What a load finds unreadable or short, the check reports from what was read.
    for (const auto kind : kAllKinds) loadKind(store, data, kind, observer);
    const auto facts = gatherFacts(store);
    // Of the facts gathered, only a problem with the projectile file stops the check here.
    if (!facts.arrowsFile.problem.empty()) {
        err << kCouldNotRun << facts.arrowsFile.problem << ".\n";
        return kExitCouldNotRun;
    }
    const auto problems = checkData(data, facts);
    if (!written(out, reportText(problems))) {
        err << kCouldNotRun << "le rapport n'a pas pu être écrit sur la sortie standard.\n";
        return kExitCouldNotRun;
    }
    // Warnings count too: any problem, whatever its severity, gives kExitProblems.
    return problems.empty() ? kExitNoProblem : kExitProblems;
}

}  // namespace vorkan::offline::check
