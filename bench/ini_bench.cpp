// INI access through the store against the same work done with plain
// standard-library calls, measured in the same run. The ratios printed at
// the end are what matters, not the absolute times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench_folder.h"
#include "ratio_reporter.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace fs = std::filesystem;
using vorkan::IniEdit;
using vorkan::ServerStore;

namespace {

fs::path benchFolder() {
    static const fs::path folder = vorkan::bench::freshBenchFolder("vorkan-ini-bench");
    return folder;
}

// About 100 KB: 40 sections of 100 keys.
std::string largeIni() {
    std::string text;
    for (int s = 0; s < 40; ++s) {
        text += "[SECTION" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 100; ++k) text += "Key" + std::to_string(k) + "=value " + std::to_string(s * k) + "\r\n";
    }
    return text;
}

void writeLarge() {
    std::ofstream(benchFolder() / "large.ini", std::ios::binary) << largeIni();
}

std::string plainRead(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void plainWriteAndRename(const fs::path& file, const std::string& bytes) {
    const auto temporary = fs::path(file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    fs::rename(temporary, file);
}

void BM_BaselineReadFile(benchmark::State& state) {
    writeLarge();
    for (auto _ : state) benchmark::DoNotOptimize(plainRead(benchFolder() / "large.ini"));
}

void BM_ReadIniOneKey(benchmark::State& state) {
    writeLarge();
    ServerStore store(benchFolder());
    for (auto _ : state) benchmark::DoNotOptimize(store.readIni("\\LARGE.ini", "SECTION39", "Key99"));
}

void BM_BaselineReadWriteRename(benchmark::State& state) {
    writeLarge();
    const auto file = benchFolder() / "large.ini";
    for (auto _ : state) plainWriteAndRename(file, plainRead(file));
}

void BM_WriteIniOneKey(benchmark::State& state) {
    writeLarge();
    ServerStore store(benchFolder());
    int value = 0;
    for (auto _ : state) {
        if (!store.writeIni("\\large.ini", "SECTION20", "Key50", std::to_string(++value)).ok()) state.SkipWithError("write");
    }
}

constexpr int kAccountKeys = 356;

void BM_BaselineWriteNewFile(benchmark::State& state) {
    const auto file = benchFolder() / "baseline_account.ini";
    for (auto _ : state) {
        std::string text;
        for (int i = 0; i < kAccountKeys; ++i) {
            if (i % 118 == 0) text += "[CHAR" + std::to_string(i / 118) + "]\r\n";
            text += "Key" + std::to_string(i) + "=0\r\n";
        }
        fs::remove(file);
        plainWriteAndRename(file, text);
    }
}

void BM_BatchEditNewFile356Keys(benchmark::State& state) {
    ServerStore store(benchFolder());
    for (auto _ : state) {
        fs::remove(benchFolder() / "account.ini");
        IniEdit edit(store, "account.ini");
        for (int i = 0; i < kAccountKeys; ++i) edit.write("CHAR" + std::to_string(i / 118), "Key" + std::to_string(i), "0");
        if (!edit.commit().ok()) state.SkipWithError("commit");
    }
}

BENCHMARK(BM_BaselineReadFile);
BENCHMARK(BM_ReadIniOneKey);
BENCHMARK(BM_BaselineReadWriteRename);
BENCHMARK(BM_WriteIniOneKey);
BENCHMARK(BM_BaselineWriteNewFile);
BENCHMARK(BM_BatchEditNewFile356Keys);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vorkan::bench::RatioReporter reporter({{"BM_ReadIniOneKey", "BM_BaselineReadFile"},
                                           {"BM_WriteIniOneKey", "BM_BaselineReadWriteRename"},
                                           {"BM_BatchEditNewFile356Keys", "BM_BaselineWriteNewFile"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
