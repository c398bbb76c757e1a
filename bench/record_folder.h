#pragma once
// The records of the largest benchmark folder: 10 000 of each kind but shops
// (1 000), one in twenty without a file, as in a server still being built.
// Folders, file names and count keys come from the record kinds' description.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <type_traits>

#include "offline/data/record_kinds.h"
#include "offline/records/record_file.h"
#include "offline/records/record_layout.h"

namespace vorkan::bench {

inline constexpr std::int32_t kRecords = 10000;
inline constexpr std::int32_t kShops = 1000;
inline constexpr std::int32_t kMissingEvery = 20;

template <class Record>
constexpr std::int32_t recordCount() {
    return std::is_same_v<Record, records::ShopRecord> ? kShops : kRecords;
}

// "Items/Item7.dat" under `root`, as the record kind names it.
template <class Record>
std::filesystem::path recordPath(const std::filesystem::path& root, std::int32_t number) {
    using File = records::RecordFile<Record>;
    return root / File::folder / (std::string(File::prefix) + std::to_string(number) + ".dat");
}

// Writes every record file under `root`, each named after its number and
// given its numbers by `fill(record, number)`, and each kind's count line to
// `ini` (the [MAX] section of Data.ini).
template <class Fill>
void writeRecordFiles(const std::filesystem::path& root, std::ostream& ini, Fill fill) {
    offline::AllKinds::forEach([&](auto traits) {
        using Kind = decltype(traits);
        using Record = typename Kind::Record;
        ini << Kind::countKey << '=' << recordCount<Record>() << "\r\n";
        std::filesystem::create_directories(root / Kind::File::folder);
        for (std::int32_t n = 1; n <= recordCount<Record>(); ++n) {
            if (n % kMissingEvery == 0) continue;
            Record record;
            record.Nom.assign("Enregistrement " + std::to_string(n));
            fill(record, n);
            std::ofstream(recordPath<Record>(root, n), std::ios::binary) << records::encodeRecord(record);
        }
    });
}

// Records 1 to `files` of every kind, each with its file, and a Data.ini
// giving every kind the count `count`: a folder whose counts say more than
// its files hold.
inline void writeFewRecordFiles(const std::filesystem::path& root, std::int32_t files, std::int32_t count) {
    std::ofstream ini(root / "Data.ini", std::ios::binary);
    ini << "[MAX]\r\n";
    offline::AllKinds::forEach([&](auto traits) {
        using Kind = decltype(traits);
        using Record = typename Kind::Record;
        ini << Kind::countKey << '=' << count << "\r\n";
        std::filesystem::create_directories(root / Kind::File::folder);
        for (std::int32_t n = 1; n <= files; ++n) {
            Record record;
            record.Nom.assign("Enregistrement " + std::to_string(n));
            std::ofstream(recordPath<Record>(root, n), std::ios::binary) << records::encodeRecord(record);
        }
    });
}

}  // namespace vorkan::bench
