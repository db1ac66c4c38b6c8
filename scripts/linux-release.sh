#!/bin/sh
# Builds the Linux release of the command-line tools and writes
#   fielddef-<version>-linux-x86_64.tar.gz
# into OUTPUT_DIR (dist/ by default): fielddef-check and fielddef-import in
# Release, linked fully static so that they run on any x86-64 Linux, with
# the README, the checker's and the import's guides and the format guide.
# The ODBC import is not in it (FIELDDEF_ODBC=OFF: a static glibc cannot
# load an ODBC driver manager). Prints the tarball's path.
#   scripts/linux-release.sh [OUTPUT_DIR]
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
output="${1:-$root/dist}"
cd "$root"
cmake --preset linux-release >/dev/null
cmake --build --preset linux-release >/dev/null

build="$root/build/linux-release"
version="$("$build/fielddef-check" --version | sed 's/^fielddef-check //')"
name="fielddef-$version-linux-x86_64"
stage="$build/stage/$name"
rm -rf "$build/stage"
mkdir -p "$stage/docs"
cp "$build/fielddef-check" "$build/fielddef-import" "$stage/"
strip "$stage/fielddef-check" "$stage/fielddef-import"
cp README.md "$stage/"
cp docs/checker.md docs/import.md docs/definition-files.md "$stage/docs/"
mkdir -p "$output"
tar -C "$build/stage" --owner=0 --group=0 --sort=name -czf "$output/$name.tar.gz" "$name"
echo "$output/$name.tar.gz"
