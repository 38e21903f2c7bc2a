#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing, and
# the German regional setting the decimal-comma tests use. Quiet when everything is present.
#   bash scripts/setup.sh           what building, running and testing need
#   bash scripts/setup.sh display   also a virtual X display and the tools to capture it
#   bash scripts/setup.sh web       only what the web page's build needs (web-test: and its tests)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkgconf                # build
  qt6-base-dev qt6-svg-dev libqcustomplot-dev  # windows, charts, the icon files
  qt6-translations-l10n                        # Qt's own dialog texts in Japanese
  qt6-tools-dev qt6-l10n-tools                 # the window's English texts (Qt Linguist)
  fonts-ipafont-gothic fonts-ipafont-mincho    # the Japanese faces of the windows
  libgtest-dev libbenchmark-dev                # tests, benchmarks
  clang libclang-rt-14-dev                     # fuzzers, sanitizers
  locales python3 python3-mpmath               # decimal-comma tests, reference implementations
  libgsl-dev                                   # Fermi-Dirac integral, root finder
  libtomlplusplus-dev                          # the materials files (TOML)
  libyaml-cpp-dev                              # defect systems in py-sc-fermi's YAML
  desktop-file-utils appstream man-db          # checks of the installed desktop files and pages
  dpkg-dev file                                # the Debian package (dpkg-shlibdeps)
  ccache                                       # rebuilds of the three test builds
  pybind11-dev python3-numpy python3-pytest    # the Python module and its tests
  python3-venv python3-setuptools              # pip install . of the module into a venv
  python3-distributed                          # a parameter study on a Dask cluster, tested
  python3-pandas                               # a fit's parameters as a DataFrame, tested
  jupyter-nbconvert python3-ipykernel python3-matplotlib  # its example notebook, run as a test
)
# The web page and the JavaScript package: the core built with emcc (GSL and yaml-cpp from
# Debian's source packages), the page bundled with npm; its tests drive Debian's Chromium.
if [ "${1:-}" = web ] || [ "${1:-}" = web-test ]; then
  packages=(emscripten cmake ninja-build libtomlplusplus-dev dpkg-dev python3)
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
  if [ "${1:-}" = web-test ]; then packages+=(chromium); fi
fi
if [ "${1:-}" = display ]; then
  packages+=(xvfb xauth imagemagick xdotool)   # screenshots, start-up benchmark
  packages+=(valgrind)                         # the start-up benchmark's instruction counts
  packages+=(python3-scipy)                    # the Python module's benchmark
  packages+=(librsvg2-bin poppler-utils)       # the paper figures as SVG and PDF readers draw them
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

need_locale=false
if [[ "${1:-}" != web* ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  need_locale=true
fi

if [ ${#missing[@]} -eq 0 ] && ! $need_locale; then exit 0; fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing: ${missing[*]:-} $($need_locale && echo 'locale de_DE.UTF-8')" >&2
  echo "Run the set-up as root once: sudo bash scripts/setup.sh" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if $need_locale; then
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
