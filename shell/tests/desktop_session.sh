#!/usr/bin/env bash
# Runs a command on a real X desktop: its own Xvfb screen of SIZE (e.g. 1366x768) with the openbox
# window manager, which frames windows with a title bar as a desktop does.
#   desktop_session.sh SIZE COMMAND [ARGS...]
# Exits with the command's status; a missing Xvfb or openbox fails the run.
set -uo pipefail
size=$1
shift
for program in Xvfb openbox xprop xwininfo; do
    command -v "$program" >/dev/null || { echo "desktop_session: $program is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "desktop_session: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is up once it has announced itself on the root window.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "desktop_session: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
status=$?
if [ "$status" -ne 0 ] && [ -s "$work/openbox.log" ]; then
    echo "desktop_session: openbox said:" >&2
    cat "$work/openbox.log" >&2
fi
exit "$status"
