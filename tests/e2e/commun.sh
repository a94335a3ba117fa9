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
