#!/usr/bin/env bash
# Builds the game for a phone's browser into build-web/site/, the folder a static host
# serves (page, script, wasm, packed assets, precompressed; the app's manifest, icons and
# service worker), and serves it on 127.0.0.1 as a host should (see the README). On a
# fresh Debian machine, as root, it installs what is missing first; SDL2 and SDL2_image for the browser are built once from
# Debian's own source packages into a cache folder outside the tree, one per version.
# Usage: scripts/web.sh [--build-only] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port)
      [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] \
        || { echo "web.sh: --port takes a number from 1 to 65535" >&2; exit 2; }
      port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

packages=(emscripten nodejs librsvg2-bin pngquant dpkg-dev cmake make python3 nlohmann-json3-dev)
scripts/install-missing.sh "${packages[@]}"

# Debian's emscripten: its optimiser takes Debian's own acorn, and its cache is read-only.
export NODE_PATH=/usr/share/nodejs EMCC_SKIP_SANITY_CHECK=1

candidate() { apt-cache policy "$1" | awk '/Candidate:/ {print $2}'; }
sdl_version=$(candidate libsdl2-dev)
if [ -z "$sdl_version" ] || [ "$sdl_version" = "(none)" ]; then
  apt-get update -qq # a machine whose package lists were never read
  sdl_version=$(candidate libsdl2-dev)
fi
image_version=$(candidate libsdl2-image-dev)
emcc_version=$(dpkg-query -W -f='${Version}' emscripten)
key="sdl2-${sdl_version}_image-${image_version}_emcc-${emcc_version}"
key=${key//[^A-Za-z0-9._+-]/_}
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/burger-web"
sdl_dir="$cache_root/$key"

# Source packages need a deb-src entry: the same archives as the binary ones.
ensure_deb_src() {
  if ! grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local sources=/etc/apt/sources.list.d/debian.sources
    if [ -f "$sources" ]; then
      sed 's/^Types: deb$/Types: deb-src/' "$sources" > /etc/apt/sources.list.d/debian-src.sources
    else
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/debian-src.list
    fi
    apt-get update -qq
  fi
}

# Compiles every C file given after `--` with the flags before it into the folder
# $objects, as many at once as there are processors; stops at the first that fails.
compile_all() {
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  printf '%s\0' "$@" | xargs -0 -P "$(nproc)" -n 1 bash -c \
    'f=${!#}; exec emcc "${@:1:$#-1}" -c "$f" -o "$0/$(basename "${f%.c}")-$(echo -n "$f" | md5sum | cut -c1-8).o"' \
    "$objects" "${flags[@]}"
}

build_sdl() {
  ensure_deb_src
  # Whatever way the build ends, its sources and a half-built folder go.
  work=$(mktemp -d)
  out="$sdl_dir.partial.$$"
  trap 'rm -rf "$work" "$out"' EXIT
  chmod 755 "$work" # apt's own user downloads into it
  (cd "$work" && apt-get source -qq --download-only "libsdl2=$sdl_version" \
     "libsdl2-image=$image_version" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
  local tarball
  for tarball in "$work"/*.orig.tar.*; do tar -xf "$tarball" -C "$work"; done
  mkdir -p "$out/include" "$out/lib"
  local flags=(-O2 -DNDEBUG)

  # SDL itself, compiled straight from its sources with its own emscripten configuration
  # (SDL_config.h picks it), which is seconds where its CMake configure step takes minutes.
  local sdl
  sdl=$(echo "$work"/SDL2-2.*)
  local sources=()
  mapfile -t sources < <(cd "$sdl/src" && ls -1 ./*.c atomic/*.c audio/*.c audio/emscripten/*.c audio/disk/*.c \
    audio/dummy/*.c cpuinfo/*.c dynapi/*.c events/*.c file/*.c filesystem/emscripten/*.c haptic/*.c \
    haptic/dummy/*.c joystick/*.c joystick/emscripten/*.c joystick/virtual/*.c libm/*.c loadso/dlopen/*.c \
    locale/*.c locale/emscripten/*.c misc/*.c misc/emscripten/*.c power/*.c power/emscripten/*.c render/*.c \
    render/opengles2/*.c render/software/*.c sensor/*.c sensor/dummy/*.c stdlib/*.c thread/*.c \
    thread/generic/*.c timer/*.c timer/unix/*.c video/*.c video/emscripten/*.c video/yuv2rgb/*.c \
    | sed "s|^|$sdl/src/|")
  objects="$work/sdl-objects"
  mkdir -p "$objects"
  compile_all "${flags[@]}" -I"$sdl/include" -Wno-everything -- "${sources[@]}"
  emar rcs "$out/lib/libSDL2.a" "$objects"/*.o
  cp "$sdl"/include/*.h "$out/include/"

  # SDL2_image with SVG only: the game's art is SVG.
  local image
  image=$(echo "$work"/SDL2_image-2.*)
  objects="$work/image-objects"
  mkdir -p "$objects"
  compile_all "${flags[@]}" -DLOAD_SVG -I"$out/include" -Wno-everything -- "$image"/IMG*.c
  emar rcs "$out/lib/libSDL2_image.a" "$objects"/*.o
  cp "$image/SDL_image.h" "$out/include/"

  rm -rf "$sdl_dir"
  mv "$out" "$sdl_dir"
}

if [ ! -f "$sdl_dir/lib/libSDL2.a" ] || [ ! -f "$sdl_dir/lib/libSDL2_image.a" ]; then
  echo "Building SDL for the browser into $sdl_dir"
  build_sdl
fi

# Smallest code (a phone downloads it): the time goes into SDL and its rasteriser, built apart.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DBURGER_WEB_SDL="$sdl_dir" >/dev/null
cmake --build build-web -j"$(nproc)"

if [ "$build_only" = 1 ]; then
  exit 0
fi
exec node src/backend/web/serve.js --port "$port" build-web/site
