#pragma once
// The export of the NPCs chosen in a list to "HTML\pnj-<n>.html".
#include "offline/data/page_export.h"

namespace vorkan::offline {

// Writes the page of the NPCs on the selected rows, with their drops' item
// names from `data`, to the next free "HTML\pnj-<n>.html" and returns n;
// nothing is written when it fails.
Result<std::int32_t> exportNpcs(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                const std::vector<int>& selectedRows);

// The NPC export window's texts and its export.
const PageExport& npcPageExport();

}  // namespace vorkan::offline
