#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from .clang-format; with
# --fix, formats them instead. Pinned to one clang-format version, since the
# layout it produces changes between versions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format-14
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 "${mode[@]}"
