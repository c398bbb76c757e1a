#pragma once
// The backup without a window, for the system's task scheduler:
// "VorkanEditeur --sauvegarde [NOM...]" copies what the window's buttons
// copy, the same way; "VorkanEditeur --sauvegarde --garder N" makes a dated
// copy; "VorkanEditeur --aide" says how.
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "backup_folders.h"
#include "backup_run.h"

namespace vorkan::backup {

inline constexpr int kExitAllCopied = 0;
inline constexpr int kExitNotAllCopied = 1;
inline constexpr int kExitUsageError = 2;

struct CommandLine {
    enum class Action { Help, Backup, Wrong };
    Action action = Action::Help;
    std::vector<const BackupFolder*> folders;  // in the order "TOUT" copies them
    bool allFolders = false;
    int keep = 0;       // with "--garder N": a dated copy, the N newest kept
    std::string error;  // UTF-8 French, for Wrong
};

// The arguments after the program's name, UTF-8. Folder names are the
// buttons' captions in any letter case, or "TOUT"; none means all.
// "--garder N" asks for a dated copy of the whole server folder instead.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What "--aide" prints (UTF-8).
std::string usageText();

// The progress of a run as the window's bar says it, with the files. On a
// terminal one line per folder is rewritten in place; in a log, a folder
// writes a line when it starts and at each tenth done.
class ProgressLines {
public:
    ProgressLines(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void show(const RunProgress& progress, std::string_view caption);
    // Ends the line being rewritten.
    void end();

private:
    std::ostream& out_;
    bool terminal_;
    std::size_t folder_ = 0;
    int step_ = -1;
    std::size_t shownLength_ = 0;
};

// Runs what the arguments ask for on the server folder and returns the exit
// code: progress to `err`, the run's report or the usage to `out`. SIGINT
// and SIGTERM stop a backup as the window's stop does, at the next file or
// piece of a big file, leaving no copy cut short.
int runCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& serverFolder,
                   std::ostream& out, std::ostream& err, bool errIsTerminal);

}  // namespace vorkan::backup
