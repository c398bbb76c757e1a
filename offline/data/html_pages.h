#pragma once
// Exported pages go to new numbered files "HTML\objets-<n>.html" of the
// server folder; an earlier export is never overwritten.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/server_store.h"

namespace vorkan::offline {

// "objets-<n>.html"
std::string pageFileName(std::int32_t number);

// The first number from 0 whose page name is free: a folder or a hidden file
// of that name counts as taken, in any letter case.
std::int32_t nextPageNumber(const ServerStore& store);

// Creates the HTML folder when missing, then writes the page followed by one
// more CR LF under the next free number, which it returns. A failure names the
// folder or the file and the reason.
Result<std::int32_t> writeNewPage(ServerStore& store, std::string_view page);

}  // namespace vorkan::offline
