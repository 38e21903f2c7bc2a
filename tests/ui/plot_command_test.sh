#!/usr/bin/env bash
# carrier --plot on Qt's offscreen platform: every chart in every format, the options, and the
# errors. Usage: plot_command_test.sh CARRIER
set -euo pipefail
carrier=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM  # it must find its own way without a display
export XDG_RUNTIME_DIR=$folder

fail() { echo "FAIL: $*" >&2; exit 1; }

for chart in fermi electrons holes; do
  for format in png svg pdf; do
    "$carrier" --plot "$folder/$chart.$format" --chart "$chart" --width 640 --height 480 2>/dev/null ||
      fail "$chart.$format: exit $?"
    [ -s "$folder/$chart.$format" ] || fail "$chart.$format is empty"
  done
done
file "$folder/electrons.png" | grep -q '640 x 480' || fail "electrons.png is not 640 x 480"
head -c 5 "$folder/holes.pdf" | grep -q '%PDF-' || fail "holes.pdf is not a PDF"
grep -q '<svg' "$folder/fermi.svg" || fail "fermi.svg is not SVG"

"$carrier" --plot "$folder/log.png" --log --x T --compare-ND1 1e15,1e17 --fit 20:50:0.75 \
  2>/dev/null || fail "the options: exit $?"

# Errors: exit 1 with a message, and no file left under the name.
status=0
"$carrier" --plot "$folder/bad.png" --ND1 abc 2>"$folder/err" || status=$?
[ "$status" -eq 1 ] || fail "a bad input exits with $status"
grep -q "'abc' は浮動小数点数ではありません" "$folder/err" || fail "no message for a bad input"
[ ! -e "$folder/bad.png" ] || fail "a failed plot left a file"
status=0
"$carrier" --plot "$folder/no/such/folder/x.png" 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "an unwritable path exits with $status"
status=0
"$carrier" --plot "$folder/x.png" --chart nothing 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a usage error exits with $status"
echo "carrier --plot: every chart and format, options and errors in order"
