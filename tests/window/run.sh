#!/usr/bin/env bash
# Opens the real window under a virtual X display, checks the colours it shows, types at it and
# checks the scan codes that reach the game. Usage: run.sh path/to/window_check
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
need_tools Xvfb xdotool import convert

work=$(mktemp -d)
wpid=""
cleanup() {
    [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a virtual display and the program on it; fails, saying why, if the window never opens.
open_window() {
    start_display || return 1
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "$program" >"$work/out" 2>"$work/err" &
    wpid=$!
    if ! wait_for 30 grep -q ready "$work/out"; then
        echo "the window did not open on $DISPLAY"
        cat "$work/out" "$work/err" "$work/xvfb.log"
        return 1
    fi
}

stop_window() {
    [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
    [ -n "$wpid" ] && wait "$wpid" 2>/dev/null || true
    wpid=""
    stop_display
}

# A loaded machine can lose the first display; a second and third try start afresh.
opened=0
for attempt in 1 2 3; do
    if open_window; then opened=1; break; fi
    stop_window
    [ "$attempt" -lt 3 ] && echo "trying again"
done
[ "$opened" -eq 1 ] || exit 1
window=$(xdotool search --sync --name '^Vexmoor$' | head -n 1)
sleep 0.5
import -window "$window" "$work/shot.png"

failed=0
pixel() { convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
expect_colour() {  # expect_colour NAME X Y R,G,B
    local got
    got=$(pixel "$2" "$3")
    if [ "$got" != "$4" ]; then echo "$1 at ($2, $3): $got, wanted $4"; failed=1; fi
}
geometry=$(convert "$work/shot.png" -format '%wx%h' info:)
[ "$geometry" = "640x480" ] || { echo "window is $geometry, wanted 640x480"; failed=1; }
# The screen is laid out for 320 x 200 and stretched: x doubles, y grows by 2.4.
expect_colour "red bar" 60 70 252,0,0
expect_colour "green bar" 220 70 0,252,0
expect_colour "picture, left half" 326 40 252,252,0
expect_colour "picture, right half" 344 40 0,0,252
expect_colour "text" 24 248 252,252,252
expect_colour "background" 600 400 0,0,0

# The window closes on the press of Escape, so sending its release may fail.
xdotool key --window "$window" --delay 60 a z 1 Return shift+Return F1 Escape 2>/dev/null || true
wait_for 10 grep -q '^01$' "$work/out" || { echo "Escape never arrived"; failed=1; }
wait "$wpid" || { echo "the program failed"; failed=1; }
wpid=""
codes=$(grep -v ready "$work/out" | tr '\n' ' ')
wanted="1E 9E 2C AC 02 82 1C 9C 36 1C B6 9C 3B BB 01 "
if [ "$codes" != "$wanted" ]; then echo "scan codes: $codes"; echo "wanted:     $wanted"; failed=1; fi

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
