#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, play scripts and the browser test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The same suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# with random play and a bounded run of each fuzz target (build-asan/).
scripts/test-sanitizers.sh build-asan

# The game built for the browser, played in headless Chromium by touch.
scripts/test-web.sh build
