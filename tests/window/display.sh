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
