#pragma once
// What the NPC browser shows for one NPC: its fields, its day and night,
// regeneration and behaviour texts, and one drop slot at a time.
#include <cstdint>
#include <functional>
#include <string>

#include "offline/data/record_details.h"
#include "offline/records/records.h"

namespace vorkan::offline {

RecordDetails npcDetails(const records::NpcRecord& npc);

// Drop slot `slot` (1 to 10); `itemName` gives the stored name of an item
// number (Windows-1252).
RecordDetails dropSlotDetails(const records::NpcRecord& npc, int slot,
                              const std::function<std::string(std::int32_t)>& itemName);

}  // namespace vorkan::offline
