#!/usr/bin/env bash
# Builds the game with clang under AddressSanitizer and UndefinedBehaviorSanitizer, its
# fuzz targets with libFuzzer, in build-asan/, and runs there the whole test suite, the
# random-play runs and a bounded fuzz run of each target; any sanitizer report fails it.
# Usage: scripts/test-sanitizers.sh [build-dir]   (run by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}

packages=(clang libclang-rt-14-dev)
scripts/install-missing.sh "${packages[@]}"

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBURGER_FUZZ=ON >/dev/null
if ! cmake --build "$build" -j"$(nproc)" >"$build/build.log" 2>&1; then
  cat "$build/build.log"
  exit 1
fi
if grep -q "warning:" "$build/build.log"; then
  grep -A4 "warning:" "$build/build.log"
  echo "clang warns about the code above: keep the build clean"
fi

# Every report stops the program that made it, and with it the test.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
# A window loads the system's graphics drivers, whose allocations the leak check cannot
# tell from the game's and which are gone before it runs: for these the address and
# behaviour checks stay on, the leak check is off.
ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 ctest --test-dir "$build" --output-on-failure -R '^window\.'
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -E '^window\.'
