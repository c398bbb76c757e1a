// The data check of the largest benchmark folder (31 000 records, one in
// twenty without a file, references that miss) against loading the same
// folder, in the same run: the check may cost at most what the load costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <type_traits>

#include "bench_folder.h"
#include "offline/check/data_check.h"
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

// Numbers that the rules follow, some of them naming nothing.
void fill(records::ItemRecord& item, std::int32_t n) {
    // Each field cycles with the record number n; here Type runs through 1 to 19.
    item.Type = static_cast<std::uint8_t>(1 + n % 19);
    item.Pic = n % 30;  // the sheet holds 24 icons
    // ClassReq runs from -1 to 3.
    item.ClassReq = n % 5 - 1;
    item.Data1 = n % 12;
    item.Data3 = n % 4;
}
void fill(records::NpcRecord& npc, std::int32_t n) {
    npc.Sprite = n % 12;
    // Every seventh record, where n is a multiple of 7, is a big one.
    npc.Big = n % 7 == 0 ? 1 : 0;
    npc.Vision = n % 40;
    // Only the even slots are written, and their first field cycles below 11000.
    for (std::size_t s = 0; s < npc.Objets.size(); s += 2)
        npc.Objets[s] = {(n * 7 + static_cast<int>(s)) % 11000, 1, 10};
    // Every third record requires a weapon numbered as itself; the others require none.
    npc.ArmeRequise = n % 3 == 0 ? n : 0;
}
void fill(records::SpellRecord& spell, std::int32_t n) {
    spell.Type = 1 + n % 7;
    spell.ClassReq = n % 5;
    spell.Son = n % 8;
    spell.Anim = n % 9;
    spell.Cycle = 1;
}
void fill(records::ShopRecord& shop, std::int32_t n) {
    for (auto& shelf : shop.Rayons) {
        // Each shelf's first 20 slots get a third field that cycles below 10500.
        for (std::size_t s = 0; s < 20; ++s) shelf.Slots[s] = {13, 10, (n * 13 + static_cast<int>(s)) % 10500, 1};
    }
}

// Builds only the first 26 bytes of a BMP: the info header size 40 at offset 14, then the width
// and height at 18 and 22, little-endian. No pixels follow.
std::string bmpHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "BM";
    bytes.resize(26, '\0');
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[14 + i] = static_cast<char>((40u >> (8 * i)) & 0xFF);
        bytes[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
        bytes[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
    }
    return bytes;
}

const fs::path& benchFolder() {
    // The folder is built once, on the first call, and kept for the run. writeRecordFiles gets the
    // open Data.ini stream between its MAX and AJOUT sections.
    static const fs::path folder = [] {
        auto path = bench::freshBenchFolder("vorkan-data-check-bench");
        std::ofstream ini(path / "Data.ini", std::ios::binary);
        ini << "[MAX]\r\nMAX_LEVEL=100\r\n";
        // The generic lambda lets each record type reach its own fill overload.
        bench::writeRecordFiles(path, ini, [](auto& record, std::int32_t n) { fill(record, n); });
        ini << "[AJOUT]\r\nTaillePersos=0\r\n";
        fs::create_directories(path / "Classes");
        std::ofstream(path / "Classes" / "info.ini", std::ios::binary) << "[INFO]\r\nMaxClasses=2\r\n";
        // Classes 0 to 2 exist as empty files, matching MaxClasses=2.
        for (int c = 0; c <= 2; ++c) std::ofstream(path / "Classes" / ("class" + std::to_string(c) + ".ini")) << "";
        std::ofstream(path / "Arrows.ini", std::ios::binary) << "[Arrow1]\r\nArrowName=Fleche\r\n";
        fs::create_directories(path / "Sons");
        for (int s = 1; s <= 4; ++s) std::ofstream(path / "Sons" / ("Magic" + std::to_string(s) + ".wav")) << "";
        fs::create_directories(path / "GFX");
        // Each sheet is a header alone, carrying its width and height.
        std::ofstream(path / "GFX" / "Items.bmp", std::ios::binary) << bmpHeader(192, 128);
        std::ofstream(path / "GFX" / "Sprites.bmp", std::ios::binary) << bmpHeader(128, 320);
        std::ofstream(path / "GFX" / "BigSprites.bmp", std::ios::binary) << bmpHeader(256, 384);
        std::ofstream(path / "GFX" / "Spells.bmp", std::ios::binary) << bmpHeader(384, 224);
        return path;
    }();
    return folder;
}

class SilentObserver final : public offline::LoadObserver {
public:
    // The status text goes to DoNotOptimize so the call is kept without printing anything.
    void status(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

offline::OfflineData loadedData(const ServerStore& store) {
    offline::OfflineData data;
    // Settings come first, since the sprite height is derived from their sprite size. The records
    // are reset before each kind in kAllKinds is loaded with the silent observer.
    data.settings = offline::readSettings(store);
    data.spriteHeight = offline::spriteHeightFor(data.settings.spriteSize, data.spriteHeight);
    data.resetRecords();
    SilentObserver observer;
    for (const auto kind : offline::kAllKinds) offline::loadKind(store, data, kind, observer);
    return data;
}

void BM_LoadAllRecords(benchmark::State& state) {
    ServerStore store(benchFolder());
    for (auto _ : state) {
        // A fresh OfflineData is loaded in every iteration, and one item name is touched so that
        // the load's result is used.
        auto data = loadedData(store);
        benchmark::DoNotOptimize(
            offline::recordsOf<records::ItemRecord>(data)[countOf<records::ItemRecord>(data)].Nom.view().data());
    }
}

void BM_CheckAllRecords(benchmark::State& state) {
    ServerStore store(benchFolder());
    // The data is loaded once outside the loop, so only checkServer is timed; the problem count of
    // the last run is reported as a counter.
    const auto data = loadedData(store);
    std::size_t problems = 0;
    for (auto _ : state) {
        problems = offline::check::checkServer(store, data).size();
        benchmark::DoNotOptimize(problems);
    }
    state.counters["problems"] = static_cast<double>(problems);
}

BENCHMARK(BM_LoadAllRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAllRecords)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The reporter prints the check's time as a ratio of the load's time.
    bench::RatioReporter reporter({std::pair<std::string, std::string>{"BM_CheckAllRecords", "BM_LoadAllRecords"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The generated folder is removed once all the benchmarks have run.
    fs::remove_all(benchFolder());
    return 0;
}
