// Loading every record of a large server folder through the offline
// editor's loaders (no windows), against reading the same files with plain
// standard-library calls in the same run. Folders, file names, record sizes
// and count keys come from the record kinds' description. Beside it, the
// heap a load holds at its peak when the counts say far more than the files
// hold, against the same files with exact counts: memory must follow the
// files, not the counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <type_traits>

#include "bench_folder.h"
#include "heap_counter.h"
#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_loading.h"
#include "offline/records/record_layout.h"
#include "ratio_reporter.h"
#include "record_folder.h"
#include "store/server_store.h"

namespace fs = std::filesystem;
using namespace vorkan;

namespace {

const fs::path& benchFolder() {
    static const fs::path folder = [] {
        auto path = bench::freshBenchFolder("vorkan-offline-load-bench");
        std::ofstream ini(path / "Data.ini", std::ios::binary);
        ini << "[MAX]\r\n";
        bench::writeRecordFiles(path, ini, [](auto&, std::int32_t) {});
        return path;
    }();
    return folder;
}

class SilentObserver final : public offline::LoadObserver {
public:
    void status(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// Every record file opened by its expected name and its record's bytes read
// into a buffer: the floor.
void BM_BaselinePlainRead(benchmark::State& state) {
    const auto& root = benchFolder();
    for (auto _ : state) {
        std::size_t bytes = 0;
        offline::AllKinds::forEach([&](auto traits) {
            using Record = typename decltype(traits)::Record;
            for (std::int32_t n = 1; n <= bench::recordCount<Record>(); ++n) {
                std::ifstream in(bench::recordPath<Record>(root, n), std::ios::binary);
                if (!in) continue;
                std::string content(records::Layout<Record>::size, '\0');
                in.read(content.data(), static_cast<std::streamsize>(content.size()));
                bytes += static_cast<std::size_t>(in.gcount());
            }
        });
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_LoadAllRecords(benchmark::State& state) {
    ServerStore store(benchFolder());
    offline::OfflineData data;
    data.settings = offline::readSettings(store);
    SilentObserver observer;
    for (auto _ : state) {
        data.resetRecords();
        for (const auto kind : offline::kAllKinds) offline::loadKind(store, data, kind, observer);
        benchmark::DoNotOptimize(
            recordsOf<records::ItemRecord>(data)[countOf<records::ItemRecord>(data)].Nom.view().data());
    }
}

constexpr std::int32_t kFewFiles = 100;

// The peak heap of a start-up load, by the count every kind is given.
std::map<std::int64_t, double> peakHeapByCount;

const fs::path& fewFilesFolder() {
    static const fs::path folder = bench::freshBenchFolder("vorkan-offline-few-files");
    return folder;
}

void BM_PeakHeapOfFewFiles(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    bench::writeFewRecordFiles(fewFilesFolder(), kFewFiles, count);
    ServerStore store(fewFilesFolder());
    SilentObserver observer;
    double peak = 0;
    for (auto _ : state) {
        const auto held = bench::peakHeapOf([&] {
            offline::OfflineData data;
            data.settings = offline::readSettings(store);
            data.resetRecords();
            for (const auto kind : offline::kAllKinds) offline::loadKind(store, data, kind, observer);
        });
        peak = std::max(peak, static_cast<double>(held));
    }
    state.counters["peak_heap_MB"] = peak / 1e6;
    peakHeapByCount[count] = peak;
}

BENCHMARK(BM_BaselinePlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakHeapOfFewFiles)->Arg(kFewFiles)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({std::pair<std::string, std::string>{"BM_LoadAllRecords", "BM_BaselinePlainRead"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (peakHeapByCount.count(kFewFiles) && peakHeapByCount.count(32767)) {
        std::cout << "  Peak heap, counts at 32767 / exact counts, " << kFewFiles
                  << " files of each kind = " << peakHeapByCount[32767] / peakHeapByCount[kFewFiles] << '\n';
    }
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    fs::remove_all(fewFilesFolder());
    return 0;
}
