#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
# With no display it builds all the same and says how to play without a window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then
  mkdir -p build/logs
  if ! scripts/setup.sh build >build/logs/setup.log 2>&1; then
    tail -n 120 build/logs/setup.log
    echo "play.sh: the set-up or the build failed (whole output: build/logs/setup.log)"
    exit 1
  fi
  cat <<HINT
There is no display here, so the game cannot open its window. Play it headless instead,
with a play script, and look at its screenshots:

  $PWD/build/src/burger --headless --script $PWD/tests/play/menu/menu_entry.play --shots $PWD/shots

Every script is in tests/play/; the script language is in docs/play-scripts.md.
HINT
  exit 1
fi

stage "set-up and build (build/)" build/logs/setup.log scripts/setup.sh build
exec build/src/burger "$@"
