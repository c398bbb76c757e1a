#pragma once
// A record in memory as the load leaves it: the entry, and its file seen.
// The pages and the editors tell a record the server has from a placeholder
// by that file.
#include <cstddef>
#include <cstdint>

#include "offline/data/offline_data.h"
#include "offline/records/record_file.h"
#include "offline/records/record_layout.h"

namespace vorkan::test {

template <class Record>
Record& putLoaded(offline::OfflineData& data, std::int32_t number, const Record& record) {
    const auto n = static_cast<std::size_t>(number);
    auto& onDisk = offline::fingerprintsOf<Record>(data);
    if (onDisk.size() <= n) onDisk.resize(n + 1);
    onDisk[n] = records::fingerprintOf(records::encodeRecord(record));
    auto& entry = offline::recordsOf<Record>(data).edit(n);
    entry = record;
    return entry;
}

}  // namespace vorkan::test
