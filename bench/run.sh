#!/usr/bin/env bash
# Runs the core benchmarks side by side (interleaved, repeated) and prints the fastest time of
# each with the ratios the goals are stated in.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARRIER_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target core_bench >/dev/null
./build/bench/core_bench --benchmark_min_time=0.05 --benchmark_repetitions="${REPETITIONS:-40}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_min"$/ { name = $1; gsub(/"|_min/, "", name); t[name] = $4; printf "%-24s %10.0f %s\n", name, $4, $5 }
    END {
      printf "\nsweep / exp floor        %.2f  (goal <= 1.5)\n", t["BM_RunTemperatureSweep"] / t["BM_ExpFloor"]
      printf "calculate / sweep        %.2f  (goal <= 1.5)\n", t["BM_Calculate"] / t["BM_RunTemperatureSweep"]
      printf "general FD / sweep       %.2f  (goal <= 2)\n", t["BM_GeneralSweepFermiDirac"] / t["BM_RunTemperatureSweep"]
      printf "general Boltzmann / sweep %.2f (goal <= 1.5)\n", t["BM_GeneralSweepBoltzmann"] / t["BM_RunTemperatureSweep"]
      printf "custom FD, 1000 T        %.0f us (%.2f us a temperature)\n", t["BM_CustomFermiDirac1000"] / 1000, t["BM_CustomFermiDirac1000"] / 1e6
      printf "fit, 40 points, Boltzmann %.1f ms (goal < 20 ms)\n", t["BM_FitBoltzmann40"]
      printf "fit, 40 points, Fermi-Dirac %.1f ms\n", t["BM_FitFermiDirac40"]
      printf "plot points, 100,000 T   %.0f ms\n", t["BM_PlotPoints100000"]
      printf "FormatNumber / snprintf  %.2f  (goal <= 2)\n", t["BM_FormatNumber"] / t["BM_Snprintf"]
      printf "ParseNumber / strtold    %.2f  (goal <= 2)\n", t["BM_ParseNumber"] / t["BM_Strtold"]
    }'

# The Python module against the same sweep in numpy and scipy, where the module is built.
if ls build/python/carrier/_core.*.so >/dev/null 2>&1 && /usr/bin/python3 -c "import scipy" 2>/dev/null; then
  cmake --build build --target carrier_python >/dev/null
  echo
  PYTHONPATH=build/python /usr/bin/python3 bench/python_bench.py || true
fi
