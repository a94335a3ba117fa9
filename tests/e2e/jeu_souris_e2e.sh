#!/bin/bash
# End-to-end test of the mouse and the keyboard on the grid, under Wine, on
# the display in DISPLAY:
#   jeu_souris_e2e.sh GAME.exe kyboite.exe kyrepere.exe WINEPREFIX SHOTS_FOLDER
# Grid 1 with cells of 70 pixels, from a settings file that fixes its state;
# kyrepere gives the landmarks of the model, and the grid's origin on the
# screen is measured once through the row-and-column label. Then the game is
# started again with its chronometer on for the keys as a player presses
# them.
set -u -o pipefail
exe=$1 boite=$2 repere=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"
taille=70

mapfile -t lignes < <(timeout 30 wine "$repere" 1 $taille 2>/dev/null | tr -d '\r')
pts=()
for l in "${lignes[@]}"; do
  read -r cle reste <<< "$l"
  case $cle in
    etat) etat=$reste ;;
    vide) read -r ax ay al ac ad ar <<< "$reste"; al="$al $ac" ;;
    moyenne) read -r mx my <<< "$reste" ;;
    origine) read -r ox oy <<< "$reste" ;;
    marques) read -r -a marques <<< "$reste" ;;
    donnee) read -r fx fy fv <<< "$reste" ;;
    point) pts+=("$reste") ;;
    triangle) read -r d tx ty <<< "$reste"; tri[$d]="$tx $ty" ;;
  esac
done
[ -n "${etat:-}" ] && [ "${#pts[@]}" -ge 3 ] || echec "kyrepere gave no landmarks"
echo "cell $al at $ax,$ay accepts $ad, refuses $ar; given $fv at $fx,$fy"
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
reglages 1 $taille "$etat" 0
lance
echo "client area at $cx,$cy size ${cw}x$ch"
aide aucune || echec "a box is open at start"
origine "$al" "$mx" "$my" $((taille / 2)) "$ox" "$oy"
echo "grid origin at $ox,$oy"
ecran grille

# ---- The current digit: the six triangles and "0" give the reference of
# each digit as the column draws it; then the keys must give the same.
for d in 1 2 3 4 5 6; do
  read -r tx ty <<< "${tri[$d]}"
  clic "$tx" "$ty" 0.3
  ecran tri$d
  chiffrecol tri$d $d
done
read -r zx zy < <(aide place 13) || echec "no button 0"
clic "$zx" "$zy" 0.3
ecran tri0
chiffrecol tri0 0
for d in 1 2 3 4 5 6; do
  [ "$(memecol $d $(((d + 4) % 6 + 1)))" -gt 10 ] || echec "triangle $d: the column digit did not change"
done
[ "$(memecol 0 6)" -gt 10 ] || echec "button 0: the column digit did not change"
# The game applies a key press at the end of its key message, after it has
# turned a pending redraw into a paint: a digit that a key selects shows at
# the next message. Keys of the main row through xdotool, held while the
# pointer moves (the moves select nothing more), then one more message; TAB
# held 300 ms, then one more; keypad keys through SendInput (xdotool's do
# not arrive as keypad keys), with a message every 50 ms, then one more.
xtouche() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool mousemove $((cx + 55)) $((cy + 240)) mousemove $((cx + 56)) $((cy + 241))
  sleep 0.2
  xdotool keyup "$1"
  aide bouge
  sleep 0.3
}
ttouche() {
  xdotool keydown Tab
  sleep 0.3
  xdotool keyup Tab
  sleep 0.2
  aide bouge
  sleep 0.3
}
ptouche() {
  aide touche "$1" 400
  aide bouge
  sleep 0.3
}
# A short tap with the pointer still: the key is down for a few milliseconds
# only, no tick in between (the chronometer is off); the press itself counts.
# Then one message, for the redraw.
ktouche() {
  xdotool key "$1"
  sleep 0.3
  aide bouge
  sleep 0.3
}
# Each case: how the key is sent (k a tap, x main row, t TAB, p SendInput with the
# virtual keys: 52+98 presses 4 of the main row, then 2 of the keypad; 53+50
# presses 5, then 2), the key, the digit the column must show then.
cas=("k 4 4" "x 3 3" "k 0 0" "x 0 0" "t - 1" "x 6 6" "t - 1" "t - 2" "x 1 1" "x 4 4" "x 2 2" "p 100 4" "p 96 0"
  "p 102 6" "p 97 1" "p 99 3" "p 101 5" "p 98 2" "p 52+98 2" "p 53+50 2" "x 5 5")
for c in "${cas[@]}"; do
  read -r voie touche voulu <<< "$c"
  "${voie}touche" "$touche"
  ecran touche
  chiffrecol touche k
  [ "$(memecol k "$voulu")" = 0 ] || echec "key $touche ($voie): the column does not show $voulu"
done
echo "digit keys, keypad and TAB: the column follows"

# ---- Left clicks on cells, aimed at the model's positions.
# Sets the current digit by its triangle.
triangle() {
  read -r tx ty <<< "${tri[$1]}"
  clic "$tx" "$ty" 0.3
}
ecranpt "$ax" "$ay"
vx=$sx vy=$sy
[ "$(aide actif 8)" = 0 ] || echec "undo enabled before any move"
ecran vide
triangle "$ar"
xdotool mousemove "$vx" "$vy" click 1
sleep 0.4
ecran refus
d=$(ecart vide refus "$vx" "$vy")
echo "digit $ar refused in $al: $d pixels changed"
[ "$d" -lt 5 ] || echec "a digit held by a corner neighbour was placed"
[ "$(aide actif 8)" = 0 ] || echec "undo enabled by a refused digit"
# Placed, then erased by the same digit; placed, then erased with "0".
triangle "$ad"
for efface in same zero; do
  xdotool mousemove "$vx" "$vy" click 1
  sleep 0.4
  ecran place-$efface
  d=$(ecart vide place-$efface "$vx" "$vy")
  echo "digit $ad placed in $al: $d pixels changed"
  [ "$d" -gt 15 ] || echec "the placed digit does not show"
  [ "$(aide actif 8)" = 1 ] || echec "undo not enabled after placing"
  [ "$efface" = zero ] && clic "$zx" "$zy" 0.3
  xdotool mousemove "$vx" "$vy" click 1
  sleep 1
  ecran efface-$efface
  d=$(ecart vide efface-$efface "$vx" "$vy")
  echo "erased with the $efface digit: $d pixels differ from the empty cell"
  [ "$d" -lt 5 ] || echec "clicking a digit with the $efface digit did not erase it"
done
# A press on the cell and a release on the given acts on the cell of the
# press: the digit is placed there, the given's digit is not selected.
triangle "$ad"
ecranpt "$fx" "$fy"
xdotool mousemove "$vx" "$vy" mousedown 1 mousemove $(((vx + sx) / 2)) $(((vy + sy) / 2)) \
  mousemove "$sx" "$sy" mouseup 1
sleep 0.4
ecran relache
d=$(ecart vide relache "$vx" "$vy")
echo "press on $al, release on the given: $d pixels changed in $al"
[ "$d" -gt 15 ] || echec "a press on a cell released elsewhere did not place the digit"
chiffrecol relache k
[ "$(memecol k "$ad")" = 0 ] || echec "a release on a given selected its digit"
# A given selects its digit: the column shows it as its triangle does.
clic "$zx" "$zy" 0.3
xdotool mousemove "$sx" "$sy" click 1
sleep 0.4
ecran donnee
chiffrecol donnee k
[ "$(memecol k "$fv")" = 0 ] || echec "clicking a given $fv did not select its digit"
d=$(ecart tri0 donnee "$sx" "$sy")
[ "$d" -lt 5 ] || echec "clicking a given changed it"

# ---- Right clicks: the six marks, then one taken away and given back.
# Each mark's text stands centred on its slot; the blue pixels (the marks'
# colour) of a 8 x 10 box there tell whether it shows.
bleus() {
  local v out=""
  for v in 0 1 2 3 4 5; do
    ecranpt "${marques[2 * v]}" "${marques[2 * v + 1]}"
    out+="$(compte "$1" "$sx" "$sy" 8 10 0000FF) "
  done
  echo "$out"
}
ecranpt "${marques[4]}" "${marques[5]}"
m3x=$sx m3y=$sy
ecranpt $(((marques[0] + marques[8]) / 2)) $(((marques[1] + marques[9]) / 2))
bx=$sx by=$sy
ecran sansmarques
b0=$(bleus sansmarques)
echo "blue pixels at the six slots before: $b0"
xdotool mousemove "$bx" "$by" click 3
sleep 0.4
ecran marques
b1=$(bleus marques)
xdotool mousemove "$m3x" "$m3y" click 3
sleep 0.4
ecran marque3
b2=$(bleus marque3)
xdotool mousemove "$m3x" "$m3y" click 3
sleep 0.4
ecran marque3bis
b3=$(bleus marque3bis)
echo "after one right click: $b1; near mark 3: $b2; again: $b3"
read -r -a a0 <<< "$b0"
read -r -a a1 <<< "$b1"
read -r -a a2 <<< "$b2"
read -r -a a3 <<< "$b3"
for v in 0 1 2 3 4 5; do
  [ "${a0[v]}" -lt 3 ] || echec "slot $((v + 1)) is blue before any mark"
  [ "${a1[v]}" -ge 8 ] || echec "mark $((v + 1)) does not show after a right click"
  [ "${a3[v]}" = "${a1[v]}" ] || echec "mark $((v + 1)) differs after the third right click"
  if [ "$v" = 2 ]; then
    [ "${a2[v]}" -lt 3 ] || echec "a right click near mark 3 did not remove it"
  else
    [ "${a2[v]}" = "${a1[v]}" ] || echec "a right click near mark 3 changed mark $((v + 1))"
  fi
done
# With "0" a click on an empty cell clears its marks.
clic "$zx" "$zy" 0.3
xdotool mousemove "$bx" "$by" click 1
sleep 0.4
ecran marques0
b4=$(bleus marques0)
echo "after a click with 0: $b4"
[ "$b4" = "$b0" ] || echec "a click with 0 did not clear the marks"

# ---- Lattice points: a click designates the hexagon around the point, drawn
# red for the newest, green and orange for the two before; the same point
# twice clears them.
read -r p1x p1y <<< "${pts[0]}"
read -r p2x p2y <<< "${pts[1]}"
read -r p3x p3y <<< "${pts[2]}"
# Each step: the point clicked, then the colours around points 1, 2 and 3.
etapes=("1 red none none" "2 green red none" "3 orange green red" "1 red orange green"
  "1 none none none")
for i in 0 1 2 3 4; do
  read -r p voulu <<< "${etapes[i]}"
  read -r qx qy <<< "${pts[p - 1]}"
  ecranpt "$qx" "$qy"
  xdotool mousemove "$sx" "$sy" click 1
  sleep 0.4
  ecran hexa$i
  vu="$(teinte hexa$i "$p1x" "$p1y") $(teinte hexa$i "$p2x" "$p2y") $(teinte hexa$i "$p3x" "$p3y")"
  echo "point $p clicked: hexagons $vu"
  [ "$vu" = "$voulu" ] || echec "after a click on point $p the hexagons are '$vu', not '$voulu'"
done

# ---- The row-and-column label follows the real pointer: the cell's text
# over a cell, empty over a lattice point.
ecranpt "$ax" "$ay"
xdotool mousemove "$sx" "$sy"
sleep 0.3
lc=$(aide textes 27 | head -1)
ecranpt "$p1x" "$p1y"
xdotool mousemove "$sx" "$sy"
sleep 0.3
lp=$(aide textes 27 | head -1)
echo "label over $al: '$lc'; over a lattice point: '$lp'"
[ "$lc" = "$al" ] || echec "the label over cell $al reads '$lc'"
[ -z "$lp" ] || echec "the label off every cell reads '$lp'"

# Exit, answered Yes, ends the program.
quitte suite

# ---- One press, one step: keys pressed as a player presses them, 80 to
# 150 ms each, the game started again with the chronometer running (its tick
# every 200 ms is a message, and so is the paint that each step asks for).
# The column's digit, read after one more message, is compared with the
# references taken above. Five TAB presses from 1 end on 6.
reglages 1 $taille "$etat" 1
lance
read -r zx zy < <(aide place 13) || echec "no button 0"
xdotool mousemove $((cx + 33)) $((cy + 150))
sleep 0.3
ecran grille2
appui() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
  sleep 0.15
}
colonne() {
  aide bouge
  sleep 0.3
  ecran "$1"
  chiffrecol "$1" k
  [ "$(memecol k "$2")" = 0 ] || echec "$3: the column does not show $2"
}
appui 1 0.1
colonne tab0 1 "key 1"
for t in 0.08 0.1 0.12 0.15 0.11; do appui Tab "$t"; done
colonne tab5 6 "five TAB presses from 1"
# One press held while the pointer moves, each move a message of its own.
appui 2 0.1
xdotool keydown Tab
for k in 1 2 3 4 5 6; do
  xdotool mousemove $((cx + 55 + k)) $((cy + 240))
  sleep 0.02
done
xdotool keyup Tab
colonne tablong 3 "one TAB press of 120 ms over six messages, from 2"
# Six presses of 6 in a row turn on the constraint display, five do not;
# another digit turns it off. The grid right of the column is compared with
# the one at start, the pointer on the bare panel.
ecartgrille() { ecartzone "$1" "$2" 100 0 $((cw - 100)) "$ch"; }
xdotool mousemove $((cx + 33)) $((cy + 150))
for k in 1 2 3 4 5; do appui 6 0.12; done
colonne six5 6 "five presses of 6"
appui 6 0.12
colonne six6 6 "six presses of 6"
appui 1 0.1
colonne six1 1 "key 1 after six 6"
d5=$(ecartgrille grille2 six5) d6=$(ecartgrille grille2 six6) d1=$(ecartgrille grille2 six1)
echo "grid pixels changed after five presses of 6: $d5, after six: $d6, after 1: $d1"
[ "$d5" -lt 5 ] || echec "five presses of 6 turned on the constraint display"
[ "$d6" -gt 100 ] || echec "six presses of 6 did not turn on the constraint display"
[ "$d1" -lt 5 ] || echec "key 1 did not turn off the constraint display"
echo "one press, one step"

# ---- After a click on a button of the column, and after a press on a
# button released beside it (the button keeps the focus), keys still choose
# the digit.
clic "$zx" "$zy" 0.3
appui 4 0.1
colonne bouton4 4 "key 4 after a click on 0"
appui Tab 0.12
colonne boutontab 5 "TAB after a click on 0"
xdotool mousemove $((cx + zx)) $((cy + zy)) mousedown 1 mousemove $((cx + zx)) $((cy + zy + 60))
sleep 0.1
xdotool mouseup 1
sleep 0.3
appui 3 0.12
colonne appui3 3 "key 3 after a press on 0 released beside it"
appui Tab 0.1
colonne appuitab 4 "TAB after a press on 0 released beside it"
echo "keys after a click on a button of the column: the column follows"
quitte
