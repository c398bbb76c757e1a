/*
 * Formats one record-list line from the record number and either its stored name or the "<Vide>"
 * placeholder when the name is blank.
 */
#include "offline/data/list_lines.h"

namespace vorkan::offline {

std::string listLine(std::int32_t number, const records::FixedText<20>& name) {
    if (name.isBlank()) return std::to_string(number) + " : <Vide>";
    return std::to_string(number) + " : " + name.str();
}

}  // namespace vorkan::offline
