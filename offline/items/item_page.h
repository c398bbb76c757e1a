#pragma once
// The web page that lists chosen items in tables, one per group of item
// types, for an administrator to publish on a web site or a forum. The page
// is Windows-1252 text with CR LF line ends; names and descriptions keep
// their padding and are escaped for HTML.
#include <span>
#include <string>

#include "offline/data/html_page.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// The page for the chosen items, given in item-number order. Every item has
// its place: the types the editor names in their groups, costumes included,
// and any other type under "Autres"; every group's table is written, with or
// without rows.
std::string itemPage(std::span<const records::ItemRecord> chosen);

}  // namespace vorkan::offline
