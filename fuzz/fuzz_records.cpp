// Each record kind loaded from a file of arbitrary bytes and saved again: the
// save reproduces the record's bytes and keeps those beyond it; a short file
// is completed with the zeros it was read with.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "offline/records/record_file.h"
#include "support/temp_server.h"

namespace {

vorkan::test::TempServer& server() {
    static vorkan::test::TempServer folder;
    return folder;
}

template <class Record>
void roundTrip(std::string_view bytes) {
    auto& folder = server();
    const auto name = vorkan::records::recordFileName<Record>(7);
    folder.write(std::string(vorkan::records::RecordFile<Record>::folder) + "/" +
                     std::string(vorkan::records::RecordFile<Record>::prefix) + "7.dat",
                 bytes);
    const auto loaded = vorkan::records::loadRecordFile<Record>(folder.store(), name);
    constexpr auto size = vorkan::records::Layout<Record>::size;
    FUZZ_CHECK(loaded.ok());
    FUZZ_CHECK(loaded.value().fileSize == std::min(bytes.size(), size));
    FUZZ_CHECK(loaded.value().fileWasShort() == !loaded.value().shortFileNote.empty());
    FUZZ_CHECK(vorkan::records::saveRecord(folder.store(), 7, loaded.value().record).ok());

    std::string expected(bytes);
    if (expected.size() < size) expected.resize(size, '\0');
    const auto saved = folder.store().readFile(name);
    FUZZ_CHECK(saved.ok());
    FUZZ_CHECK(saved.value() == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: roundTrip<vorkan::records::ItemRecord>(bytes); break;
    case 1: roundTrip<vorkan::records::NpcRecord>(bytes); break;
    case 2: roundTrip<vorkan::records::SpellRecord>(bytes); break;
    default: roundTrip<vorkan::records::ShopRecord>(bytes); break;
    }
    return 0;
}
