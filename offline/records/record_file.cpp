#include "record_file.h"

#include <array>

#include "store/cp1252.h"

namespace vorkan::records {
namespace {

std::string shortFileNote(std::string_view relativeName, std::size_t fileSize, std::size_t recordSize) {
    return "Fichier incomplet : " + inQuotes(relativeName) + " (" + std::to_string(fileSize) + " octets sur " +
           std::to_string(recordSize) + "), la fin est lue comme des zéros";
}

}  // namespace

template <class Record>
Result<RecordFileRead> readRecordInto(const ListedFile& file, Record& record) {
    std::array<char, Layout<Record>::size> bytes{};
    const auto size = readFileStart(file.path, bytes);
    if (!size) return Result<RecordFileRead>::failure(size.message());
    readFields(record, bytes.data());
    RecordFileRead read{size.value(), {}};
    if (read.fileSize < bytes.size()) read.shortFileNote = shortFileNote(file.name, read.fileSize, bytes.size());
    return read;
}

template <class Record>
Result<LoadedRecord<Record>> loadRecordFile(const ServerStore& store, std::string_view relativeName) {
    LoadedRecord<Record> loaded;
    const auto read = readRecordInto(ListedFile{std::string(relativeName), store.resolve(relativeName)}, loaded.record);
    if (!read) return Result<LoadedRecord<Record>>::failure(read.message());
    loaded.fileSize = read.value().fileSize;
    loaded.shortFileNote = read.value().shortFileNote;
    return loaded;
}

template <class Record>
Result<LoadedRecord<Record>> loadRecord(const ServerStore& store, std::int32_t number) {
    return loadRecordFile<Record>(store, recordFileName<Record>(number));
}

template <class Record>
Status saveRecord(ServerStore& store, std::int32_t number, const Record& record) {
    // The server may keep more than the record in its files: keep what follows.
    return store.writeFileStart(recordFileName<Record>(number), encodeRecord(record));
}

#define VORKAN_RECORD_FILE_OPERATIONS(Record)                                                           \
    template Result<RecordFileRead> readRecordInto<Record>(const ListedFile&, Record&);                 \
    template Result<LoadedRecord<Record>> loadRecordFile<Record>(const ServerStore&, std::string_view); \
    template Result<LoadedRecord<Record>> loadRecord<Record>(const ServerStore&, std::int32_t);         \
    template Status saveRecord<Record>(ServerStore&, std::int32_t, const Record&);

VORKAN_RECORD_FILE_OPERATIONS(ItemRecord)
VORKAN_RECORD_FILE_OPERATIONS(NpcRecord)
VORKAN_RECORD_FILE_OPERATIONS(SpellRecord)
VORKAN_RECORD_FILE_OPERATIONS(ShopRecord)

}  // namespace vorkan::records
