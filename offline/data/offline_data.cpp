/*
 * Rebuilds every kind's records and builds a kind's list rows and listing status. Each table is
 * resized from the kind's count, and rows pair listLines' text with the names the filter is
 * matched against.
 */
#include "offline/data/offline_data.h"

#include "offline/data/list_lines.h"
#include "offline/data/record_loading.h"
#include "store/spaces.h"

namespace vorkan::offline {

void OfflineData::resetRecords() {
    AllKinds::forEach([this](auto traits) {
        using Record = typename decltype(traits)::Record;
        // One extra slot holds entry 0, the fallback; a count of 120 gives 121 entries. Clearing
        // the fingerprints leaves every file unseen until a load fills them.
        const auto size = static_cast<std::size_t>(countOf<Record>(*this)) + 1;
        recordsOf<Record>(*this) = RecordTable<Record>(size);
        fingerprintsOf<Record>(*this).clear();
    });
}

RecordRows recordRowsOf(const OfflineData& data, RecordKind kind, std::string_view filter) {
    return withKind(kind, [&](auto traits) {
        using Record = typename decltype(traits)::Record;
        const auto& records = recordsOf<Record>(data);
        const auto count = countOf<Record>(data);
        std::vector<std::string_view> names;
        // These bounds are the same as in listLines (up to the count or the table's end), so each
        // name lines up with its line.
        for (std::int32_t n = 1; n <= count && static_cast<std::size_t>(n) < records.size(); ++n) {
            names.push_back(records[static_cast<std::size_t>(n)].Nom.view());
        }
        return RecordRows(listLines(records, count), names, filter);
    });
}

std::string listingStatus(RecordKind kind, std::size_t shown, std::int32_t count, std::string_view filter) {
    auto text = progressText(textsOf(kind).listing, static_cast<std::int32_t>(shown), count);
    // Only the trimmed filter is shown, so a filter made only of spaces adds no filter note.
    filter = trimSpaces(filter);
    if (!filter.empty()) text += " (filtre « " + std::string(filter) + " »)";
    return text;
}

}  // namespace vorkan::offline
