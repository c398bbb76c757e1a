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

class SilentLoad final : public LoadObserver {
public:
    void status(const std::string&) override {}
};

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
           "2 la vérification n'a pas pu se faire (Data.ini absent, erreur d'utilisation).\n";
}

int runCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& serverFolder,
                   std::ostream& out, std::ostream& err) {
    if (arguments.empty() || arguments.front() == "--aide") {
        out << usageText();
        return kExitNoProblem;
    }
    if (arguments.front() != "--verifier" || arguments.size() > 1) {
        const auto& wrong = arguments.front() != "--verifier" ? arguments.front() : arguments[1];
        err << "Option inconnue : " << utf8InQuotes(wrong) << ".\n\n" << usageText();
        return kExitCouldNotRun;
    }
    const ServerStore store(serverFolder);
    if (!store.isFile("Data.ini")) {
        err << "La vérification n'a pas pu se faire : pas de fichier « Data.ini » dans "
            << inQuotes(ServerStore::displayName(serverFolder)) << ".\n";
        return kExitCouldNotRun;
    }
    OfflineData data;
    data.settings = readSettings(store);
    data.spriteHeight = spriteHeightFor(data.settings.spriteSize, data.spriteHeight);
    data.resetRecords();
    SilentLoad observer;
    // What a load finds unreadable or short, the check reports from what was read.
    for (const auto kind : kAllKinds) loadKind(store, data, kind, observer);
    const auto problems = checkServer(store, data);
    out << reportText(problems);
    return problems.empty() ? kExitNoProblem : kExitProblems;
}

}  // namespace vorkan::offline::check
