#!/bin/sh
# Runs a Windows program of the win32 build under Wine, in the build tree's
# own prefix, with a pinned locale (ANSI code page 1252, en-US formats)
# unless the test names another.
#
#   wine-run.sh PREFIX PROGRAM [ARGS...]   run a program
#   wine-run.sh PREFIX --start             create the prefix, start one persistent wineserver
#   wine-run.sh PREFIX --stop              shut that wineserver down
#
# The first run creates the prefix under a lock, so parallel first launches
# do not race wineboot.
set -e
prefix=$1
shift

export WINEPREFIX="$prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
export LANG=C.UTF-8
# A test of another user interface language names its locale: Wine takes
# that language from LC_MESSAGES alone, and the code page stays pinned.
if [ -n "$FIELDDEF_UI_LOCALE" ]; then
  unset LC_ALL
  export LC_MESSAGES="$FIELDDEF_UI_LOCALE" LOCPATH="$FIELDDEF_LOCALE_DIR"
fi
# A test of another ANSI code page names a whole locale: Wine takes the
# code page from LC_CTYPE (ja_JP gives 932), and the user interface
# language and formats come with it.
if [ -n "$FIELDDEF_LOCALE" ]; then
  export LC_ALL="$FIELDDEF_LOCALE" LANG="$FIELDDEF_LOCALE" LOCPATH="$FIELDDEF_LOCALE_DIR"
fi
# No Mono or Gecko installers, no desktop menu entries, no windows anywhere,
# except on the private display of the tests that show windows
# (scripts/gui-display.sh writes its number to FIELDDEF_DISPLAY_FILE).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
if [ -n "$FIELDDEF_DISPLAY_FILE" ]; then
  export DISPLAY=":$(cat "$FIELDDEF_DISPLAY_FILE")"
fi

# Children never inherit the lock (fd 9) nor the caller's output.
quiet() { "$@" </dev/null >>"$prefix.log" 2>&1 9>&-; }

# Creates the prefix once and keeps one persistent wineserver running, with
# Wine's own services started under it with no inherited output: a service
# started by a test would hold the test runner's pipe open and stall it.
ensure_server() {
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.fielddef-ready" ]; then
      rm -rf "$prefix"
      quiet setsid wineboot -i
      # A crashing test must fail, not wait on the crash dialog.
      quiet wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
      quiet wineserver -w
      touch "$prefix/.fielddef-ready"
    fi
    # Fails at once when this prefix's server is already up.
    if quiet setsid wineserver -p; then
      quiet setsid wine cmd /c exit
    fi
  ) 9>"$prefix.lock"
}

case "$1" in
  --start)
    # One server for the whole run keeps each test's start well under a second.
    ensure_server
    ;;
  --stop)
    [ -d "$prefix" ] && quiet wineserver -k || true
    ;;
  *)
    ensure_server
    exec wine "$@"
    ;;
esac
