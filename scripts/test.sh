#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests and play scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
