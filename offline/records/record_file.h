#pragma once
// Reading and writing one record file of the server folder. Record N of a
// kind lives in its own file ("Items\Item7.dat"); folder and file names are
// matched without regard to letter case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "offline/records/records.h"
#include "store/numbered_files.h"
#include "store/server_store.h"
#include "store/status.h"

namespace vorkan::records {

// Where the records of one kind live: "<folder>\<prefix><N>.dat".
template <class Record>
struct RecordFile;
template <>
struct RecordFile<ItemRecord> {
    static constexpr std::string_view folder = "Items";
    static constexpr std::string_view prefix = "Item";
};
template <>
struct RecordFile<NpcRecord> {
    static constexpr std::string_view folder = "npcs";
    static constexpr std::string_view prefix = "npc";
};
template <>
struct RecordFile<SpellRecord> {
    static constexpr std::string_view folder = "spells";
    static constexpr std::string_view prefix = "spells";
};
template <>
struct RecordFile<ShopRecord> {
    static constexpr std::string_view folder = "shops";
    static constexpr std::string_view prefix = "shop";
};

// "Items\Item7.dat": the name of record `number`, relative to the server folder.
template <class Record>
std::string recordFileName(std::int32_t number) {
    return std::string(RecordFile<Record>::folder) + "\\" + std::string(RecordFile<Record>::prefix) +
           std::to_string(number) + ".dat";
}

template <class Record>
struct LoadedRecord {
    Record record;
    // Bytes read from the file: the record's size, or less when the file is
    // short; then the missing bytes were read as zeros and `shortFileNote`
    // says so in French.
    std::size_t fileSize = 0;
    std::string shortFileNote;

    bool fileWasShort() const { return fileSize < Layout<Record>::size; }
};

// What a record file held when read or written, small enough to keep for
// every record of a server: whether it was there, how many of the record's
// bytes it held (fewer when it was short) and a hash of them. The bytes
// beyond the record do not count: a save keeps them as the disk has them.
struct RecordFingerprint {
    bool present = false;
    std::uint32_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const RecordFingerprint&) const = default;
};

// The fingerprint of a file whose bytes up to the record's size are `bytes`.
RecordFingerprint fingerprintOf(std::string_view bytes);

struct RecordFileRead {
    std::size_t fileSize = 0;  // as in `LoadedRecord`
    // In French, when the file was shorter than the record.
    std::string shortFileNote;
    RecordFingerprint fingerprint;
};

// Reads a listed record file straight into `record`, only the record's bytes
// of a longer file; a short file's missing bytes read as zeros. Fails,
// leaving `record` as it was, when the file cannot be read.
template <class Record>
Result<RecordFileRead> readRecordInto(const ListedFile& file, Record& record);

// Reads record `number` from its file; fails when the file is missing or
// cannot be read.
template <class Record>
Result<LoadedRecord<Record>> loadRecord(const ServerStore& store, std::int32_t number);
// The same from a file named relative to the server folder.
template <class Record>
Result<LoadedRecord<Record>> loadRecordFile(const ServerStore& store, std::string_view relativeName);

// A record never read from a file holds texts of NUL bytes, where the format
// pads a text with spaces: those texts become spaces.
template <class Record>
void padUnreadTexts(Record& record);

// The fingerprint of record `number`'s file as it is now: not present when
// no file stands under its name; fails when the file cannot be read.
template <class Record>
Result<RecordFingerprint> readFingerprint(const ServerStore& store, std::int32_t number);

// Writes record `number` into its file, creating the file when absent (with
// padUnreadTexts: a record first saved is padded as the format says). Bytes
// beyond the record in a longer file are kept, copied in pieces however long
// they are. The file is replaced whole through a temporary file, so a failed
// save leaves the old file as it was.
template <class Record>
Status saveRecord(ServerStore& store, std::int32_t number, const Record& record);

// The record files of one kind present in the server folder, found with one
// listing of their folder, so that loading thousands of records does not
// search the folder again for each one.
class RecordFolder : public NumberedFiles {
public:
    template <class Record>
    static RecordFolder list(const ServerStore& store) {
        return RecordFolder(store, RecordFile<Record>::folder, RecordFile<Record>::prefix);
    }

private:
    RecordFolder(const ServerStore& store, std::string_view folder, std::string_view prefix)
        : NumberedFiles(store, folder, prefix, ".dat") {}
};

}  // namespace vorkan::records
