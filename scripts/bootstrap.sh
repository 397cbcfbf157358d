#!/usr/bin/env bash
# Installs what the two builds and their tests need on Debian 12, and nothing
# when it is all there already. Safe to run again; quiet unless it installs.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for pkg in cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           libcli11-dev nlohmann-json3-dev clang libclang-rt-14-dev \
           g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 \
           g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
           wine wine32:i386 wine64 fonts-wine xvfb xauth xdotool imagemagick chromium fonts-dejavu-core \
           clang-tidy clang-format cppcheck lintian help2man dpkg-dev; do
  have_pkg "$pkg" || need+=("$pkg")
done

[ ${#need[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

echo "bootstrap: installing ${need[*]}" >&2
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
