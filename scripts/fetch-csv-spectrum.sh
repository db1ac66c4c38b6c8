#!/bin/sh
# Fetches the csv-spectrum conformance suite, the npm package at the version
# of tests/tools/csv_import/csv_spectrum/package-lock.json, into DIR
# for the CSV import tests; again only when that lock file has changed.
# Installs npm first when it is missing (scripts/setup.sh).
#
#   fetch-csv-spectrum.sh DIR
set -e
here=$(cd "$(dirname "$0")" && pwd)
source="$here/../tests/tools/csv_import/csv_spectrum"
dir=$1

if [ -f "$dir/node_modules/csv-spectrum/package.json" ] && cmp -s "$source/package-lock.json" "$dir/package-lock.json"; then
  exit 0
fi
command -v npm >/dev/null 2>&1 || sh "$here/setup.sh"
mkdir -p "$dir"
cp "$source/package.json" "$source/package-lock.json" "$dir/"
if ! npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error; then
  echo "fetch-csv-spectrum: npm could not fetch csv-spectrum into $dir; the CSV conformance tests cannot run" >&2
  rm -f "$dir/package-lock.json"
  exit 1
fi
test -f "$dir/node_modules/csv-spectrum/package.json"
