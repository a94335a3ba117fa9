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
# After Exit: the program must end within 10 s; then the test has passed.
finjeu() {
  for ((k = 0; k < 50; k++)); do
    aide processus KYBE-demo111.exe || break
    sleep 0.2
  done
  aide processus KYBE-demo111.exe && echec "the program did not end after Exit"
  wait "$jeu"
  jeu=0
  echo "PASSED"
}

# ---- Mouse and keyboard on the grid (jeu_souris_e2e.sh, jeu_defile_e2e.sh)
# A settings file in the current folder: grid N in play with cells of T
# pixels, English, the game-state text ETAT as its state and the chronometer
# option C (default 1; with 0 no timer runs, so that the game polls the
# keyboard only at the messages that the test causes).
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
