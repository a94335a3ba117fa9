#!/bin/bash
# Creates a private Wine prefix (once) in which the fonts the game asks for
# resolve to metric-compatible Liberation fonts:  wineprefix.sh PREFIX
set -euo pipefail
prefix=$1
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/.kybe-ready" ]; then
  mkdir -p "$prefix"
  wineboot -i > /dev/null 2>&1 || true
  key='HKCU\Software\Wine\Fonts\Replacements'
  wine reg add "$key" /v "Arial" /t REG_SZ /d "Liberation Sans" /f > /dev/null 2>&1
  wine reg add "$key" /v "Helvetica" /t REG_SZ /d "Liberation Sans" /f > /dev/null 2>&1
  wine reg add "$key" /v "Times New Roman" /t REG_SZ /d "Liberation Serif" /f > /dev/null 2>&1
  wineserver -w
  touch "$prefix/.kybe-ready"
fi
