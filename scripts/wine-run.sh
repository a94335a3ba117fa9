#!/bin/sh
# Runs a Windows program under Wine in a given private prefix:
#   wine-run.sh PREFIX PROGRAM.exe [ARGS...]
# CTest uses it as the emulator of the cross build.
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
