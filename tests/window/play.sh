#!/usr/bin/env bash
# Plays the real program in a window under a virtual X display, as a player would: the level
# comes up, the player walks forward and the picture changes, then F10 and Y quit the game,
# which must end with status 0. Usage: play.sh path/to/zorv path/to/data
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/display.sh"
need_tools Xvfb xdotool import compare

play_in_scratch "$data"
open_game "$program" NOW WINDOW NOSOUND || exit 1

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

quit_game || failed=1

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
