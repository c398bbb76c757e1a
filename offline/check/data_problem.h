#pragma once
// One thing wrong in the server's data, as the data check reports it: which
// record (or the server folder as a whole), how bad, and what, in French.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/record_kinds.h"
#include "offline/shops/shop_grid.h"

namespace vorkan::offline::check {

// An error breaks the game (a number naming nothing); a warning is a value
// the editors would not offer, or something the server does without.
enum class Severity { Error, Warning };

struct DataProblem {
    // The record's kind; none for the server folder as a whole (Data.ini,
    // a sheet, a record folder).
    std::optional<RecordKind> kind;
    std::int32_t record = 0;  // 0 with no kind, or for the whole kind
    std::string name;         // the record's name, UTF-8, without padding; empty when blank
    Severity severity = Severity::Error;
    std::string text;  // UTF-8: "l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 500)"
    // The shop's trade slot the text names, so that opening the line shows it.
    std::optional<SlotAddress> slot;

    // "NPC 12 « Ermite »", "Objet 17"; for record 0 the group's caption.
    std::string subject() const;
    // The subject, " : " and the text: one line of the report.
    std::string line() const;
};

// "Objet", "NPC", "Sort", "Magasin".
std::string_view recordNoun(RecordKind kind);
// "Objets", "NPC", "Sorts", "Magasins"; "Dossier du serveur" for none.
std::string_view groupCaption(std::optional<RecordKind> kind);

using DataProblems = std::vector<DataProblem>;

}  // namespace vorkan::offline::check
