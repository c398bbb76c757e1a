#!/usr/bin/env bash
# Runs each fuzzing harness for a fixed time (seconds, 60 by default), or only
# the harnesses named after it: `scripts/fuzz.sh 3600 fuzz_ini`. The committed
# seeds are copied into build-sanitized/corpus, which grows run after run;
# crashing inputs land in build-sanitized/crashes. The random seed is fixed
# (FUZZ_SEED, 1 by default) and FUZZ_CORPUS names another corpus folder, so
# that a run from the committed seeds alone can be repeated.
# Needs scripts/test-sanitized.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(fuzz_cp1252 fuzz_ini fuzz_records fuzz_account fuzz_sheets)
corpora=${FUZZ_CORPUS:-build-sanitized/corpus}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The harnesses write files through the store, which flushes each one to disk:
# in memory, that costs nothing and the runs go ten times faster.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p build-sanitized/crashes
for harness in "${harnesses[@]}"; do
    # The harness that draws with Qt lives in the sanitized tree built with Qt.
    binary=build-sanitized/fuzz/$harness
    [ -x "$binary" ] || binary=build-sanitized-qt/fuzz/$harness
    corpus=$corpora/$harness
    mkdir -p "$corpus"
    cp -n fuzz/seeds/"$harness"/* "$corpus"/
    echo "== $harness: ${seconds} s"
    log=build-sanitized/crashes/$harness.log
    if ! "$binary" -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix=build-sanitized/crashes/"$harness"- \
        "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$harness a échoué : l'entrée fautive est dans build-sanitized/crashes"
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|cov:' "$log" | tail -n 3
done
