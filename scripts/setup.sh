#!/bin/sh
# Installs what building and testing fielddef needs on Debian, skipping what
# is already there: CMake and Ninja, gcc and GoogleTest's sources, mingw-w64
# for i686, Wine with its 32-bit part from Debian's i386 packages, Xvfb
# for the tests that show real windows with a font of Japanese and Chinese
# characters for them (Noto Sans CJK), glibc's locale sources, from which
# a test of another user interface language compiles its locale, and npm, which fetches the CSV
# conformance suite the import tests read (scripts/fetch-csv-spectrum.sh)
# and the SARIF schema with its validator for the checker's test.
# Google Benchmark serves the benchmarks (scripts/bench.sh); msitools
# (wixl), osslsigncode and openssl the release (scripts/package.sh) and its
# tests; Python 3 draws the product's icon (src/resources/draw_icon.py);
# pre-commit runs the checker's hooks in their test.
# The database import is tested against SQLite and a private PostgreSQL
# server through unixODBC: natively its headers and the 64-bit drivers,
# under Wine the i386 driver manager (libodbc2:i386, which Wine's
# odbc32.dll loads; unixodbc:i386 would conflict with the 64-bit tools)
# and the i386 drivers.
set -e

packages="cmake ninja-build g++ googletest util-linux
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
  wine wine32:i386
  clang libclang-rt-14-dev llvm-14
  xvfb fonts-noto-cjk locales
  libbenchmark-dev
  libtsan2
  msitools wixl osslsigncode openssl
  python3
  pre-commit
  unixodbc unixodbc-dev libsqliteodbc sqlite3 postgresql odbc-postgresql
  libodbc2:i386 libsqliteodbc:i386 odbc-postgresql:i386"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
# Any npm will do: one that came with another Node.js stays, and Debian's
# would conflict with it.
command -v npm >/dev/null 2>&1 || missing="$missing npm"
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing:$missing"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
