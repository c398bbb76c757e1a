#include <QApplication>
#include <QTimer>

#include <iostream>

#include "offline/check/command_line.h"
#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/windows/frmMain.h"
#include "store/server_store.h"
#include "ui/message_service.h"
#include "ui/program_start.h"
#include "ui/server_folder.h"
#include "ui/single_instance.h"

int main(int argc, char* argv[]) {
    // No window system object exists for the data check: it needs no display.
    if (vorkan::ui::wantsCommandLine(argc, argv)) {
        return vorkan::ui::runWithoutWindows(argc, argv, [](const auto& arguments, const auto& folder) {
            return vorkan::offline::check::runCommandLine(arguments, folder, std::cout, std::cerr);
        });
    }
    if (!vorkan::ui::screenExpected(argc, argv)) {
        return vorkan::ui::sayNoScreen(std::cerr, "VorkanEditeur.dat", "--verifier", "vérifie les données du serveur");
    }
    QApplication application(argc, argv);
    vorkan::ui::setUpApplication(application);

    // One editor per server folder: a second one would undo the first one's saves.
    vorkan::ui::SingleInstance instance(QStringLiteral("VorkanEditeur.dat"), vorkan::ui::programFolder());
    if (!instance.claim()) {
        if (instance.wakeRunning()) return 0;
        vorkan::ui::inform(nullptr, QStringLiteral("L'éditeur hors ligne est déjà ouvert sur ce dossier de serveur."));
        return 0;
    }
    QObject::connect(&instance, &vorkan::ui::SingleInstance::woken, &vorkan::ui::bringToFront);

    vorkan::ServerStore store(vorkan::ui::programFolder());
    vorkan::offline::OfflineData data;
    vorkan::offline::OfflineContext context(store, data, [] { QCoreApplication::exit(0); });
    vorkan::offline::frmMain window(context);
    // Started from the event loop, so that ending the program at start-up
    // and the loaders' pauses work as they do later on.
    QTimer::singleShot(0, &window, [&window] { window.startUp(); });
    return application.exec();
}
