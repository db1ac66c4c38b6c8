#!/bin/sh
# A private X display for the tests that show real windows: Debian's Xvfb
# on a display number it picks itself, and a Wine prefix of their own whose
# wineserver and desktop start on that display (the other tests' prefix
# runs with no display at all).
#
#   gui-display.sh start DIR PREFIX   start Xvfb, write its display number to DIR/display, start PREFIX's wineserver
#   gui-display.sh stop DIR PREFIX    stop both
#
# Programs reach the display through wine-run.sh with
# FIELDDEF_DISPLAY_FILE=DIR/display.
set -e
action=$1
dir=$2
prefix=$3
here=$(dirname "$0")

case "$action" in
  start)
    mkdir -p "$dir"
    "$0" stop "$dir" "$prefix"
    rm -f "$dir/display"
    # -displayfd: Xvfb chooses a free display and writes its number once it
    # accepts connections. No TCP listener; no output to the test runner.
    setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 \
      3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    tries=0
    until [ -s "$dir/display" ]; do
      tries=$((tries + 1))
      if [ $tries -gt 100 ] || ! kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
      fi
      sleep 0.1
    done
    echo "display :$(cat "$dir/display")"
    FIELDDEF_DISPLAY_FILE="$dir/display" "$here/wine-run.sh" "$prefix" --start
    # No window manager runs on the display: Wine draws the window frames
    # itself and waits for no manager to take a closed window away.
    for value in Decorated Managed; do
      FIELDDEF_DISPLAY_FILE="$dir/display" "$here/wine-run.sh" "$prefix" reg add 'HKCU\Software\Wine\X11 Driver' \
        /v $value /t REG_SZ /d N /f >/dev/null 2>&1
    done
    ;;
  stop)
    "$here/wine-run.sh" "$prefix" --stop
    if [ -f "$dir/xvfb.pid" ]; then
      kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
      rm -f "$dir/xvfb.pid"
    fi
    ;;
  *)
    echo "usage: $0 start|stop DIR PREFIX" >&2
    exit 2
    ;;
esac
