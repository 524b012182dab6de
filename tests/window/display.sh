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

# Starts Xvfb on a free display and waits until a client can talk to it.
start_display() {
    local display=""
    for d in $(seq 91 160); do
        if [ ! -e "/tmp/.X$d-lock" ] && [ ! -e "/tmp/.X11-unix/X$d" ]; then display=$d; break; fi
    done
    [ -n "$display" ] || { echo "no free display"; return 1; }
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xpid=$!
    export DISPLAY=":$display"
    # The display is ready once a client can talk to it, not when its socket appears.
    if ! wait_for 30 xdotool getdisplaygeometry; then
        echo "Xvfb on :$display did not answer"
        cat "$work/xvfb.log"
        return 1
    fi
}

stop_display() {
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    [ -n "$xpid" ] && wait "$xpid" 2>/dev/null || true
    xpid=""
}
