#!/usr/bin/env bash
# Builds the Debian package from a clean tree: installs what is missing, configures a Release
# build of the programs only (no tests), and runs CPack. The .deb lands in build-package/.
#   bash scripts/package.sh
#   apt-get install ./build-package/carrier_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
rm -rf build-package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-package -j "$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/carrier_*.deb
