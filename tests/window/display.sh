# Shared by the real-window checks: a virtual X display and the waits around it.
# The caller sets `work` (a scratch directory) and traps stop_display on exit.

xpid=""

wait_for() {  # wait_for SECONDS COMMAND...
    local limit=$(( $1 * 10 )); shift
    for _ in $(seq "$limit"); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

need_tools() {  # need_tools TOOL...: skips the check when one is missing
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
    done
}

# Starts Xvfb on a display that the server itself finds free, and waits until a client can
# talk to it.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp 9>"$work/display" >"$work/xvfb.log" 2>&1 &
    xpid=$!
    if ! wait_for 30 grep -q '[0-9]' "$work/display"; then
        echo "Xvfb did not start"
        cat "$work/xvfb.log"
        return 1
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
    # The display is ready once a client can talk to it, not when its socket appears.
    if ! wait_for 30 xdotool getdisplaygeometry; then
        echo "Xvfb on $DISPLAY did not answer"
        cat "$work/xvfb.log"
        return 1
    fi
}

stop_display() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    [ -n "$xpid" ] && wait "$xpid" 2>/dev/null || true
    xpid=""
}

# A scratch directory `work` holding links to the data files in DATA, removed on exit with
# the game and the display.
play_in_scratch() {  # play_in_scratch DATA
    work=$(mktemp -d)
    gpid=""
    trap 'stop_game_and_display' EXIT
    for name in VESPRIN.WAD VESPRIN.ZVL VESPRIN.ZVC REMOTE1.ZVS; do
        ln -s "$1/$name" "$work/$name"
    done
}

stop_game_and_display() {
    [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
    stop_display
    rm -rf "$work"
}

# Starts the game in `work` with the given switches on a fresh display, trying three times;
# sets `gpid` and `window`, or says why the window never opened and fails.
open_game() {  # open_game PROGRAM SWITCHES...
    local program=$1
    shift
    window=""
    for _ in 1 2 3; do
        if start_display; then
            (cd "$work" && SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
                exec "$program" "$@" >"$work/out" 2>&1) &
            gpid=$!
            if wait_for 30 xdotool search --name '^Vexmoor$'; then
                window=$(xdotool search --name '^Vexmoor$' | head -n 1)
                return 0
            fi
            echo "the window did not open on $DISPLAY"
            cat "$work/out" "$work/xvfb.log"
            kill "$gpid" 2>/dev/null || true
            wait "$gpid" 2>/dev/null || true
            gpid=""
        fi
        stop_display
    done
    return 1
}

# F10, then Y until the game has ended; fails, saying why, when it does not end or ends with a
# status other than 0.
quit_game() {
    xdotool key --window "$window" F10 2>/dev/null || true
    # The question comes up once the board has spun in; Y until then does nothing in play.
    # An ended child stays a zombie until it is waited for.
    ended() { case "$(ps -o stat= -p "$gpid" 2>/dev/null)" in "" | Z*) return 0 ;; esac; return 1; }
    for _ in $(seq 20); do
        sleep 1
        ended && break
        xdotool key --window "$window" y 2>/dev/null || true
    done
    if ! wait_for 10 ended; then
        echo "the game did not quit"
        return 1
    fi
    local status=0
    wait "$gpid" || status=$?
    gpid=""
    [ "$status" -eq 0 ] || { echo "the game ended with status $status"; cat "$work/out"; return 1; }
}
