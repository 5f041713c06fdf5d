#!/usr/bin/env bash
# Installs what is needed and runs every test twice: first the core and its tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the whole project (the Qt program and
# its tests included) in the normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-sanitize -G Ninja -DZOVJAK_GUI=OFF -DZOVJAK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-sanitize -j "$jobs" --target zovjak_tests zovjak-headless \
  zovjak_allocation_tests
# One process for the whole suite: starting a sanitized process per test costs more than the test.
./build-sanitize/zovjak_tests --gtest_brief=1
# Of the runs whose memory runs out, the sparsest sample (each of them fills a rule table), and
# the LOG and the line reader whose memory runs out as a failure is recorded.
./build-sanitize/zovjak_allocation_tests --gtest_brief=1 \
  --gtest_filter='*WithRelationFindings:LogFileAllocationFailureTest.*:LineReaderAllocationFailureTest.*'

cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
