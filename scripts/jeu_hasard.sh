#!/bin/bash
# A long random-play run of the game under Wine (not a test):
#   scripts/jeu_hasard.sh [EVENTS] [SEED] [EVERY]
# (default 20000 events, seed from the clock, a report every 500 events).
# Builds the Windows program, uses a private Xvfb display and runs
# tests/e2e/jeu_hasard_e2e.sh with these figures; its log, with the memory and
# GDI handle reports, and a screenshot on failure stay in build/win/hasard/.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
export LANG=en_US.UTF-8
nombre=${1:-20000} graine=${2:-$(date +%s)} tous=${3:-500}

scripts/build.sh win || exit 1
scripts/wineprefix.sh "$PWD/build/win/wineprefix" || exit 1
# A private X display: KYBE_DISPLAY when given (an Xvfb already running there
# is used as it is), else the first free number from 141. The events move the
# pointer, so never the desktop's own display.
display=${KYBE_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 141 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
  done
fi
if [ ! -e "/tmp/.X$display-lock" ]; then
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2> /dev/null' EXIT
  sleep 1
fi
export DISPLAY=":$display"
tests/e2e/jeu_hasard_e2e.sh build/win/app/KYBE-demo111.exe build/win/tests/e2e/kyhasard.exe \
  "$PWD/build/win/wineprefix" "$PWD/build/win/hasard" "$graine" "$nombre" "$tous"
