#pragma once
// Loading every record of a kind into memory, with progress on the status line.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/records/record_file.h"
#include "offline/records/records.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// "Chargement des objets : 5/120".
std::string progressText(std::string_view text, std::int32_t done, std::int32_t count);

// Told about the load as it goes.
class LoadObserver {
public:
    virtual ~LoadObserver() = default;
    // A status line text (UTF-8).
    virtual void status(const std::string& text) = 0;
    // After record `done` of `count`: the window system may handle pending events.
    virtual void pause(std::int32_t /*done*/, std::int32_t /*count*/) {}
};

struct LoadReport {
    // Files that were short or unreadable (UTF-8, one per file).
    std::vector<std::string> notices;
    // What each record's file held, indexes 0 to the count; an unreadable
    // or missing file counts as none.
    std::vector<records::RecordFingerprint> onDisk;
};

// How a load's warnings are named after its status text, so that they
// outlive the progress texts: the warning itself when there is one, their
// number ("3 avertissements") when there are more; empty when none.
std::string noticesSummary(const std::vector<std::string>& notices);

// Reads records 1 to `count` into `records`, which is grown when shorter. A
// missing record file names its entry ("Item inexistant", ...), the other
// fields keeping what they held. The folder is listed once for the whole
// load; each listed file is opened by its name and only the record's bytes
// are read from it.
template <class Record>
LoadReport loadRecords(const ServerStore& store, RecordTable<Record>& records, std::int32_t count,
                       LoadObserver& observer);

extern template LoadReport loadRecords(const ServerStore&, RecordTable<records::ItemRecord>&, std::int32_t,
                                       LoadObserver&);
extern template LoadReport loadRecords(const ServerStore&, RecordTable<records::NpcRecord>&, std::int32_t,
                                       LoadObserver&);
extern template LoadReport loadRecords(const ServerStore&, RecordTable<records::SpellRecord>&, std::int32_t,
                                       LoadObserver&);
extern template LoadReport loadRecords(const ServerStore&, RecordTable<records::ShopRecord>&, std::int32_t,
                                       LoadObserver&);

// Records 1 to the kind's count into the kind's records of `data`, and what
// their files held into its fingerprints; the report keeps the notices.
LoadReport loadKind(const ServerStore& store, OfflineData& data, RecordKind kind, LoadObserver& observer);

}  // namespace vorkan::offline
