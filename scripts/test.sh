#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once with g++, once with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (which also replays the fuzzers' corpora).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)

echo "== build and test (g++)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARRIER_BUILD_TESTS=ON \
  -DCARRIER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

echo "== build and test (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzz corpora)"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCARRIER_BUILD_TESTS=ON -DCARRIER_SANITIZE=ON -DCARRIER_BUILD_FUZZERS=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
