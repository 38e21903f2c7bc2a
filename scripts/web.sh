#!/usr/bin/env bash
# The web page: installs what is missing, builds the core in WebAssembly and the page, and
# serves the page's folder on this machine.
#   bash scripts/web.sh          build, then serve on http://127.0.0.1:8123/ (PORT chooses)
#   bash scripts/web.sh build    only build; the folder's path is the last line printed
# The folder holds static files only: copy it to any web server.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh web >&2
prefix=$(bash scripts/web_libraries.sh | tail -n 1)

export NODE_PATH=/usr/share/nodejs
export EM_CACHE=${CARRIER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/carrier-web}/emscripten
echo "== the core in WebAssembly (emcc)" >&2
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  ${CARRIER_WEB_STRICT:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON} \
  -DGSL_INCLUDE_DIR="$prefix/include" -DGSL_LIBRARY="$prefix/lib/libgsl.a" \
  -DGSL_CBLAS_LIBRARY="$prefix/lib/libgslcblas.a" -DGSL_SHARED_LIBRARY="$prefix/lib/libgsl.a" \
  -DGSL_CBLAS_SHARED_LIBRARY="$prefix/lib/libgslcblas.a" \
  -Dyaml-cpp_DIR="$prefix/lib/cmake/yaml-cpp" -DTOMLPLUSPLUS_INCLUDE_DIR="$prefix/include" \
  >/dev/null
cmake --build build-web -j "$(nproc)" >&2
mkdir -p web/carrier/dist
cp build-web/web/carrier_core.js build-web/web/carrier_core.wasm web/carrier/dist/
node web/carrier/make_declarations.mjs  # the package's declarations, from the settings' table

echo "== the page (vite)" >&2
(cd web/page && npm ci --no-audit --no-fund --loglevel=error >&2 && npx vite build --logLevel warn >&2)
folder=$root/web/page/dist

if [ "${1:-}" = build ]; then
  echo "$folder"
  exit 0
fi
port=${PORT:-8123}
echo "The page: http://127.0.0.1:$port/ (Ctrl-C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
