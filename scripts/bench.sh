#!/usr/bin/env bash
# Builds the benchmark and checks generated files of 10,000, 100,000 and 1,000,000 lines on one
# core (version 2.1 inspection files, method B, 5% faulty lines unless other options are given;
# see bench/check_bench.cpp). The files are kept in build/bench-data and reused.
#
# --window as the first argument runs the window benchmark instead (bench/window_bench.cpp, on
# the offscreen platform); the arguments after it are passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
program=zovjak-bench
if [ "${1:-}" = "--window" ]; then
  program=zovjak-window-bench
  shift
fi
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target "$program"
if command -v taskset >/dev/null; then
  exec taskset -c 0 "./build/$program" "$@"
fi
exec "./build/$program" "$@"
