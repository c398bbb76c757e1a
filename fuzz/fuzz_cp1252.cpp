// Windows-1252 ⇄ UTF-8: every byte string survives the round trip, and no
// UTF-8 input yields an ASCII byte it did not spell as itself (overlong forms
// once turned C0 AF into '/').
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "store/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    FUZZ_CHECK(vorkan::utf8ToCp1252(vorkan::cp1252ToUtf8(input)) == input);

    const auto bytes = vorkan::utf8ToCp1252(input);
    FUZZ_CHECK(bytes.size() <= input.size());
    std::array<std::size_t, 128> spelled{}, produced{};
    for (unsigned char c : input)
        if (c < 0x80) ++spelled[c];
    for (unsigned char c : bytes)
        if (c < 0x80) ++produced[c];
    for (std::size_t c = 0; c < 128; ++c) FUZZ_CHECK(c == '?' || produced[c] <= spelled[c]);
    return 0;
}
