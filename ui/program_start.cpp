#include "ui/program_start.h"

#include <QApplication>
#include <QCoreApplication>

#include <string_view>

#include "ui/frame_style.h"
#include "ui/french.h"
#include "ui/message_service.h"
#include "ui/parent_console.h"
#include "ui/server_folder.h"

namespace vorkan::ui {

bool wantsCommandLine(int argc, const char* const* argv) {
    return argc > 1 && std::string_view(argv[1]).starts_with("--");
}

int runWithoutWindows(int argc, char* argv[], const CommandLineRun& run) {
    useParentConsole();
    QCoreApplication application(argc, argv);
    // Taken from the application, which reads them as Unicode on Windows.
    std::vector<std::string> arguments;
    for (const auto& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    return run(arguments, programFolder());
}

void setUpApplication(QApplication& application) {
    useSuiteStyle(application);
    installFrenchTranslations(application);
    setDefaultMessageTitle(QStringLiteral("Vorkan Editeur"));
}

}  // namespace vorkan::ui
