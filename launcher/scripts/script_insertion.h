#pragma once
// Installs a script package into the server's scripts: the companion file,
// the line appended to Scripts\main.txt, and the block inserted right after
// the first occurrence of the marker in the target script.
#include <string>
#include <string_view>

#include "launcher/scripts/script_package.h"
#include "store/server_store.h"
#include "store/status.h"

namespace vorkan::scripts {

// The target script, relative to the server folder: Scripts\<fichier>.txt.
std::string targetScriptPath(std::string_view fichier);

// The first p + L - 1 bytes of `content` (up to and including the first
// exact occurrence of `marker`), then `block`, then the rest; nothing when the
// marker does not occur.
bool insertAfterMarker(std::string& content, std::string_view marker, std::string_view block);

// An empty text when `fichier` names a plain file of the Scripts folder,
// otherwise the French reason for refusing it (UTF-8).
std::string fichierProblem(std::string_view fichier);

// Checks everything first (a plain `fichier`, the Scripts folder, the target
// file and its marker) and writes nothing when a check fails; then writes the
// companion file (creating its missing folder inside Scripts), appends
// Text2 to Scripts\main.txt when it is not empty, and replaces the target.
// Every file is replaced through a temporary file, never deleted first.
Status addScript(ServerStore& store, const ScriptPackage& package);

// " Script De <nom> bien ajouté", shown once every file is written and only
// for packages that add a line to Scripts\main.txt (Windows-1252).
std::string confirmationMessage(const ScriptPackage& package);

}  // namespace vorkan::scripts
