#!/usr/bin/env bash
# The manual page of quorvel-batch documents everything the golden scripts use: every action
# word in its ACTIONS section and every control name as an entry of its CONTROLS list. (Scripts
# that stop on a bad line, exit status 2, are left out: they use wrong names on purpose.)
# Usage: batch_page_test.sh PAGE GOLDEN_FOLDER
set -u
page=$1 golden=$2
failed=0
actions=$(MANWIDTH=200 man -l "$page" 2>/dev/null | col -b | sed -n '/^ACTIONS/,/^CONTROLS/p')
declare -A seen
for script in "$golden"/*.script; do
    name=$(basename "$script" .script)
    [ "$(cat "$golden/$name.status" 2>/dev/null || echo 0)" = 2 ] && continue
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        line=${line#"${line%%[! $'\t']*}"}
        [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
        read -r verb control _ <<<"$line"
        if [ -z "${seen[verb:$verb]:-}" ]; then
            seen[verb:$verb]=1
            grep -qw -- "$verb" <<<"$actions" || {
                echo "FAIL: the action \"$verb\" ($name.script) is not in ACTIONS"
                failed=1
            }
        fi
        case $verb in set | check | uncheck | select | click | show) ;; *) continue ;; esac
        if [ -z "${seen[name:$control]:-}" ]; then
            seen[name:$control]=1
            grep -qF -- "\\fB$control\\fR" "$page" || {
                echo "FAIL: the control \"$control\" ($name.script) is not in CONTROLS"
                failed=1
            }
        fi
    done <"$script"
done
[ ${#seen[@]} -gt 10 ] || { echo "FAIL: the golden scripts gave only ${#seen[@]} names"; failed=1; }
exit $failed
