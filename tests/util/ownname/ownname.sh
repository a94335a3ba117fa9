#!/bin/bash
# The own-name check run for real, in a scratch folder:
#   ownname.sh PROGRAM RACER SCRATCH [RUNNER...]
# (RACER is kycourse, a Linux program; RUNNER runs a Windows program under
# Wine; empty natively.)
# 1. Started as wrongname.exe, the program copies itself to KYBE-demo111.exe,
#    starts the copy with "killexe=wrongname.exe" and ends with code 0; the
#    copy deletes wrongname.exe.
# 2. "killexe=" naming a file in a folder, a name not ending in ".exe", a
#    foreign file or the own name deletes nothing; naming an earlier copy
#    deletes it.
# 3. A table of killexe= lines, each the whole command line of one process as
#    the restart passes it (names that leave the folder, device names, long
#    names, quotes, wildcards, the own name in other spellings, foreign files
#    of the program's size, links, a read-only folder): nothing but an earlier
#    copy, by its own name in the current folder, is deleted, and no other
#    file changes.
# 4. Started under a wrong name where a file of the expected name is not the
#    program (a player's file, one of the program's size, a link to a player's
#    file, a folder), or in a read-only folder: nothing is overwritten or made
#    and the program goes on under its present name. A file of the expected
#    name that holds the program already is started as it is.
# 5. The race: at the program's Nth open of the earlier copy named by
#    killexe= (for each N from 1 to one past the opens it makes), a racer
#    renames over that name a link to a player's file outside the folder, or
#    a foreign file of the program's size. What was swapped in stays, and the
#    player's file behind the link; when no Nth open came, the copy is
#    deleted as always.
# 6. The hand-over: the old program still runs from its file while the copy
#    opens and checks it, and ends during the pause: the file is deleted.
set -u
prog=$1
course=$2
scratch=$3
shift 3

# A read-only folder: chmod alone does not stop root, the immutable
# attribute does. Taken away again however the script ends.
lecture=$scratch/lecture
verrou() {
  local racine=0
  [ "$(id -u)" = 0 ] && racine=1
  [ $racine = 1 ] && [ "$1" = 755 ] && chattr -i "$lecture" 2> /dev/null
  chmod "$1" "$lecture"
  [ $racine = 1 ] && [ "$1" = 555 ] && chattr +i "$lecture" 2> /dev/null
  return 0
}
[ -d "$lecture" ] && verrou 755
trap '[ -d "$lecture" ] && verrou 755' EXIT

rm -rf "$scratch"
mkdir -p "$scratch/sub" || exit 1
cd "$scratch" || exit 1

fail() {
  echo "FAIL: $*"
  echo "--- ownname.log:"
  cat ownname.log 2> /dev/null
  ls -l
  exit 1
}

# Waits up to 10 s for a condition (a shell test given as text).
waitfor() {
  n=0
  while ! eval "$1"; do
    n=$((n + 1))
    [ $n -gt 100 ] && return 1
    sleep 0.1
  done
}

runs() { grep -c "^fin KYBE-demo111.exe 1" ownname.log 2> /dev/null; }

# 1. Under a wrong name.
cp "$prog" wrongname.exe || exit 1
"$@" ./wrongname.exe
status=$?
[ $status -eq 0 ] || fail "the first process ended with code $status"
waitfor '[ "$(runs)" = 1 ]' || fail "the copy did not run to its end"
grep -q '^debut wrongname.exe' ownname.log || fail "the first process did not start"
grep -q '^fin wrongname.exe' ownname.log && fail "the first process went on after the check"
grep -q '^debut KYBE-demo111.exe \[ *killexe=wrongname.exe\]$' ownname.log ||
  fail "the copy was not started with killexe=wrongname.exe"
cmp -s KYBE-demo111.exe "$prog" || fail "KYBE-demo111.exe is not a copy of the program"
waitfor '[ ! -e wrongname.exe ]' || fail "the old file is still there"

# 2. killexe= lines given to the copy, one process each, in order.
cp "$prog" sub/victim.exe
cp "$prog" victim.txt
printf 'foreign program' > foreign.exe
cp "$prog" copy2.exe
cp "$prog" lanceur.exe
"$@" ./lanceur.exe --lance KYBE-demo111.exe killexe=sub/victim.exe 'killexe=sub\victim.exe' \
  killexe=victim.txt killexe=foreign.exe killexe=KYBE-demo111.exe killexe=copy2.exe ||
  fail "the launcher could not start KYBE-demo111.exe"
[ "$(runs)" = 7 ] || fail "not every killexe= run ended as KYBE-demo111.exe"
for f in sub/victim.exe victim.txt foreign.exe KYBE-demo111.exe; do
  [ -e "$f" ] || fail "killexe= deleted $f"
done
[ ! -e copy2.exe ] || fail "killexe=copy2.exe did not delete the earlier copy"

# 3. Files that must stay as they are, with their checksums; then the lines.
garde() {
  for f in "$@"; do md5sum "$f" >> "$scratch/garde.md5" || fail "no file $f"; done
}
# The program with one byte changed: a foreign file of the same size.
pareil() { cp "$prog" "$1" && printf 'Z' | dd of="$1" bs=1 seek=100 conv=notrunc 2> /dev/null; }
mkdir -p ailleurs
cp "$prog" ailleurs/copie.exe
ln -s ailleurs/copie.exe lien.exe
ln -s KYBE-demo111.exe lienpropre.exe
ln -s absent.exe lienmort.exe
for f in copy3.exe CON.exe nul.exe COM1.exe LPT1.exe aux.exe; do cp "$prog" "$f"; done
pareil taille.exe
long=$(printf 'l%.0s' $(seq 1 240)).exe
pareil "$long"
cp "$prog" copy4.exe
garde KYBE-demo111.exe ailleurs/copie.exe sub/victim.exe copy3.exe CON.exe nul.exe COM1.exe \
  LPT1.exe aux.exe taille.exe "$long"
lignes=(killexe=lien.exe killexe=lienpropre.exe killexe=lienmort.exe killexe=./copy3.exe
  "killexe=$scratch/sub/victim.exe" killexe=../sub/victim.exe 'killexe=..\sub\victim.exe'
  killexe=c:copy3.exe 'killexe=Z:\copy3.exe' killexe=copy3.exe:x.exe killexe=CON.exe
  killexe=nul.exe killexe=COM1.exe 'killexe=LPT1 .exe' killexe=aux.exe
  "killexe=$(printf 'x%.0s' $(seq 1 300)).exe" "killexe=$long" 'killexe="copy3.exe"'
  "killexe='copy3.exe'" 'killexe=*.exe' 'killexe=copy?.exe' 'killexe=copy3.exe*'
  killexe=kybe-demo111.exe killexe=KYBE-DEMO111.EXE 'killexe= KYBE-demo111.exe'
  'killexe=KYBE-demo111.exe ' killexe=KYBE-demo111.exe. 'killexe=KYBE-demo111.exe::$DATA'
  killexe=taille.exe 'killexe=copy3.exe extra' killexe=copy4.exe)
avant=$(runs)
"$@" ./lanceur.exe --lance KYBE-demo111.exe "${lignes[@]}" ||
  fail "the launcher could not start KYBE-demo111.exe"
[ "$(runs)" = $((avant + ${#lignes[@]})) ] || fail "not every line of the table ran to its end"
md5sum -c --quiet garde.md5 || fail "a killexe= line deleted or changed a file it must not touch"
[ -L lien.exe ] && [ -L lienpropre.exe ] && [ -L lienmort.exe ] || fail "killexe= deleted a link"
[ ! -e copy4.exe ] || fail "killexe=copy4.exe did not delete the earlier copy"

# 4. Under a wrong name, one folder for each file of the expected name.
# Runs the program as wrongname.exe in the folder: the status of the first
# process (3 when it went on under that name).
relance() { (cd "$1" && cp "$prog" wrongname.exe && "${runner[@]}" ./wrongname.exe); }
runner=("$@")
mkdir -p joueur taille lienjoueur dossier/KYBE-demo111.exe lecture pret
printf 'a player file' > joueur/KYBE-demo111.exe
pareil taille/KYBE-demo111.exe
printf 'a player file' > lienjoueur/sienne.exe
ln -s sienne.exe lienjoueur/KYBE-demo111.exe
garde joueur/KYBE-demo111.exe taille/KYBE-demo111.exe lienjoueur/sienne.exe
for d in joueur taille lienjoueur dossier lecture; do
  # The log of the read-only folder exists beforehand, as the program
  # cannot make it there.
  [ "$d" = lecture ] && cp "$prog" lecture/wrongname.exe && : > lecture/ownname.log && verrou 555
  if [ "$d" = lecture ] && touch lecture/essai 2> /dev/null; then
    echo "the read-only folder case is left out: its folder cannot be made read-only here"
    verrou 755
    continue
  fi
  relance "$d"
  grep -q '^fin wrongname.exe 0' "$d/ownname.log" 2> /dev/null ||
    fail "$d: the program did not go on under its present name"
  grep -q KYBE-demo111.exe "$d/ownname.log" && fail "$d: a program of the expected name ran"
  [ -e "$d/wrongname.exe" ] || fail "$d: the program's own file is gone"
done
verrou 755
[ ! -e lecture/KYBE-demo111.exe ] || fail "a copy was made in the read-only folder"
[ -L lienjoueur/KYBE-demo111.exe ] || fail "the link of the expected name was replaced"
[ -d dossier/KYBE-demo111.exe ] || fail "the folder of the expected name was replaced"
md5sum -c --quiet garde.md5 || fail "a file of the expected name was overwritten"
# A copy of the program under the expected name, read-only, is started as it
# is and deletes the wrong name.
cp "$prog" pret/KYBE-demo111.exe
chmod 555 pret/KYBE-demo111.exe
relance pret || fail "pret: the first process ended with an error"
waitfor 'grep -q "^fin KYBE-demo111.exe 1" pret/ownname.log 2> /dev/null' ||
  fail "pret: the program of the expected name did not run"
waitfor '[ ! -e pret/wrongname.exe ]' || fail "pret: the wrong name was not deleted"

# 5. The race, every case in a folder of its own, all at once: in course<N>
# a link to a player's file is swapped in, in autre<N> a foreign file of the
# program's size (kept as autre<N>.ref outside the folder).
mkdir -p joueurs
courses=()
dossiers=()
for n in 1 2 3 4 5 6 7 8; do
  for d in "course$n" "autre$n"; do
    mkdir -p "$d"
    cp "$prog" "$d/KYBE-demo111.exe"
    cp "$prog" "$d/lanceur.exe"
    cp "$prog" "$d/ancien.exe"
    dossiers+=("$d")
  done
  printf "a player's file %s\n" "$n" > "joueurs/joueur$n.txt"
  garde "joueurs/joueur$n.txt"
  ln -s "../joueurs/joueur$n.txt" "course$n/.lien"
  pareil "autre$n/.lien"
  cp "autre$n/.lien" "joueurs/autre$n.ref"
done
for d in "${dossiers[@]}"; do
  n=${d//[a-z]/}
  "$course" "$d/ancien.exe" "$n" "$d/.lien" 60000 > "$d/course.txt" &
  courses+=($!)
done
for d in "${dossiers[@]}"; do
  waitfor "grep -q ready $d/course.txt" || fail "race $d: the racer did not start"
done
jeux=()
for d in "${dossiers[@]}"; do
  (cd "$d" && "${runner[@]}" ./lanceur.exe --lance KYBE-demo111.exe killexe=ancien.exe) &
  jeux+=($!)
done
for j in "${jeux[@]}"; do wait "$j" || fail "race: the launcher could not start KYBE-demo111.exe"; done
for c in "${courses[@]}"; do
  kill -TERM "$c" 2> /dev/null
  wait "$c"
done
md5sum -c --quiet garde.md5 || fail "race: a player's file behind the link was deleted or changed"
bilan=""
for d in "${dossiers[@]}"; do
  grep -q "^fin KYBE-demo111.exe 1" "$d/ownname.log" 2> /dev/null ||
    fail "race $d: the copy did not run to its end"
  if grep -q "^swapped" "$d/course.txt"; then
    if [ "${d#course}" != "$d" ]; then
      [ -L "$d/ancien.exe" ] || fail "race $d: the link swapped in was deleted"
    else
      cmp -s "$d/ancien.exe" "joueurs/$d.ref" || fail "race $d: the file swapped in was deleted"
    fi
    bilan="$bilan $d"
  else
    [ ! -e "$d/ancien.exe" ] && [ ! -L "$d/ancien.exe" ] ||
      fail "race $d: the earlier copy was not deleted ($(cat "$d/course.txt"))"
  fi
done
[ -n "$bilan" ] || fail "race: the program never opened the earlier copy"
echo "race: swapped in$bilan, every file swapped in kept"

# 6. The hand-over.
mkdir -p relais
cp "$prog" relais/KYBE-demo111.exe
cp "$prog" relais/ancien.exe
(cd relais && "${runner[@]}" ./ancien.exe --relais KYBE-demo111.exe killexe=ancien.exe) ||
  fail "relais: the copy did not start"
waitfor 'grep -q "^fin KYBE-demo111.exe 1" relais/ownname.log 2> /dev/null' ||
  fail "relais: the copy did not run to its end"
[ ! -e relais/ancien.exe ] || fail "relais: the old program's file was not deleted"

cd / && rm -rf "$scratch"
echo "own-name check: restart, killexe= table, foreign files of the expected name and the race behave"
