#!/bin/bash
# Sets up what is missing, builds everything and runs all tests: native,
# sanitizer and Windows (under Wine, in a private prefix and X display).
set -uo pipefail
cd "$(dirname "$0")/.."
export LANG=en_US.UTF-8

scripts/deps.sh || exit 1
scripts/build.sh native asan win || exit 1
scripts/wineprefix.sh "$PWD/build/win/wineprefix" || exit 1

# A private X display for the windowed tests under Wine.
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  WINEPREFIX="$PWD/build/win/wineprefix" wineserver -k > /dev/null 2>&1 || true
  kill "$xvfb_pid" 2> /dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"

status=0
for b in native asan win; do
  echo "=== tests: $b"
  ctest --test-dir "build/$b" -j "$(nproc)" --output-on-failure --timeout 600 || status=1
done

# The fuzz targets (clang, libFuzzer) replay their seed corpora.
echo "=== tests: fuzz"
scripts/build.sh fuzz || status=1
ctest --test-dir build/fuzz -j "$(nproc)" --output-on-failure --timeout 600 || status=1
exit $status
