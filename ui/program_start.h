#pragma once
// What both programs' main() do before their windows, or instead of them.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QApplication;

namespace vorkan::ui {

// Whether the program was started for the command line rather than its
// windows: its first argument begins with "--" (Qt's own options have one dash).
bool wantsCommandLine(int argc, const char* const* argv);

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
