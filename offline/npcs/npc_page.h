#pragma once
// The web page that lists chosen NPCs in one table, for an administrator to
// publish on a web site or a forum, in the item page's frame.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "offline/records/records.h"

namespace vorkan::offline {

// The stored name of an item (Windows-1252, padding included); empty for an
// unknown number.
using ItemNameLookup = std::function<std::string_view(std::int32_t number)>;

// The page for the chosen NPCs, in the order given: name, behaviour, life,
// strength, defence, experience, speech, respawn time, and the drops, one
// line per slot holding an item, with the item's name and the chance.
std::string npcPage(std::span<const records::NpcRecord> chosen, const ItemNameLookup& itemName);

}  // namespace vorkan::offline
