#pragma once
// What the offline editor holds from start-up to its end: the counts read
// from the INI files, the sprite cell size and every record in memory, held
// per kind in one container typed by the kind list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "offline/data/record_kinds.h"
#include "offline/data/record_rows.h"
#include "offline/data/record_table.h"
#include "offline/data/record_text.h"
#include "offline/data/startup_settings.h"
#include "offline/records/record_file.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// The one checked lookup for a record number read from another record (an
// item's spell, a shop slot's item, an NPC's drop): the entry, or nothing
// when the number lies outside 0 to the count. Entry 0 is the fallback entry.
template <class Record>
const Record* recordAt(const RecordTable<Record>& records, std::int64_t number) {
    if (number < 0 || static_cast<std::uint64_t>(number) >= records.size()) return nullptr;
    return &records[static_cast<std::size_t>(number)];
}

// The record to show for `number`: the entry, or a default record (numbers
// 0, texts of NUL bytes, like entry 0) when the number lies outside.
template <class Record>
const Record& recordOrBlank(const RecordTable<Record>& records, std::int64_t number) {
    static const Record blank{};
    const auto* record = recordAt(records, number);
    return record ? *record : blank;
}

// The entry's name as stored (Windows-1252, padding included), or an empty
// text when the number lies outside 0 to the count.
template <class Record>
std::string_view nameAt(const RecordTable<Record>& records, std::int64_t number) {
    const auto* record = recordAt(records, number);
    return record ? record->Nom.view() : std::string_view();
}

// The records of one kind: indexes 0 to the kind's count; entry 0 is never
// read from a file and stands for "no row selected". Beside them, what each
// record file held when this program last read or wrote it, so that a save
// sees a file changed meanwhile (numbers beyond it: no file seen).
template <class Record>
struct KindRecords {
    RecordTable<Record> records;
    std::vector<records::RecordFingerprint> onDisk;
};

template <class Kinds>
struct RecordsOfKinds;
template <class... Records>
struct RecordsOfKinds<KindList<Records...>> : KindRecords<Records>... {};

struct OfflineData {
    Settings settings;
    std::int32_t spriteWidth = kSpriteWidth;
    std::int32_t spriteHeight = 0;  // no character sprite is drawn until set

    RecordsOfKinds<AllKinds> kinds;

    // Every entry back to numbers 0 and texts of NUL bytes, numbered up to
    // the counts, and no file seen.
    void resetRecords();
};

// The records of a kind in memory (entry 0 is the fallback) and their count.
template <class Record>
RecordTable<Record>& recordsOf(OfflineData& data) {
    return static_cast<KindRecords<Record>&>(data.kinds).records;
}
template <class Record>
const RecordTable<Record>& recordsOf(const OfflineData& data) {
    return static_cast<const KindRecords<Record>&>(data.kinds).records;
}
// What the kind's record files held when last read or written.
template <class Record>
std::vector<records::RecordFingerprint>& fingerprintsOf(OfflineData& data) {
    return static_cast<KindRecords<Record>&>(data.kinds).onDisk;
}
template <class Record>
const std::vector<records::RecordFingerprint>& fingerprintsOf(const OfflineData& data) {
    return static_cast<const KindRecords<Record>&>(data.kinds).onDisk;
}
template <class Record>
std::int32_t countOf(const OfflineData& data) {
    return data.settings.counts[KindTraits<Record>::kind];
}
inline std::int32_t countOf(const OfflineData& data, RecordKind kind) {
    return data.settings.counts[kind];
}

// Whether record `number`'s file was read, or written by this program, when
// last seen. A record without one is new to the server, whatever its entry
// holds meanwhile (the missing records' name, drops edited in memory).
template <class Record>
bool fileSeen(const OfflineData& data, std::int64_t number) {
    const auto& onDisk = fingerprintsOf<Record>(data);
    return number >= 0 && static_cast<std::uint64_t>(number) < onDisk.size() &&
           onDisk[static_cast<std::size_t>(number)].present;
}

// Whether record `number` is one the server has: its file was seen and its
// name shows something (spaces, or a NUL byte first, show nothing).
template <class Record>
bool recordExists(const OfflineData& data, std::int64_t number) {
    const auto* record = recordAt(recordsOf<Record>(data), number);
    return record && fileSeen<Record>(data, number) && !editableBytes(record->Nom.view()).empty();
}

// What an editor starts from for a record that is new to the server: every
// number 0 and every text blank, as the format pads it.
template <class Record>
Record blankRecord() {
    Record record{};
    records::padUnreadTexts(record);
    return record;
}

// The item numbered `number`, or nothing outside 0 to the item count, and its name.
inline const records::ItemRecord* itemAt(const OfflineData& data, std::int64_t number) {
    return recordAt(recordsOf<records::ItemRecord>(data), number);
}
inline std::string_view itemName(const OfflineData& data, std::int64_t number) {
    return nameAt(recordsOf<records::ItemRecord>(data), number);
}

// The list rows of records 1 to the kind's count, those the filter keeps.
RecordRows recordRowsOf(const OfflineData& data, RecordKind kind, std::string_view filter = {});

// The status line once a list of the kind shows `shown` rows of `count`
// (UTF-8): "Liste des objets : 24/24", and under a filter (UTF-8) the rows
// it keeps, "Liste des objets : 3/24 (filtre « épée »)".
std::string listingStatus(RecordKind kind, std::size_t shown, std::int32_t count, std::string_view filter);

}  // namespace vorkan::offline
