#!/usr/bin/env bash
# Installs what the game needs on a Debian machine (run as root) and builds it.
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-image-dev
          nlohmann-json3-dev libgtest-dev python3)
scripts/install-missing.sh "${packages[@]}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
