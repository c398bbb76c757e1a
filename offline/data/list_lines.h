#pragma once
// The line of record N in every record list: N, " : " and the name as
// stored (padding included), or N and " : <Vide>" when the name is blank.
// Row k of a list stands for record k + 1.
#include <cstdint>
#include <string>
#include <vector>

#include "offline/data/record_table.h"
#include "offline/records/fixed_text.h"

namespace vorkan::offline {

// Windows-1252 bytes, like the name.
std::string listLine(std::int32_t number, const records::FixedText<20>& name);

// The lines of records 1 to `count` of an array whose entry 0 is the fallback.
template <class Record>
std::vector<std::string> listLines(const RecordTable<Record>& records, std::int32_t count) {
    std::vector<std::string> lines;
    for (std::int32_t n = 1; n <= count && static_cast<std::size_t>(n) < records.size(); ++n) {
        lines.push_back(listLine(n, records[static_cast<std::size_t>(n)].Nom));
    }
    return lines;
}

}  // namespace vorkan::offline
