#!/usr/bin/env bash
# The time carrier-sweep takes to fit 100,000 measured points (3 free parameters, both
# statistics), fastest of three runs. The data are the model's own densities on a log grid from
# 30 K to 400 K with a deterministic 5 % scatter.
set -euo pipefail
TIMEFORMAT=%R
cd "$(dirname "$0")/.."
cmake --build build --target carrier-sweep >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/cli/carrier-sweep --material Si --ND1 1.75e16 --NA1 7.4e15 --dED1 46 \
    --temperatures log:30:400:100000 --format csv 2>/dev/null |
  awk -F, 'NR == 1 { print "T_K\tn_cm3"; next }
           { srand(NR); printf "%.6f\t%.6e\n", $1, $3 * (1 + 0.05 * (rand() - 0.5)) }' >"$work/data.txt"
for statistics in boltzmann fermi-dirac; do
  fastest=
  for _ in 1 2 3; do
    seconds=$( { time build/cli/carrier-sweep --material Si --statistics "$statistics" \
      --data "$work/data.txt" --fit-params dED1,ND1,NA1 >/dev/null 2>&1; } 2>&1)
    fastest=$(awk -v a="$seconds" -v b="${fastest:-$seconds}" 'BEGIN { print (a < b) ? a : b }')
  done
  printf "fit, 100,000 points, 3 free, %-11s %5.2f s (goal <= 3 s)\n" "$statistics" "$fastest"
done
