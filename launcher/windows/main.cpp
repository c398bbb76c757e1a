/*
 * Starts the editor launcher. A command-line backup runs with no window system object at all. When
 * no screen is expected, the program ends through sayNoScreen, which is given the backup option.
 * Otherwise it builds the Qt application, the server store rooted in the program's folder and the
 * main menu, fades the menu in and runs the event loop.
 */
#include <QApplication>

#include <iostream>

#include "launcher/backup/command_line.h"
#include "launcher/windows/Form1.h"
#include "store/platform.h"
#include "store/server_store.h"
#include "ui/program_start.h"
#include "ui/server_folder.h"

int main(int argc, char* argv[]) {
    // No window system object exists for a command-line backup: it needs no display.
    if (vorkan::ui::wantsCommandLine(argc, argv)) {
        return vorkan::ui::runWithoutWindows(argc, argv, [](const auto& arguments, const auto& folder) {
            return vorkan::backup::runCommandLine(arguments, folder, std::cout, std::cerr,
                                                  vorkan::platform::isTerminal(stderr));
        });
    }
    if (!vorkan::ui::screenExpected(argc, argv)) {
        return vorkan::ui::sayNoScreen(std::cerr, "VorkanEditeur", "--sauvegarde", "sauvegarde les données du serveur");
    }
    QApplication application(argc, argv);
    vorkan::ui::setUpApplication(application);
    vorkan::ServerStore store(vorkan::ui::programFolder());
    vorkan::Form1 menu(store);
    QApplication::setWindowIcon(menu.windowIcon());
    menu.start();
    return application.exec();
}
