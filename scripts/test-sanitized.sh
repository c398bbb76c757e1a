#!/usr/bin/env bash
# Builds the standard C++ core, its tests and the fuzzing harnesses with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, then runs the tests (each
# harness replays its seed corpus among them). Any report fails the run.
# The harness that draws sheets needs Qt: it is built alone, with only the
# libraries it uses, in a second tree (build-sanitized-qt), since sanitizing
# every window and window test would double the run and Qt itself, built
# without the sanitizers, would only add noise to them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-dev
jobs=$(nproc)
source scripts/compiler-cache.sh

# fuzzer-no-link: the core carries the coverage the harnesses need; the tests ignore it.
# Line tables are all a report needs for its file and line numbers.
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer -O1 -gline-tables-only"
cmake -S . -B build-sanitized -G Ninja -DVORKAN_CORE_ONLY=ON -DVORKAN_BENCHMARKS=OFF -DVORKAN_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DVORKAN_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${launcher[@]}" >/dev/null
cmake --build build-sanitized -j "$jobs"
cmake -S . -B build-sanitized-qt -G Ninja -DVORKAN_BENCHMARKS=OFF -DVORKAN_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DVORKAN_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${launcher[@]}" >/dev/null
cmake --build build-sanitized-qt -j "$jobs" --target fuzz_sheets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitized --output-on-failure -j "$jobs" --timeout 300
ctest --test-dir build-sanitized-qt --output-on-failure --timeout 300 -R '^fuzz_sheets_seeds$'
