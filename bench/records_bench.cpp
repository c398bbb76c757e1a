// Loading every record file of a kind through the record library (one folder
// listing, then each file read and decoded) against reading the same files
// with plain standard-library calls, measured in the same run. The ratios
// printed at the end are what matters, not the absolute times.
#include <benchmark/benchmark.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "bench_folder.h"
#include "offline/records/record_file.h"
#include "ratio_reporter.h"

namespace fs = std::filesystem;
using namespace vorkan::records;

namespace {

// Created once per process, on first call, by the static local; the plain reads and the library
// loads of every kind share this one folder, and main removes it after all runs.
fs::path benchFolder() {
    static const fs::path folder = vorkan::bench::freshBenchFolder("vorkan-records-bench");
    return folder;
}

template <class Record>
std::string onDiskName(std::int32_t number) {
    // Spelled in capitals on disk, so that no name matches the usual spelling
    // exactly and every file must be found without regard to letter case.
    std::string name = recordFileName<Record>(number);
    // A backslash becomes a forward slash so that joining the name onto the folder with the path
    // operator yields a nested folder and file on any platform, not one file name holding a
    // backslash. Every other character is raised to capitals; casting to unsigned char first keeps
    // toupper defined for bytes above 127.
    for (auto& c : name) {
        if (c == '\\')
            c = '/';
        else
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

template <class Record>
void writeRecords(std::int32_t count) {
    // The map remembers how many files of this kind are already on disk, so the plain-read and
    // library-load benchmarks of the same kind write them only once. Each Record type gets its own
    // map, since the static sits in a template.
    static std::map<std::string_view, std::int32_t> written;
    if (written[RecordFile<Record>::folder] == count) return;
    // Record 1's name gives the kind's capitalized folder, which every number shares.
    fs::create_directories((benchFolder() / onDiskName<Record>(1)).parent_path());
    Record record;
    record.Nom.assign("Enregistrement");
    // Encoded once: every file gets the same bytes, so only file output costs here.
    const auto bytes = encodeRecord(record);
    for (std::int32_t n = 1; n <= count; ++n) {
        std::ofstream(benchFolder() / onDiskName<Record>(n), std::ios::binary) << bytes;
    }
    written[RecordFile<Record>::folder] = count;
}

template <class Record>
void BM_PlainRead(benchmark::State& state) {
    // The count comes from the registration's Arg: 10000, or 1000 for shops.
    const auto count = static_cast<std::int32_t>(state.range(0));
    writeRecords<Record>(count);
    for (auto _ : state) {
        for (std::int32_t n = 1; n <= count; ++n) {
            // The floor: names built exactly as written, no listing and no decoding, just each
            // file's bytes copied into a string.
            std::ifstream in(benchFolder() / onDiskName<Record>(n), std::ios::binary);
            std::ostringstream content;
            content << in.rdbuf();
            benchmark::DoNotOptimize(content.str());
        }
    }
}

template <class Record>
void BM_LoadRecords(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    writeRecords<Record>(count);
    const vorkan::ServerStore store(benchFolder());
    for (auto _ : state) {
        // The listing sits inside the timed loop, so each iteration pays for it, as a real load of
        // the folder would.
        const auto folder = RecordFolder::list<Record>(store);
        for (std::int32_t n = 1; n <= count; ++n) {
            const auto name = folder.fileName(n);
            // Every number from 1 to count was written, so a gap means the listing did not match a
            // capitalized name; the run stops with an error rather than timing a partial load.
            if (!name) {
                state.SkipWithError("record file not listed");
                return;
            }
            auto loaded = loadRecordFile<Record>(store, *name);
            // A failed decode marks the run as an error but the loop goes on through the remaining
            // numbers.
            if (!loaded) state.SkipWithError("record not loaded");
            benchmark::DoNotOptimize(loaded);
        }
    }
}

// Name replaces the template's own name and Arg appends "/10000", which yields the exact strings
// main pairs up.
BENCHMARK(BM_PlainRead<ItemRecord>)->Name("BM_PlainRead/items")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords<ItemRecord>)->Name("BM_LoadRecords/items")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead<NpcRecord>)->Name("BM_PlainRead/npcs")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords<NpcRecord>)->Name("BM_LoadRecords/npcs")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead<SpellRecord>)->Name("BM_PlainRead/spells")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords<SpellRecord>)->Name("BM_LoadRecords/spells")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead<ShopRecord>)->Name("BM_PlainRead/shops")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords<ShopRecord>)->Name("BM_LoadRecords/shops")->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Each string must equal a registered name plus its argument suffix; a pair with any other
    // spelling is skipped silently when the ratios are printed.
    vorkan::bench::RatioReporter reporter({{"BM_LoadRecords/items/10000", "BM_PlainRead/items/10000"},
                                           {"BM_LoadRecords/npcs/10000", "BM_PlainRead/npcs/10000"},
                                           {"BM_LoadRecords/spells/10000", "BM_PlainRead/spells/10000"},
                                           {"BM_LoadRecords/shops/1000", "BM_PlainRead/shops/1000"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
