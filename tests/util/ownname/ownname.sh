#!/bin/sh
# The own-name check run for real, in a scratch folder:
#   ownname.sh PROGRAM SCRATCH [RUNNER...]
# (RUNNER runs a Windows program under Wine; empty natively.)
# 1. Started as wrongname.exe, the program copies itself to KYBE-demo111.exe,
#    starts the copy with "killexe=wrongname.exe" and ends with code 0; the
#    copy deletes wrongname.exe.
# 2. "killexe=" naming a file in a folder, a name not ending in ".exe", a
#    foreign file or the own name deletes nothing; naming an earlier copy
#    deletes it.
set -u
prog=$1
scratch=$2
shift 2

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

cd / && rm -rf "$scratch"
echo "own-name check: restart and killexe= behave"
