#!/usr/bin/env bash
# Saves and loads in the real program's window under a virtual X display: F2 saves into the
# first slot, F6 saves over it and keeps the old file, Right Shift+F6 puts the old file back,
# F9 loads the slot, F3 opens the load page and Delete erases the slot. The files are checked
# after each step and the pages are kept as pictures in the directory given, when one is.
# Usage: save_load.sh path/to/zorv path/to/data [picture directory]
set -euo pipefail
program=$1
data=$2
pictures=${3:-}
source "$(dirname "$0")/display.sh"
need_tools Xvfb xdotool import cmp

play_in_scratch "$data"
open_game "$program" NOW WINDOW NOSOUND || exit 1

failed=0
fail() { echo "$1"; failed=1; }
shot() {
    import -window "$window" "$work/$1.png"
    [ -z "$pictures" ] || cp "$work/$1.png" "$pictures/$1.png"
}
key() { xdotool key --window "$window" "$@" 2>/dev/null || true; }
down() { xdotool keydown --window "$window" "$1" 2>/dev/null || true; }
up() { xdotool keyup --window "$window" "$1" 2>/dev/null || true; }
# Play reads some keys as held, not typed: they stay down for a few of its tics.
hold() {
    down "$1"
    sleep "$2"
    up "$1"
}
slot=$work/zorvgam0.zor
backup=$work/zorvgamf.zor

sleep 2
key F2
sleep 2
shot savepage
key Return
sleep 1
key f i r s t
sleep 0.5
key Return
wait_for 10 test -s "$slot" || fail "F2 saved nothing"
sleep 1
cp "$slot" "$work/first.zor" 2>/dev/null || true

hold Up 0.6
sleep 0.5
hold F6 0.2
wait_for 10 test -s "$backup" || fail "F6 kept no copy of the earlier save"
sleep 1
shot quicksaved
cmp -s "$backup" "$work/first.zor" || fail "the copy F6 kept is not the earlier save"
cmp -s "$slot" "$work/first.zor" && fail "F6 did not save over the slot"

down Shift_R
hold F6 0.2
up Shift_R
sleep 1
shot undone
cmp -s "$slot" "$work/first.zor" || fail "Right Shift+F6 did not put the earlier save back"

hold Up 0.6
sleep 0.5
shot walked
key F9
sleep 2
shot quickload
key y
sleep 3
shot quickloaded

key F3
sleep 2
shot loadpage
hold Delete 0.2
sleep 1
shot deleting
key y
sleep 1
shot deleted
[ -e "$slot" ] && fail "Delete left the slot's file"
key Escape
sleep 2

quit_game || failed=1
[ "$failed" -eq 0 ] || cat "$work/out"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$failed"
