#!/usr/bin/env bash
# The window program's own command line and its start without a display: --version and --help
# answer without one; with no X11 or Wayland session to connect to, one line on standard error
# and exit status 1 (not Qt's abort).
# Usage: command_line_test.sh QUORVEL VERSION
set -u
quorvel=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
no_display_line='quorvel: 画面を表示するにはグラフィカルセッションが必要です / quorvel needs a graphical session (X11 or Wayland) to show its window'

# run NAME EXPECTED_STATUS [VAR=VALUE...] -- ARGS...: a clean environment without any display.
run() {
    local name=$1 expected=$2
    shift 2
    local env=()
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    (cd "$tmp" && exec env -i PATH="$PATH" HOME="$tmp" LANG=C.UTF-8 "${env[@]}" "$quorvel" "$@" \
        >"$tmp/$name.out" 2>"$tmp/$name.err")
    local status=$?
    if [ "$status" != "$expected" ]; then
        echo "FAIL: $name: exit status $status, expected $expected"
        cat "$tmp/$name.err"
        failed=1
    fi
}

expect_text() {  # expect_text FILE EXPECTED WHAT
    if [ "$(cat "$1")" != "$2" ]; then
        echo "FAIL: $3:"
        diff <(echo "$2") "$1" | head -20
        failed=1
    fi
}

run version 0 -- --version
expect_text "$tmp/version.out" "quorvel $version" "--version output"
expect_text "$tmp/version.err" "" "--version standard error"

run help 0 -- -platform xcb --help
if ! grep -q '^usage: quorvel \[--version\] \[--help\]' "$tmp/help.out"; then
    echo "FAIL: --help printed no usage:"; cat "$tmp/help.out"; failed=1
fi

# No display named at all; a display whose server is not there; a Wayland socket that is not there.
free=97
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
run unset 1 --
run gone 1 DISPLAY=":$free" --
run wayland 1 WAYLAND_DISPLAY=quorvel-test-none XDG_RUNTIME_DIR="$tmp" QT_QPA_PLATFORM=wayland --
for name in unset gone wayland; do
    expect_text "$tmp/$name.err" "$no_display_line" "standard error without a display ($name)"
    expect_text "$tmp/$name.out" "" "standard output without a display ($name)"
done
exit $failed
