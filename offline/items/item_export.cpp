#include "offline/items/item_export.h"

#include <algorithm>

#include "offline/data/html_pages.h"
#include "offline/items/item_page.h"

namespace vorkan::offline {

std::vector<records::ItemRecord> itemsOnRows(const OfflineData& data, const RecordRows& rows,
                                             const std::vector<int>& selectedRows) {
    std::vector<std::int32_t> numbers;
    for (const int row : selectedRows) {
        if (const auto number = rows.recordOf(row); number > 0) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<records::ItemRecord> items;
    for (const auto number : numbers) {
        if (const auto* item = itemAt(data, number)) items.push_back(*item);
    }
    return items;
}

Result<std::int32_t> exportItems(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                 const std::vector<int>& selectedRows) {
    return writeNewPage(store, itemPage(itemsOnRows(data, rows, selectedRows)));
}

}  // namespace vorkan::offline
