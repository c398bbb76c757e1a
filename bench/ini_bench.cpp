// INI access through the store against the least the same work can cost,
// measured side by side: a read against one plain read of the whole file, a
// write against a durable plain write (write, flush to the disk, rename), as
// the store flushes before its rename too. The ratios printed at the end are
// what matters, not the absolute times. The floors use POSIX calls: the
// benchmarks run on Linux.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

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

// About 100 KB: 60 sections of 100 keys.
constexpr int kSections = 60;

std::string largeIni() {
    std::string text;
    for (int s = 0; s < kSections; ++s) {
        text += "[SECTION" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 100; ++k) text += "Key" + std::to_string(k) + "=value " + std::to_string(s * k) + "\r\n";
    }
    return text;
}

void writeLarge() {
    std::ofstream(benchFolder() / "large.ini", std::ios::binary) << largeIni();
}

// The read floor: the file's size, then one read of the whole file into a buffer.
std::string plainRead(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::FILE* in = std::fopen(file.c_str(), "rb");
    std::setvbuf(in, nullptr, _IONBF, 0);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    return bytes;
}

// The write floor: the bytes into a new file, flushed to the disk, renamed over the name.
void durableWriteAndRename(const fs::path& file, const std::string& bytes) {
    const auto temporary = fs::path(file).concat(".tmp");
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    std::setvbuf(out, nullptr, _IONBF, 0);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    ::fsync(::fileno(out));
    std::fclose(out);
    fs::rename(temporary, file);
}

void BM_BaselineReadFile(benchmark::State& state) {
    writeLarge();
    for (auto _ : state) benchmark::DoNotOptimize(plainRead(benchFolder() / "large.ini"));
}

const std::string kLastSection = "SECTION" + std::to_string(kSections - 1);

void BM_ReadIniOneKey(benchmark::State& state) {
    writeLarge();
    ServerStore store(benchFolder());
    for (auto _ : state) benchmark::DoNotOptimize(store.readIni("\\large.ini", kLastSection, "Key99"));
}

// A name in another letter case, as scripts often spell them: the folder is listed to find it.
void BM_ReadIniOneKeyOtherCase(benchmark::State& state) {
    writeLarge();
    ServerStore store(benchFolder());
    for (auto _ : state) benchmark::DoNotOptimize(store.readIni("\\LARGE.ini", kLastSection, "Key99"));
}

void BM_BaselineDurableRewrite(benchmark::State& state) {
    writeLarge();
    const auto file = benchFolder() / "large.ini";
    for (auto _ : state) durableWriteAndRename(file, plainRead(file));
}

void BM_WriteIniOneKey(benchmark::State& state) {
    writeLarge();
    ServerStore store(benchFolder());
    int value = 0;
    for (auto _ : state) {
        if (!store.writeIni("\\large.ini", "SECTION20", "Key50", std::to_string(++value)).ok())
            state.SkipWithError("write");
    }
}

constexpr int kAccountKeys = 356;

std::string sectionOf(int key) {
    return "CHAR" + std::to_string(key / 118);
}

void BM_BaselineDurableNewFile(benchmark::State& state) {
    // The text the batch below ends with.
    std::string text;
    for (int i = 0; i < kAccountKeys; ++i) {
        if (i % 118 == 0) text += "[" + sectionOf(i) + "]\r\n";
        text += "Key" + std::to_string(i) + "=0\r\n";
    }
    const auto file = benchFolder() / "baseline_account.ini";
    for (auto _ : state) {
        fs::remove(file);
        durableWriteAndRename(file, text);
    }
}

void BM_BatchEditNewFile356Keys(benchmark::State& state) {
    ServerStore store(benchFolder());
    for (auto _ : state) {
        fs::remove(benchFolder() / "account.ini");
        IniEdit edit(store, "account.ini");
        for (int i = 0; i < kAccountKeys; ++i) edit.write(sectionOf(i), "Key" + std::to_string(i), "0");
        if (!edit.commit().ok()) state.SkipWithError("commit");
    }
}

// A file whose one section already holds n keys, then k new keys written
// into it as one edit: linear work stays at the same ratio when n and k grow
// tenfold, a search of the section for every key would not.
std::string sectionOfKeys(int count, const std::string& prefix) {
    std::string text;
    for (int i = 0; i < count; ++i) text += prefix + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    return text;
}

void BM_BaselineDurableBatchText(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0)), k = static_cast<int>(state.range(1));
    const std::string text = "[CHAR1]\r\n" + sectionOfKeys(n, "Old") + sectionOfKeys(k, "New");
    const auto file = benchFolder() / "baseline_grown.ini";
    for (auto _ : state) durableWriteAndRename(file, text);
}

void BM_BatchEditGrownSection(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0)), k = static_cast<int>(state.range(1));
    const std::string original = "[CHAR1]\r\n" + sectionOfKeys(n, "Old");
    std::vector<std::string> keys;
    for (int i = 0; i < k; ++i) keys.push_back("New" + std::to_string(i));
    ServerStore store(benchFolder());
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(benchFolder() / "grown.ini", std::ios::binary) << original;
        state.ResumeTiming();
        IniEdit edit(store, "grown.ini");
        for (int i = 0; i < k; ++i) edit.write("CHAR1", keys[i], std::to_string(i));
        if (!edit.commit().ok()) state.SkipWithError("commit");
    }
}

BENCHMARK(BM_BaselineReadFile);
BENCHMARK(BM_ReadIniOneKey);
BENCHMARK(BM_ReadIniOneKeyOtherCase);
BENCHMARK(BM_BaselineDurableRewrite);
BENCHMARK(BM_WriteIniOneKey);
BENCHMARK(BM_BaselineDurableNewFile);
BENCHMARK(BM_BatchEditNewFile356Keys);
BENCHMARK(BM_BaselineDurableBatchText)->Args({1000, 1000})->Args({10000, 10000});
BENCHMARK(BM_BatchEditGrownSection)->Args({1000, 1000})->Args({10000, 10000});

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vorkan::bench::PairedRatios({{"BM_ReadIniOneKey", "BM_BaselineReadFile"},
                                 {"BM_ReadIniOneKeyOtherCase", "BM_BaselineReadFile"},
                                 {"BM_WriteIniOneKey", "BM_BaselineDurableRewrite"},
                                 {"BM_BatchEditNewFile356Keys", "BM_BaselineDurableNewFile"},
                                 {"BM_BatchEditGrownSection/1000/1000", "BM_BaselineDurableBatchText/1000/1000"},
                                 {"BM_BatchEditGrownSection/10000/10000", "BM_BaselineDurableBatchText/10000/10000"}})
        .run();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
