#!/bin/bash
# Runs the grid-building benchmarks of two native builds back to back, in
# turns, and prints the median time of each and their ratio per grid:
#   scripts/bench-grid.sh OLD_BENCH NEW_BENCH [ROUNDS]
# (each a grid_bench program, e.g. one built from an earlier commit in a
# worktree of its own). The CPU may be shared: compare within one run.
set -euo pipefail
old=$1 new=$2 rounds=${3:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for r in $(seq "$rounds"); do
  for b in old new; do
    prog=$old
    [ "$b" = new ] && prog=$new
    "$prog" --benchmark_filter=Construction --benchmark_format=csv 2>/dev/null |
      grep '^"BM_' >> "$out/$b.csv"
  done
done
# Median real time (ms) per benchmark name.
medianes() {
  awk -F, '{gsub(/"/, "", $1); print $1, $3}' "$1" | sort -k1,1 -k2,2g |
    awk '{t[$1] = t[$1] " " $2} END {for (k in t) {n = split(t[k], v, " "); print k, v[int((n + 1) / 2)]}}' |
    sort
}
join <(medianes "$out/old.csv") <(medianes "$out/new.csv") |
  awk 'BEGIN {printf "%-28s %10s %10s %7s\n", "grid", "old ms", "new ms", "ratio"}
       {printf "%-28s %10.3f %10.3f %7.2f\n", $1, $2, $3, $2 / $3}'
