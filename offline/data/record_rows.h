#pragma once
// The rows a record list shows and the record behind each row. A filter may
// hide rows, so "row k stands for record k + 1" holds only for the full
// list: every step from a row to its record goes through `recordOf`.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorkan::offline {

struct RecordRow {
    std::int32_t number = 0;
    std::string line;  // the list line, Windows-1252 bytes
};

// Whether the record matches what the user typed in a list's filter box
// (Windows-1252 bytes): an empty filter keeps every record; digits keep the
// records whose number starts with them; any text keeps the records whose
// name holds it, without regard to letter case. Spaces around it are ignored.
bool matchesFilter(std::int32_t number, std::string_view name, std::string_view filter);

class RecordRows {
public:
    RecordRows() = default;
    // Rows for records 1 to `lines.size()`, line k standing for record k + 1,
    // keeping only the records whose name (`names[k]`) matches the filter.
    RecordRows(const std::vector<std::string>& lines, const std::vector<std::string_view>& names,
               std::string_view filter);

    const std::vector<RecordRow>& rows() const { return rows_; }
    // The record shown on `row`; 0 (the fallback entry) for no row (-1) or a row beyond the list.
    std::int32_t recordOf(int row) const;
    // The row showing record `number`, if it is listed.
    std::optional<int> rowOf(std::int32_t number) const;

private:
    std::vector<RecordRow> rows_;
};

}  // namespace vorkan::offline
