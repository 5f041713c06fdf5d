#!/usr/bin/env bash
# Fuzzes the whole check run for the given number of seconds (default 600) with libFuzzer,
# ASan and UBSan. New crash inputs land in fuzz/findings/; the corpus grows in build-fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/install-deps.sh
dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed" ||
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-dev; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZOVJAK_GUI=OFF -DZOVJAK_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz --target check_run_fuzzer
mkdir -p build-fuzz/corpus fuzz/findings
cp -n tests/fixtures/app/* build-fuzz/corpus/ 2>/dev/null || true
./build-fuzz/check_run_fuzzer -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -max_len=65536 -artifact_prefix=fuzz/findings/ build-fuzz/corpus
