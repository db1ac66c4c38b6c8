#!/bin/sh
# Builds the driver and runs it the way the host does, on the bundled
# example definition file or on the file given.
#   scripts/run-example.sh [definition-file] [--json]
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
sh scripts/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fielddef fielddef_host >/dev/null

file="$root/examples/orders.ttx"
json=""
for arg in "$@"; do
  case "$arg" in
    --json) json="--json" ;;
    *) file="$(cd "$(dirname "$arg")" && pwd)/$(basename "$arg")" ;;
  esac
done
# Wine sees the Unix tree as drive Z:.
winfile="Z:$(printf '%s' "$file" | tr '/' '\\')"
prefix="$root/build/win32/wineprefix"
status=0
scripts/wine-run.sh "$prefix" build/win32/fielddef_host.exe "$winfile" $json || status=$?
scripts/wine-run.sh "$prefix" --stop
exit $status
