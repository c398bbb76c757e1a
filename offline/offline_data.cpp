/*
 * Resets the four record lists to blank entries, sized from the settings' counts.
 */
#include "offline_data.h"

namespace vorkan::offline {
namespace {

template <class Record>
void reset(std::vector<Record>& records, std::int32_t count) {
    // A count of 5 gives 6 default entries, indexes 0 to 5.
    records.assign(static_cast<std::size_t>(count) + 1, Record{});
}

}  // namespace

void OfflineData::resetRecords() {
    reset(items, settings.counts.items);
    reset(npcs, settings.counts.npcs);
    reset(spells, settings.counts.spells);
    reset(shops, settings.counts.shops);
}

}  // namespace vorkan::offline
