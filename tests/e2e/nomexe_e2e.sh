#!/bin/bash
# The own-name check and killexe= in the real game under Wine, on the display
# in DISPLAY:
#   nomexe_e2e.sh GAME.exe kylance.exe WINEPREFIX SHOTS_FOLDER RACER
# Each case is a folder of its own; kylance starts the game there with the
# very command line the restart gives (or, for a start under another name,
# the bare file name), waits for its window and closes it through its exit
# question. Nothing but a byte-identical copy of the game in the current
# folder, by its own name, is ever deleted, and no foreign file is ever
# overwritten:
#   copie       killexe= naming an earlier copy: deleted (the check is live)
#   lien        a link to a copy elsewhere: the link and the copy stay
#   lienpropre  a link to the game's own file: both stay
#   taille      a foreign file of the game's size: stays
#   joueur      started under another name beside a player's file named
#               KYBE-demo111.exe: the file stays, the game goes on under its
#               present name
#   lecture     started under another name in a read-only folder: no copy,
#               the game goes on under its present name
#   course1-8   killexe= naming an earlier copy, which a racer (kycourse)
#               replaces by a link to a player's file outside the folder at
#               the game's Nth open of it: the player's file and the link
#               stay; when no Nth open came, the copy is deleted
# The other names (folders, devices, long names, quotes, wildcards, the own
# name in other spellings) go through the same library code in the ownname
# test.
set -u -o pipefail
exe=$1 lanceur=$2 prefix=$3 shots=$4 course=$5
source "$(dirname "$0")/commun.sh"
courses=()

# A read-only folder: chmod alone does not stop root, the immutable
# attribute does; it is taken away before the scratch folder goes.
verrou() {
  local racine=0
  [ "$(id -u)" = 0 ] && racine=1
  [ $racine = 1 ] && [ "$1" = 755 ] && chattr -i "$scratch/lecture" 2> /dev/null
  chmod "$1" "$scratch/lecture"
  [ $racine = 1 ] && [ "$1" = 555 ] && chattr +i "$scratch/lecture" 2> /dev/null
  return 0
}
# The racers left are ended (by their ids) before the scratch folder goes.
arretecourses() {
  local c
  for c in "${courses[@]}"; do kill -TERM "$c" 2> /dev/null; wait "$c"; done
  courses=()
}
trap '[ -d "$scratch/lecture" ] && verrou 755; arretecourses; fin' EXIT

cd "$scratch" || exit 1
mkdir copie lien lienpropre taille joueur lecture ailleurs
for d in copie lien lienpropre taille; do cp "$exe" "$d/KYBE-demo111.exe"; done
cp "$exe" copie/ancien.exe
cp "$exe" ailleurs/copie.exe
ln -s ../ailleurs/copie.exe lien/ancien.exe
ln -s KYBE-demo111.exe lienpropre/ancien.exe
# The game with one byte changed.
cp "$exe" taille/ancien.exe
printf 'Z' | dd of=taille/ancien.exe bs=1 seek=100 conv=notrunc 2> /dev/null
cp "$exe" joueur/autre.exe
printf 'a player file' > joueur/KYBE-demo111.exe
cp "$exe" lecture/autre.exe
mkdir joueurs
for n in 1 2 3 4 5 6 7 8; do
  mkdir "course$n"
  cp "$exe" "course$n/KYBE-demo111.exe"
  cp "$exe" "course$n/ancien.exe"
  printf "a player's file %s\n" "$n" > "joueurs/joueur$n.txt"
  ln -s "../joueurs/joueur$n.txt" "course$n/.lien"
done
md5sum ailleurs/copie.exe lienpropre/KYBE-demo111.exe taille/ancien.exe joueur/KYBE-demo111.exe \
  > garde.md5
md5sum joueurs/joueur*.txt > joueurs.md5
verrou 555
lecture=1
if touch lecture/essai 2> /dev/null; then
  echo "the read-only folder case is left out: its folder cannot be made read-only here"
  lecture=0
fi

cas=(copie KYBE-demo111.exe killexe=ancien.exe
  lien KYBE-demo111.exe killexe=ancien.exe
  lienpropre KYBE-demo111.exe killexe=ancien.exe
  taille KYBE-demo111.exe killexe=ancien.exe
  joueur autre.exe autre.exe)
[ $lecture = 1 ] && cas+=(lecture autre.exe autre.exe)
for n in 1 2 3 4 5 6 7 8; do
  cas+=("course$n" KYBE-demo111.exe killexe=ancien.exe)
  "$course" "course$n/ancien.exe" "$n" "course$n/.lien" 60000 > "course$n/course.txt" &
  courses+=($!)
done
for n in 1 2 3 4 5 6 7 8; do
  for ((k = 0; k < 100; k++)); do
    grep -q ready "course$n/course.txt" && break
    sleep 0.1
  done
  [ $k -lt 100 ] || echec "race $n: the racer did not start"
done
debut=$(date +%s%N)
# Into a file: a game that the launcher did not start would hold a pipe open.
timeout 60 wine "$lanceur" "${cas[@]}" > sortie.txt 2> /dev/null
status=$?
sortie=$(tr -d '\r' < sortie.txt)
echo "$sortie"
echo "$((${#cas[@]} / 3)) starts of the game in $((($(date +%s%N) - debut) / 1000000)) ms"
verrou 755
arretecourses

attendu="copie KYBE-demo111.exe
lien KYBE-demo111.exe
lienpropre KYBE-demo111.exe
taille KYBE-demo111.exe
joueur autre.exe"
[ $lecture = 1 ] && attendu="$attendu
lecture autre.exe"
for n in 1 2 3 4 5 6 7 8; do
  attendu="$attendu
course$n KYBE-demo111.exe"
done
[ ! -e copie/ancien.exe ] || echec "killexe= did not delete the earlier copy"
[ -L lien/ancien.exe ] && [ -L lienpropre/ancien.exe ] || echec "killexe= deleted a link"
md5sum -c --quiet garde.md5 || echec "a file that is not an earlier copy was deleted or overwritten"
[ -e joueur/autre.exe ] && [ -e lecture/autre.exe ] || echec "the game's own file is gone"
[ ! -e lecture/KYBE-demo111.exe ] || echec "a copy was made in the read-only folder"
[ "$sortie" = "$attendu" ] || echec "the game did not run under the names expected"
[ $status = 0 ] || echec "a game could not be started or closed by its question (status $status)"
md5sum -c --quiet joueurs.md5 || echec "race: a player's file behind the link was deleted or changed"
bilan=""
for n in 1 2 3 4 5 6 7 8; do
  if grep -q "^swapped" "course$n/course.txt"; then
    [ -L "course$n/ancien.exe" ] || echec "race $n: the link swapped in was deleted"
    bilan="$bilan $n"
  else
    [ ! -e "course$n/ancien.exe" ] && [ ! -L "course$n/ancien.exe" ] ||
      echec "race $n: the earlier copy was not deleted ($(cat "course$n/course.txt"))"
  fi
done
[ -n "$bilan" ] || echec "race: the game never opened the earlier copy"
echo "race: swapped at the open(s)$bilan, every player's file kept"
echo "PASSED"
