#include "record_file.h"

#include <array>
#include <limits>

#include "store/cp1252.h"

namespace vorkan::records {
namespace {

std::string shortFileNote(std::string_view relativeName, std::size_t fileSize, std::size_t recordSize) {
    return "Fichier incomplet : " + inQuotes(relativeName) + " (" + std::to_string(fileSize) + " octets sur " +
           std::to_string(recordSize) + "), la fin est lue comme des zéros";
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// The record number spelled by `digits`: decimal without leading zeros.
std::optional<std::int32_t> recordNumber(std::string_view digits) {
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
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

RecordFolder::RecordFolder(const ServerStore& store, std::string_view folder, std::string_view prefix) {
    // Resolved once and spelled as on disk, so that opening each file needs no search.
    const auto folderPath = store.resolve(folder);
    const auto folderName = ServerStore::displayName(folderPath.filename());
    const std::string pattern = folderName + "\\" + std::string(prefix) + "*.dat";
    for (const auto& name : store.findFiles(pattern)) {
        if (!endsWithIgnoringCase(name, ".dat") || name.size() < prefix.size() + 4) continue;
        const auto number = recordNumber(std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4));
        if (!number) continue;
        // Where two spellings of one name coexist, the usual one wins, as it
        // does when the name is resolved.
        const bool usualSpelling = name.compare(0, prefix.size(), prefix) == 0 && name.ends_with(".dat");
        ListedFile file{folderName + "\\" + name, folderPath / ServerStore::nativeName(name)};
        const auto [at, added] = files_.try_emplace(*number, file);
        if (!added && usualSpelling) at->second = std::move(file);
    }
}

std::optional<std::string> RecordFolder::fileName(std::int32_t number) const {
    const auto* found = file(number);
    if (!found) return std::nullopt;
    return found->name;
}

const ListedFile* RecordFolder::file(std::int32_t number) const {
    const auto found = files_.find(number);
    return found == files_.end() ? nullptr : &found->second;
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
