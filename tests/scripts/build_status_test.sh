#!/bin/bash
# The build script's exit status is the build's own: a failed build fails it,
# whatever the build printed, and a build that printed nothing but progress
# lines (which the script filters out) passes. A stand-in cmake on the PATH
# plays the configure step (always fine) and the build.
#   build_status_test.sh SCRIPT
set -u
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/tree/scripts" "$tmp/bin"
cp "$script" "$tmp/tree/scripts/build.sh"
cat > "$tmp/bin/cmake" <<'FAUX'
#!/bin/bash
[ "$1" = "--build" ] || exit 0
printf '%b' "$FAUX_SORTIE"
exit "$FAUX_STATUT"
FAUX
chmod +x "$tmp/bin/cmake"

echecs=0
# expected outcome (0 passes, 1 fails), the build's status, what it prints
verifie() {
  FAUX_STATUT=$2 FAUX_SORTIE=$3 PATH="$tmp/bin:$PATH" \
    bash "$tmp/tree/scripts/build.sh" native > "$tmp/sortie" 2>&1
  local statut=$?
  if [ "$1" = 0 ] && [ "$statut" = 0 ]; then return; fi
  if [ "$1" = 1 ] && [ "$statut" != 0 ]; then return; fi
  echo "FAIL: build status $2, output '$3': the script exited with $statut"
  cat "$tmp/sortie"
  echecs=1
}
verifie 1 2 'x.cpp:1:1: error: y\n'
verifie 1 2 '[ 50%] Building CXX object x.o\n'
verifie 1 2 ''
verifie 0 0 '[100%] Built target x\n'
verifie 0 0 'x.cpp:2:1: note: z\n[100%] Built target x\n'
[ $echecs = 0 ] && echo "build script status: every case as expected"
exit $echecs
