#!/bin/bash
# Configures and builds the three builds under build/: native, asan (native
# with sanitizers) and win (mingw-w64 cross build, optimised and stripped).
# Arguments name a subset; win-debug is the cross build with debug
# information, for developers.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(native asan win)

for b in "${builds[@]}"; do
  case "$b" in
    native) opts=() ;;
    asan) opts=(-DKYBE_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
    # The shipped program: optimised, its file stripped of symbols.
    win) opts=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
    # For developers: the same with debug information (not built by default).
    win-debug) opts=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake"
      -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    fuzz) opts=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKYBE_FUZZ=ON
                -DKYBE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    *) echo "unknown build: $b" >&2; exit 2 ;;
  esac
  mkdir -p build
  cmake -S . -B "build/$b" -DKYBE_WERROR=ON "${opts[@]}" > "build/$b.configure.log" 2>&1 ||
    { mkdir -p build; cat "build/$b.configure.log"; exit 1; }
  # The build's own status, not the filter's: grep finds no line to keep when
  # every line is a progress line.
  statut=0
  cmake --build "build/$b" -j "$jobs" 2>&1 | { grep -vE '^\[ *[0-9]+%\]' || true; } ||
    statut=$?
  [ "$statut" -eq 0 ] || { echo "build $b failed" >&2; exit "$statut"; }
done
