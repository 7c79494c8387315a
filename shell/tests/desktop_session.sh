#!/usr/bin/env bash
# Runs a command on a real X desktop: its own Xvfb screen of SIZE (e.g. 1366x768) with the openbox
# window manager, which frames windows with a title bar as a desktop does.
#   desktop_session.sh SIZE COMMAND [ARGS...]
# Exits with the command's status; a missing Xvfb or openbox, or a desktop that does not come up
# in three tries, fails the run.
set -uo pipefail
size=$1
shift
for program in Xvfb openbox xprop xwininfo; do
    command -v "$program" >/dev/null || { echo "desktop_session: $program is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
stop_desktop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    wm_pid=""
    xvfb_pid=""
}
trap 'stop_desktop; rm -rf "$work"' EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"

# Xvfb on a free display, answering; then openbox, up once it has announced itself on the root
# window. Under a heavy load either may fail to come up: the whole desktop is tried again.
start_desktop() {
    rm -f "$work/display"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(head -1 "$work/display")"
    for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

up=""
for attempt in 1 2 3; do
    if start_desktop; then
        up=yes
        break
    fi
    echo "desktop_session: the desktop did not come up (try $attempt)" >&2
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null
    stop_desktop
done
[ -n "$up" ] || exit 1

QT_QPA_PLATFORM=xcb "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "desktop_session: openbox said:" >&2
    cat "$work/openbox.log" >&2
fi
exit "$status"
