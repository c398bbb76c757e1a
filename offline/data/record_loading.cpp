/*
 * Loads a kind's record files into memory, with progress text. loadKind picks the record type and
 * calls loadRecords. That function lists the folder once and reads each present file into its
 * entry, collecting notices and fingerprints. It then gives the table its absent-record template.
 * loadKind moves the fingerprints into the data, sized to the table.
 */
#include "offline/data/record_loading.h"

#include "offline/records/record_file.h"
#include "store/server_store.h"

namespace vorkan::offline {

std::string progressText(std::string_view text, std::int32_t done, std::int32_t count) {
    return std::string(text) + std::to_string(done) + "/" + std::to_string(count);
}

std::string noticesSummary(const std::vector<std::string>& notices) {
    if (notices.empty()) return {};
    // A single notice is shown as it is; two or more become a count, e.g. three give "3
    // avertissements".
    if (notices.size() == 1) return notices.front();
    return std::to_string(notices.size()) + " avertissements";
}

template <class Record>
LoadReport loadRecords(const ServerStore& store, RecordTable<Record>& records, std::int32_t count,
                       LoadObserver& observer) {
    using Kind = KindTraits<Record>;
    LoadReport report;
    // A count of zero or less reads nothing and returns an empty report, without setting the
    // absent record.
    if (count <= 0) return report;
    records.grow(static_cast<std::size_t>(count) + 1);
    const auto progress = Kind::texts.progress;
    // Every fingerprint starts as "no file"; only a successful read fills one.
    report.onDisk.resize(static_cast<std::size_t>(count) + 1);
    const auto folder = records::RecordFolder::list<Record>(store);
    for (std::int32_t n = 1; n <= count; ++n) {
        observer.status(progressText(progress, n, count));
        // A number with no listed file goes to the missing-name branch below.
        if (const auto* file = folder.file(n)) {
            // A file that fails to read keeps its entry as it was, not the missing records' name.
            const auto read = records::readRecordInto(*file, records.edit(static_cast<std::size_t>(n)));
            // A failed read adds its message and leaves the fingerprint empty, so the record
            // counts as unseen.
            if (!read) {
                report.notices.push_back(read.message());
            } else {
                report.onDisk[static_cast<std::size_t>(n)] = read.value().fingerprint;
                if (!read.value().shortFileNote.empty()) report.notices.push_back(read.value().shortFileNote);
            }
        } else if (records.holds(static_cast<std::size_t>(n))) {
            // A record read before keeps its other fields.
            records.edit(static_cast<std::size_t>(n)).Nom.assign(Kind::missingName);
        }
        // Called after every number, present or not, so the window system can handle events during
        // long loads.
        observer.pause(n, count);
    }
    // A default record carrying the kind's missing name, handed to setAbsent after all files are
    // handled.
    Record missing{};
    missing.Nom.assign(Kind::missingName);
    records.setAbsent(missing);
    return report;
}

template LoadReport loadRecords(const ServerStore&, RecordTable<records::ItemRecord>&, std::int32_t, LoadObserver&);
template LoadReport loadRecords(const ServerStore&, RecordTable<records::NpcRecord>&, std::int32_t, LoadObserver&);
template LoadReport loadRecords(const ServerStore&, RecordTable<records::SpellRecord>&, std::int32_t, LoadObserver&);
template LoadReport loadRecords(const ServerStore&, RecordTable<records::ShopRecord>&, std::int32_t, LoadObserver&);

LoadReport loadKind(const ServerStore& store, OfflineData& data, RecordKind kind, LoadObserver& observer) {
    return withKind(kind, [&](auto traits) {
        using Record = typename decltype(traits)::Record;
        auto report = loadRecords(store, recordsOf<Record>(data), countOf<Record>(data), observer);
        auto& onDisk = fingerprintsOf<Record>(data);
        // The table may be larger than count + 1 from an earlier load. The moved fingerprints are
        // therefore padded to its size, and padded numbers count as no file seen.
        onDisk = std::move(report.onDisk);
        onDisk.resize(recordsOf<Record>(data).size());
        return report;
    });
}

}  // namespace vorkan::offline
