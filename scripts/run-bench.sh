#!/usr/bin/env bash
# Runs every benchmark built in the given build folder, offscreen.
set -euo pipefail
dir=$1
export QT_QPA_PLATFORM=offscreen
for exe in "$dir"/bench/bench_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true
done
