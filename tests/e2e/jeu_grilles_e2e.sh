#!/bin/bash
# End-to-end test of the grid buttons under Wine, on the display in DISPLAY:
#   jeu_grilles_e2e.sh GAME.exe kyboite.exe kypresque.exe WINEPREFIX SHOTS_FOLDER
# The game starts from a prepared settings file: grid 1 in play with a saved
# state (every cell filled but one), cells of 40 pixels, the window at the
# right of the screen (grid 5 overflows it). Then the five grid buttons
# answered No and Yes, the reload of the grid in play answered No and Yes,
# and Save, whose file holds the times of the grids played; Exit.
set -u -o pipefail
exe=$1 boite=$2 presque=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"
fichier="$nomjeu.TXT"

etatpresque
etat=${presque[0]}
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
date=$(datecompil KYBE-demo111.exe) || echec "the program holds no single build date"
# The prepared file: the same form, but a line "user=" that the next save
# drops, and no gv lines for grids 2 to 5.
{
  reglagesattendus 1 40 "$etat" 100 7 0 0 0
  printf 'user=perdu\r\n'
} > "$fichier"

demarrejeu

dessine plein || echec "the game is not drawn"
read -r mx my < <(couleurzone plein 90 0 $((cw - 90)) "$ch" FF00FF | head -1)
[ -n "${mx:-}" ] || echec "no player's digit on the grid"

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
  stable avant$n || echec "the screen does not settle after grid $encours"
  avant=$(aide forme)
  [ "$avant" != none ] || echec "the window has no shape"
  appuie 55 $((30 + 20 * n)) 0.1
  repondre 7 "grid $n, No" "6 7 "
  [ "$texte" = "Load Grid #$n ?" ] || echec "the load question of grid $n"
  stable non$n || echec "the screen does not settle after No to grid $n"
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
  # Grid 5 is too wide for the screen right of the window: the first paint
  # with scroll arrows shows their help, once in the run.
  if [ "$n" = 5 ]; then
    boiteouverte || echec "no help about the arrows after loading grid 5"
    repondre 1 "after grid 5" "1 "
    [[ $texte == "Scroll arrows: when the grid does not fit"* ]] || echec "the box is not the arrows help"
  fi
  sleep 0.3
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

# Save answered Yes: the times of every grid played, read while a question
# was open.
appuie 55 445 0.1
boiteouverte || echec "no save question"
sleep 0.4
secs[1]=$(secondes "$(horloge)")
repondre 6 "save, Yes" "6 7 "
sleep 0.3
reglagesattendus 1 40 "$etat" "${secs[1]}" "${secs[2]}" "${secs[3]}" "${secs[4]}" "${secs[5]}" > attendu.txt
tr -d '\r' < "$fichier" | grep -E '^(gri|tca|tps)' | tr '\n' ' '
echo
if ! cmp -s "$fichier" attendu.txt; then
  diff <(tr -d '\r' < attendu.txt) <(tr -d '\r' < "$fichier")
  echec "the settings file written differs from the expected one"
fi

# Exit, answered Yes, ends the program.
appuie 55 475 0.1
repondre 6 "exit, Yes" "6 7 "
finjeu
