#!/bin/bash
# End-to-end test of where the game window stands on the screen, under Wine,
# on the display in DISPLAY:
#   jeu_position_e2e.sh GAME.exe kyboite.exe WINEPREFIX SHOTS_FOLDER
# Grid 4 with cells of 40 pixels, which fits on the 1280 x 1024 screen.
# Settings files from a larger screen (top=2000 left=3000) and one that puts
# the column below the screen (top=900 left=1100): the window comes onto the
# screen with its caption strip, its whole column (the Exit button) and the
# room for the grid (no arrow, no help box about them), the start-up window
# on the screen too, and a save writes where the window stands. A position
# on the screen (top=500 left=1000) is used as it is; the grid then
# overflows and shows its arrows. Dragged by its caption to (60, 60), the
# arrows go; dragged to (960, 560), they come back, with no other action,
# and an arrow scrolls the grid.
set -u -o pipefail
exe=$1 boite=$2 prefix=$3 shots=$4
source "$(dirname "$0")/commun.sh"
read -r ew eh < <(xdotool getdisplaygeometry)
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1

# The red pixels (the active arrows: nothing else of grid 4 is red) of a
# screenshot, in the box WxH+X+Y of the screen (default the whole screen).
rouges() {
  convert "$shots/$1.png" -crop "${2:-${ew}x$eh+0+0}" +repage -format %c histogram:info: |
    awk '/#FF0000/ { n += $1 } END { print n + 0 }'
}
# Exit code 0 when the screen rectangle "left top right bottom" is on it.
dedans() {
  local l t r b
  read -r l t r b <<< "$1"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$ew" ] && [ "$b" -le "$eh" ]
}
# Starts the game with grid 4 at 40 pixels and the position TOP LEFT (none
# when not given); waits for the first paint, which hides the start-up
# window. The start-up window's rectangle while shown goes to dem, the
# window's rectangle to wl wt wr wb and its client area to cx cy cw ch.
demarre() {
  reglages 4 40 ""
  [ $# -eq 2 ] && printf 'top=%s\r\nleft=%s\r\n' "$1" "$2" >> KYBE-demo-111.TXT
  # The pointer away from where the last case's Exit button was: no tooltip.
  xdotool mousemove 0 0
  aide guette DEMFEN 30 > "$scratch/dem" &
  local g=$! k
  sleep 1
  wine KYBE-demo111.exe > /dev/null 2>&1 &
  jeu=$!
  wait $g
  dem=$(cat "$scratch/dem")
  timeout 30 xdotool search --sync --name 'demo.*111' > /dev/null || echec "no game window"
  for ((k = 0; k < 40; k++)); do
    sleep 0.25
    [ "$(aide visibles 21)" = 1 ] && aide demarrage && break
  done
  read -r wl wt wr wb _ < <(aide fenetre)
  read -r cx cy cw ch < <(aide client)
  echo "top=${1:-none} left=${2:-none}: window $wl $wt $wr $wb, client at $cx,$cy," \
    "start-up window $dem"
  [ "$k" -lt 40 ] || echec "no first paint: the start-up window is still shown"
  sleep 1
}
# The window as the player must see it: the start-up window, the caption
# strip (client x 20 to 130) and the Exit button on the screen.
vue() {
  local x
  dedans "$dem" || echec "$1: the start-up window at $dem is off the screen"
  dedans "$((cx + 20)) $wt $((cx + 130)) $cy" || echec "$1: the caption is off the screen"
  x=$(aide rect $((21))) || echec "$1: no Exit button"
  dedans "$x" || echec "$1: the Exit button at $x is off the screen"
  echo "$1: the Exit button at $x"
}
# Drags the window by its caption until its corner stands at (X, Y).
glisse() {
  local x=$((cx + 50)) y=$((cy - 10)) dx=$(($1 - wl)) dy=$(($2 - wt))
  xdotool mousemove $x $y mousedown 1 sleep 0.2 \
    mousemove $((x + dx / 2)) $((y + dy / 2)) sleep 0.2 mousemove $((x + dx)) $((y + dy)) sleep 0.2 \
    mouseup 1
  sleep 1
  read -r wl wt wr wb _ < <(aide fenetre)
  read -r cx cy cw ch < <(aide client)
  [ "$wl $wt" = "$1 $2" ] || echec "the drag left the window at $wl,$wt, not $1,$2"
}
# Started from the position TOP LEFT off the screen, with the shot named
# NAME: seen as the player must see it, no box, and no arrow for the grid,
# which fits once the window is on the screen.
depuis() {
  demarre "$1" "$2"
  vue "top=$1 left=$2"
  aide aucune || echec "a box at the start from top=$1 left=$2: $(aide reponse 1)"
  stable "$3"
  n=$(rouges "$3")
  [ "$n" = 0 ] || echec "$n arrow pixels for a grid that fits, from top=$1 left=$2"
}

# From a larger screen: the window wholly off this one comes onto it, with
# room for the grid.
depuis 2000 3000 loin
read -r fl ft fr fb _ < <(aide forme)
dedans "$((wl + fl)) $((wt + ft)) $((wl + fr)) $((wt + fb))" ||
  echec "the window's shape $fl $ft $fr $fb at $wl,$wt is not wholly on the screen"
# A save writes where the window stands.
read -r sx sy < <(aide place 29)
clic "$sx" "$sy" 0.1
repondre 6 "save, Yes" "6 7 "
sleep 0.5
grep -q "^top=$wt"$'\r'"\$" KYBE-demo-111.TXT && grep -q "^left=$wl"$'\r'"\$" KYBE-demo-111.TXT ||
  echec "the save did not write the window's place $wl,$wt: $(grep -aE '^(top|left)=' KYBE-demo-111.TXT | tr -d '\r' | tr '\n' ' ')"
quitte encore

# The column below the screen: moved up, and the grid gets its room.
depuis 900 1100 bas
quitte encore

# A position on the screen is used as it is; the grid overflows to the right
# and at the bottom, with its arrows and their help box.
demarre 500 1000
[ "$wl $wt" = "1000 500" ] || echec "the position 1000,500 on the screen moved to $wl,$wt"
vue "top=500 left=1000"
boiteouverte || echec "no help about the arrows at 1000,500"
repondre 1 "help about the arrows" "1 "
sleep 0.5
stable debord
n=$(rouges debord)
echo "arrow pixels at 1000,500: $n"
[ "$n" -gt 100 ] || echec "no arrow at 1000,500"
# Dragged back to (60, 60): the grid fits, the arrows go.
glisse 60 60
stable retour
n=$(rouges retour)
echo "arrow pixels after the drag to 60,60: $n"
[ "$n" = 0 ] || echec "$n arrow pixels are left after the drag to 60,60"
aide aucune || echec "a box after the drag to 60,60"
# Dragged to (960, 560): the right and the bottom fall off the screen; their
# arrows show at the screen's edges (the help box is not shown again).
glisse 960 560
stable loinbas
droite=$(rouges loinbas "60x$((eh - cy))+$((ew - 60))+$cy")
bas=$(rouges loinbas "$((ew - cx - 80))x60+$((cx + 80))+$((eh - 60))")
echo "arrow pixels after the drag to 960,560: $droite at the right edge, $bas at the bottom"
[ "$droite" -gt 100 ] && [ "$bas" -gt 100 ] || echec "no arrows after the drag to 960,560"
aide aucune || echec "a box after the drag to 960,560"
# The right arrow scrolls the grid by a cell: the left arrow shows.
read -r fx fy < <(convert "$shots/loinbas.png" -crop "60x$((eh - cy))+$((ew - 60))+$cy" +repage \
  -fill black +opaque "#FF0000" -format "%@" info: | tr 'x+' '  ' |
  awk -v x=$((ew - 60)) -v y="$cy" '{ printf "%d %d\n", x + $3 + $1 / 2, y + $4 + $2 / 2 }')
xdotool mousemove "$fx" "$fy" click 1
sleep 1
stable defile
gauche=$(rouges defile "60x$((eh - cy))+$((cx + 80))+$cy")
echo "arrow pixels after the right arrow: $gauche at the left of the grid"
[ "$gauche" -gt 100 ] || echec "the right arrow did not scroll the grid after the drag"
read -r x y _ _ _ < <(aide fenetre)
[ "$x $y" = "960 560" ] || echec "the window moved to $x,$y when the grid scrolled"
# Scrolled and dragged back where the grid fits: no arrow is left, and the
# grid is back in its place.
glisse 60 60
stable fin
n=$(rouges fin)
[ "$n" = 0 ] || echec "$n arrow pixels are left after the scrolled grid was dragged to 60,60"
[ "$(ecartzone retour fin 80 0 $((cw - 80)) "$ch")" = 0 ] ||
  echec "the grid dragged back after scrolling differs from the grid at 60,60 before"
quitte
