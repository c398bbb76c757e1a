#include <QApplication>
#include <QTimer>

#include <iostream>
#include <string>
#include <vector>

#include "launcher/windows/parent_console.h"
#include "offline/check/command_line.h"
#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/windows/frmMain.h"
#include "store/server_store.h"
#include "ui/frame_style.h"
#include "ui/french.h"
#include "ui/message_service.h"
#include "ui/server_folder.h"
#include "ui/single_instance.h"

namespace {

// No window system object exists here: the check runs with no display.
int runCommandLine(int argc, char* argv[]) {
    vorkan::launcher::useParentConsole();
    QCoreApplication application(argc, argv);
    // Taken from the application, which reads them as Unicode on Windows.
    std::vector<std::string> arguments;
    for (const auto& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    return vorkan::offline::check::runCommandLine(arguments, vorkan::ui::programFolder(), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (vorkan::offline::check::wantsCommandLine(argc, argv)) return runCommandLine(argc, argv);
    QApplication application(argc, argv);
    vorkan::ui::useSuiteStyle(application);
    vorkan::ui::installFrenchTranslations(application);
    vorkan::ui::setDefaultMessageTitle(QStringLiteral("Vorkan Editeur"));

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
