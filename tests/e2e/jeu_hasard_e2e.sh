#!/bin/bash
# Random play of the game under Wine, on the display in DISPLAY:
#   jeu_hasard_e2e.sh GAME.exe kyhasard.exe WINEPREFIX SHOTS_FOLDER [SEED] [EVENTS] [EVERY]
# The game starts in a scratch folder; kyhasard plays EVENTS seeded random
# events on it (default 1000) and answers its boxes. The run fails when the
# game crashes or ends before Exit, ends with an error code, stops answering
# or lets a window of another program show. Every EVERY events (default 200)
# it prints the game's memory and GDI handle count (see kyhasard.cpp).
set -u -o pipefail
exe=$(realpath "$1") hasard=$(realpath "$2") prefix=$3 shots=$(realpath -m "$4")
graine=${5:-1} nombre=${6:-1000} tous=${7:-200}
source "$(dirname "$0")/commun.sh"

cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
wine KYBE-demo111.exe > /dev/null 2>&1 &
jeu=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111' | head -1)
[ -n "$win" ] || echec "no game window"
sleep 1.5
echo "seed $graine, $nombre events"
debut=$(date +%s)
# A run of 1,000 events takes about a minute; allow for slower machines.
timeout $((nombre / 5 + 60)) wine "$hasard" "$graine" "$nombre" "$tous" 2> /dev/null | sed -u 's/\r$//' |
  tee "$shots/hasard.log"
statut=${PIPESTATUS[0]}
echo "$(($(date +%s) - debut)) s of play"
if [ "$statut" -ne 0 ]; then
  ecran echec
  [ "$statut" -eq 124 ] && echec "the random play did not end in time"
  echec "random play (exit $statut)"
fi
wait "$jeu"
code=$?
jeu=0
[ "$code" -eq 0 ] || echec "the game ended with exit code $code"
echo "PASSED"
