#pragma once
// What the export window shows and does for one record kind: its window
// texts, its help, and how the records behind the chosen rows become a page
// in the kind's series of numbered files.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_rows.h"
#include "store/server_store.h"

namespace vorkan::offline {

struct PageExport {
    RecordKind kind;
    // Texts are UTF-8.
    std::string_view windowName;  // object name of the export window
    std::string_view windowTitle;
    std::string_view explanation;  // what the export is for
    std::string_view helpName;     // object name of the help window
    std::string_view helpTitle;
    std::array<std::string_view, 4> helpTexts;
    std::string_view series;  // of the page files, see html_pages.h
    // Writes the page of the records on the selected rows to the next free
    // file of the series and returns its number; nothing is written when it fails.
    Result<std::int32_t> (*write)(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows);
};

// The records shown on the selected rows, in record-number order, each once.
// Rows that stand for no record are skipped.
template <class Record>
std::vector<Record> recordsOnRows(const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows) {
    std::vector<std::int32_t> numbers;
    for (const int row : selectedRows) {
        if (const auto number = rows.recordOf(row); number > 0) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<Record> chosen;
    for (const auto number : numbers) {
        if (const auto* record = recordAt(recordsOf<Record>(data), number)) chosen.push_back(*record);
    }
    return chosen;
}

}  // namespace vorkan::offline
