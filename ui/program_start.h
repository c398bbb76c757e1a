#pragma once
// What both programs' main() do before their windows, or instead of them.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class QApplication;

namespace vorkan::ui {

// Whether the program was started for the command line rather than its
// windows: its first argument begins with "--" (Qt's own options have one dash).
bool wantsCommandLine(int argc, const char* const* argv);

// An environment variable's value; empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

// Whether the windows can expect a screen, told before any window-system
// object exists: without one Qt aborts the program. Windows always has one.
// Elsewhere the display is named by the environment; when Qt's own options
// or QT_QPA_PLATFORM choose the platform or the display, Qt is left to judge.
bool screenExpected(int argc, const char* const* argv, const Environment& environment);
bool screenExpected(int argc, const char* const* argv);

inline constexpr int kExitNoScreen = 2;

// Says on `err`, in French, that no screen was found, naming the option that
// does the program's work without one (`purpose`: "vérifie les données du
// serveur"); gives the exit code.
int sayNoScreen(std::ostream& err, std::string_view program, std::string_view option, std::string_view purpose);

// The arguments after the program's name (UTF-8) and the program's folder.
using CommandLineRun =
    std::function<int(const std::vector<std::string>& arguments, const std::filesystem::path& folder)>;

// Runs a command-line action: its text goes to the console the program was
// started from, and only a core application exists, so no display is needed.
// Returns the action's exit code.
int runWithoutWindows(int argc, char* argv[], const CommandLineRun& run);

// The suite's style, the French translations of Qt's own texts and the
// default title of message boxes.
void setUpApplication(QApplication& application);

}  // namespace vorkan::ui
