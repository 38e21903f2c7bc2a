#!/usr/bin/env bash
# Installs what is missing, builds, and runs the calculation with the start-up inputs.
# Arguments are passed on to carrier-sweep (see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target carrier-sweep >/dev/null
exec build/cli/carrier-sweep "$@"
