#!/bin/sh
# Compiles a glibc locale into a directory of the build tree, for the tests
# that run a Windows program with another user interface language: Wine
# takes that language from LC_MESSAGES, which names a locale glibc must
# find (wine-run.sh points LOCPATH at the directory).
#
#   ui-locale.sh DIR LOCALE     e.g. ui-locale.sh build/win32/locales fr_FR
set -e
dir=$1
locale=$2
here=$(dirname "$0")
"$here/setup.sh"
mkdir -p "$dir"
# localedef answers 1 for mere warnings; what counts is the locale it leaves.
localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" >"$dir/$locale.log" 2>&1 || true
if [ ! -f "$dir/$locale.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ]; then
  echo "localedef made no $locale.UTF-8:" >&2
  cat "$dir/$locale.log" >&2
  exit 1
fi
