#pragma once
// The data check as a table: one row per rule, each with what it checks.
// A rule reads the records in memory and the facts gathered from the server
// folder, and adds a problem for each thing it finds wrong.
#include <span>
#include <string_view>

#include "offline/check/data_problem.h"
#include "offline/check/server_facts.h"
#include "offline/data/offline_data.h"

namespace vorkan::offline::check {

struct CheckInput {
    const OfflineData& data;
    const ServerFacts& facts;
};

struct CheckRule {
    std::string_view name;    // UTF-8, short
    std::string_view checks;  // UTF-8: what the rule checks
    void (*run)(const CheckInput& input, DataProblems& problems);
};

std::span<const CheckRule> checkRules();
// The rule of that name; null when there is none.
const CheckRule* ruleNamed(std::string_view name);

}  // namespace vorkan::offline::check
