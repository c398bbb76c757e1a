#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "launcher/backup/command_line.h"
#include "launcher/windows/Form1.h"
#include "launcher/windows/parent_console.h"
#include "store/platform.h"
#include "store/server_store.h"
#include "ui/frame_style.h"
#include "ui/french.h"
#include "ui/message_service.h"
#include "ui/server_folder.h"

namespace {

// No window system object exists here: the backup runs with no display.
int runCommandLine(int argc, char* argv[]) {
    vorkan::launcher::useParentConsole();
    QCoreApplication application(argc, argv);
    // Taken from the application, which reads them as Unicode on Windows.
    std::vector<std::string> arguments;
    for (const auto& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    return vorkan::backup::runCommandLine(arguments, vorkan::ui::programFolder(), std::cout, std::cerr,
                                          vorkan::platform::isTerminal(stderr));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (vorkan::backup::wantsCommandLine(argc, argv)) return runCommandLine(argc, argv);
    QApplication application(argc, argv);
    vorkan::ui::useSuiteStyle(application);
    vorkan::ui::installFrenchTranslations(application);
    vorkan::ui::setDefaultMessageTitle(QStringLiteral("Vorkan Editeur"));
    vorkan::ServerStore store(vorkan::ui::programFolder());
    vorkan::Form1 menu(store);
    QApplication::setWindowIcon(menu.windowIcon());
    menu.start();
    return application.exec();
}
