#!/bin/sh
# Installs what building and testing fielddef needs on Debian, skipping what
# is already there: CMake and Ninja, gcc and GoogleTest's sources, mingw-w64
# for i686, Wine with its 32-bit part from Debian's i386 packages, Xvfb
# for the tests that show real windows, and glibc's locale sources, from
# which a test of another user interface language compiles its locale.
# Google Benchmark serves the benchmarks (scripts/bench.sh).
set -e

packages="cmake ninja-build g++ googletest util-linux
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386
  clang libclang-rt-14-dev llvm-14
  xvfb locales
  libbenchmark-dev
  libtsan2"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing:$missing"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
