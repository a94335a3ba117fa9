#!/bin/bash
# Sets up what is missing and starts the game on the player's display:
#   scripts/play.sh [FOLDER]
# Installs the missing Debian packages (scripts/deps.sh), builds the Windows
# program, creates the private Wine prefix once, then starts KYBE-demo111.exe
# under Wine from FOLDER (default: ~/KYBE), where it keeps its settings file.
# Runs as root, from the desktop session (DISPLAY must name the player's
# display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$HOME/KYBE}

if [ -z "${DISPLAY:-}" ]; then
  echo "DISPLAY is not set: run this from a terminal of the desktop session" >&2
  echo "(as root: sudo --preserve-env=DISPLAY,XAUTHORITY $0)" >&2
  exit 1
fi

"$root/scripts/deps.sh"
cd "$root"
if [ ! -x build/win/app/KYBE-demo111.exe ] || [ -n "$(find app util grid draw resources tools \
  -newer build/win/app/KYBE-demo111.exe -type f 2>/dev/null | head -1)" ]; then
  echo "Building the game..."
  scripts/build.sh win
fi
prefix="$root/build/win/wineprefix"
scripts/wineprefix.sh "$prefix"

mkdir -p "$folder"
cd "$folder"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
echo "Starting the game in $folder"
exec wine "$root/build/win/app/KYBE-demo111.exe"
