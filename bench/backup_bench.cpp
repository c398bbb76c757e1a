// The backup's folder copy against `cp -r` of the same tree, measured in the
// same run, in A/B pairs: 5,000 small files in 50 subfolders and 50 files of 2 MB; and
// a second backup over unchanged data against the first. The ratios printed
// at the end are what matter, not the absolute times.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bench_folder.h"
#include "launcher/backup/folder_copy.h"
#include "ratio_reporter.h"
#include "store/platform.h"

namespace fs = std::filesystem;

namespace {

fs::path benchFolder() {
    static const fs::path folder = vorkan::bench::freshBenchFolder("vorkan-backup-bench");
    return folder;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Laid out once for both measurements.
const fs::path& sourceTree() {
    static const fs::path source = [] {
        const auto root = benchFolder() / "maps";
        for (int folder = 0; folder < 50; ++folder) {
            const auto sub = root / ("zone" + std::to_string(folder));
            fs::create_directories(sub);
            for (int file = 0; file < 100; ++file) {
                writeFile(sub / ("map" + std::to_string(file) + ".dat"),
                          std::string(300 + file, static_cast<char>(file)));
            }
        }
        const auto big = root / "gros";
        fs::create_directories(big);
        for (int file = 0; file < 50; ++file) {
            writeFile(big / ("tile" + std::to_string(file) + ".bmp"),
                      std::string(2 * 1024 * 1024, static_cast<char>(file)));
        }
        return root;
    }();
    return source;
}

void freshTarget(benchmark::State& state, const fs::path& target) {
    state.PauseTiming();
    fs::remove_all(target);
    state.ResumeTiming();
}

void BM_BaselineCpR(benchmark::State& state) {
    sourceTree();
    const auto target = benchFolder() / "SaveMapsCp";
    const auto command = "cp -r '" + sourceTree().string() + "' '" + target.string() + "'";
    for (auto _ : state) {
        freshTarget(state, target);
        if (std::system(command.c_str()) != 0) state.SkipWithError("cp -r");
    }
}

void BM_CopyFolder(benchmark::State& state) {
    sourceTree();
    vorkan::ServerStore store(benchFolder());
    for (auto _ : state) {
        freshTarget(state, benchFolder() / "SaveMaps");
        const auto report = vorkan::backup::copyFolder(store, "MAPS", "SaveMaps", true);
        if (!report.complete() || report.filesCopied != 5050) state.SkipWithError("copy");
    }
}

// A second backup over unchanged data, against the first into an empty
// backup: every copy is found with its original's size and date.
void BM_CopyFolderUnchanged(benchmark::State& state) {
    sourceTree();
    vorkan::ServerStore store(benchFolder());
    fs::remove_all(benchFolder() / "SaveMapsAgain");
    if (!vorkan::backup::copyFolder(store, "MAPS", "SaveMapsAgain", true).complete()) state.SkipWithError("copy");
    for (auto _ : state) {
        const auto report = vorkan::backup::copyFolder(store, "MAPS", "SaveMapsAgain", true);
        if (!report.complete() || report.filesUnchanged != 5050) state.SkipWithError("unchanged");
    }
}

// What a flush of each copied file would add: the reason the backup leaves it to the system.
void BM_CopyFolderFlushingEachFile(benchmark::State& state) {
    sourceTree();
    vorkan::ServerStore store(benchFolder());
    const auto target = benchFolder() / "SaveMapsFlushed";
    for (auto _ : state) {
        freshTarget(state, target);
        const auto report = vorkan::backup::copyFolder(store, "MAPS", "SaveMapsFlushed", true);
        if (!report.complete() || report.filesCopied != 5050) state.SkipWithError("copy");
        for (const auto& entry : fs::recursive_directory_iterator(target)) {
            if (entry.is_regular_file()) vorkan::platform::flushToDisk(entry.path());
        }
    }
}

BENCHMARK(BM_BaselineCpR)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyFolder)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyFolderUnchanged)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyFolderFlushingEachFile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    vorkan::bench::PairedRatios({{"BM_CopyFolder/iterations:3", "BM_BaselineCpR/iterations:3"}}, 7).run();
    vorkan::bench::PairedRatios({{"BM_CopyFolderUnchanged/iterations:3", "BM_CopyFolder/iterations:3"}}, 5).run();
    vorkan::bench::PairedRatios({{"BM_CopyFolderFlushingEachFile/iterations:1", "BM_BaselineCpR/iterations:3"}}, 3)
        .run();
    benchmark::Shutdown();
    fs::remove_all(benchFolder());
    return 0;
}
