#pragma once
// The data check without a window, for scheduled tasks:
// "VorkanEditeur.dat --verifier" loads every record as the editor does,
// checks them and prints the report; "--aide" says how.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace vorkan::offline::check {

inline constexpr int kExitNoProblem = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitCouldNotRun = 2;

// What "--aide" prints (UTF-8).
std::string usageText();

// Runs what the arguments (after the program's name, UTF-8) ask for on the
// server folder: the report or the usage to `out`, why nothing could be
// checked to `err`. Returns the exit code.
int runCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& serverFolder,
                   std::ostream& out, std::ostream& err);

}  // namespace vorkan::offline::check
