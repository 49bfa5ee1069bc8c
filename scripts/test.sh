#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, play scripts, the sanitized build with
# random play and fuzzing, and the browser test. One line a stage; each stage's whole
# output (package installs and builds included) goes to build/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
logs=build/logs

stage "set-up and build (build/)" $logs/setup.log scripts/setup.sh build
stage "unit tests and play scripts" $logs/tests.log ctest --test-dir build --output-on-failure -j"$(nproc)"
# The same suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# with random play and a bounded run of each fuzz target (build-asan/).
stage "sanitized build, random play, fuzzing" $logs/sanitizers.log scripts/test-sanitizers.sh build-asan
# The game built for the browser, played in headless Chromium by touch.
stage "browser test (build-web/)" $logs/web.log scripts/test-web.sh build
echo "Every test passed."
