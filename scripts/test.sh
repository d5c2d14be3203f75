#!/usr/bin/env bash
# Builds both editions and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests there
# (benchmarks excepted, to keep CI short).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
# Whole allocation stacks (fast unwinding stops at the first system library
# built without frame pointers), so that scripts/lsan.supp can name the call.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" -E 'Benchmark'
