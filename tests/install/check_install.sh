#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR and checks what a desktop and a packager see: the file
# list, the desktop entry, the AppStream metainfo, the manual pages and the installed programs.
#   check_install.sh BUILD_FOLDER EXPECTED_FILE_LIST
set -euo pipefail
build=$1
expected=$2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
(cd "$destdir" && find . -type f -o -type l | sed 's|^\./|/|' | sort) > "$destdir.list"
trap 'rm -rf "$destdir" "$destdir.list"' EXIT
if ! diff -u "$expected" "$destdir.list"; then
  echo "FAIL: the installed files differ from $expected" >&2
  exit 1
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
