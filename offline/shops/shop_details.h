#pragma once
// What the shop browser shows of a shop besides its shelves: its texts.
#include "offline/data/record_details.h"
#include "offline/records/records.h"

namespace vorkan::offline {

RecordDetails shopDetails(const records::ShopRecord& shop);

}  // namespace vorkan::offline
