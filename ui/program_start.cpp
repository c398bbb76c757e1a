/*
 * Gathers the start-up steps both programs share. It chooses between the command line and the
 * windows from the first argument, and checks for a screen before Qt would abort without one. It
 * reports a missing screen in French with an exit code, runs a command-line action under a core
 * application, and sets up the windowed application's style, translations and message title.
 */
#include "ui/program_start.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "ui/frame_style.h"
#include "ui/french.h"
#include "ui/message_service.h"
#include "ui/parent_console.h"
#include "ui/server_folder.h"

namespace vorkan::ui {

bool wantsCommandLine(int argc, const char* const* argv) {
    // Only a first argument with two dashes counts: "--aide" picks the command line, while
    // "-platform" is left to Qt and the windows.
    return argc > 1 && std::string_view(argv[1]).starts_with("--");
}

bool screenExpected(int argc, const char* const* argv, const Environment& environment) {
    // Qt takes its options with one dash or two.
    const auto choosesScreen = [](std::string_view argument) {
        // Dropping one dash turns "--platform" into "-platform", so both spellings match.
        if (argument.starts_with("--")) argument.remove_prefix(1);
        return argument == "-platform" || argument == "-display";
    };
    // Skips argv[0], the program's name; when argc is 0 the range is empty.
    if (std::any_of(argv + std::min(argc, 1), argv + argc, choosesScreen)) return true;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!environment(name).empty()) return true;
    }
    // Qt looks for the session's default Wayland display itself.
    return environment("XDG_SESSION_TYPE") == "wayland";
}

bool screenExpected(int argc, const char* const* argv) {
#if defined(_WIN32) || defined(__APPLE__)
    static_cast<void>(argc);
    static_cast<void>(argv);
    return true;
#else
    return screenExpected(argc, argv, [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
#endif
}

int sayNoScreen(std::ostream& err, std::string_view program, std::string_view option, std::string_view purpose) {
    const std::string name(program);
    err << "Aucun écran n'a été trouvé : " << name << " ne peut pas ouvrir ses fenêtres.\n"
        << "Sans écran, « " << name << ' ' << option << " » " << purpose << " ; « " << name
        << " --aide » en dit plus.\n"
        << std::flush;
    return kExitNoScreen;
}

int runWithoutWindows(int argc, char* argv[], const CommandLineRun& run) {
    useParentConsole();
    QCoreApplication application(argc, argv);
    // Taken from the application, which reads them as Unicode on Windows.
    std::vector<std::string> arguments;
    // mid(1) drops the program's name, so the first element passed to the action is its first
    // option.
    for (const auto& argument : QCoreApplication::arguments().mid(1)) arguments.push_back(argument.toStdString());
    return run(arguments, programFolder());
}

void setUpApplication(QApplication& application) {
    useSuiteStyle(application);
    installFrenchTranslations(application);
    setDefaultMessageTitle(QStringLiteral("Vorkan Editeur"));
}

}  // namespace vorkan::ui
