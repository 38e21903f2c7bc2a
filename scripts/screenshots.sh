#!/usr/bin/env bash
# Pictures of the windows for the README: runs the calculator on a virtual X display, presses
# "計算開始" and "グラフを表示", and captures the main window and each tab of the graph window
# into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh display
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target carrier >/dev/null

source scripts/virtual_display.sh

build/ui/carrier &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
# No window manager: the window sits at (0, 0), so the button is at its place in the window.
xdotool mousemove 72 340 click 1
sleep 1
mkdir -p docs
import -window "$window" docs/main-window.png
xdotool mousemove 356 448 click 1
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -1)
sleep 1
import -window "$graph" docs/graph-holes.png
# The tabs' headers, at the top left of the page control.
xdotool mousemove --window "$graph" 40 20 click 1
sleep 0.5
import -window "$graph" docs/graph-fermi-level.png
xdotool mousemove --window "$graph" 110 20 click 1
sleep 0.5
import -window "$graph" docs/graph-electrons.png
kill "$program"
wait "$program" 2>/dev/null || true
ls docs/*.png
