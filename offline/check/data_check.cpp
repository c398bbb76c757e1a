/*
 * Runs every rule of the table on one CheckInput, sorts the problems into report order, and turns
 * them into report lines and a summary. checkServer only gathers the facts first.
 */
#include "offline/check/data_check.h"

#include <algorithm>

#include "offline/check/check_rules.h"

namespace vorkan::offline::check {
namespace {

// The server folder as a whole before any kind.
int groupOrder(const std::optional<RecordKind>& kind) {
    // The server folder gets 0 and each kind its enumerator's value plus 1, so the folder's
    // problems sort before those of any kind.
    return kind ? static_cast<int>(*kind) + 1 : 0;
}

std::string counted(std::size_t count, std::string_view word) {
    // counted(2, "erreur") gives "2 erreurs", while 0 and 1 stay singular.
    return std::to_string(count) + " " + std::string(word) + (count > 1 ? "s" : "");
}

}  // namespace

DataProblems checkData(const OfflineData& data, const ServerFacts& facts) {
    DataProblems problems;
    const CheckInput input{data, facts};
    for (const auto& rule : checkRules()) rule.run(input, problems);
    // Stable, so problems with the same group and record keep the order the rules added them in.
    // Record 0, the whole kind, sorts before that kind's numbered records.
    std::stable_sort(problems.begin(), problems.end(), [](const DataProblem& a, const DataProblem& b) {
        return std::pair(groupOrder(a.kind), a.record) < std::pair(groupOrder(b.kind), b.record);
    });
    return problems;
}

DataProblems checkServer(const ServerStore& store, const OfflineData& data) {
    return checkData(data, gatherFacts(store));
}

std::string_view severityWord(Severity severity) {
    return severity == Severity::Error ? "Erreur" : "Attention";
}

std::string summaryText(const DataProblems& problems) {
    if (problems.empty()) return std::string(kNoProblemText);
    const auto errors = static_cast<std::size_t>(
        std::count_if(problems.begin(), problems.end(), [](const auto& p) { return p.severity == Severity::Error; }));
    return counted(problems.size(), "problème") + " : " + counted(errors, "erreur") + ", " +
           counted(problems.size() - errors, "avertissement");
}

std::string reportText(const DataProblems& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += std::string(severityWord(problem.severity)) + " : " + problem.line() + "\n";
    return text + summaryText(problems) + "\n";
}

}  // namespace vorkan::offline::check
