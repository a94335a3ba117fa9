# Shared part of the end-to-end tests, sourced by each script after it has set
# shots (the screenshot folder) and prefix (the Wine prefix): the Wine
# environment, a scratch folder removed at the end with every Wine process of
# the prefix (each test runs alone, so no other test shares the Wine server
# then), and the helpers that read the screen and drive the mouse.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=en_US.UTF-8
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY"; exit 1; }
mkdir -p "$shots"
scratch=$(mktemp -d)
jeu=0
fin() {
  [ "$jeu" -gt 0 ] && kill "$jeu" 2>/dev/null
  wineserver -k 2>/dev/null
  rm -rf "$scratch"
}
trap fin EXIT
echec() { echo "FAILED: $*"; exit 1; }

# Our box and window helper (kyboite), given its path in $boite.
aide() { timeout 30 wine "$boite" "$@" 2>/dev/null | tr -d '\r'; }
ecran() { import -window root "$shots/$1.png"; }
# The colour of a screen pixel of a screenshot, as RRGGBB.
pixel() { convert "$shots/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
# Differing pixels of a 30 x 30 square around (x, y) between two screenshots.
ecart() {
  local zone="30x30+$(($3 - 15))+$(($4 - 15))"
  convert "$shots/$1.png" -crop "$zone" +repage "$scratch/a.png"
  convert "$shots/$2.png" -crop "$zone" +repage "$scratch/b.png"
  compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1 | cut -d' ' -f1
}
# A click at (x, y) of the client area, whose origin is (cx, cy).
clic() {
  xdotool mousemove $((cx + $1)) $((cy + $2)) click 1
  sleep "${3:-0.4}"
}
# After Exit: the program must end within 10 s; then the test has passed
# (with an argument, the test goes on: the program may be started again).
finjeu() {
  for ((k = 0; k < 50; k++)); do
    aide processus KYBE-demo111.exe || break
    sleep 0.2
  done
  aide processus KYBE-demo111.exe && echec "the program did not end after Exit"
  wait "$jeu"
  jeu=0
  [ $# -gt 0 ] || echo "PASSED"
}

# Exit, its question answered Yes; then as finjeu (with an argument, the test
# goes on).
quitte() {
  read -r qx qy < <(aide place 21)
  clic "$qx" "$qy" 0.1
  aide reponse 6 > /dev/null || echec "no exit question"
  finjeu "$@"
}

# ---- Mouse and keyboard on the grid (jeu_souris_e2e.sh, jeu_defile_e2e.sh)
# A settings file in the current folder: grid N in play with cells of T
# pixels, English, the game-state text ETAT as its state and the chronometer
# option C (default 1; with 0 no timer runs, so that the game handles only
# the messages that the test causes).
reglages() {
  local lettres=ABCDEFGHIJKLMNOPQRSTUVWXYZ i
  {
    printf '***-KYBE-demo-111-***\r\nver=3.6\r\nlng=2\r\ngri=%s\r\ntca=%s\r\nchro=%s\r\n' \
      "$1" "$2" "${4:-1}"
    for ((i = 0; i * 60 < ${#3}; i++)); do
      printf 'gv%s:%s=%s\r\n' "$1" "${lettres:i:1}" "${3:i*60:60}"
    done
  } > KYBE-demo-111.TXT
}
# Starts KYBE-demo111.exe of the current folder and waits until its column is
# drawn; the client area goes to cx, cy, cw, ch.
lance() {
  wine KYBE-demo111.exe > /dev/null 2>&1 &
  jeu=$!
  timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111' > /dev/null || echec "no game window"
  local k
  for ((k = 0; k < 40; k++)); do
    read -r cx cy cw ch < <(aide client) && break
    sleep 0.25
  done
  [ "$k" -lt 40 ] || echec "no client area"
  for ((k = 0; k < 40; k++)); do
    ecran depart
    [ "$(pixel depart $((cx + 33)) $((cy + 130)))" = 00FFFF ] && aide demarrage && return 0
    sleep 0.25
  done
  echec "the game is not drawn"
}
# Where the grid's origin point lies in the client area (ox, oy): the mean of
# the points that the label names LABEL, measured on the window, against the
# same mean computed on the model (MX, MY, grid pixels, y up); R is half a
# cell; the search starts where an origin at (X, Y) would put the cell.
origine() {
  local m
  m=$(aide moyenne "$1" "$4" $(($5 + ${2%.*})) $(($6 - ${3%.*}))) || echec "cell $1 not found"
  read -r ox oy < <(echo "$m $2 $3" | awk '{ x = $1 - $3; y = $2 + $4
    printf "%d %d\n", x + (x < 0 ? -0.5 : 0.5), y + (y < 0 ? -0.5 : 0.5) }')
}
# The screen position of the grid point (x, y): sx, sy.
ecranpt() {
  sx=$((cx + ox + $1))
  sy=$((cy + oy - $2))
}
# The number of pixels of colour RRGGBB in the W x H box centred on (x, y)
# of a screenshot.
compte() {
  convert "$shots/$1.png" -crop "$4x$5+$(($2 - $4 / 2))+$(($3 - $5 / 2))" +repage txt:- |
    grep -c "#$6" || true
}
# The current digit as the column shows it: a crop of its text.
chiffrecol() {
  convert "$shots/$1.png" -crop "30x30+$((cx + 40))+$((cy + 280))" +repage "$shots/col-$2.png"
}
# Zero when the column crops A and B are the same.
memecol() { compare -metric AE "$shots/col-$1.png" "$shots/col-$2.png" null: 2>&1 | cut -d' ' -f1; }
# The colour of the hexagon drawn around the lattice point (x, y) of a
# screenshot, with cells of $taille pixels: red, green, orange or none. It is
# read at the middle of its top and bottom sides, 0.866 cell above and below
# the point, which must agree.
teinte() {
  local c nom haut bas h=$((taille * 866 / 1000))
  for c in FF0000:red 00FF00:green FFA500:orange; do
    nom=${c#*:}
    ecranpt "$2" $(($3 + h))
    haut=$(compte "$1" "$sx" "$sy" 9 9 "${c%:*}")
    ecranpt "$2" $(($3 - h))
    bas=$(compte "$1" "$sx" "$sy" 9 9 "${c%:*}")
    [ "$haut" -ge 5 ] && [ "$bas" -ge 5 ] && { echo "$nom"; return; }
  done
  echo none
}

# Commands of the button column: answering boxes, the clock label, the star
# of the grid in play and the player's digits read from screenshots.
nomjeu=KYBE-demo-111
# The saved state of grid 1 solved but for one cell, as kypresque (path in
# $presque) computes it: presque[] holds the state, the row-and-column text of
# the empty cell, its digit, the grid's name and its number of cells.
etatpresque() {
  mapfile -t presque < <(timeout 30 wine "$presque" 1 2>/dev/null | tr -d '\r')
  [ "${#presque[@]}" -eq 5 ] || echec "kypresque gave no state"
}
# Starts KYBE-demo111.exe of the current folder; once its window is drawn
# (as the function ATTENTE, dessine by default, sees it) with no box open,
# its client area is in cx, cy, cw, ch.  demarrejeu [ATTENTE]
demarrejeu() {
  wine KYBE-demo111.exe > /dev/null 2>&1 &
  jeu=$!
  timeout 30 xdotool search --sync --onlyvisible --name 'demo.*111' > /dev/null || echec "no game window"
  read -r cx cy cw ch < <(aide client) || echec "no client area"
  echo "client area at $cx,$cy size ${cw}x$ch"
  "${1:-dessine}" depart || echec "the game is not drawn"
  aide aucune || echec "a box is open at start"
}
# A click at (x, y) of the client area, then the pointer rests on the bare
# panel (no tooltip there) for the seconds given.
appuie() {
  xdotool mousemove $((cx + $1)) $((cy + $2)) click 1 mousemove $((cx + 33)) $((cy + 150))
  sleep "${3:-0.4}"
}
# Waits until a message box is open, at most 15 s.
boiteouverte() {
  for ((k = 0; k < 60; k++)); do
    aide aucune || return 0
    sleep 0.25
  done
  return 1
}
# Answers the open box with button ID after checking its caption and its
# buttons (the ids, as "6 7 " for Yes and No); its text is left in $texte.
repondre() {
  local sortie
  sortie=$(aide legende "$1") || echec "no box for $2"
  [ "$(echo "$sortie" | head -1)" = "$nomjeu" ] || echec "$2: caption '$(echo "$sortie" | head -1)'"
  [ "$(echo "$sortie" | sed -n 2p)" = "$3" ] || echec "$2: buttons '$(echo "$sortie" | sed -n 2p)'"
  texte=$(echo "$sortie" | tail -n +3)
  echo "$2: $(echo "$texte" | tr '\n' ' ')"
}
# The chronometer label (the second label of id 27) and its value in seconds
# ("  9s", "1mn 05s", "1h 02mn").
horloge() { aide textes 27 | sed -n 2p; }
secondes() {
  local t=${1// /} h=0 m=0 s=0
  [[ $t =~ ^([0-9]+)h([0-9]+)mn$ ]] && h=${BASH_REMATCH[1]} m=${BASH_REMATCH[2]}
  [[ $t =~ ^([0-9]+)mn([0-9]+)s$ ]] && m=${BASH_REMATCH[1]} s=${BASH_REMATCH[2]}
  [[ $t =~ ^([0-9]+)s$ ]] && s=${BASH_REMATCH[1]}
  echo $((10#$h * 3600 + 10#$m * 60 + 10#$s))
}
# Waits until the column's panel is drawn with the star of the grid in play
# and the start-up window is hidden, and keeps that screenshot.
dessine() {
  for ((k = 0; k < 40; k++)); do
    ecran "$1"
    [ "$(pixel "$1" $((cx + 33)) $((cy + 130)))" = 00FFFF ] && [ "$(etoile "$1")" != none ] &&
      aide demarrage && return 0
    sleep 0.25
  done
  return 1
}
# Differing pixels of the client area (width w, height h) between two shots,
# the chronometer label left out (it runs).
ecartsauflabel() {
  local c
  for c in "$1" "$2"; do
    convert "$shots/$c.png" -crop "${w}x$h+$cx+$cy" +repage -fill black \
      -draw "rectangle 30,375 80,390" "$scratch/$c.png"
  done
  compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1 | cut -d' ' -f1
}
# Differing pixels of the client rectangle (x, y, w, h) between two shots.
ecartzone() {
  local zone="$5x$6+$((cx + $3))+$((cy + $4))"
  convert "$shots/$1.png" -crop "$zone" +repage "$scratch/a.png"
  convert "$shots/$2.png" -crop "$zone" +repage "$scratch/b.png"
  compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1 | cut -d' ' -f1
}
# Pixels of the client rectangle (x, y, w, h) of a shot with colour RRGGBB,
# one "x y" line each in client coordinates.
couleurzone() {
  convert "$shots/$1.png" -crop "$4x$5+$((cx + $2))+$((cy + $3))" +repage txt:- |
    awk -v c="#$6" -v x0="$2" -v y0="$3" -F'[,: ]+' \
      'index($0, c) { print $1 + x0, $2 + y0 }'
}
# The client row of the star beside the grid buttons: the middle of the
# pixels that are not cyan right of the buttons (x 71 to 77, inside the border and below the
# language button). Black is no star: it is the column not painted yet.
etoile() {
  convert "$shots/$1.png" -crop "7x104+$((cx + 71))+$((cy + 41))" +repage txt:- |
    awk -F'[,: ]+' 'NR > 1 && !index($0, "#00FFFF") && !index($0, "#000000") { s += $2; n++ }
      END { if (n) print int(s / n) + 41; else print "none" }'
}
# Keeps a screenshot of a settled screen: two shots 0.2 s apart that are the
# same (the X screen may lag behind Wine's windows), at most 4 s.
stable() {
  ecran "$1"
  for ((k = 0; k < 20; k++)); do
    sleep 0.2
    ecran "$1-b"
    [ "$(compare -metric AE "$shots/$1.png" "$shots/$1-b.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] &&
      rm -f "$shots/$1-b.png" && return 0
    mv "$shots/$1-b.png" "$shots/$1.png"
  done
  return 1
}
# The settings file as the game writes it: the title, its comment line, the
# keys in sorted order, the grids' states and times, then the kept lines of
# the player, for a window at (750, 30). $1: gri, $2: tca, $3: the state of
# grid 1, then the seconds of the clocks of grids 1 to 5 (none written at
# 0); the build date in $date.
reglagesattendus() {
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
# program file ("Dec 19 2026"), as yyyymmdd.
datecompil() {
  local dates
  mapfile -t dates < <(strings "$1" |
    grep -oE '^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 0-9][0-9] [0-9]{4}$' | sort -u)
  [ "${#dates[@]}" -eq 1 ] && LC_ALL=C date -d "${dates[0]}" +%Y%m%d
}
