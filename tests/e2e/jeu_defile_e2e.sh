#!/bin/bash
# End-to-end test of scrolling a grid larger than the screen, under Wine, on
# the display in DISPLAY:
#   jeu_defile_e2e.sh GAME.exe kyboite.exe kyrepere.exe WINEPREFIX SHOTS_FOLDER
# Grid 5, the largest, with cells of 70 pixels overflows the 1280 x 1024
# screen: the help about the arrows opens once; an arrow moves the grid by a
# cell; a drag from a lattice point moves it by the drag when longer than 24
# pixels, does nothing from 6 to 24 and designates the hexagon up to 5; the
# same when the release falls over a hole of the window's shape, past the
# grid's outline or off the window; then a cell and a column button still
# act. The window stands at 60, 60. The grid's place is measured through
# the row-and-column label on a cell whose position kyrepere gives.
set -u -o pipefail
exe=$1 boite=$2 repere=$3 prefix=$4 shots=$5
source "$(dirname "$0")/commun.sh"
taille=70

mapfile -t lignes < <(timeout 30 wine "$repere" 5 $taille 2>/dev/null | tr -d '\r')
pts=() noeuds=()
for l in "${lignes[@]}"; do
  read -r cle reste <<< "$l"
  case $cle in
    etat) etat=$reste ;;
    grille) echo "grid $reste" ;;
    vide) read -r ax ay al ac ad _ <<< "$reste"; al="$al $ac" ;;
    moyenne) read -r mx my <<< "$reste" ;;
    origine) read -r ox oy <<< "$reste" ;;
    point) pts+=("$reste") ;;
    noeud) noeuds+=("$reste") ;;
    triangle) read -r d tx ty <<< "$reste"; tri[$d]="$tx $ty" ;;
  esac
done
[ -n "${etat:-}" ] && [ "${#pts[@]}" -ge 1 ] || echec "kyrepere gave no landmarks"
cp "$exe" "$scratch/KYBE-demo111.exe"
cd "$scratch" || exit 1
reglages 5 $taille "$etat"
printf 'top=60\r\nleft=60\r\n' >> KYBE-demo-111.TXT
lance
echo "client area at $cx,$cy size ${cw}x$ch"

# The help about the arrows, once, at the first paint that shows one.
for ((k = 0; k < 40; k++)); do
  aide aucune || break
  sleep 0.25
done
sortie=$(aide legende 1) || echec "no help box about the arrows"
echo "help box: $(echo "$sortie" | tail -n +3 | tr '\n' ' ')"
echo "$sortie" | grep -q "arrows" || echec "the box is not the help about the arrows"
sleep 0.5
ecran fleches
aide aucune || echec "a second box after the help about the arrows"
origine "$al" "$mx" "$my" $((taille / 2)) "$ox" "$oy"
ox0=$ox oy0=$oy
echo "grid origin at $ox,$oy"

# The centre of the arrow pixels of a screenshot in one part of the client
# area that the screen shows (right, left, up or down), red for an active
# arrow or grey (CCCCCC, default) for an inactive one; nothing when none.
read -r ew eh < <(xdotool getdisplaygeometry)
vr=$((cx + cw < ew ? cx + cw : ew)) vb=$((cy + ch < eh ? cy + ch : eh))
fleche() {
  local x y w h
  case $2 in
    right) x=$((vr - 150)) y=$cy w=150 h=$((vb - cy)) ;;
    left) x=$((cx + 80)) y=$cy w=150 h=$((vb - cy)) ;;
    up) x=$cx y=$cy w=$((vr - cx)) h=60 ;;
    down) x=$cx y=$((vb - 80)) w=$((vr - cx)) h=80 ;;
  esac
  # The bounding box of the arrow's colour, as WxH+X+Y (0x0 when none).
  convert "$shots/$1.png" -crop "${w}x$h+$x+$y" +repage -fill black +opaque "#${3:-FF0000}" \
    -format "%@" info: 2> /dev/null | tr 'x+' '  ' |
    awk -v x="$x" -v y="$y" '$1 > 3 && $2 > 3 { printf "%d %d\n", x + $3 + $1 / 2, y + $4 + $2 / 2 }'
}
for f in right down left up; do
  rouge=$(fleche fleches $f) gris=$(fleche fleches $f CCCCCC)
  case $f in
    right | down) [ -n "$rouge" ] && [ -z "$gris" ] ;;
    *) [ -z "$rouge" ] && [ -n "$gris" ] ;;
  esac || echec "at the start the $f arrow is not as expected (red at '$rouge', grey at '$gris')"
done
# A click on the grey left arrow does nothing.
read -r fx fy < <(fleche fleches left CCCCCC)
xdotool mousemove "$fx" "$fy" click 1
sleep 0.8
origine "$al" "$mx" "$my" $((taille / 2)) "$ox" "$oy"
[ "$ox $oy" = "$ox0 $oy0" ] || echec "the inactive left arrow moved the grid"

# What the player sees follows the move (dx, dy) measured through the label:
# the 80 x 80 square around the cell's former place in screenshot A (the
# former origin is X, Y pixels from the present one) is the same as the
# square moved by (dx, dy) in B, and differs from the one left in place
# unless the move is 0.
suit() {
  local x y un deux
  ecranpt "$ax" "$ay"
  x=$((sx + $3 - 40)) y=$((sy + $4 - 40))
  convert "$shots/$1.png" -crop "80x80+$x+$y" +repage "$scratch/a.png"
  convert "$shots/$2.png" -crop "80x80+$((x + dx))+$((y + dy))" +repage "$scratch/b.png"
  un=$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1 | cut -d' ' -f1)
  convert "$shots/$2.png" -crop "80x80+$x+$y" +repage "$scratch/b.png"
  deux=$(compare -metric AE "$scratch/a.png" "$scratch/b.png" null: 2>&1 | cut -d' ' -f1)
  [ "$un" = 0 ] && { [ "$dx$dy" = 00 ] || [ "$deux" -gt 100 ]; }
}

# Each arrow clicked in turn: the grid moves by at most a cell that way (less
# when less is hidden), the next arrow's way back. Each case: the arrow, the
# screenshot it is looked for in, and the expected move as "dx dy" signs.
cas=("right fleches - 0" "left droite 0 0" "down gauche 0 -" "up bas 0 0")
declare -A fl
for c in "${cas[@]}"; do
  read -r f vue sx0 sy0 <<< "$c"
  read -r fx fy < <(fleche "$vue" "$f") || echec "no active $f arrow"
  fl[$f]="$fx $fy"
  oxa=$ox oya=$oy
  xdotool mousemove "$fx" "$fy" click 1
  sleep 0.8
  case $f in right) nom=droite ;; left) nom=gauche ;; up) nom=haut ;; down) nom=bas ;; esac
  ecran $nom
  origine "$al" "$mx" "$my" $((taille / 2)) "$ox" "$oy"
  dx=$((ox - ox0)) dy=$((oy - oy0))
  echo "$f arrow at $fx,$fy: the grid is $dx,$dy from its start"
  for a in "x $dx $sx0" "y $dy $sy0"; do
    read -r axe v signe <<< "$a"
    case $signe in
      0) [ "$v" = 0 ] ;;
      -) [ "$v" -lt 0 ] && [ "$v" -ge -$taille ] ;;
    esac || echec "after the $f arrow the grid moved by $v in $axe"
  done
  dx=$((ox - oxa)) dy=$((oy - oya))
  suit "$vue" "$nom" $((oxa - ox)) $((oya - oy)) || echec "the picture did not move with the $f arrow"
  # A move shorter than a cell was all that was hidden: the arrow is grey.
  [ $((${dx#-} + ${dy#-})) -lt $taille ] && [ -n "$(fleche "$nom" "$f")" ] &&
    echec "the $f arrow is still active with nothing left to show"
done
aide aucune || echec "the help about the arrows opened again"

# Drags from a lattice point seen on the screen: longer than 24 pixels
# (|dx| + |dy|) the grid follows; 6 to 24 nothing; up to 5 the hexagon is
# designated (red). Each case: the travel on the screen and the expected
# move of the origin, within a pixel: the offsets are kept in cells and
# turned back into whole pixels (a drag of 40 scrolls 40 / 70 of a cell).
for p in "${pts[@]}"; do
  read -r px py <<< "$p"
  ecranpt "$px" "$py"
  [ "$sx" -gt $((cx + 250)) ] && [ "$sx" -lt 1100 ] && [ "$sy" -gt $((cy + 150)) ] &&
    [ "$sy" -lt 850 ] && break
done
echo "drags from the lattice point $px,$py"
cas=("-40 0 -40 0" "0 -24 0 0" "6 0 0 0" "0 -40 0 -40" "20 5 20 5" "5 0 0 0")
for c in "${cas[@]}"; do
  read -r tx ty vx vy <<< "$c"
  ecranpt "$px" "$py"
  ox1=$ox oy1=$oy
  ecran avant
  xdotool mousemove "$sx" "$sy" mousedown 1
  sleep 0.2
  xdotool mousemove $((sx + tx / 2)) $((sy + ty / 2)) mousemove $((sx + tx)) $((sy + ty))
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
  ecran glisse
  # Where nothing should move, the picture alone tells (below).
  [ "$vx$vy" = 00 ] || origine "$al" "$mx" "$my" $((taille / 2)) $((ox + vx)) $((oy + vy))
  dx=$((ox - ox1)) dy=$((oy - oy1))
  vu=$(teinte glisse "$px" "$py")
  echo "drag by $tx,$ty: the grid moved by $dx,$dy; the hexagon is $vu"
  for a in "$dx $vx" "$dy $vy"; do
    read -r v w <<< "$a"
    [ "$v" = "$w" ] || { [ "$w" != 0 ] && [ $((v - w)) -ge -1 ] && [ $((v - w)) -le 1 ]; } ||
      echec "a drag by $tx,$ty moved the grid by $dx,$dy"
  done
  voulu=none
  [ "${tx#-}" -le 5 ] && [ "${ty#-}" -le 5 ] && voulu=red
  [ "$vu" = "$voulu" ] || echec "after a drag by $tx,$ty the hexagon is $vu"
  [ "$voulu" = red ] || suit avant glisse $((ox1 - ox)) $((oy1 - oy)) ||
    echec "the picture does not show the grid moved by $dx,$dy"
done
aide aucune || echec "the help about the arrows opened again after the drags"

# Drags released where the window's shape does not reach: over a hole of it,
# past the grid's outline within the client area, off the window. The window
# holds the pointer from the press, so the grid follows each drag as above.
# Each from the grid's start, where the left and up arrows bring it back
# (less than a cell away) and every drag up and left finds room. The press:
# the first lattice point on the screen whose travel ends in that kind of
# place, as kyboite reads the shape, at least 20 pixels from the shape (off
# its edges) and 100 (|dx| + |dy|) from each arrow's centre (off the arrow's
# rectangle). Each case: the kind of place (kyboite lieux), the travel, what
# it is.
cas=("trou -35 -61 over a hole of the window's shape" "dehors -35 -61 past the grid's outline"
  "hors 0 -80 off the window")
for c in "${cas[@]}"; do
  read -r lieu tx ty quoi <<< "$c"
  for f in left up; do
    read -r fx fy <<< "${fl[$f]}"
    xdotool mousemove "$fx" "$fy" click 1
    sleep 0.8
  done
  origine "$al" "$mx" "$my" $((taille / 2)) "$ox0" "$oy0"
  [ "$ox $oy" = "$ox0 $oy0" ] || echec "the left and up arrows left the grid at $ox,$oy, not at its start"
  essais=() ou=()
  for n in "${noeuds[@]}"; do
    read -r px py <<< "$n"
    ecranpt "$px" "$py"
    rx=$((sx + tx)) ry=$((sy + ty))
    [ "$sx" -gt "$cx" ] && [ "$sy" -gt "$cy" ] && [ "$sx" -lt "$vr" ] && [ "$sy" -lt "$vb" ] &&
      [ "$rx" -ge 0 ] && [ "$ry" -ge 0 ] && [ "$rx" -lt "$ew" ] && [ "$ry" -lt "$eh" ] || continue
    [ "$lieu" != dehors ] || { [ "$rx" -gt "$cx" ] && [ "$ry" -gt "$cy" ]; } || continue
    for f in right left up down; do
      read -r fx fy <<< "${fl[$f]}"
      [ $(((rx > fx ? rx - fx : fx - rx) + (ry > fy ? ry - fy : fy - ry))) -gt 100 ] || continue 2
    done
    essais+=("$px $py")
    ou+=("$sx" "$sy" "$rx" "$ry")
  done
  mapfile -t vus < <(aide lieux "${ou[@]}")
  choix=""
  for ((i = 0; i < ${#essais[@]}; i++)); do
    read -r appui _ <<< "${vus[2 * i]}"
    read -r arrivee loin <<< "${vus[2 * i + 1]}"
    [ "$appui" = forme ] && [ "$arrivee" = "$lieu" ] && [ "${loin:-20}" -ge 20 ] &&
      choix=${essais[i]} && break
  done
  [ -n "$choix" ] || echec "no lattice point on the screen from which a drag by $tx,$ty ends $quoi"
  read -r px py <<< "$choix"
  ecranpt "$px" "$py"
  ox1=$ox oy1=$oy
  ecran avant-$lieu
  xdotool mousemove "$sx" "$sy" mousedown 1
  sleep 0.2
  for k in 1 2 3 4; do
    xdotool mousemove $((sx + tx * k / 4)) $((sy + ty * k / 4))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.8
  ecran glisse-$lieu
  origine "$al" "$mx" "$my" $((taille / 2)) $((ox + tx)) $((oy + ty))
  dx=$((ox - ox1)) dy=$((oy - oy1))
  echo "drag by $tx,$ty from $sx,$sy released $quoi at $((sx + tx)),$((sy + ty)): the grid moved by $dx,$dy"
  [ $((dx - tx)) -ge -1 ] && [ $((dx - tx)) -le 1 ] && [ $((dy - ty)) -ge -1 ] && [ $((dy - ty)) -le 1 ] ||
    echec "a drag by $tx,$ty released $quoi moved the grid by $dx,$dy"
  suit avant-$lieu glisse-$lieu $((ox1 - ox)) $((oy1 - oy)) ||
    echec "after a drag released $quoi the picture does not show the grid moved by $dx,$dy"
done

# Then a click on a cell and a column button still act: the digit chosen by
# its triangle goes into the empty cell, and undo ("<") takes it back out.
ecranpt "$ax" "$ay"
vx=$sx vy=$sy
ecran vide
read -r tx ty <<< "${tri[$ad]}"
clic "$tx" "$ty" 0.3
xdotool mousemove "$vx" "$vy" click 1
sleep 0.4
ecran chiffre
[ "$(ecart vide chiffre "$vx" "$vy")" -gt 15 ] || echec "after the drags a click on $al placed no $ad"
read -r ux uy < <(aide place 8) || echec "no undo button"
clic "$ux" "$uy" 0.8
ecran defait
[ "$(ecart vide defait "$vx" "$vy")" -lt 5 ] || echec "after the drags undo did not take the $ad away"
[ "$(aide actifs 8 9)" = "0 1" ] || echec "undo and redo after undo: $(aide actifs 8 9)"
echo "after the drags: $ad placed in $al by a click, taken away by undo"
aide aucune || echec "a box opened during the drags off the shape"

# Exit, answered Yes, ends the program.
quitte
