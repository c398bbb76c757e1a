#pragma once
// The web page that lists chosen spells in one table, for an administrator
// to publish on a web site or a forum, in the item page's frame.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "offline/records/records.h"

namespace vorkan::offline {

// What the browser shows for a spell's `ClassReq` (Windows-1252).
using ClassNameLookup = std::function<std::string(std::int32_t classReq)>;

// The page for the chosen spells, in the order given: name, type name, class
// name, level, MP cost, range, duration, cycles and sound file.
std::string spellPage(std::span<const records::SpellRecord> chosen, const ClassNameLookup& className);

}  // namespace vorkan::offline
