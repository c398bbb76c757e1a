#pragma once
// What the export window shows and does for one record kind: its window
// texts, its help, and how the records behind the chosen rows become a page
// in the kind's series of numbered files.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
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
    std::string_view records;  // what the list holds: "objets", "PNJ", "sorts"
    std::string_view series;   // of the page files, see html_pages.h
    // Writes the page of the records on the selected rows to the next free
    // file of the series and returns its number; nothing is written when it fails.
    Result<std::int32_t> (*write)(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows);
};

// The records shown on the selected rows that the server has
// (recordExists), in record-number order, each once. Rows that stand for no
// record, a missing one or a blank one are skipped: a page lists no placeholder.
template <class Record>
std::vector<Record> recordsOnRows(const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows) {
    std::vector<std::int32_t> numbers;
    for (const int row : selectedRows) {
        if (const auto number = rows.recordOf(row); recordExists<Record>(data, number)) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<Record> chosen;
    for (const auto number : numbers) chosen.push_back(recordsOf<Record>(data)[static_cast<std::size_t>(number)]);
    return chosen;
}

// Why the selected rows make no page (UTF-8): none is selected, or none
// stands for a record the server has. Nothing when a page can be made.
std::optional<std::string> nothingToExport(const PageExport& kind, const OfflineData& data, const RecordRows& rows,
                                           const std::vector<int>& selectedRows);

// What the user is told once page `number` of the kind is written (UTF-8):
// its file name and where it went, the HTML folder of the server and the
// page's full path.
std::string pageWrittenMessage(const PageExport& kind, const ServerStore& store, std::int32_t number);

}  // namespace vorkan::offline
