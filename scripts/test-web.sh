#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh --build-only), installs Debian's
# chromium and, from tests/web/package-lock.json, playwright-core (no browser download)
# when missing, and plays the page in headless Chromium by touch, comparing its
# screenshots with the native build's, and checks it as a phone's app (installable,
# offline, remembered, paused when hidden, the back gesture kept). Pictures of both go
# to BUILD/web-shots/.
# Usage: scripts/test-web.sh [native-build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/src/burger" ] || scripts/setup.sh "$build"
scripts/web.sh --build-only

missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -f tests/web/node_modules/.package-lock.json ] ||
   [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
  (cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

echo "Browser test: the whole game by touch, the menu and first step at 2400x1080 and 1024x768, and the page as a phone's app"
node tests/web/browser_test.js --page build-web/site --burger "$build/src/burger" --out "$build/web-shots" \
  --app 844x390@3 tests/web/whole_run.play:960x640 tests/web/sizes.play:800x360@3 tests/web/sizes.play:1024x768
