// Opening a huge account (81 MB: the editor's keys among millions the server
// keeps) in the account editor, against one plain read of the same file, in
// the same run. Beside the time ratio, the heap the opening holds at its
// peak, per byte of the file: the opening must not cost a multiple of it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "bench_folder.h"
#include "heap_counter.h"
#include "launcher/accounts/account_file.h"
#include "launcher/accounts/open_account.h"
#include "ratio_reporter.h"
#include "store/server_store.h"

namespace fs = std::filesystem;
using namespace vorkan;

namespace {

fs::path benchFolder() {
    static const fs::path folder = vorkan::bench::freshBenchFolder("vorkan-account-bench");
    return folder;
}

constexpr std::size_t kExtraKeysPerSection = 2'250'000;

// A complete account whose character sections each end with millions of
// keys the editor does not show: about 81 MB.
const fs::path& hugeAccount() {
    static const fs::path file = [] {
        fs::create_directories(benchFolder() / "accounts");
        const auto path = benchFolder() / "accounts" / "Huge.ini";
        std::ofstream out(path, std::ios::binary);
        std::string_view section;
        std::string text;
        const auto endSection = [&] {
            if (section == accounts::kGeneralSection || section.empty()) return;
            for (std::size_t i = 0; i < kExtraKeysPerSection; ++i) text += "X" + std::to_string(i) + "=0\r\n";
            out << text;
            text.clear();
        };
        for (const auto& entry : accounts::administratorAccount("huge", "secret", "Geant")) {
            if (entry.section != section) {
                endSection();
                section = entry.section;
                text += "[" + std::string(section) + "]\r\n";
            }
            text += entry.key + "=" + entry.value + "\r\n";
        }
        endSection();
        out << text;
        return path;
    }();
    return file;
}

void BM_BaselineReadAccount(benchmark::State& state) {
    const auto& file = hugeAccount();
    for (auto _ : state) {
        std::string bytes(fs::file_size(file), '\0');
        std::FILE* in = std::fopen(file.c_str(), "rb");
        std::setvbuf(in, nullptr, _IONBF, 0);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_OpenHugeAccount(benchmark::State& state) {
    const auto size = static_cast<double>(fs::file_size(hugeAccount()));
    ServerStore store(benchFolder());
    double peak = 0;
    for (auto _ : state) {
        const auto held = bench::peakHeapOf([&] {
            if (!accounts::OpenAccount::open(store, "Huge.ini")) state.SkipWithError("open");
        });
        peak = std::max(peak, static_cast<double>(held));
    }
    state.counters["peak_heap_per_file_byte"] = peak / size;
}

BENCHMARK(BM_BaselineReadAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHugeAccount)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    using Pair = vorkan::bench::PairedRatios::Pair;
    vorkan::bench::PairedRatios(std::vector<Pair>{Pair{"BM_OpenHugeAccount", "BM_BaselineReadAccount"}}, 5).run();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
