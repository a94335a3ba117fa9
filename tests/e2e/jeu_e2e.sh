#!/bin/bash
# End-to-end test of the game under Wine, on the display in DISPLAY:
#   jeu_e2e.sh GAME.exe kyboite.exe WINEPREFIX SHOTS_FOLDER
# Started under another name, the game copies itself to KYBE-demo111.exe and
# restarts; the window appears with its title and its shape; a digit placed
# by a click shows and undo takes it away; a rule page opens and returns;
# Save answered Yes writes the settings file; Exit asks and closes.
set -u -o pipefail
exe=$1 boite=$2 prefix=$3 shots=$4
source "$(dirname "$0")/commun.sh"

cp "$exe" "$scratch/copie.exe"
cd "$scratch" || exit 1
wine copie.exe > /dev/null 2>&1 &
jeu=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111') || echec "no game window"
win=$(echo "$win" | head -1)
sleep 1.5
[ -f KYBE-demo111.exe ] || echec "the program did not copy itself to KYBE-demo111.exe"
[ ! -f copie.exe ] || echec "the copy under the old name was not deleted"
titre=$(xdotool getwindowname "$win")
echo "title: $titre"
read -r cx cy cw ch < <(aide client) || echec "no client area"
echo "client area at $cx,$cy size ${cw}x$ch"

# Waits until a paint has drawn the column's panel (cyan beside "Gr5") and
# the start-up window is gone, then keeps that screenshot.
panneau() {
  for ((k = 0; k < 40; k++)); do
    ecran "$1"
    [ "$(pixel "$1" $((cx + 33)) $((cy + 130)))" = 00FFFF ] &&
      [ "$(pixel "$1" $((cx + 67)) $((cy + 130)))" != 00FFFF ] &&
      wine "$boite" demarrage > /dev/null 2>&1 && return 0
    sleep 0.25
  done
  return 1
}
panneau depart || echec "the button column is not drawn"
[ "$(pixel depart $((cx + 5)) $((cy + 300)))" = 000000 ] || echec "the window is not shaped (left of the column)"
[ "$(pixel depart $((cx + cw - 2)) $((cy + ch - 2)))" = 000000 ] || echec "the window is not shaped (corner)"
[ "$(aide actif 8)" = 0 ] || echec "undo enabled before any move"

# A digit placed by a click: try points across the middle rows of the grid
# until the undo button turns on.
pose=""
for y in $((ch / 2)) $((ch / 2 + 17)) $((ch / 3)); do
  for ((x = 100; x < cw - 10 && x < 700; x += 12)); do
    ecran avant
    clic "$x" "$y"
    if [ "$(aide actif 8)" = 1 ]; then pose="$x $y"; break 2; fi
  done
done
[ -n "$pose" ] || echec "no digit could be placed"
read -r px py <<< "$pose"
ecran pose
d=$(ecart avant pose $((cx + px)) $((cy + py)))
echo "digit placed at $px,$py: $d pixels changed"
[ "$d" -gt 15 ] || echec "the placed digit does not show"

clic 47 260
ecran defait
[ "$(aide actif 8)" = 0 ] || echec "undo still enabled after undoing the only move"
[ "$(aide actif 9)" = 1 ] || echec "redo not enabled after undo"
d=$(ecart avant defait $((cx + px)) $((cy + py)))
echo "after undo: $d pixels differ from before the move"
[ "$d" -lt 5 ] || echec "undo did not take the digit away"

# A digit key changes the current digit shown in the
# column (the digit text and the magenta triangle label).
touche() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool mousemove $((cx + 55)) $((cy + 240)) mousemove $((cx + 56)) $((cy + 241))
  xdotool keyup "$1"
  sleep 0.4
}
touche 3
ecran chiffre3
touche 5
ecran chiffre5
d=$(ecart chiffre3 chiffre5 $((cx + 55)) $((cy + 292)))
echo "digit keys 3 then 5: $d pixels of the current digit changed"
[ "$d" -gt 10 ] || echec "a digit key did not change the current digit"

# The rules: an 800 x 600 client area with the return button, then back.
clic 55 190 1
read -r rx ry rw rh < <(aide client)
ecran regle
[ "$rw $rh" = "800 600" ] || echec "rule page client area is ${rw}x$rh"
[ "$(aide visible 22)" = 1 ] || echec "no return button on the rule page"
[ "$(aide visible 25)" = 1 ] || echec "no next-page button on the first rule page"
clic 45 505 1
read -r bx by bw bh < <(aide client)
panneau retour || echec "the grid and its column are not drawn again after the rules"
[ "$bw $bh" = "$cw $ch" ] || echec "back from the rules the client area is ${bw}x$bh"
[ "$(aide visible 22)" = 0 ] || echec "return button still shown on the grid"

# Save, answered Yes, writes the settings file in the current folder.
ls ./*.TXT > /dev/null 2>&1 && echec "a settings file exists before saving"
clic 55 445 0.2
q=$(aide reponse 6) || echec "no save question"
echo "save question: $q"
sleep 0.5
ls ./*.TXT > /dev/null 2>&1 || echec "Save did not write the settings file"
# The whole line, with its CR LF end: "gri=1" alone would also match gri=10.
grep -qx $'gri=1\r' KYBE-demo-111.TXT || echec "the settings file lacks the line gri=1"
aide aucune || echec "a message box is still open"

# Exit asks: No keeps the game, Yes ends the program.
clic 55 475 0.2
aide reponse 7 > /dev/null || echec "no exit question"
sleep 0.5
[ "$(aide actif 21)" = 1 ] || echec "the game window is gone after answering No"
clic 55 475 0.2
q=$(aide reponse 6) || echec "no exit question"
echo "exit question: $q"
# The program that runs is the copy started under the expected name: wait
# for its window and its process to go.
for ((k = 0; k < 50; k++)); do
  aide client > /dev/null || break
  sleep 0.2
done
aide client > /dev/null && echec "the game window is still there after Exit"
finjeu
