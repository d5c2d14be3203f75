#!/usr/bin/env bash
# Builds both editions and runs every test; then builds everything again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests there;
# last, the tests of the effect as hosts drive it, on several threads at once,
# and those of the editor kit, under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
# CTest runs each test in a process of its own; running every test program
# once as a whole shows a test that passes only after or without another.
for program in $(find build/test/tests -type f -perm -u+x -name 'vek_*_tests_*' | sort); do
  echo "$program"
  "$program" --gtest_brief=1
done

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

# Only these programs and what they link are built with ThreadSanitizer (the
# effect as hosts drive it, and the editor kit, whose clipboard owner runs a
# thread of its own); the first data race ends a program with its report.
tsan_programs=(vek_shell_tests_full vek_shell_tests_stereo vek_platform_vst2_tests_full vek_platform_vst2_tests_stereo
  vek_platform_gui_tests_full)
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEK_SANITIZE_THREAD=ON >/dev/null
cmake --build build/tsan -j "$jobs" --target "${tsan_programs[@]}"
for program in "${tsan_programs[@]}"; do
  path=$(find build/tsan/tests -type f -name "$program")
  echo "$path"
  TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/scripts/tsan.supp" "$path" --gtest_brief=1
done
