#!/bin/bash
# End-to-end test of the commands of the button column under Wine, on the
# display in DISPLAY:
#   jeu_commandes_e2e.sh GAME.exe kyboite.exe kypresque.exe WINEPREFIX SHOTS_FOLDER
# The game starts from a prepared settings file: grid 1 in play with a saved
# state (every cell filled but one), cells of 40 pixels. Then: undo and redo;
# the five grid buttons answered No and Yes, and the reload of the grid in
# play; Save answered No and Yes, with the whole file written compared; back
# to the givens; Exit answered No and Yes.
set -u -o pipefail
exe=$1 boite=$2 presque=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"
fichier="$nomjeu.TXT"

mapfile -t presque < <(timeout 30 wine "$presque" 1 2>/dev/null | tr -d '\r')
[ "${#presque[@]}" -eq 5 ] || echec "kypresque gave no state"
etat=${presque[0]}
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
# The settings file as the game writes it: the title, its comment line, the
# keys in sorted order, the grids' states and times, then the kept lines of
# the player. $1: gri, $2: tca, $3: the state of grid 1, then the seconds of
# the clocks of grids 1 to 5 (none written at 0).
reglages() {
  printf '***-%s-***\r\n' "$nomjeu"
  printf '// R\351glages du jeu, \351crits \340 chaque enregistrement. '
  printf 'Settings of the game, written at every save.\r\n'
  printf 'chro=1\r\ncmpd=%s\r\ncviz=0\r\ngri=%s\r\nleft=750\r\nlng=2\r\n' "$date" "$1"
  printf 'tca=%s\r\ntop=30\r\nvcr=3\r\nver=3.6\r\n' "$2"
  local e=$3 n lettres=ABCDEFGHIJKLMNOPQRSTUVWXYZ
  shift 3
  for ((i = 0; i * 60 < ${#e}; i++)); do printf 'gv1:%s=%s\r\n' "${lettres:i:1}" "${e:i*60:60}"; done
  for ((n = 1; n <= 5; n++)); do
    [ "$1" -gt 0 ] && printf 'tps%d=%d\r\n' "$n" "$1"
    shift
  done
  printf 'usr=note du joueur\r\n'
}
# The build date that the game writes: the one compilation date in the
# program ("Dec 19 2026"), as yyyymmdd.
mapfile -t dates < <(strings KYBE-demo111.exe |
  grep -oE '^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 0-9][0-9] [0-9]{4}$' | sort -u)
[ "${#dates[@]}" -eq 1 ] || echec "the program holds ${#dates[@]} build dates"
date=$(LC_ALL=C date -d "${dates[0]}" +%Y%m%d)
# The prepared file: the same form, but a line "user=" that the next save
# drops, and no gv lines for grids 2 to 5.
{
  reglages 1 40 "$etat" 100 7 0 0 0
  printf 'user=perdu\r\n'
} > "$fichier"
cp "$fichier" prepare.txt

wine KYBE-demo111.exe > /dev/null 2>&1 &
jeu=$!
timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111' > /dev/null || echec "no game window"
read -r cx cy cw ch < <(aide client) || echec "no client area"
echo "client area at $cx,$cy size ${cw}x$ch"
dessine depart || echec "the game is not drawn"
aide aucune || echec "a box is open at start"

# Undo and redo: digit 0 chosen, a click on one of the player's digits
# (magenta) erases it; undo brings it back, redo takes it away again.
dessine plein || echec "the game is not drawn"
read -r mx my < <(couleurzone plein 90 0 $((cw - 90)) "$ch" FF00FF | head -1)
[ -n "${mx:-}" ] || echec "no player's digit on the grid"
[ "$(aide actifs 8 9)" = "0 0" ] || echec "undo or redo enabled before any move"
appuie 55 360 0.3
appuie "$mx" "$my"
ecran efface
[ "$(aide actifs 8 9)" = "1 0" ] || echec "undo and redo after erasing a digit"
d=$(ecart plein efface $((cx + mx)) $((cy + my)))
echo "digit erased at $mx,$my: $d pixels changed"
[ "$d" -gt 15 ] || echec "the erased digit still shows"
appuie 47 260
ecran defait
[ "$(aide actifs 8 9)" = "0 1" ] || echec "undo and redo after undo"
[ "$(ecart plein defait $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "undo did not bring the digit back"
appuie 62 260
ecran refait
[ "$(aide actifs 8 9)" = "1 0" ] || echec "undo and redo after redo"
[ "$(ecart efface refait $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "redo did not erase the digit again"

# The grid buttons, each answered No then Yes: No keeps the star, the level
# label, the grid and the window shape; Yes moves the star beside the button
# and loads the grid with another shape. Grid 1 comes last, from its saved
# state. The clock of the grid in play stands still while a question is
# open: its seconds are read then.
forme1=$(aide forme)
declare -A formes
encours=1 secs=(0 0 0 0 0 0)
for n in 2 3 4 5 1; do
  read -r x y w h < <(aide client)
  ecran avant$n
  avant=$(aide forme)
  [ "$avant" != none ] || echec "the window has no shape"
  appuie 55 $((30 + 20 * n)) 0.1
  repondre 7 "grid $n, No" "6 7 "
  [ "$texte" = "Load Grid #$n ?" ] || echec "the load question of grid $n"
  sleep 0.3
  ecran non$n
  [ "$(ecartsauflabel avant$n non$n)" = 0 ] || echec "No to grid $n changed the picture"
  [ "$(aide forme)" = "$avant" ] || echec "No to grid $n changed the window shape"
  appuie 55 $((30 + 20 * n)) 0.1
  boiteouverte || echec "no second question for grid $n"
  sleep 0.3
  secs[$encours]=$(secondes "$(horloge)")
  repondre 6 "grid $n, Yes" "6 7 "
  # The star moves at the end of the paint that follows the load, which
  # also hides the start-up window shown meanwhile.
  for ((k = 0; k < 30; k++)); do
    ecran oui$n
    e=$(etoile oui$n)
    [ "$e" != none ] && [ "$e" -ge $((20 + 20 * n)) ] && [ "$e" -lt $((40 + 20 * n)) ] &&
      aide demarrage && break
    sleep 0.2
  done
  formes[$n]=$(aide forme)
  echo "grid $n: star at y $e, shape ${formes[$n]}"
  [ "$k" -lt 30 ] || echec "the star is not beside the button of grid $n (y $e)"
  [ "${formes[$n]}" != "$avant" ] || echec "grid $n has the shape of the grid before"
  aide aucune || echec "a box after loading grid $n"
  encours=$n
done
echo "clocks of grids 2 to 5: ${secs[*]:2}"
[ "${formes[1]}" = "$forme1" ] || echec "grid 1 loaded again has another shape"
[ "$(ecartzone depart oui1 30 142 50 18)" = 0 ] || echec "grid 1 loaded again has another level label"
[ "$(ecart plein oui1 $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "grid 1 is not back to its saved state"
[ "$(aide actifs 8 9)" = "0 0" ] || echec "the history was kept through a load"

# The button of the grid in play asks to reload it: No keeps the move and
# its history, Yes brings the saved state back and clears the history.
appuie 55 360 0.3
appuie "$mx" "$my"
ecran moins
[ "$(aide actif 8)" = 1 ] || echec "no move before the reload"
appuie 55 50 0.1
repondre 7 "reload, No" "6 7 "
[ "$texte" = "$(printf 'Grid #1 is already in use.\n\nReload grid #1 ?')" ] ||
  echec "the reload question"
sleep 0.4
ecran nonrecharge
[ "$(ecart moins nonrecharge $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "No to the reload changed the grid"
[ "$(aide actif 8)" = 1 ] || echec "No to the reload cleared the history"
appuie 55 50 0.1
repondre 6 "reload, Yes" "6 7 "
# The buttons follow the history at the paint after the load.
for ((k = 0; k < 30; k++)); do
  sleep 0.2
  [ "$(aide actifs 8 9)" = "0 0" ] && aide demarrage && break
done
[ "$k" -lt 30 ] || echec "the history was kept through the reload"
sleep 0.3
ecran recharge
[ "$(ecart plein recharge $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "the reload did not bring the saved state back"
[ "$(etoile recharge)" = "$(etoile oui1)" ] || echec "the reload moved the star"

# Save: No writes nothing; Yes writes the whole file, with the clock of
# grid 1 read while the question is open.
appuie 55 445 0.1
repondre 7 "save, No" "6 7 "
sleep 0.3
cmp -s "$fichier" prepare.txt || echec "Save answered No changed the settings file"
appuie 55 445 0.1
boiteouverte || echec "no save question"
sleep 0.4
secs[1]=$(secondes "$(horloge)")
repondre 6 "save, Yes" "6 7 "
[ "$texte" = "Save the grid in play and the times of all grids?" ] || echec "the save question"
sleep 0.3
reglages 1 40 "$etat" "${secs[1]}" "${secs[2]}" "${secs[3]}" "${secs[4]}" "${secs[5]}" > attendu.txt
tr -d '\r' < "$fichier" | grep -E '^(gri|tca|tps)' | tr '\n' ' '
echo
if ! cmp -s "$fichier" attendu.txt; then
  diff <(tr -d '\r' < attendu.txt) <(tr -d '\r' < "$fichier")
  echec "the settings file written differs from the expected one"
fi

# Back to the givens: No changes nothing; Yes erases every player's digit,
# clears the history and starts the clock again from 0.
appuie 55 360 0.3
appuie "$mx" "$my"
[ "$(aide actif 8)" = 1 ] || echec "no move before going back to the givens"
ecran avantf
appuie 55 405 0.1
repondre 7 "givens, No" "6 7 "
sleep 0.4
ecran nonf
[ "$(ecartzone avantf nonf 90 0 $((cw - 90)) "$ch")" = 0 ] || echec "No to the givens changed the grid"
[ "$(aide actif 8)" = 1 ] || echec "No to the givens cleared the history"
appuie 55 405 0.1
repondre 6 "givens, Yes" "6 7 "
t0=$(horloge)
ecran ouif
[ -z "$(couleurzone ouif 90 0 $((cw - 90)) "$ch" FF00FF | head -1)" ] || echec "a player's digit is left"
[ "$(aide actifs 8 9)" = "0 0" ] || echec "undo or redo enabled after the givens"
sleep 1.5
t1=$(horloge)
echo "clock after the givens: '$t0' then '$t1'"
[ "$(secondes "$t0")" -le 2 ] || echec "the clock did not start again from 0"
[ "$(secondes "$t1")" -gt "$(secondes "$t0")" ] || echec "the clock does not run after the givens"

# Exit: No keeps the game, Yes ends it.
appuie 55 475 0.1
repondre 7 "exit, No" "6 7 "
sleep 0.3
aide client > /dev/null || echec "the game window is gone after No"
appuie 55 475 0.1
repondre 6 "exit, Yes" "6 7 "
finjeu
