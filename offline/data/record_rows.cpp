/*
 * Builds the rows of a record list: line k becomes record k + 1 and is kept only when its number
 * or name matches the filter. Rows stay in ascending record order. `rowOf` relies on that order to
 * binary-search, and `recordOf` maps a shown row back to its record.
 */
#include "offline/data/record_rows.h"

#include <algorithm>

#include "store/cp1252.h"
#include "store/spaces.h"

namespace vorkan::offline {
namespace {

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool holdsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return foldCase(a) == foldCase(b); });
    return found != text.end();
}

}  // namespace

bool matchesFilter(std::int32_t number, std::string_view name, std::string_view filter) {
    filter = trimSpaces(filter);
    if (filter.empty()) return true;
    // A digit filter matches number prefixes: "12" keeps 12, 120 and 1234 but not 312. It falls
    // through to the name test, so a name holding "12" is kept too.
    if (allDigits(filter) && std::to_string(number).starts_with(filter)) return true;
    return holdsIgnoringCase(name, filter);
}

RecordRows::RecordRows(const std::vector<std::string>& lines, const std::vector<std::string_view>& names,
                       std::string_view filter) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto number = static_cast<std::int32_t>(k + 1);
        // A record without a name matches only by number or by an empty filter.
        const auto name = k < names.size() ? names[k] : std::string_view();
        if (matchesFilter(number, name, filter)) rows_.push_back({number, lines[k]});
    }
}

std::int32_t RecordRows::recordOf(int row) const {
    // -1 and any row past the end both give 0.
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return 0;
    return rows_[static_cast<std::size_t>(row)].number;
}

std::optional<int> RecordRows::rowOf(std::int32_t number) const {
    // Binary search is valid because the constructor appends rows in increasing record number.
    const auto found = std::lower_bound(rows_.begin(), rows_.end(), number,
                                        [](const RecordRow& row, std::int32_t n) { return row.number < n; });
    if (found == rows_.end() || found->number != number) return std::nullopt;
    return static_cast<int>(found - rows_.begin());
}

}  // namespace vorkan::offline
