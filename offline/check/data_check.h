#pragma once
// The data check: every rule of the table run on the records in memory and
// the facts of the server folder, the problems in report order, and the
// report as text, the same for the window's "Copier" and the command line.
#include <string>

#include "offline/check/data_problem.h"
#include "offline/check/server_facts.h"
#include "offline/data/offline_data.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline::check {

// The problems grouped as the report shows them: the server folder first,
// then items, NPCs, spells and shops, each by record number, in the order
// of the rules within a record.
DataProblems checkData(const OfflineData& data, const ServerFacts& facts);
// The same after gathering the facts of the server folder.
DataProblems checkServer(const ServerStore& store, const OfflineData& data);

// "Erreur" or "Attention".
std::string_view severityWord(Severity severity);
// "2 problèmes : 1 erreur, 1 avertissement", or the text for none.
std::string summaryText(const DataProblems& problems);
// One line a problem, "Erreur : NPC 12 « Ermite » : ...", then the summary.
std::string reportText(const DataProblems& problems);

inline constexpr std::string_view kNoProblemText = "Aucun problème trouvé : les données sont cohérentes.";

}  // namespace vorkan::offline::check
