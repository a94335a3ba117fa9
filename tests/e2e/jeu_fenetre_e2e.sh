#!/bin/bash
# End-to-end test of the commands that change the game window under Wine, on
# the display in DISPLAY:
#   jeu_fenetre_e2e.sh GAME.exe kyboite.exe kypresque.exe WINEPREFIX SHOTS_FOLDER
# The game starts from a prepared settings file: grid 1 in play with a saved
# state (every cell filled but one), cells of 40 pixels, the window placed so
# that grid 1 fits on the screen up to cells of 60 pixels only (it is too
# high at 70) and a rule page fits too. Then: "-" and
# "+" through every size and the help box about the scroll arrows, once; the
# nine rule pages and back to the grid with its window, its shape and its
# history; the information boxes, to the end and ended by Cancel; pause; a
# drag of the window by its caption; Exit.
set -u -o pipefail
exe=$1 boite=$2 presque=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"

etatpresque
etat=${presque[0]} grille=${presque[3]} cases=${presque[4]}
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
{
  printf '***-%s-***\r\nver=3.6\r\nlng=2\r\ngri=1\r\ntca=40\r\nchro=1\r\n' "$nomjeu"
  printf 'top=340\r\nleft=20\r\n'
  lettres=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  for ((i = 0; i * 60 < ${#etat}; i++)); do
    printf 'gv1:%s=%s\r\n' "${lettres:i:1}" "${etat:i*60:60}"
  done
  printf 'tps1=100\r\n'
} > "$nomjeu.TXT"

demarrejeu

# Cell sizes: the prepared tca=40 starts small. "+" three times, "-" once,
# "+" again, "-" three times: the client size at each step, the buttons
# disabled at the limits, and the help box about the arrows at the first
# size where grid 1 overflows the screen (70 here), never again.
declare -A tailles
tailles[40]="$cw $ch"
taille=40 aidevue=0
for pas in + + + - + - - -; do
  etats="$([ $taille -gt 40 ] && echo 1 || echo 0) $([ $taille -lt 70 ] && echo 1 || echo 0)"
  [ "$(aide actifs 20 10)" = "$etats" ] || echec "'-' and '+' at $taille: $(aide actifs 20 10)"
  if [ "$pas" = + ]; then appuie 62 170 0.8; taille=$((taille + 10)); else appuie 47 170 0.8; taille=$((taille - 10)); fi
  if ! aide aucune; then
    repondre 1 "box at size $taille" "1 "
    [ "$aidevue" = 0 ] || echec "the help about the arrows is shown a second time"
    [[ $texte == "Scroll arrows: when the grid does not fit on the screen"* ]] || echec "the box at size $taille is not the arrows help"
    aidevue=$taille
  fi
  read -r x y w h < <(aide client)
  echo "cell size $taille: client ${w}x$h"
  if [ -n "${tailles[$taille]:-}" ]; then
    [ "${tailles[$taille]}" = "$w $h" ] || echec "size $taille gives ${w}x$h, before ${tailles[$taille]}"
  else
    read -r pw ph <<< "${tailles[$((taille - 10))]}"
    [ "$w" -gt "$pw" ] || echec "the client area does not grow from $((taille - 10)) to $taille"
    tailles[$taille]="$w $h"
  fi
done
[ "$aidevue" = 70 ] || echec "the help about the arrows came at size '$aidevue', not 70"
[ "$(aide actifs 20 10)" = "0 1" ] || echec "size buttons back at 40"
cw=${tailles[40]% *} ch=${tailles[40]#* }

# A move before the rule pages: digit 0 chosen, one of the player's digits
# (magenta) erased.
dessine plein || echec "not drawn after the sizes"
read -r mx my < <(couleurzone plein 90 0 $((cw - 90)) "$ch" FF00FF | head -1)
[ -n "${mx:-}" ] || echec "no player's digit on the grid"
appuie 55 360 0.3
appuie "$mx" "$my"
ecran efface
[ "$(aide actifs 8 9)" = "1 0" ] || echec "no move to undo before the rules"
# The grid's window and shape, to come back the same from the rules.
fenetre0=$(aide fenetre) forme0=$(aide forme)

# The rule pages: "<" (24), ">" (25) and "R" (22) shown as the page allows,
# the page number drawn at the upper right (each page's corner differs from
# the others and is the same when the page comes back), the clock stopped.
# The corner of the page and its signature.
coin() {
  convert "$shots/$1.png" -crop "55x70+$((cx + 745))+$cy" +repage -format '%#' info:
}
# Waits for the paint of another page: the corner changes (at most 4 s).
autrepage() {
  for ((k = 0; k < 20; k++)); do
    ecran "$1"
    [ "$(coin "$1")" != "$2" ] && return 0
    sleep 0.2
  done
  return 1
}
appuie 55 190 0.1
for ((k = 0; k < 20; k++)); do
  read -r x y w h < <(aide client)
  [ "$w $h" = "800 600" ] && break
  sleep 0.2
done
[ "$w $h" = "800 600" ] || echec "the rule pages have a client area of ${w}x$h"
# The window moves to hold the page on the screen.
gx=$cx gy=$cy cx=$x cy=$y
echo "rule pages at $cx,$cy"
autrepage page1 none || echec "no rule page drawn"
t0=$(horloge)
declare -A coins
for p in 1 2 3 4 5 6 7 8 9 8 7 6 5 4 3 2 1; do
  if [ "$p" != 1 ] || [ -n "${coins[1]:-}" ]; then
    [ "$p" -gt "$page" ] && appuie 745 545 0.1 || appuie 45 545 0.1
    autrepage page$p "$(coin page$((page)))" || echec "page $p is not drawn"
  fi
  page=$p
  attendu="$([ $p -gt 1 ] && echo 1 || echo 0) $([ $p -lt 9 ] && echo 1 || echo 0) 1"
  [ "$(aide visibles 24 25 22)" = "$attendu" ] || echec "page $p shows '<' '>' 'R' as $(aide visibles 24 25 22)"
  [ -n "$(couleurzone page$p 745 0 55 70 000000 | head -1)" ] || echec "no page number on page $p"
  c=$(coin page$p)
  if [ -n "${coins[$p]:-}" ]; then
    [ "${coins[$p]}" = "$c" ] || echec "page $p has another number when it comes back"
  else
    for q in "${!coins[@]}"; do
      [ "${coins[$q]}" != "$c" ] || echec "pages $q and $p show the same number"
    done
    coins[$p]=$c
  fi
done
t1=$(horloge)
echo "rule pages 1 to 9 and back; clock '$t0' then '$t1'"
[ "$t0" = "$t1" ] || echec "the clock runs on the rule pages"

# Back to the grid: its size, its state and its history; the clock runs.
appuie 45 505 0.1
for ((k = 0; k < 20; k++)); do
  read -r x y w h < <(aide client)
  [ "$w $h" = "$cw $ch" ] && break
  sleep 0.2
done
[ "$w $h" = "$cw $ch" ] || echec "back from the rules the client area is ${w}x$h"
[ "$x $y" = "$gx $gy" ] || echec "back from the rules the window is at $x,$y"
cx=$x cy=$y
# The grid is loaded again (the start-up window shows meanwhile), then the
# column is shown; the next paint hides the start-up window.
for ((k = 0; k < 30; k++)); do
  [ "$(aide visibles 8)" = 1 ] && aide demarrage && break
  sleep 0.2
done
sleep 0.3
dessine retour || echec "the grid is not drawn after the rules"
[ "$(aide visibles 24 25 22)" = "0 0 0" ] || echec "rule buttons shown on the grid"
fenetre1=$(aide fenetre) forme1=$(aide forme)
[ "$fenetre1" = "$fenetre0" ] || echec "back from the rules the window is $fenetre1, before $fenetre0"
[ "$forme1" = "$forme0" ] || echec "back from the rules the shape is $forme1, before $forme0"
# The player's digits are compared by their magenta pixels.
magentas() { couleurzone "$1" 90 0 $((cw - 90)) "$ch" FF00FF | wc -l; }
# The screen may still show the start-up window over the grid for a moment
# after Wine has hidden it: up to 4 s for the picture to settle.
n0=$(magentas plein) n1=$(magentas efface)
for ((k = 0; k < 20; k++)); do
  n2=$(magentas retour)
  [ "$n2" = "$n1" ] && break
  sleep 0.2
  ecran retour
done
echo "magenta pixels: $n0 at start, $n1 after the move, $n2 after the rules"
[ "$n1" -lt "$n0" ] || echec "the move did not erase a digit"
[ "$n2" = "$n1" ] || echec "the move is lost after the rules"
[ "$(aide actifs 8 9)" = "1 0" ] || echec "the history is lost after the rules"
appuie 47 260
ecran defait
[ "$(magentas defait)" = "$n0" ] || echec "the move made before the rules is not undone"
[ "$(aide actifs 8 9)" = "0 1" ] || echec "undo and redo after undoing"
t2=$(horloge)
sleep 1.6
t3=$(horloge)
echo "clock after the rules: '$t2' then '$t3'"
[ "$(secondes "$t3")" -gt "$(secondes "$t2")" ] || echec "the clock does not run after the rules"

# Information: five OK/Cancel boxes and a last OK box; Cancel ends the
# chain at once. The clock stands still meanwhile.
infos=("Grid: $grille" "Write a digit" "Choose a digit" "A right-click" "< and > undo" "Scroll arrows: when the grid does not fit on the screen, red arrows appear")
for fin in 6 3; do
  appuie 55 210 0.1
  for ((i = 1; i <= fin; i++)); do
    boiteouverte || echec "no information box $i"
    sleep 0.3
    tl=$(horloge)
    [ "$i" = 1 ] && ti=$tl
    if [ "$i" = 6 ]; then
      repondre 1 "information $i" "1 "
    elif [ "$i" = "$fin" ]; then
      repondre 2 "information $i, Cancel" "1 2 "
    else
      repondre 1 "information $i" "1 2 "
    fi
    [[ $texte == *"${infos[i - 1]}"* ]] || echec "information box $i"
    [ "$i" != 1 ] || [[ $texte == *"$cases cells."* ]] || echec "the first box lacks the cells"
  done
  [ "$tl" = "$ti" ] || echec "the clock ran during the information"
  sleep 0.6
  aide aucune || echec "a box after information box $fin"
done

# Pause: No goes on; Yes minimises the window and stops the clock until the
# window is restored.
appuie 55 425 0.1
repondre 7 "pause, No" "6 7 "
[ "$(aide reduite)" = "0 1" ] || echec "No to the pause changed the window"
appuie 55 425 0.1
repondre 6 "pause, Yes" "6 7 "
sleep 0.5
r=$(aide reduite)
echo "minimised (IsIconic, show state): $r"
[ "$r" = "1 2" ] || echec "the window is not minimised after the pause"
t0=$(horloge)
sleep 2.2
[ "$(horloge)" = "$t0" ] || echec "the clock runs while the window is minimised"
aide restaure
sleep 0.5
[ "$(aide reduite)" = "0 1" ] || echec "the window is not restored"
t1=$(horloge)
sleep 1.6
t2=$(horloge)
echo "clock: '$t0' minimised, '$t1' then '$t2' restored"
[ "$(secondes "$t2")" -gt "$(secondes "$t1")" ] || echec "the clock does not run after restoring"

# The window dragged by its caption: the rule pages, and the grid after
# them, stand where the drag left the window.
read -r x0 y0 _ _ < <(aide client)
xdotool mousemove $((x0 + 50)) $((y0 - 10)) mousedown 1 sleep 0.2 \
  mousemove $((x0 + 100)) $((y0 - 60)) sleep 0.2 mousemove $((x0 + 150)) $((y0 - 110)) sleep 0.2 \
  mouseup 1
sleep 0.8
read -r cx cy _ _ < <(aide client)
echo "dragged from $x0,$y0 to $cx,$cy"
[ "$cx $cy" = "$((x0 + 100)) $((y0 - 100))" ] || echec "the drag left the window at $cx,$cy"
appuie 55 190 1
read -r x y w h < <(aide client)
[ "$x $y $w $h" = "$cx $cy 800 600" ] || echec "the rule pages at $x,$y ${w}x$h after the drag"
read -r x y < <(aide place 22)
appuie "$x" "$y" 1
read -r x y _ _ < <(aide client)
[ "$x $y" = "$cx $cy" ] || echec "the grid back from the rules at $x,$y after the drag"

# Exit, answered Yes, ends the program.
appuie 55 475 0.1
repondre 6 "exit, Yes" "6 7 "
finjeu
