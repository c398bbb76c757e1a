// Loading every record of a large server folder through the offline
// editor's loaders (no windows), against reading the same files with plain
// standard-library calls in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "offline/offline_data.h"
#include "offline/record_loading.h"
#include "offline/records/record_layout.h"
#include "ratio_reporter.h"
#include "store/server_store.h"

namespace fs = std::filesystem;
using namespace vorkan;

namespace {

constexpr std::int32_t kRecords = 10000;
constexpr std::int32_t kShops = 1000;
// One record in this many has no file, as in a server still being built.
constexpr std::int32_t kMissingEvery = 20;

struct KindFiles {
    const char* folder;
    const char* prefix;
    std::int32_t count;
    std::size_t size;
};
const KindFiles kKinds[] = {{"Items", "Item", kRecords, 243},
                            {"npcs", "npc", kRecords, 290},
                            {"spells", "spells", kRecords, 69},
                            {"shops", "shop", kShops, 6557}};

template <class Record>
std::string recordBytes(std::int32_t number) {
    Record record;
    record.Nom.assign("Enregistrement " + std::to_string(number));
    return records::encodeRecord(record);
}

const fs::path& benchFolder() {
    static const fs::path folder = [] {
        auto path = fs::temp_directory_path() / "vorkan-offline-load-bench";
        fs::remove_all(path);
        for (const auto& kind : kKinds) fs::create_directories(path / kind.folder);
        for (std::int32_t n = 1; n <= kRecords; ++n) {
            if (n % kMissingEvery == 0) continue;
            const auto name = std::to_string(n) + ".dat";
            std::ofstream(path / "Items" / ("Item" + name), std::ios::binary) << recordBytes<records::ItemRecord>(n);
            std::ofstream(path / "npcs" / ("npc" + name), std::ios::binary) << recordBytes<records::NpcRecord>(n);
            std::ofstream(path / "spells" / ("spells" + name), std::ios::binary) << recordBytes<records::SpellRecord>(n);
            if (n <= kShops) {
                std::ofstream(path / "shops" / ("shop" + name), std::ios::binary) << recordBytes<records::ShopRecord>(n);
            }
        }
        std::ofstream(path / "Data.ini", std::ios::binary)
            << "[MAX]\r\nMAX_ITEMS=" << kRecords << "\r\nMAX_NPCS=" << kRecords << "\r\nMAX_SPELLS=" << kRecords
            << "\r\nMAX_SHOPS=" << kShops << "\r\n";
        return path;
    }();
    return folder;
}

class SilentObserver final : public offline::LoadObserver {
public:
    void status(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// Every record file opened by its expected name and read whole.
void BM_BaselinePlainRead(benchmark::State& state) {
    const auto& root = benchFolder();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const auto& kind : kKinds) {
            for (std::int32_t n = 1; n <= kind.count; ++n) {
                std::ifstream in(root / kind.folder / (kind.prefix + std::to_string(n) + ".dat"), std::ios::binary);
                if (!in) continue;
                std::string content(kind.size, '\0');
                in.read(content.data(), static_cast<std::streamsize>(content.size()));
                bytes += static_cast<std::size_t>(in.gcount());
            }
        }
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
        const auto& counts = data.settings.counts;
        offline::loadRecords(store, data.items, counts.items, observer);
        offline::loadRecords(store, data.npcs, counts.npcs, observer);
        offline::loadRecords(store, data.spells, counts.spells, observer);
        offline::loadRecords(store, data.shops, counts.shops, observer);
        benchmark::DoNotOptimize(data.items.back().Nom.view().data());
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
