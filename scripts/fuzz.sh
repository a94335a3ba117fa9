#!/bin/bash
# Runs the fuzz targets of tests/fuzz for a given time each (not a test):
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# (default 600 seconds, every target). Builds the fuzz build, then runs at
# most four targets at once, each from its seed corpus, keeping what it finds
# under build/fuzz/travail/<target> (new inputs), build/fuzz/trouvailles/<target>
# (inputs that failed) and build/fuzz/<target>.log. Ends with the executions
# of each target. Extra libFuzzer options come from KYBE_FUZZ_OPTS, for
# example "-fork=1 -ignore_crashes=1" to go on after a failure.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
duree=${1:-600}
shift || true
cibles=("$@")
[ ${#cibles[@]} -gt 0 ] || cibles=(reglages etats definitions lignes listes)

scripts/build.sh fuzz || exit 1
racine=$PWD/build/fuzz
lance() {
  local c=$1
  mkdir -p "$racine/travail/$c" "$racine/trouvailles/$c"
  # Inputs up to 1 MB: the readers must meet files beyond 32 KB and 32,767 lines.
  # shellcheck disable=SC2086
  "$racine/tests/fuzz/fuzz_$c" "$racine/travail/$c" "$PWD/tests/fuzz/corpus/$c" \
    -max_total_time="$duree" -max_len=1048576 -timeout=120 -rss_limit_mb=4096 \
    -artifact_prefix="$racine/trouvailles/$c/" -print_final_stats=1 ${KYBE_FUZZ_OPTS:-} \
    > "$racine/$c.log" 2>&1
  echo "$c: exit $?"
}

for c in "${cibles[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge 4 ]; do sleep 5; done
  lance "$c" &
done
wait

status=0
for c in "${cibles[@]}"; do
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$racine/$c.log" | tail -1 | grep -oE '[0-9]+$')
  [ -n "$runs" ] || runs=$(grep -oE '^#[0-9]+' "$racine/$c.log" | tail -1 | tr -d '#')
  echo "$c: ${runs:-?} executions in ${duree} s, $(find "$racine/trouvailles/$c" -type f | wc -l) failing inputs"
  [ -z "$(find "$racine/trouvailles/$c" -type f)" ] || status=1
done
exit $status
