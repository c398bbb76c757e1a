#pragma once
// The export of the spells chosen in a list to "HTML\sorts-<n>.html".
#include "offline/data/page_export.h"

namespace vorkan::offline {

// Writes the page of the spells on the selected rows, with the names of their
// classes from the server folder, to the next free "HTML\sorts-<n>.html" and
// returns n; nothing is written when it fails.
Result<std::int32_t> exportSpells(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows);

// The spell export window's texts and its export.
const PageExport& spellPageExport();

}  // namespace vorkan::offline
