#!/bin/sh
# Builds fielddef-check and runs it on the files given: what the driver
# makes of each line, and what a logon on the file would answer.
#   scripts/check.sh [--format FORMAT] [--quiet] FILE...   (- reads standard input)
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
sh "$root/scripts/setup.sh"
cmake --preset native -S "$root" >/dev/null
cmake --build "$root/build/native" --target fielddef-check >/dev/null
exec "$root/build/native/fielddef-check" "$@"
