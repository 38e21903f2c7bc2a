#!/usr/bin/env bash
# Builds the C libraries the WebAssembly core links, GSL and yaml-cpp, from Debian's own source
# packages with emcc, once: the result is kept under the cache folder and reused by later runs.
# Prints the folder that holds include/ and lib/ as its last line.
#   bash scripts/web_libraries.sh
set -euo pipefail

cache=${CARRIER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/carrier-web}
prefix=$cache/prefix
export NODE_PATH=/usr/share/nodejs  # Debian's emcc finds its acorn there
export EM_CACHE=$cache/emscripten   # a writable copy: Debian's own cache is read-only
mkdir -p "$prefix" "$cache/sources"
if [ ! -d "$EM_CACHE" ]; then
  cp -r /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
fi

jobs=$(nproc)
# apt-get source needs the source lists, which a fresh Debian leaves out: they are added once.
enable_source_lists() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt-get source needs a deb-src line: run this once as root" >&2
    exit 1
  fi
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed -i 's/^Types: deb$/Types: deb deb-src/' "$file"
  done
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >> /etc/apt/sources.list
  fi
  apt-get update -qq
}
source_of() {  # unpacks Debian's source package $1 once, prints its folder
  local folder
  folder=$(find "$cache/sources" -maxdepth 1 -type d -name "$1-*" | head -n 1)
  if [ -z "$folder" ]; then
    enable_source_lists
    (cd "$cache/sources" && apt-get source -qq "$1" >/dev/null 2>&1)
    folder=$(find "$cache/sources" -maxdepth 1 -type d -name "$1-*" | head -n 1)
  fi
  [ -n "$folder" ] || { echo "apt-get source $1 failed (is a deb-src line enabled?)" >&2; exit 1; }
  echo "$folder"
}

if [ ! -f "$prefix/lib/libgsl.a" ]; then
  echo "Building GSL with emcc (once, a few minutes)" >&2
  gsl=$(source_of gsl)
  (cd "$gsl" &&
    # config.sub knows no wasm triple; a host triple also keeps configure from running its
    # test programs. The dfsg tarball has no manual, so only the library is made.
    emconfigure ./configure --host=i686-pc-linux-gnu --disable-shared --prefix="$prefix" \
      CFLAGS="-O2" >/dev/null &&
    emmake make -j "$jobs" SUBDIRS="$(sed -n 's/^SUBDIRS = //p' Makefile | sed 's/ doc//')" \
      >/dev/null 2>&1 &&
    mkdir -p "$prefix/lib" "$prefix/include/gsl" &&
    cp .libs/libgsl.a cblas/.libs/libgslcblas.a "$prefix/lib/" &&
    cp gsl/*.h "$prefix/include/gsl/")
fi

if [ ! -f "$prefix/lib/libyaml-cpp.a" ]; then
  echo "Building yaml-cpp with emcc (once)" >&2
  yaml=$(source_of yaml-cpp)
  emcmake cmake -S "$yaml" -B "$cache/yaml-build" -DCMAKE_BUILD_TYPE=Release \
    -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF \
    -DYAML_BUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$cache/yaml-build" -j "$jobs" >/dev/null
  cmake --install "$cache/yaml-build" >/dev/null
fi
# toml++ is used as it is: its headers beside the libraries, where emcc looks.
if [ ! -d "$prefix/include/toml++" ]; then
  cp -r /usr/include/toml++ "$prefix/include/"
fi
echo "$prefix"
