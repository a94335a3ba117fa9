#!/bin/bash
# End-to-end test of the commands of the button column under Wine, on the
# display in DISPLAY:
#   jeu_commandes_e2e.sh GAME.exe kyboite.exe kypresque.exe WINEPREFIX SHOTS_FOLDER
# The game starts from a prepared settings file: grid 1 in play with a saved
# state (every cell filled but one), cells of 40 pixels. Then: undo and redo;
# Save answered No and Yes, with the whole file written compared; back to the
# givens; Exit answered No and Yes.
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
cp "$fichier" prepare.txt

demarrejeu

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
# Undo once more: the grid is back to its saved state, which Save writes.
appuie 47 260
ecran defait2
[ "$(ecart plein defait2 $((cx + mx)) $((cy + my)))" -lt 5 ] || echec "the second undo did not bring the digit back"

# Save: No writes nothing; Yes writes the whole file, with the clock of
# grid 1 read while the question is open.
appuie 55 445 0.1
repondre 7 "save, No" "6 7 "
sleep 0.3
cmp -s "$fichier" prepare.txt || echec "Save answered No changed the settings file"
appuie 55 445 0.1
boiteouverte || echec "no save question"
sleep 0.4
secs=(0 $(secondes "$(horloge)"))
repondre 6 "save, Yes" "6 7 "
[ "$texte" = "Save the grid in play and the times of all grids?" ] || echec "the save question"
sleep 0.3
reglagesattendus 1 40 "$etat" "${secs[1]}" 7 0 0 0 > attendu.txt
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
