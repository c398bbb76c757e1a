// Loading every record of a large server folder through the offline
// editor's loaders (no windows), against reading the same files with plain
// standard-library calls in the same run. Folders, file names, record sizes
// and count keys come from the record kinds' description.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "bench_folder.h"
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
        benchmark::DoNotOptimize(recordsOf<records::ItemRecord>(data).back().Nom.view().data());
    }
}

BENCHMARK(BM_BaselinePlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({std::pair<std::string, std::string>{"BM_LoadAllRecords", "BM_BaselinePlainRead"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
