#pragma once
// Items for the export tests, and the expected pages under tests/data/export.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "offline/records/records.h"

namespace vorkan::test {

// Name and description given in UTF-8, stored in Windows-1252.
records::ItemRecord exportItem(std::uint8_t type, std::string_view name, std::string_view description);

// Fourteen items of every kind, some with accents, markup and quotes; the page
// of all of them is tests/data/export/sample_page.html.
std::vector<records::ItemRecord> sampleItems();

// Bytes of a file under tests/data/export.
std::string exportData(std::string_view name);

}  // namespace vorkan::test
