#pragma once
// The export of the items chosen in a list: the records behind the selected
// rows, their page, and the new numbered file it goes to.
#include <cstdint>
#include <vector>

#include "offline/data/offline_data.h"
#include "offline/data/page_export.h"
#include "offline/data/record_rows.h"
#include "store/server_store.h"

namespace vorkan::offline {

// The items shown on the selected rows that the server has, in item-number
// order (recordsOnRows).
std::vector<records::ItemRecord> itemsOnRows(const OfflineData& data, const RecordRows& rows,
                                             const std::vector<int>& selectedRows);

// Writes the page of those items to the next free "HTML\objets-<n>.html" and
// returns n; nothing is written when it fails.
Result<std::int32_t> exportItems(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                 const std::vector<int>& selectedRows);

// The item export window's texts and its export.
const PageExport& itemPageExport();

}  // namespace vorkan::offline
