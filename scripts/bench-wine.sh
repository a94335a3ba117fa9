#!/bin/bash
# Benchmark of the game under Wine against a minimal Win32 window program of
# our own (tests/bench/fenmin.cpp), the limit of what Wine and the X server
# cost. Not a test, and not run by CI.
#   bench-wine.sh [-n ROUNDS] [-d DISPLAY] [LABEL=GAME.exe ...]
# Without a game given it builds build/bench (optimised, no debug
# information) and measures its KYBE-demo111.exe as "jeu". The minimal
# program and the box helper come from build/bench. Every round runs the
# minimal program and each game once, in an order reversed every round; the
# wineserver and the desktop process stay warm; each game run starts in a
# fresh folder and is closed through its own Exit question.
# Figures, all seen from the X side (tests/bench/sonde_x.c):
#   start   launch -> the window shows its first complete paint (the game:
#           the column's panel and its Exit button); the limit: the minimal
#           program plain, with the game's shape at start, and with that
#           shape and the windows the game makes at start (its start-up
#           window and its column's 22 controls)
#   click   a click on a cell of grid 5 at the largest cell size -> the cell's
#           final pixels on screen; the limit: the minimal program repainting
#           a window of the same client size from a memory picture, plain and
#           with the game's own window shape (written by kyboite forme)
#   page1   the first "?" -> page 1's number drawn; pageN a later page turn
#           -> that page's number; the limit: the minimal program repainting
#           an 800 x 600 window, on a click on its client area and on a click
#           on a push button where the game has its ">"
#   memory  peak resident memory (VmHWM) before the rule pages and after all
#           nine
set -u -o pipefail
cd "$(dirname "$0")/.."
racine=$PWD
tours=10
affichage=208
while getopts "n:d:" o; do
  case $o in
    n) tours=$OPTARG ;;
    d) affichage=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

bench=$racine/build/bench
mkdir -p "$racine/build"
cmake -S . -B "$bench" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64-x86_64.cmake" > "$bench.configure.log" 2>&1 ||
  { cat "$bench.configure.log"; exit 1; }
cmake --build "$bench" -j 4 --target KYBE-demo111 fenmin kyboite > "$bench.build.log" 2>&1 ||
  { tail -30 "$bench.build.log"; exit 1; }
# The probe needs the X test extension's headers, which the test command's
# packages do not hold.
if ! dpkg -s libxtst-dev libx11-dev > /dev/null 2>&1; then
  apt-get update > /dev/null && apt-get install -y libxtst-dev libx11-dev > /dev/null || exit 1
fi
sonde=$bench/sonde_x
cc -O2 -Wall -o "$sonde" tests/bench/sonde_x.c -lX11 -lXtst || exit 1
fenmin=$bench/tests/bench/fenmin.exe
boite=$bench/tests/e2e/kyboite.exe
jeux=("$@")
[ ${#jeux[@]} -gt 0 ] || jeux=("jeu=$bench/app/KYBE-demo111.exe")

prefixe=$bench/wineprefix
scripts/wineprefix.sh "$prefixe"
export WINEPREFIX=$prefixe WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=en_US.UTF-8
export DISPLAY=:$affichage
travail=$(mktemp -d)
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
fin() {
  [ -n "${garde:-}" ] && kill "$garde" 2> /dev/null
  wineserver -k 2> /dev/null
  kill "$xvfb" 2> /dev/null
  rm -rf "$travail"
}
trap fin EXIT
sleep 1
# The warm server: a hidden window of the box helper waiting for a box that
# never comes keeps the wineserver and explorer.exe /desktop alive.
wineserver -p
(cd "$travail" && while :; do wine "$boite" reponse 99 > /dev/null 2>&1; done) &
garde=$!
sleep 2

aide() { timeout 30 wine "$boite" "$@" 2> /dev/null | tr -d '\r'; }
note() { echo "$2" >> "$travail/$1.mesures"; }
# The client origin of the game window, screen coordinates.
client() { read -r cx cy cw ch < <(aide client); }
vmhwm() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status" 2> /dev/null; }
# Offset of the client area in the window's X window (same styles for both).
decalage() {
  local ox oy
  read -r ox oy < <("$sonde" origine "$1")
  dx=$((cx - ox)) dy=$((cy - oy))
}
# A click at client (x, y) measured on the square of the given size around it
# (or around client (mx, my)), waiting for its reference pixels (taken at the
# first, calibrating, click):  mesure X Y NAME PAUSE SIZE [MX MY]
mesure() {
  local m=()
  [ -n "${6:-}" ] && m=($((cx + $6)) $((cy + $7)))
  "$sonde" clic $((cx + $1)) $((cy + $2)) "$5" "$5" "$travail/$3.ref" "${m[@]}" > "$travail/t" ||
    echo "  $3: timeout" >&2
  cat "$travail/t"
  [ -n "${4:-}" ] && sleep "$4"
}
clicsimple() { xdotool mousemove $((cx + $1)) $((cy + $2)) click 1; sleep "${3:-0.4}"; }
# A digit key pressed with the pointer on the column (without a window
# manager the keyboard goes to the window under the pointer), then a pointer
# move, a message after which the column shows the digit.
touche() {
  xdotool mousemove $((cx + 55)) $((cy + 240))
  sleep 0.2
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
  xdotool mousemove $((cx + 56)) $((cy + 241))
  sleep 0.3
}

lancejeu() { # label exe folder -> start time in $t, pid in $pid
  # The mouse away from the column: a tooltip under it would cover what the
  # probe watches.
  xdotool mousemove 1279 0
  (cd "$3" && "$sonde" lance "$travail/pid" "demo" "$points" wine KYBE-demo111.exe) > "$travail/t"
  t=$(cat "$travail/t")
  pid=$(cat "$travail/pid")
}
# Grid 5 at the largest size needs scrolling: its first paint opens the
# arrows' help note, which a player answers before playing. Measured with the
# note open, every click would be dispatched by the note's own message loop,
# under a window covering part of the game.
notefleches() {
  local k
  for ((k = 0; k < 20; k++)); do
    aide aucune || { aide reponse 1 > /dev/null; sleep 0.5; return; }
    sleep 0.1
  done
}
fermejeu() {
  # The arrows' help note (once a run, when the grid first needs scrolling,
  # here on the way back from the rule pages) is answered first: the Exit
  # question comes only after it.
  aide aucune || aide reponse 1 > /dev/null
  client
  clicsimple 55 475 0.2
  aide reponse 6 > /dev/null
  "$sonde" partie demo
  for ((k = 0; k < 100; k++)); do kill -0 "$pid" 2> /dev/null || return 0; sleep 0.05; done
  echo "  the game did not end after Exit" >&2
  kill "$pid"
}
dossier() { rm -rf "$travail/d"; mkdir "$travail/d"; cp "$1" "$travail/d/KYBE-demo111.exe"; }

# Calibration of one game (also its warm-up): where the client area is,
# which colours the first complete paint shows, where a digit can be placed.
calibre() {
  local label=$1 exe=$2
  dossier "$exe"
  points=""
  lancejeu "$label" "$exe" "$travail/d"
  sleep 3
  client
  decalage demo
  local c1 c2
  c1=$("$sonde" couleur $((cx + 33)) $((cy + 130)))
  # The face of the Exit button, the last child painted (Wine's button face
  # here); read from the screen only when it shows something else.
  c2=$("$sonde" couleur $((cx + 50)) $((cy + 470)))
  [ "$c2" = "$c1" ] && c2=F5F5F5
  echo "$((dx + 33)),$((dy + 130)),$c1;$((dx + 50)),$((dy + 470)),$c2" > "$travail/$label.points"
  echo "$label: first paint shows $(cat "$travail/$label.points")" >&2
  petit="$cw $ch"
  # The shape of the window at start (the first game's), which the minimal
  # program takes for its shaped start.
  if [ ! -s "$travail/forme1.rgn" ]; then
    aide forme "Z:$travail/forme1.rgn" > /dev/null
    echo "$label: shape at start of $(($(stat -c %s "$travail/forme1.rgn") / 16 - 2)) rectangles" >&2
  fi
  fermejeu
  dossier "$exe"
  printf 'ver=3.6\ngri=5\ntca=1000\ntop=0\nleft=0\n' > "$travail/d/KYBE-demo-111.TXT"
  points=$(cat "$travail/$label.points")
  lancejeu "$label" "$exe" "$travail/d"
  sleep 3
  notefleches
  client
  echo "$label: client ${cw}x$ch with grid 5 at the largest cell size" >&2
  # The shape of this window, which the minimal program takes for its
  # shaped click (the first game's).
  if [ ! -s "$travail/forme.rgn" ]; then
    aide forme "Z:$travail/forme.rgn" > /dev/null
    echo "$label: shape of $(($(stat -c %s "$travail/forme.rgn") / 16 - 2)) rectangles" >&2
  fi
  local x y
  for y in $((ch / 2)) $((ch / 2 + 17)) $((ch / 3)); do
    for ((x = 200; x < cw - 20; x += 12)); do
      clicsimple "$x" "$y"
      if [ "$(aide actif 8)" = 1 ]; then break 2; fi
    done
  done
  clicsimple 47 260
  # Clicking a given on the way took its digit: the digit the cell takes is
  # found again with the digit keys and chosen before every measured run.
  local k
  for ((k = 1; k <= 6; k++)); do
    touche "$k"
    clicsimple "$x" "$y"
    if [ "$(aide actif 8)" = 1 ]; then break; fi
  done
  echo "$x $y $k" > "$travail/$label.case"
  clicsimple 47 260
  mesure "$x" "$y" "$label.case" 0 30 > /dev/null
  sleep 1.5
  clicsimple 47 260
  clicsimple 55 190 1.5
  local gx=$cx gy=$cy
  client
  # Where page 1's number shows, in the grid window's client coordinates.
  echo "$((cx - gx + 770)) $((cy - gy + 30))" > "$travail/$label.numero"
  clicsimple 45 505 1.5
  cx=$gx cy=$gy
  mesure 55 190 "$label.page1" 1.5 50 $(cat "$travail/$label.numero") > /dev/null
  client
  for ((p = 2; p <= 9; p++)); do mesure 745 545 "$label.page$p" 1.5 50 770 30 > /dev/null; done
  clicsimple 45 505 1.5
  fermejeu
}

jeu() { # one measured run of a game
  local label=$1 exe=$2
  dossier "$exe"
  points=$(cat "$travail/$label.points")
  lancejeu "$label" "$exe" "$travail/d"
  note "$label.start" "$t"
  sleep 1
  client
  fermejeu
  dossier "$exe"
  printf 'ver=3.6\ngri=5\ntca=1000\ntop=0\nleft=0\n' > "$travail/d/KYBE-demo-111.TXT"
  lancejeu "$label" "$exe" "$travail/d"
  # Past the start-up window's hiding (about 2 s without a window manager).
  sleep 3
  notefleches
  client
  local x y k p chiffre
  read -r x y chiffre < "$travail/$label.case"
  touche "$chiffre"
  for ((k = 0; k < 3; k++)); do
    note "$label.click" "$(mesure "$x" "$y" "$label.case" 0 30)"
    clicsimple 47 260 0.5
  done
  note "$label.mem0" "$(vmhwm "$pid")"
  note "$label.page1" "$(mesure 55 190 "$label.page1" 0.5 50 $(cat "$travail/$label.numero"))"
  client
  for ((p = 2; p <= 9; p++)); do note "$label.pageN" "$(mesure 745 545 "$label.page$p" 0.3 50 770 30)"; done
  note "$label.mem9" "$(vmhwm "$pid")"
  clicsimple 45 505 1.5
  fermejeu
}

# Three clicks of the minimal program at client (X, Y), noted as NAME unless
# calibrating.
clicsmin() {
  local k t
  for ((k = 0; k < 3; k++)); do
    t=$(mesure "$1" "$2" "$3" 0 30)
    [ -z "$calibrer" ] && note "$3" "$t"
    clicsimple "$1" "$2" 0.5
  done
}
# The minimal program closed by a middle click at client (X, Y).
fermemin() {
  xdotool mousemove $((cx + $1)) $((cy + $2)) click 2
  "$sonde" partie fenmin
  for ((k = 0; k < 100; k++)); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
}

minimal() { # one measured run of the minimal program: start, click, page size
  local calibrer=${1:-} k t
  rm -rf "$travail/d"
  mkdir "$travail/d"
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$((dx + 20)),$((dy + 20)),00FFFF;$((dx + 60)),$((dy + 60)),00FFFF" \
    wine "$fenmin" $petit) > "$travail/t"
  [ -z "$calibrer" ] && note min.start "$(cat "$travail/t")"
  pid=$(cat "$travail/pid")
  sleep 0.5
  cx=$(($("$sonde" origine fenmin | cut -d' ' -f1) + dx)) cy=$(($("$sonde" origine fenmin | cut -d' ' -f2) + dy))
  xdotool mousemove $((cx + 10)) $((cy + 10)) click 3 click 2
  "$sonde" partie fenmin
  for ((k = 0; k < 100; k++)); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
  # The same start with the game's shape at start: what setting the shape
  # costs Wine. Watched where the game's own start is watched (the column's
  # panel and its Exit button), which the shape holds.
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$((dx + 33)),$((dy + 130)),00FFFF;$((dx + 50)),$((dy + 470)),00FFFF" \
    wine "$fenmin" $petit forme "Z:$travail/forme1.rgn") > "$travail/t"
  [ -z "$calibrer" ] && note min.startforme "$(cat "$travail/t")"
  pid=$(cat "$travail/pid")
  sleep 0.5
  fermemin 33 130
  # With the shape, the windows the game makes at its start as well: its
  # start-up window and the 22 controls of its column. Watched where the
  # game's start is, its Exit button's face included.
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$(cat "$travail/${jeux[0]%%=*}.points")" \
    wine "$fenmin" $petit colonne forme "Z:$travail/forme1.rgn") > "$travail/t"
  [ -z "$calibrer" ] && note min.startcolonne "$(cat "$travail/t")"
  pid=$(cat "$travail/pid")
  sleep 0.5
  fermemin 33 130
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$((dx + 20)),$((dy + 20)),00FFFF" wine "$fenmin" 1266 1011) > /dev/null
  pid=$(cat "$travail/pid")
  sleep 1
  clicsmin 600 500 min.click
  xdotool mousemove $((cx + 10)) $((cy + 10)) click 3
  sleep 0.5
  for ((k = 0; k < 8; k++)); do
    t=$(mesure 770 30 min.page 0 50)
    [ -z "$calibrer" ] && note min.page "$t"
    clicsimple 770 30 0.3
  done
  fermemin 10 10
  # The page turn's limit with the game's own way to turn a page: a click on
  # a push button at the place of its ">", which repaints the 800 x 600
  # window; the button's own pressed and released paints and its command are
  # what Wine costs beyond the bare repaint.
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$((dx + 20)),$((dy + 20)),00FFFF" \
    wine "$fenmin" 800 600 bouton) > /dev/null
  pid=$(cat "$travail/pid")
  sleep 1
  # The button is small: its place is taken from the window itself.
  local gx=$cx gy=$cy
  read -r cx cy _ < <(aide client FENMIN)
  for ((k = 0; k < 8; k++)); do
    t=$(mesure 745 545 min.pagebouton 0 50 770 30)
    [ -z "$calibrer" ] && note min.pagebouton "$t"
    clicsimple 745 545 0.3
  done
  fermemin 10 10
  cx=$gx cy=$gy
  # The same click on a window of the game's own shape (its grid 5 at the
  # largest cell size), at the game's measured cell, painted through
  # BeginPaint: what the shape costs a program that has the window's visible
  # region made again at each paint (the game paints through the window's
  # common context, which keeps it).
  local fx fy
  read -r fx fy _ < "$travail/${jeux[0]%%=*}.case"
  (cd "$travail/d" && "$sonde" lance "$travail/pid" fenmin "$((dx + fx)),$((dy + fy)),00FFFF" \
    wine "$fenmin" 1266 1011 forme "Z:$travail/forme.rgn") > /dev/null
  pid=$(cat "$travail/pid")
  sleep 1
  clicsmin "$fx" "$fy" min.clickforme
  fermemin "$fx" "$fy"
}

echo "calibrating..." >&2
for j in "${jeux[@]}"; do calibre "${j%%=*}" "${j#*=}"; done
minimal calibrer
ordre=(min "${jeux[@]}")
for ((r = 1; r <= tours; r++)); do
  echo "round $r/$tours" >&2
  liste=("${ordre[@]}")
  if ((r % 2 == 0)); then
    liste=()
    for ((k = ${#ordre[@]} - 1; k >= 0; k--)); do liste+=("${ordre[$k]}"); done
  fi
  for p in "${liste[@]}"; do
    if [ "$p" = min ]; then minimal; else jeu "${p%%=*}" "${p#*=}"; fi
  done
done

# min / median / max of a series.
stats() {
  sort -g "$travail/$1.mesures" | grep -v '^-1' |
    awk '{v[NR] = $1} END {if (NR) printf "%s %s %s", v[1], (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[NR]}'
}
mediane() { stats "$1" | cut -d' ' -f2; }
ligne() { printf "%-26s %10s %10s %10s\n" "$1" $(stats "$2"); }
rapport() { awk -v a="$(mediane "$1")" -v b="$(mediane "$2")" 'BEGIN {if (b > 0) printf "%.2fx", a / b}'; }

echo
echo "$tours rounds, display $DISPLAY; ms unless MiB"
printf "%-26s %10s %10s %10s\n" "" min median max
ligne "minimal: start" min.start
ligne "minimal: start, shaped" min.startforme
ligne "minimal: start, windows" min.startcolonne
ligne "minimal: click 1266x1011" min.click
ligne "minimal: click 800x600" min.page
ligne "minimal: click, shaped" min.clickforme
ligne "minimal: button 800x600" min.pagebouton
for j in "${jeux[@]}"; do
  l=${j%%=*}
  ligne "$l: start" "$l.start"
  ligne "$l: click (grid 5, largest)" "$l.click"
  ligne "$l: first ?" "$l.page1"
  ligne "$l: page turn" "$l.pageN"
  ligne "$l: MiB before pages" "$l.mem0"
  ligne "$l: MiB after 9 pages" "$l.mem9"
done
echo
printf "%-12s %12s %12s %12s %12s %12s %12s %12s %12s %12s\n" game start/min start/shaped \
  start/windows click/min click/shaped "page/min" "page/button" "?" "MiB 9 pages"
premier=${jeux[0]%%=*}
for j in "${jeux[@]}"; do
  l=${j%%=*}
  printf "%-12s %12s %12s %12s %12s %12s %12s %12s %12s %12s\n" "$l" "$(rapport "$l.start" min.start)" \
    "$(rapport "$l.start" min.startforme)" "$(rapport "$l.start" min.startcolonne)" \
    "$(rapport "$l.click" min.click)" "$(rapport "$l.click" min.clickforme)" \
    "$(rapport "$l.pageN" min.page)" "$(rapport "$l.pageN" min.pagebouton)" \
    "$(mediane "$l.page1") ($(rapport "$l.page1" "$premier.page1"))" "$(mediane "$l.mem9")"
done
echo "targets: start <= 1.5x, click <= 1.3x, page turn <= 1.3x, first ? <= 0.25x of today's code, <= 70 MiB"
