/*
 * Reads, fingerprints and writes single record files for the four record kinds. A read fills a
 * zeroed buffer of the record's size from the start of the file, decodes it with the layout table
 * and notes when the file was short. A save writes only the record's bytes at the file's start,
 * padding the texts first when the file does not exist yet. A fingerprint hashes the bytes read,
 * so two reads of one file can be compared.
 */
#include "offline/records/record_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "store/cp1252.h"

namespace vorkan::records {
namespace {

std::string shortFileNote(std::string_view relativeName, std::size_t fileSize, std::size_t recordSize) {
    // Gives for instance "Fichier incomplet : ... (100 octets sur 120), la fin est lue comme des
    // zéros".
    return "Fichier incomplet : " + inQuotes(relativeName) + " (" + std::to_string(fileSize) + " octets sur " +
           std::to_string(recordSize) + "), la fin est lue comme des zéros";
}

}  // namespace

RecordFingerprint fingerprintOf(std::string_view bytes) {
    // 64-bit FNV-1a: a change of the bytes changes it but for a chance in 2^64.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        // Each byte is XORed in before the multiply, so both the bytes and their order change the
        // hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    // present is true here; only readFingerprint builds an absent fingerprint.
    return {true, static_cast<std::uint32_t>(bytes.size()), hash};
}

template <class Record>
void padUnreadTexts(Record& record) {
    auto bytes = encodeRecord(record);
    for (const auto& field : Layout<Record>::fields) {
        if (field.kind != FieldKind::Text) continue;
        const auto text = bytes.begin() + static_cast<std::ptrdiff_t>(field.offset);
        const auto end = text + static_cast<std::ptrdiff_t>(field.size);
        // Only fields that are entirely NUL are padded; a text holding any other byte, such as
        // "Bob" followed by NULs, is left as it is.
        if (std::all_of(text, end, [](char c) { return c == '\0'; })) std::fill(text, end, ' ');
    }
    // Decoding the padded bytes gives back the record with every other field unchanged.
    readFields(record, bytes.data());
}

template <class Record>
Result<RecordFileRead> readRecordInto(const ListedFile& file, Record& record) {
    std::array<char, Layout<Record>::size> bytes{};
    const auto size = readFileStart(file.path, bytes);
    if (!size) return Result<RecordFileRead>::failure(size.message());
    readFields(record, bytes.data());
    RecordFileRead read{size.value(), {}, fingerprintOf(std::string_view(bytes.data(), size.value()))};
    // The zeroed buffer makes missing bytes read as zeros: a 100-byte file for a 120-byte record
    // gets size 100, a hash of those 100 bytes and the note.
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
Result<RecordFingerprint> readFingerprint(const ServerStore& store, std::int32_t number) {
    const auto file = store.resolve(recordFileName<Record>(number));
    std::error_code ec;
    // A missing name, or something that is not a regular file such as a folder, gives the absent
    // fingerprint rather than a failure; the error code keeps the check from throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return RecordFingerprint{};
    std::array<char, Layout<Record>::size> bytes{};
    const auto size = readFileStart(file, bytes);
    if (!size) return Result<RecordFingerprint>::failure(size.message());
    return fingerprintOf(std::string_view(bytes.data(), size.value()));
}

template <class Record>
Status saveRecord(ServerStore& store, std::int32_t number, const Record& record) {
    const auto name = recordFileName<Record>(number);
    // The server may keep more than the record in its files: keep what follows.
    if (store.fileExists(name)) return store.writeFileStart(name, encodeRecord(record));
    auto padded = record;
    // Only a new file is padded, so a text that is still all NUL becomes spaces.
    padUnreadTexts(padded);
    return store.writeFileStart(name, encodeRecord(padded));
}

#define VORKAN_RECORD_FILE_OPERATIONS(Record)                                                           \
    template Result<RecordFileRead> readRecordInto<Record>(const ListedFile&, Record&);                 \
    template Result<LoadedRecord<Record>> loadRecordFile<Record>(const ServerStore&, std::string_view); \
    template Result<LoadedRecord<Record>> loadRecord<Record>(const ServerStore&, std::int32_t);         \
    template Result<RecordFingerprint> readFingerprint<Record>(const ServerStore&, std::int32_t);       \
    template Status saveRecord<Record>(ServerStore&, std::int32_t, const Record&);                      \
    template void padUnreadTexts<Record>(Record&);

// Instantiations for the four record kinds, the only ones the definitions here provide.
VORKAN_RECORD_FILE_OPERATIONS(ItemRecord)
VORKAN_RECORD_FILE_OPERATIONS(NpcRecord)
VORKAN_RECORD_FILE_OPERATIONS(SpellRecord)
VORKAN_RECORD_FILE_OPERATIONS(ShopRecord)

}  // namespace vorkan::records
