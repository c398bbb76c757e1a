#pragma once
// Exported pages go to new numbered files "HTML\<series>-<n>.html" of the
// server folder, one series per record kind; an earlier export is never
// overwritten.
#include <cstdint>
#include <string>
#include <string_view>

#include "store/server_store.h"

namespace vorkan::offline {

// The series of each kind's pages.
inline constexpr std::string_view kItemPages = "objets";
inline constexpr std::string_view kNpcPages = "pnj";
inline constexpr std::string_view kSpellPages = "sorts";

// "objets-<n>.html"
std::string pageFileName(std::int32_t number, std::string_view series = kItemPages);

// "HTML\objets-<n>.html": the page's name relative to the server folder.
std::string pagePath(std::int32_t number, std::string_view series = kItemPages);

// The first number from 0 whose page name is free: a folder or a hidden file
// of that name counts as taken, in any letter case.
std::int32_t nextPageNumber(const ServerStore& store, std::string_view series = kItemPages);

// Creates the HTML folder when missing, then writes the page followed by one
// more CR LF under the next free number of the series, which it returns. A
// failure names the folder or the file and the reason.
Result<std::int32_t> writeNewPage(ServerStore& store, std::string_view page, std::string_view series = kItemPages);

}  // namespace vorkan::offline
