#!/usr/bin/env bash
# Pictures of the windows for the README: runs the calculator on a virtual X display, presses
# "計算開始" and "グラフを表示", and captures the main window, each tab of the graph window and the
# model dialog into docs/, then fits the example Hall curve and captures the fit dialog and the
# electron chart with the data and the fitted model.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh display
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target carrier >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The figures drawn without a window.
build/ui/carrier --plot docs/plot-electrons-log.png --chart electrons --log 2>/dev/null
build/ui/carrier --plot docs/plot-comparison.png --chart electrons --log \
  --compare-ND1 1e15,1e17 2>/dev/null
build/ui/carrier --plot docs/plot-freeze-out-fit.png --chart electrons --log --fit 20:50:0.75 \
  2>/dev/null
build/ui/carrier --plot docs/plot-distribution.png --chart distribution --temperature 300 --log \
  --material GaAs --statistics fermi-dirac --ND1 1e19 --dED1 6 2>/dev/null
build/ui/carrier --plot docs/plot-scan-densities.png --scan ND1=log:1e14:1e19:51 --NA1 1e15 \
  --temperature 300 --chart densities --material Si --statistics fermi-dirac 2>/dev/null
build/ui/carrier --plot docs/plot-hall.png --chart hall --material Ge --statistics fermi-dirac \
  --dEA1 11 --NA1 3e15 --gA 4 --dED1 12 --ND1 5e13 --gD 2 --mobility-ratio 1.5 \
  --data data/examples/ge_hall.txt --fit-params NA1,ND1,b --lang en 2>/dev/null
build/ui/carrier --plot docs/plot-formation.png --chart formation \
  --defects tests/defects/data/nacl.yaml --lang en 2>/dev/null
# The Hall lab's raw readings fitted jointly; silicon's resistivity against its doping.
lab=(--data data/examples/ge_hall_lab.txt --current 1mA --field 0.5T --thickness 0.5mm
     --material Ge --statistics fermi-dirac --dEA1 11 --NA1 3e15 --gA 4 --dED1 12 --ND1 5e13 --gD 2
     --fit-params NA1,ND1,mu_n300,k_n,mu_p300,k_p --lang en)
build/ui/carrier --plot docs/plot-hall-mobility.png --chart hall-mobility "${lab[@]}" 2>/dev/null
build/ui/carrier --plot docs/plot-resistivity.png --chart resistivity "${lab[@]}" 2>/dev/null
build/ui/carrier --plot docs/plot-irvin.png --chart irvin --lang en 2>/dev/null
build/ui/carrier --plot docs/plot-ionized-share.png --chart ionized-share --lang en 2>/dev/null
# A figure for a paper, one column wide, as SVG and PDF, and how two readers draw them.
paper=(--style publication --width 85mm --height 60mm --log --compare-ND1 '1e15;1e17'
       --fit 20:50:0.75)
build/ui/carrier --plot docs/paper-electrons.svg "${paper[@]}" 2>/dev/null
build/ui/carrier --plot "$scratch/paper-electrons.pdf" "${paper[@]}" 2>/dev/null
rsvg-convert -w 1004 docs/paper-electrons.svg -o docs/paper-electrons-rsvg.png
pdftoppm -r 300 -png -singlefile "$scratch/paper-electrons.pdf" docs/paper-electrons-pdf

source scripts/virtual_display.sh

# No window manager: the window sits at (0, 0) without a frame, and the described controls stand
# below the menu bar, which is this high on the virtual display.
top=18
click() { xdotool mousemove "$1" "$(($2 + top))" click 1; }

build/ui/carrier &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
click 72 340  # 計算開始
sleep 1
mkdir -p docs
import -window "$window" docs/main-window.png
click 356 448  # グラフを表示
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -1)
sleep 1
import -window "$graph" docs/graph-holes.png
# The tabs' headers, at the top left of the page control, below the row of analysis tools.
for tab in "40 docs/graph-fermi-level.png" "110 docs/graph-electrons.png" \
           "305 docs/graph-ionized-fractions.png" "365 docs/graph-distribution.png" \
           "410 docs/graph-scan.png"; do
  set -- $tab
  xdotool mousemove --window "$graph" "$1" 72 click 1
  sleep 0.5
  import -window "$graph" "$2"
done
# 論文用の書式 (the view row's last check box) on the electron chart, then off again.
xdotool mousemove --window "$graph" 110 72 click 1
xdotool mousemove --window "$graph" 405 14 click 1
sleep 0.5
import -window "$graph" docs/graph-publication.png
xdotool mousemove --window "$graph" 405 14 click 1
# モデル → モデル設定... (the second menu, after ファイル)
xdotool mousemove 100 9 click 1
sleep 0.5
xdotool mousemove 130 30 click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'モデル設定' | head -1)
sleep 0.5
import -window "$dialog" docs/model-dialog.png
kill "$program"
wait "$program" 2>/dev/null || true

# Fitting the example Hall curve: モデル設定 Si-constant-masses (the silicon the example was made
# with) with gD = 2 and gA = 4, 測定データを開く,
# フィッティング → 実行 → 入力に反映, then 自動更新, 計算開始 and 対数目盛 in the graph window.
build/ui/carrier 2>/dev/null &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' | head -1)
xdotool mousemove 100 9 click 1; sleep 0.5
xdotool mousemove 130 30 click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'モデル設定' | head -1)
sleep 0.5
xdotool mousemove 325 21 click 1; sleep 0.4; xdotool key Down Down Return; sleep 0.3
xdotool mousemove 183 133 click 1; xdotool key ctrl+a; xdotool type 2
xdotool mousemove 183 161 click 1; xdotool key ctrl+a; xdotool type 4
xdotool mousemove 355 696 click 1; sleep 0.5
xdotool mousemove 30 9 click 1; sleep 0.5
xdotool mousemove 60 52 click 1
open=$(timeout 20 xdotool search --sync --onlyvisible --name '測定データを開く' | head -1)
sleep 0.5
xdotool type "$PWD/data/examples/si_hall.txt"; xdotool key Return
sleep 1
xdotool mousemove 100 9 click 1; sleep 0.5
xdotool mousemove 130 52 click 1
fit=$(timeout 20 xdotool search --sync --onlyvisible --name 'フィッティング' | head -1)
sleep 0.5
xdotool mousemove 325 139 click 1; sleep 1
import -window "$fit" docs/fit-dialog.png
xdotool mousemove 423 617 click 1; sleep 0.3
xdotool mousemove 508 617 click 1; sleep 0.5
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -1)
xdotool mousemove 637 277 click 1; sleep 0.3  # 自動更新
xdotool mousemove 72 358 click 1; sleep 1     # 計算開始
xdotool mousemove 350 277 click 1; sleep 1    # 対数目盛
import -window "$graph" docs/fit-graph.png
kill "$program"
wait "$program" 2>/dev/null || true

# Starts the program, opens モデル設定 and chooses the material $1 places down the list and
# Fermi-Dirac statistics; the dialog stays open.
start_with_material_fermi_dirac() {
  build/ui/carrier 2>/dev/null &
  program=$!
  timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null
  xdotool mousemove 100 9 click 1; sleep 0.5
  xdotool mousemove 130 30 click 1
  timeout 20 xdotool search --sync --onlyvisible --name 'モデル設定' >/dev/null
  sleep 0.5
  xdotool mousemove 325 21 click 1; sleep 0.4
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return; sleep 0.3
  xdotool mousemove 325 49 click 1; sleep 0.4; xdotool key Down Return; sleep 0.3
}

# The Hall example in the window: モデル設定 Ge, Fermi-Dirac, gD = 2, gA = 4; the start values of
# the README's command in the input boxes; 測定データを開く (the ホール係数 tab comes to the front);
# フィッティング with b from 1.5 → 実行; the graph window with the fitted curve.
start_with_material_fermi_dirac 3  # Ge
xdotool mousemove 183 133 click 1; xdotool key ctrl+a; xdotool type 2
xdotool mousemove 183 161 click 1; xdotool key ctrl+a; xdotool type 4
xdotool mousemove 355 696 click 1; sleep 0.5
for box in "67 12" "139 5e13" "211 11" "283 3e15"; do  # ΔED1, ND1, ΔEA1, NA1
  set -- $box
  click 72 "$1"; xdotool key ctrl+a; xdotool type "$2"
done
xdotool mousemove 30 9 click 1; sleep 0.5
xdotool mousemove 60 52 click 1
timeout 20 xdotool search --sync --onlyvisible --name '測定データを開く' >/dev/null
sleep 0.5
xdotool type "$PWD/data/examples/ge_hall.txt"; xdotool key Return
sleep 1
xdotool mousemove 100 9 click 1; sleep 0.5
xdotool mousemove 130 52 click 1
fit=$(timeout 20 xdotool search --sync --onlyvisible --name 'フィッティング' | head -1)
sleep 0.5
xdotool mousemove 300 165 click 1; xdotool key ctrl+a; xdotool type 1.5  # 移動度比 b
xdotool mousemove 507 165 click 1; sleep 2                               # 実行
import -window "$fit" docs/fit-dialog-hall.png
xdotool mousemove 508 617 click 1; sleep 0.5                             # 閉じる
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -1)
import -window "$graph" docs/graph-hall.png
kill "$program"
wait "$program" 2>/dev/null || true

# The band diagram: モデル設定 GaAs, Fermi-Dirac, a second donor (追加), then 計算開始,
# グラフを表示 and バンド端を表示.
start_with_material_fermi_dirac 4  # GaAs
xdotool mousemove 349 566 click 1; sleep 0.3   # 追加
xdotool mousemove 355 696 click 1; sleep 0.5
xdotool mousemove 72 358 click 1; sleep 1     # 計算開始
xdotool mousemove 356 466 click 1; sleep 1    # グラフを表示
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -1)
xdotool mousemove 519 303 click 1; sleep 1    # バンド端を表示
import -window "$graph" docs/graph-band-diagram.png
kill "$program"
wait "$program" 2>/dev/null || true
# In English (--lang en): the main window after 計算開始 (Calculate), the graph window, the model
# dialog and an error box, then the two windows side by side. The menus are placed by their
# English widths.
build/ui/carrier --lang en 2>/dev/null &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Carrier statistics$' | head -1)
click 72 340; sleep 1                          # Calculate
import -window "$window" docs/english-main-window.png
click 356 448                                  # Show graphs
graph=$(timeout 20 xdotool search --sync --onlyvisible --name '^Graphs$' | head -1)
sleep 1
xdotool mousemove --window "$graph" 40 72 click 1; sleep 0.5
import -window "$graph" docs/english-graph-window.png
# Without the date chunks convert would copy from the files' times, so that the picture is the
# same bytes each time it is made.
convert docs/english-main-window.png docs/english-graph-window.png -background white -gravity north \
  +append -define png:exclude-chunks=date,time docs/english-windows.png
xdotool mousemove 62 9 click 1; sleep 0.5      # Model
xdotool mousemove 90 30 click 1                # Model settings...
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Model settings$' | head -1)
sleep 0.5
import -window "$dialog" docs/english-model-dialog.png
xdotool key Escape; sleep 0.5
click 72 67; xdotool key ctrl+a; xdotool type abc  # a ΔED1 that is not a number
click 72 340                                   # Calculate
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Carrier$' | head -1)
sleep 0.5
import -window "$box" docs/english-error-box.png
kill "$program"
wait "$program" 2>/dev/null || true

# The web page in Chromium: after 計算開始 with the carriers' chart, and after a fit.
bash scripts/setup.sh web-test
bash scripts/web.sh build >/dev/null
node web/tests/page_picture.mjs docs/web-page.png docs/web-page-fit.png
ls docs/*.png
