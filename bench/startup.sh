#!/usr/bin/env bash
# Start-up time (process start to the main window on screen) and peak memory of the calculator,
# beside the floor: a minimal Qt program built in the same tree that shows a window and keeps a
# chart window hidden (and, the second floor, shows one Japanese caption as well). Runs them by
# turns on a virtual X display and prints the medians and their ratios, then the instructions each
# runs before its event loop: the window maps in show(), before the loop, so they are the work of
# the start-up, and unlike the times they are the same on every run and show a change that the
# timing noise of a virtual machine hides. For information it also counts the window's controls
# made the plain way in the floor program (minimal_window --controls).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh display
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARRIER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target carrier minimal_window startup_probe >/dev/null

source scripts/virtual_display.sh

runs=${RUNS:-15}
: >"$runtime/carrier"; : >"$runtime/floor"; : >"$runtime/text"
for _ in $(seq "$runs"); do
  build/bench/startup_probe Form1 build/ui/carrier >>"$runtime/carrier"
  build/bench/startup_probe Minimal build/bench/minimal_window >>"$runtime/floor"
  build/bench/startup_probe Minimal build/bench/minimal_window --text >>"$runtime/text"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() {  # name, file, carrier figure column, floor file, what, unit, goal
  awk -v c="$(cut -d' ' -f"$3" "$runtime/carrier" | median)" \
      -v f="$(cut -d' ' -f"$3" "$runtime/$2" | median)" -v what="$4" -v unit="$5" -v goal="$6" \
      -v name="$1" 'BEGIN { printf "%-9s carrier %8.1f %s   %-22s %8.1f %s   ratio %.2f  (goal <= %s)\n",
                            what, c, unit, name, f, unit, c / f, goal }'
}
report "floor" floor 1 start-up ms 1.5
report "floor with text" text 1 start-up ms 1.1
report "floor" floor 2 "peak RSS" KB 1.3
report "floor with text" text 2 "peak RSS" KB 1.1

# Under callgrind, ended by the probe once the window maps; the loop's share is subtracted.
instructions() {  # window title, program and arguments
  local out="$runtime/callgrind.out"
  rm -f "$out"
  build/bench/startup_probe "$1" valgrind --tool=callgrind --callgrind-out-file="$out" \
    "${@:2}" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes "$out" | awk '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /QCoreApplication::exec\(\) \[/ { gsub(",", "", $1); loop = $1 }
    END { if (total == "" || loop == "") exit 1; print total - loop }'
}
carrier=$(instructions Form1 build/ui/carrier)
text=$(instructions Minimal build/bench/minimal_window --text)
controls=$(instructions Minimal build/bench/minimal_window --controls)
awk -v c="$carrier" -v f="$text" 'BEGIN { printf "before the event loop  carrier %6.1f M instructions   floor with text %6.1f M   ratio %.3f  (goal <= 1.05)\n",
                                          c / 1e6, f / 1e6, c / f }'
# For information: the same controls made the plain way, against the same floor.
awk -v c="$controls" -v f="$text" 'BEGIN { printf "before the event loop  the window'"'"'s controls alone %6.1f M   floor with text %6.1f M   ratio %.3f\n",
                                           c / 1e6, f / 1e6, c / f }'
