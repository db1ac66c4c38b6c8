#!/bin/sh
# Builds the release and writes, in dist/ (or the directory given):
#   fielddef-<version>-win32.zip          the release, for copying by hand
#   fielddef-<version>-win32.msi          the same files, as a Windows Installer package
#   fielddef-<version>-win32-symbols.zip  the debug data of every module
#   fielddef-<version>-win32-notes.md     the release's notes, from CHANGELOG.md
#   fielddef-<version>-linux-x86_64.tar.gz  fielddef-check and fielddef-import for
#                                         Linux CI runners (scripts/linux-release.sh)
# The modules are stripped, then signed, the MSI made of the signed modules
# and signed itself, when FIELDDEF_SIGNING_PFX names a certificate (see
# scripts/sign.sh); without one nothing is signed. FIELDDEF_BUILD_NUMBER, when
# set, is the fourth part of the version (the win32 preset passes it on).
#   scripts/package.sh [OUTPUT_DIR]
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
output="${1:-dist}"
sh scripts/setup.sh

cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fielddef_modules

packages="$root/build/win32/packages"
rm -rf "$packages"
(cd build/win32 && cpack -B "$packages")
mkdir -p "$output"
for file in "$packages"/*.zip "$packages"/*.msi "$packages"/*-notes.md; do
  cp "$file" "$output/"
  echo "$output/$(basename "$file")"
done
sh scripts/linux-release.sh "$output"
