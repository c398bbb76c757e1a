/*
 * Names what a problem concerns: a kind's noun and number for one record, or a group's caption for
 * a whole kind or the server folder. That subject is then joined with the text into one report
 * line.
 */
#include "offline/check/data_problem.h"

#include "store/cp1252.h"

namespace vorkan::offline::check {

std::string_view recordNoun(RecordKind kind) {
    switch (kind) {
    case RecordKind::Items: return "Objet";
    case RecordKind::Npcs: return "NPC";
    case RecordKind::Spells: return "Sort";
    // Shops leave the switch for the return after it, which also answers any value outside the
    // enum.
    case RecordKind::Shops: break;
    }
    return "Magasin";
}

std::string_view groupCaption(std::optional<RecordKind> kind) {
    if (!kind) return "Dossier du serveur";
    switch (*kind) {
    case RecordKind::Items: return "Objets";
    case RecordKind::Npcs: return "NPC";
    case RecordKind::Spells: return "Sorts";
    case RecordKind::Shops: break;
    }
    return "Magasins";
}

std::string DataProblem::subject() const {
    // A problem of a whole kind (its folder) or of the server folder.
    if (!kind || record == 0) return std::string(groupCaption(kind));
    // Kind Npcs, record 12, name "Ermite" gives "NPC 12" followed by the quoted name; an empty
    // name adds nothing.
    auto subject = std::string(recordNoun(*kind)) + " " + std::to_string(record);
    if (!name.empty()) subject += " " + utf8InQuotes(name);
    return subject;
}

std::string DataProblem::line() const {
    return subject() + " : " + text;
}

}  // namespace vorkan::offline::check
