#!/usr/bin/env bash
# Plays the real program in a window under a virtual X display, as a player would: the level
# comes up, the player walks forward and the picture changes, then F10 and Y quit the game,
# which must end with status 0. Usage: play.sh path/to/zorv path/to/data
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/display.sh"
need_tools Xvfb xdotool import compare

work=$(mktemp -d)
gpid=""
cleanup() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

for name in VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS; do
    ln -s "$data/$name" "$work/$name"
done

window=""
for attempt in 1 2 3; do
    if start_display; then
        (cd "$work" && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
            exec "$program" NOW WINDOW NOSOUND >"$work/out" 2>&1) &
        gpid=$!
        if wait_for 30 xdotool search --name '^Vexmoor$'; then
            window=$(xdotool search --name '^Vexmoor$' | head -n 1)
            break
        fi
        echo "the window did not open on $DISPLAY"
        cat "$work/out" "$work/xvfb.log"
        kill "$gpid" 2>/dev/null || true
        wait "$gpid" 2>/dev/null || true
        gpid=""
    fi
    stop_display
done
[ -n "$window" ] || exit 1

shot() { import -window "$window" "$work/$1.png"; }
failed=0
sleep 2
shot before
xdotool keydown --window "$window" Up 2>/dev/null || true
sleep 0.4
xdotool keyup --window "$window" Up 2>/dev/null || true
sleep 0.5
shot after
# compare prints the count of differing pixels, large counts in exponent form.
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 | awk '{printf "%d", $1}' || true)
if [ "${changed:-0}" -lt 10000 ]; then
    echo "walking changed only $changed pixels"
    failed=1
fi

xdotool key --window "$window" F10 2>/dev/null || true
# The question comes up once the board has spun in; Y until then does nothing in play.
# An ended child stays a zombie until it is waited for.
ended() { case "$(ps -o stat= -p "$gpid" 2>/dev/null)" in "" | Z*) return 0 ;; esac; return 1; }
for _ in $(seq 20); do
    sleep 1
    ended && break
    xdotool key --window "$window" y 2>/dev/null || true
done
if wait_for 10 ended; then
    status=0
    wait "$gpid" || status=$?
    gpid=""
    [ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/out"; failed=1; }
else
    echo "the game did not quit"
    failed=1
fi

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
