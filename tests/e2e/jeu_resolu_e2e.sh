#!/bin/bash
# End-to-end test of solving a grid under Wine, on the display in DISPLAY:
#   jeu_resolu_e2e.sh GAME.exe kyboite.exe kypresque.exe WINEPREFIX SHOTS_FOLDER
# The game starts from a settings file whose saved state of grid 1 lacks one
# digit (computed by kypresque through the game's loader). The right digit
# clicked into the empty cell solves the grid: the announcement, then the
# question, answered Yes, which saves the state and the solving time; the
# chronometer stops. That digit erased, the chronometer runs again; placed
# again, it stops. The same with the Save question open throughout: the
# clock stays stopped until it is answered. Then the information button and
# its chain of boxes, and Exit.
set -u -o pipefail
exe=$1 boite=$2 presque=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"
fichier="$nomjeu.TXT"

# The saved state of grid 1 with one cell left, and where that cell is.
etatpresque
etat=${presque[0]} licolo=${presque[1]} chiffre=${presque[2]} grille=${presque[3]} cases=${presque[4]}
echo "grid $grille ($cases cells): state $etat; cell $licolo lacks $chiffre"
# The label names the row, a blank, then the column, as "L3 C12".
[[ $licolo =~ ^L[0-9]+\ C[0-9]+$ ]] || echec "the row-and-column text is '$licolo'"
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
{
  printf '***-%s-***\r\nver=3.6\r\nlng=2\r\ngri=1\r\ntca=40\r\nchro=1\r\n' "$nomjeu"
  lettres=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  for ((i = 0; i * 60 < ${#etat}; i++)); do
    printf 'gv1:%s=%s\r\n' "${lettres:i:1}" "${etat:i*60:60}"
  done
  printf 'tps1=100\r\n'
} > "$fichier"

wine KYBE-demo111.exe > /dev/null 2>&1 &
jeu=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111') || echec "no game window"
read -r cx cy cw ch < <(aide client) || echec "no client area"
echo "client area at $cx,$cy size ${cw}x$ch"
# The column's panel drawn and the start-up window gone.
for ((k = 0; k < 40; k++)); do
  ecran depart
  [ "$(pixel depart $((cx + 33)) $((cy + 130)))" = 00FFFF ] && aide demarrage && break
  sleep 0.25
done
[ "$k" -lt 40 ] || echec "the game is not drawn"
aide aucune || echec "a box is open at start"

# The clock of grid 1 starts from the saved 100 s and runs.
t0=$(horloge)
echo "chronometer at start: '$t0'"
for ((k = 0; k < 20; k++)); do
  sleep 0.25
  [ "$(horloge)" != "$t0" ] && break
done
[ "$k" -lt 20 ] || echec "the chronometer does not run before solving"

# The empty cell, found by the game's own row-and-column label. The search
# sends the game thousands of messages; a search that comes back empty is
# said and made once more before the test fails.
trouve=$(aide cherche "$licolo")
if ! [[ $trouve =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]]; then
  echo "first search for $licolo: '$trouve'; searching again"
  sleep 1
  trouve=$(aide cherche "$licolo")
fi
read -r ex ey en <<< "$trouve"
[[ $trouve =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] || echec "cell $licolo not found"
echo "cell $licolo at $ex,$ey ($en points)"
# The digit's key, pressed with the pointer on the column: without a window
# manager the keyboard goes to the window under the pointer.
xdotool mousemove $((cx + 55)) $((cy + 240))
sleep 0.2
xdotool keydown "$chiffre"
sleep 0.3
xdotool mousemove $((cx + 56)) $((cy + 241))
xdotool keyup "$chiffre"
sleep 0.4
ecran avant
clic "$ex" "$ey" 0.1
boiteouverte || echec "no box after the last digit"
ecran bravo
# A paint while the announcement is open must not announce the grid again.
aide repeint || echec "the game window could not be repainted"
sleep 1
[ "$(aide boites)" = 1 ] || echec "$(aide boites) boxes open after a repaint during the announcement"
repondre 1 "solved announcement" "1 "
echo "$texte" | grep -q "Grid 1 is solved" || echec "the announcement does not name grid 1"
ecran question
repondre 6 "question after solving" "6 7 "
echo "$texte" | grep -q "Save this result" || echec "the question is not the one after solving"
for ((k = 0; k < 20; k++)); do
  grep -q '^tps1=' "$fichier" && grep -q '^gv1:A=' "$fichier" && ! grep -q '^tps1=100' "$fichier" &&
    break
  sleep 0.25
done
tr -d '\r' < "$fichier" | grep -E '^(gri|gv1|tps)'
sauve=$(tr -d '\r' < "$fichier" | grep '^gv1:' | sort | cut -d= -f2- | tr -d '\n')
lettre=ABCDEF
[ "$sauve" = "${etat/G/${lettre:chiffre-1:1}}" ] ||
  echec "the saved state is not the solved grid: $sauve"
temps=$(tr -d '\r' < "$fichier" | sed -n 's/^tps1=//p')
[ -n "$temps" ] && [ "$temps" -gt 100 ] && [ "$temps" -lt 200 ] ||
  echec "the solving time of grid 1 is '$temps'"
aide aucune || echec "a box is still open after solving"
ecran resolu
d=$(ecart avant resolu $((cx + ex)) $((cy + ey)))
echo "last digit: $d pixels changed"
[ "$d" -gt 15 ] || echec "the last digit does not show"
# The chronometer stays stopped.
t1=$(horloge)
sleep 2.2
t2=$(horloge)
echo "chronometer after solving: '$t1' then '$t2'"
[ -n "$t1" ] && [ "$t1" = "$t2" ] || echec "the chronometer still runs after solving"

# The last digit erased (a click with its digit): the grid is no longer
# solved and its clock runs again at once, from the time it was solved.
clic "$ex" "$ey" 0.1
for ((k = 0; k < 12; k++)); do
  sleep 0.25
  [ "$(horloge)" != "$t2" ] && break
done
t3=$(horloge)
ecran efface
echo "chronometer after erasing the last digit: '$t2' then '$t3'"
[ "$k" -lt 12 ] || echec "the chronometer does not run after the last digit is erased"
s2=$(secondes "$t2") s3=$(secondes "$t3")
[ "$s3" -gt "$s2" ] && [ "$s3" -le "$((s2 + 4))" ] ||
  echec "the chronometer went from '$t2' to '$t3' after erasing"
aide aucune || echec "a box opened after erasing"
# Placed again: solved again, announced again (once), the question answered
# No; the clock stops at once and stays stopped.
clic "$ex" "$ey" 0.1
boiteouverte || echec "no announcement after the last digit is placed again"
t4=$(horloge)
repondre 1 "second solved announcement" "1 "
boiteouverte || echec "no question after the second announcement"
repondre 7 "question after solving again" "6 7 "
sleep 1
aide aucune || echec "a box is still open after solving again"
t2=$(horloge)
sleep 2.2
echo "chronometer after solving again: '$t4', then '$t2' and '$(horloge)'"
[ "$t2" = "$t4" ] && [ "$(horloge)" = "$t2" ] || echec "the chronometer runs after solving again"

# Behind an open question the player can still play: the Save question
# open, the grid solved behind it and its two boxes answered, then the last
# digit erased. The clock stays stopped until the Save question is answered.
clic "$ex" "$ey" 0.1
sleep 0.5
clic 55 445 0.1
boiteouverte || echec "no Save question"
ecran sauve-ouverte
# Waits until N boxes are open, at most 10 s.
ouvertes() {
  for ((k = 0; k < 40; k++)); do
    [ "$(aide boites)" = "$1" ] && return 0
    sleep 0.25
  done
  return 1
}
clic "$ex" "$ey" 0.1
ouvertes 2 || echec "no announcement behind the Save question"
repondre 1 "announcement behind the Save question" "1 "
echo "$texte" | grep -q "Grid 1 is solved" || echec "the box behind the Save question is not the announcement"
ouvertes 2
repondre 7 "question after solving behind the Save question" "6 7 "
echo "$texte" | grep -q "Save this result" || echec "the second box is not the question after solving"
sleep 0.5
[ "$(aide boites)" = 1 ] || echec "$(aide boites) boxes open after the announcement, not the Save question alone"
clic "$ex" "$ey" 0.1
ecran sauve-efface
t5=$(horloge)
sleep 2.2
t6=$(horloge)
echo "chronometer with the Save question open, the last digit erased: '$t5' then '$t6'"
[ "$t5" = "$t6" ] || echec "the chronometer runs while the Save question is open"
repondre 7 "Save question" "6 7 "
echo "$texte" | grep -q "Save the grid" || echec "the box left open is not the Save question"
for ((k = 0; k < 12; k++)); do
  sleep 0.25
  [ "$(horloge)" != "$t6" ] && break
done
[ "$k" -lt 12 ] || echec "the chronometer does not run after the Save question is answered"
# The digit back: solved, announced, not saved.
clic "$ex" "$ey" 0.1
boiteouverte || echec "no announcement after the last digit is placed a third time"
repondre 1 "third solved announcement" "1 "
boiteouverte || echec "no question after the third announcement"
repondre 7 "question after solving a third time" "6 7 "
sleep 1
t2=$(horloge)

# Information: five OK/Cancel boxes and a last OK box.
clic 55 210 0.1
boiteouverte || echec "no information box"
ecran info1
repondre 1 "information 1" "1 2 "
echo "$texte" | grep -q "$grille" && echo "$texte" | grep -q "$cases cells" ||
  echec "the first information box does not name the grid and its cells"
for i in 2 3 4 5 6; do
  boiteouverte || echec "no information box $i"
  boutons="1 2 "
  [ "$i" = 6 ] && boutons="1 "
  repondre 1 "information $i" "$boutons"
  [ -n "$texte" ] || echec "information box $i is empty"
done
sleep 1
aide aucune || echec "a seventh information box"
[ "$(horloge)" = "$t2" ] || echec "the chronometer restarted after the information boxes"

# Exit, answered Yes, ends the program.
clic 55 475 0.1
repondre 6 "exit question" "6 7 "
finjeu
