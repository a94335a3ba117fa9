#!/bin/bash
# Installs, with apt-get, the Debian packages the build and the tests use that
# are not there yet. Runs as root; does nothing when all are present.
set -euo pipefail

packages=(cmake make g++ googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64
  xvfb xdotool imagemagick x11-utils fonts-liberation)
# The fuzz build: clang with its libFuzzer and sanitizer runtimes.
packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
