#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR and checks what a desktop and a packager see: the file
# list, the desktop entry, the AppStream metainfo, the manual pages and the installed programs.
#   check_install.sh BUILD_FOLDER EXPECTED_FILE_LIST [PYTHON_DIR MODULE_FILE PYTHON]
# PYTHON_DIR (under the prefix) and MODULE_FILE name the Python module's place and its compiled
# file where the build has one; its files are then expected too, and PYTHON imports it.
set -euo pipefail
build=$1
expected_list=$2
python_dir=${3:-}
module_file=${4:-}
python=${5:-python3}
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
(cd "$destdir" && find . -type f -o -type l | sed 's|^\./|/|' | sort) > "$destdir.list"
trap 'rm -rf "$destdir" "$destdir.list" "$destdir.expected"' EXIT
{
  cat "$expected_list"
  if [ -n "$python_dir" ]; then
    for file in __init__.py __init__.pyi py.typed "$module_file"; do
      echo "/usr/$python_dir/carrier/$file"
    done
  fi
} | LC_ALL=C sort > "$destdir.expected"
if ! diff -u "$destdir.expected" "$destdir.list"; then
  echo "FAIL: the installed files differ from $expected_list" >&2
  exit 1
fi
if [ -n "$python_dir" ]; then
  # The installed module, away from the build tree: the default table's row at 300 K.
  row=$(cd "$destdir" && PYTHONPATH="$destdir/usr/$python_dir" "$python" -c \
        "import carrier; print(carrier.calculate()['n_cm3'][29])")
  if [ "$row" != "9906503600783562.0" ]; then
    echo "FAIL: the installed Python module gives '$row' for n at 300 K" >&2
    exit 1
  fi
fi

share="$destdir/usr/share"
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net --explain "$share"/metainfo/*.metainfo.xml
for page in "$share"/man/man1/*.1 "$share"/man/ja/man1/*.1; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: $page: $warnings" >&2
    exit 1
  fi
done
# Every option of each program's --help is in its manual pages, in both languages.
for program in carrier-sweep carrier; do
  for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$destdir/usr/bin/$program" --help |
                  grep -o -- '--[a-zA-Z0-9-]*' | sort -u); do
    for page in "$share/man/man1/$program.1" "$share/man/ja/man1/$program.1"; do
      if ! grep -q -- "${option//-/\\\\-}" "$page"; then
        echo "FAIL: $page does not mention $option" >&2
        exit 1
      fi
    done
  done
done
# The English texts of the windows are installed where the program looks for them: the
# installed program draws an English chart title.
picture="$destdir/english.svg"
env -u DISPLAY -u WAYLAND_DISPLAY "$destdir/usr/bin/carrier" --lang en --plot "$picture" \
  --chart electrons >/dev/null 2>&1
if ! grep -q 'Electron density against temperature' "$picture"; then
  echo "FAIL: the installed carrier does not find its English texts" >&2
  exit 1
fi
"$destdir/usr/bin/carrier-sweep" --version
"$destdir/usr/bin/carrier" --version
echo "installed files, desktop entry, metainfo and manual pages are in order"
