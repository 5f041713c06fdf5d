#!/usr/bin/env bash
# Builds the benchmark and checks generated files of 10,000, 100,000 and 1,000,000 lines on one
# core (version 2.1 inspection files, method B, 5% faulty lines unless other options are given;
# see bench/check_bench.cpp). The files are kept in build/bench-data and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target zovjak-bench
if command -v taskset >/dev/null; then
  exec taskset -c 0 ./build/zovjak-bench "$@"
fi
exec ./build/zovjak-bench "$@"
