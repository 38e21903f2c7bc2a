#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, with warnings as errors:
#   1. g++, RelWithDebInfo, with the benchmarks built;
#   2. g++, Release (-O3), the build packagers make;
#   then the Python module installed by pip into a venv, as a researcher installs it;
#   3. clang under AddressSanitizer and UndefinedBehaviorSanitizer, which also replays the
#      fuzzers' corpora;
#   then the core in WebAssembly: the JavaScript package against carrier-sweep (Node) and the
#   web page in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
strict=(-G Ninja -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

echo "== build and test (g++, RelWithDebInfo)"
cmake -S . -B build "${strict[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARRIER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

echo "== build and test (g++, Release)"
cmake -S . -B build-release "${strict[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$jobs"
ctest --test-dir build-release -j "$jobs" --output-on-failure

echo "== the Python module installed by pip into a venv (the module alone, no Qt)"
venv=$(mktemp -d)
trap 'rm -rf "$venv"' EXIT
/usr/bin/python3 -m venv --system-site-packages "$venv"
"$venv/bin/pip" install --no-build-isolation --quiet .
(cd "$venv" && CARRIER_SWEEP="$OLDPWD/build/cli/carrier-sweep" "$venv/bin/python" - <<'PYTHON'
import importlib.metadata, os, subprocess
import carrier
assert carrier.__file__.startswith(os.getcwd()), carrier.__file__  # the venv's, not the tree's
assert importlib.metadata.version("carrier") == carrier.__version__
table = subprocess.run([os.environ["CARRIER_SWEEP"], "--format", "csv"], capture_output=True,
                       text=True, check=True).stdout.splitlines()
assert float(table[30].split(",")[2]) == carrier.calculate()["n_cm3"][29]
print("venv install: carrier", carrier.__version__, "from", carrier.__file__)
PYTHON
)

echo "== build and test (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzz corpora)"
CC=clang CXX=clang++ cmake -S . -B build-sanitize "${strict[@]}" -DCMAKE_BUILD_TYPE=Debug \
  -DCARRIER_SANITIZE=ON -DCARRIER_BUILD_FUZZERS=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure

echo "== the web page and the JavaScript package (WebAssembly; Node, Chromium)"
bash scripts/setup.sh web-test
CARRIER_WEB_STRICT=1 bash scripts/web.sh build >/dev/null
export CARRIER_SWEEP=$PWD/build/cli/carrier-sweep NUMBER_TEXT_CASES=$PWD/build/tests/number_text_cases
export CARRIER_WEB_BUILD=$PWD/build-web/web CARRIER_SHOTS=$PWD/build-web/shots
node --test web/tests/package.test.mjs
node --test web/tests/page.test.mjs
