#!/usr/bin/env bash
# Runs every benchmark built in the given build folder, offscreen.
set -euo pipefail
dir=$1
export QT_QPA_PLATFORM=offscreen
for exe in "$dir"/bench/bench_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  # One processor for the floor and the program alike: the processors of a virtual machine can
  # differ in speed, and the ratio would take that difference for the program's.
  taskset -c 0 "$exe" --benchmark_counters_tabular=true
done
