#!/bin/bash
# End-to-end test of the tooltips under Wine, on the display in DISPLAY:
#   jeu_bulles_e2e.sh GAME.exe kyboite.exe WINEPREFIX SHOTS_FOLDER
# In French (the default), then in English after the language button: the
# pointer goes over every button of the play column, each of the six digit
# triangles and the buttons of the rule pages; each time the tooltip must be
# visible, hold the text of that button in that language, and show it whole
# on one line in the screenshot; "+", "-" and "Gr1" are also clicked with the
# pointer on them, and their tooltip must stay whole in front of the window
# that comes to the front with its new size or grid. The language button's
# box names the new language, and the exit question (answered No) follows the
# language too.
set -u -o pipefail
exe=$1 boite=$2 prefix=$3 shots=$4
source "$(dirname "$0")/commun.sh"
nom=KYBE-demo-111

# Id, client point, English text, French text of each tooltip of the play
# column, from the top down; the six digits are the triangles.
colonne=(
  "36|55|30|Language|Langue"
  "34|55|50|Select grid #1|Sélec. grille 1"
  "31|55|70|Select grid #2|Sélec. grille 2"
  "33|55|90|Select grid #3|Sélec. grille 3"
  "32|55|110|Select grid #4|Sélec. grille 4"
  "30|55|130|Select grid #5|Sélec. grille 5"
  "20|47|170|Smaller|Diminuer"
  "10|63|170|Bigger|Agrandir"
  "23|55|190|Game rules|Règle du jeu"
  "12|55|210|Information...|Informations..."
  "8|47|260|Undo|Défaire"
  "9|63|260|Re-do|Refaire"
  "14|70|312|Select number 1|Sélec. chiffre 1"
  "15|70|328|Select number 2|Sélec. chiffre 2"
  "16|55|337|Select number 3|Sélec. chiffre 3"
  "17|40|328|Select number 4|Sélec. chiffre 4"
  "18|40|312|Select number 5|Sélec. chiffre 5"
  "19|55|303|Select number 6|Sélec. chiffre 6"
  "13|55|362|Erase|Effacer"
  "26|55|405|Return to fixed numbers|Revenir aux valeurs fixes"
  "28|55|425|Pause|Pause"
  "29|55|445|Save|Enregistrer"
  "21|55|475|Exit|Quitter"
)
# The rule pages: return and next on page 1, then previous on page 2.
regles1=("22|45|505|Return to the grid|Retour à la grille" "25|745|545|Next page|Page suivante")
regles2=("24|45|545|Previous page|Page précédente")
fautes=""
faute() {
  echo "  FAULT: $*"
  fautes="$fautes$*; "
}

# The popup as kyboite sees it: fields in $b (visible, popup and text control
# rectangles, text width and line height in the popup's font), text in $bt.
lirebulle() {
  local sortie
  sortie=$(aide bulle) || return 1
  read -r -a b <<< "$(echo "$sortie" | head -1)"
  bt=$(echo "$sortie" | tail -n +2 | iconv -f CP1252 -t UTF-8)
}

# The bounding box of the dark pixels (the text) inside the text control,
# within its border, in a screenshot: "width height left top", or nothing.
encre() {
  local l=$(($2 + 1)) t=$(($3 + 1)) w=$(($4 - $2 - 2)) h=$(($5 - $3 - 2)) g
  g=$(convert "$shots/$1.png" -crop "${w}x$h+$l+$t" +repage -colorspace Gray -threshold 50% \
    -negate -bordercolor black -border 1 -format "%@" info:)
  [[ $g =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  [ "${BASH_REMATCH[1]}" -gt 0 ] && [ "${BASH_REMATCH[1]}" -le "$w" ] || return 0
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1))"
}

# The pointer over one tooltip's point; its popup is checked (visible, text of
# the language, whole on one line). Origin of the client area in cx, cy; the
# screenshot is named after the language and the id, and the suffix given.
bulle() {
  local id x y attendu langue=$2 k
  IFS='|' read -r id x y en fr <<< "$1"
  attendu=$en
  [ "$langue" = fr ] && attendu=$fr
  xdotool mousemove $((cx + x)) $((cy + y)) mousemove $((cx + x + 1)) $((cy + y))
  for ((k = 1; k <= 12; k++)); do
    sleep 0.1
    lirebulle && [ "${b[0]}" = 1 ] && [ "$bt" = "$attendu  " ] && break
  done
  local image="$langue-$id${3:-}"
  ecran "$image"
  if [ "$k" -gt 12 ]; then
    faute "$langue $id: no tooltip '$attendu' (visible ${b[0]:-none}, text '${bt:-}')"
    return
  fi
  local sl=${b[5]} st=${b[6]} sr=${b[7]} sb=${b[8]} large=${b[9]} haut=${b[10]} e
  # The popup holds the text control with its 1-pixel grey margin.
  [ "$((b[3] - b[1]))" = "$((sr - sl + 2))" ] && [ "$((b[4] - b[2]))" = 20 ] ||
    faute "$langue $id: popup ${b[*]:1:4} around a text control $sl $st $sr $sb"
  e=$(encre "$image" "$sl" "$st" "$sr" "$sb")
  if [ -z "$e" ]; then
    faute "$langue $id: no text seen in the popup"
    return
  fi
  read -r iw ih il it <<< "$e"
  local interieur=$((sr - sl - 2))
  echo "$langue $id '$attendu' (poll $k): control ${interieur}px inside, text ${large}px," \
    "ink ${iw}x$ih at $il"
  # Whole: as wide as the text in the popup's font (glyph sides may take
  # off a pixel or two); one line: no taller than a line; and a background
  # column on each side, so that nothing is cut at the edges.
  [ "$iw" -ge "$((large - 3))" ] && [ "$iw" -le "$((large + 3))" ] ||
    faute "$langue $id: ink ${iw}px wide for a text of ${large}px"
  [ "$ih" -le "$haut" ] || faute "$langue $id: ink ${ih}px high, more than a line of ${haut}px"
  [ "$il" -ge 1 ] && [ "$((il + iw))" -le "$((interieur - 1))" ] ||
    faute "$langue $id: text at $il..$((il + iw)) touches the edge of ${interieur}px"
}

# The pointer on "+", then on "-", then on "Gr1" (the grid in play, reloaded
# after its question, answered Yes): each is clicked with the pointer left on
# it; once the window has taken its new size or grid (and come to the front),
# the tooltip of that button must still be whole on the screen, in front of
# the window.
plusmoins=("${colonne[7]}" "${colonne[6]}" "${colonne[1]}")
clics() {
  local langue=$1 t id x y
  for t in "${plusmoins[@]}"; do
    IFS='|' read -r id x y _ <<< "$t"
    bulle "$t" "$langue" -avant
    xdotool mousemove $((cx + x)) $((cy + y)) click 1
    if [ "$id" = 34 ]; then
      sleep 0.4
      repond 6 "reload question ($langue)"
    fi
    stable "$langue-$id-clic" || faute "$langue $id: the screen does not settle after the click"
    bulle "$t" "$langue" -clic
  done
}

# Every tooltip of a list, in a language.
bulles() {
  local langue=$1 t
  shift
  for t in "$@"; do bulle "$t" "$langue"; done
}

# Answers the open box with button ID and checks its caption; the text is
# left in $texte, in UTF-8.
repond() {
  local sortie
  sortie=$(aide legende "$1") || echec "no box for $2"
  [ "$(echo "$sortie" | head -1)" = "$nom" ] || echec "$2: caption is '$(echo "$sortie" | head -1)'"
  texte=$(echo "$sortie" | tail -n +3 | iconv -f CP1252 -t UTF-8)
  echo "$2: $texte"
}

# Waits for the column's panel (cyan beside "Gr5") with the start-up window
# gone, or for the rule page's client area of 800 x 600.
colonnedessinee() {
  for ((k = 0; k < 40; k++)); do
    ecran "$1"
    [ "$(pixel "$1" $((cx + 33)) $((cy + 130)))" = 00FFFF ] && aide demarrage && return 0
    sleep 0.25
  done
  return 1
}

# The rule pages in a language: their three tooltips, then back to the grid.
regles() {
  clic 55 190 1
  read -r cx cy cw ch < <(aide client) || echec "no client area on the rule page"
  [ "$cw $ch" = "800 600" ] || echec "rule page client area is ${cw}x$ch"
  bulles "$1" "${regles1[@]}"
  clic 745 545 1
  bulles "$1" "${regles2[@]}"
  clic 45 505 1
  read -r cx cy cw ch < <(aide client) || echec "no client area back from the rules"
  colonnedessinee "$1-retour" || echec "the column is not drawn again after the rules"
}

# The exit question in a language, answered No.
quitternon() {
  clic 55 475 0.1
  repond 7 "exit question ($1)"
  [ "$texte" = "$2" ] || faute "$1: the exit question reads '$texte'"
  sleep 0.3
  aide aucune || echec "a box is still open after the exit question"
}

cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
demarrejeu colonnedessinee

echo "French:"
bulles fr "${colonne[@]}"
clics fr
quitternon fr "Quitter le jeu ? Les coups non enregistrés seront perdus."
regles fr

clic 55 30 0.1
repond 1 "language box"
[ "$texte" = English ] || faute "the language box reads '$texte', not English"
sleep 0.3
echo "English:"
bulles en "${colonne[@]}"
clics en
quitternon en "Quit the game? Moves that were not saved will be lost."
regles en

# Back to French: the box says so.
clic 55 30 0.1
repond 1 "language box"
[ "$texte" = "Français" ] || faute "the language box reads '$texte', not Français"
sleep 0.3

[ -z "$fautes" ] || echec "$fautes"
clic 55 475 0.1
repond 6 "exit question"
finjeu
