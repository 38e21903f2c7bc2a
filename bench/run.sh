#!/usr/bin/env bash
# Runs the core benchmarks and prints, for each, the fastest time (interleaved, repeated) and,
# where valgrind is installed, the instructions one run takes under callgrind. The goals are
# checked on the instruction ratios, which do not move with the machine's load; the times are for
# information.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARRIER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target core_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: > "$work/instructions"
if command -v valgrind >/dev/null && cmake --build build --target instruction_counts >/dev/null 2>&1; then
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/out" \
    build/bench/instruction_counts > "$work/runs" 2>/dev/null
  for dump in "$work"/out.*; do
    awk '/^desc: Trigger: Client Request:/ { name = $5 } /^totals:/ { if (name != "") print name, $2 }' "$dump"
  done > "$work/totals"
  awk 'NR == FNR { runs[$1] = $2; next } { printf "%s %.0f\n", $1, $2 / runs[$1] }' \
    "$work/runs" "$work/totals" > "$work/instructions"
fi

./build/bench/core_bench --benchmark_min_time=0.05 --benchmark_repetitions="${REPETITIONS:-40}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
  awk -F, -v counts="$work/instructions" '
    BEGIN { while ((getline line < counts) > 0) { split(line, f, " "); ir[f[1]] = f[2] } }
    $1 ~ /_min"$/ { name = $1; gsub(/"|_min/, "", name); t[name] = $4
                    printf "%-26s %10.0f %-3s %14s\n", name, $4, $5,
                           (name in ir) ? sprintf("%.0f instructions", ir[name]) : "" }
    function goal(label, a, b, limit) {
      if ((a in ir) && (b in ir))
        printf "%s instructions %.2f (goal <= %s)\n", label, ir[a] / ir[b], limit
    }
    END {
      printf "\ntimes (for information)\n"
      printf "sweep / exp floor          %.2f\n", t["BM_RunTemperatureSweep"] / t["BM_ExpFloor"]
      printf "calculate / sweep          %.2f\n", t["BM_Calculate"] / t["BM_RunTemperatureSweep"]
      printf "general FD / sweep         %.2f\n", t["BM_GeneralSweepFermiDirac"] / t["BM_RunTemperatureSweep"]
      printf "general Boltzmann / sweep  %.2f\n", t["BM_GeneralSweepBoltzmann"] / t["BM_RunTemperatureSweep"]
      printf "custom FD, 1000 T          %.0f us (%.2f us a temperature)\n", t["BM_CustomFermiDirac1000"] / 1000, t["BM_CustomFermiDirac1000"] / 1e6
      printf "fit, 40 points, Boltzmann  %.1f ms (goal < 20 ms)\n", t["BM_FitBoltzmann40"]
      printf "fit, 40 points, Fermi-Dirac %.1f ms\n", t["BM_FitFermiDirac40"]
      printf "fit, 50 Hall points, 3 free %.1f ms (goal < 20 ms)\n", t["BM_FitHall50"]
      printf "fit, 50 points of R_H and sigma, 6 free %.1f ms (goal < 20 ms)\n", t["BM_FitJoint50"]
      printf "defects, NaCl solved once  %.1f us (goal <= 12 us; py-sc-fermi 1.2 ms)\n", t["BM_DefectNacl"] / 1000
      printf "defects, 1,000 temperatures %.1f ms (goal <= 20 ms)\n", t["BM_DefectScan1000"]
      printf "plot points, 100,000 T     %.0f ms\n", t["BM_PlotPoints100000"]
      printf "FormatNumber / snprintf    %.2f\n", t["BM_FormatNumber"] / t["BM_Snprintf"]
      printf "ParseNumber / strtold      %.2f\n", t["BM_ParseNumber"] / t["BM_Strtold"]
      if (length(ir) == 0) { printf "\n(no instruction counts: valgrind is not installed)\n"; exit }
      printf "\ngoals, on instructions under callgrind\n"
      goal("sweep / exp floor", "BM_RunTemperatureSweep", "BM_ExpFloor", "1.5")
      goal("calculate / sweep", "BM_Calculate", "BM_RunTemperatureSweep", "1.3")
      goal("general FD / sweep", "BM_GeneralSweepFermiDirac", "BM_RunTemperatureSweep", "1.2")
      goal("general Boltzmann / sweep", "BM_GeneralSweepBoltzmann", "BM_RunTemperatureSweep", "1.5")
      goal("fit of 40 points / sweep of 40 T", "BM_FitBoltzmann40", "BM_Sweep40", "200")
      goal("FormatNumber / snprintf", "BM_FormatNumber", "BM_Snprintf", "2")
      goal("ParseNumber / strtold", "BM_ParseNumber", "BM_Strtold", "2")
    }'
echo
bash bench/large_fit.sh
echo "(start-up against its floor, with Japanese text: bash bench/startup.sh)"

# The Python module against the same sweep in numpy and scipy, where the module is built.
if ls build/python/carrier/_core.*.so >/dev/null 2>&1 && /usr/bin/python3 -c "import scipy" 2>/dev/null; then
  cmake --build build --target carrier_python >/dev/null
  echo
  PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py || true
fi
