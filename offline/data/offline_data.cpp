#include "offline/data/offline_data.h"

#include "offline/data/record_kinds.h"

namespace vorkan::offline {

void OfflineData::resetRecords() {
    for (const auto kind : kAllKinds) {
        withKind(kind, [this](auto traits) {
            using Record = typename decltype(traits)::Record;
            const auto size = static_cast<std::size_t>(countOf<Record>(*this)) + 1;
            recordsOf<Record>(*this).assign(size, Record{});
            fingerprintsOf<Record>(*this).assign(size, records::RecordFingerprint{});
        });
    }
}

}  // namespace vorkan::offline
