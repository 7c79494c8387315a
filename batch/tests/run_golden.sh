#!/usr/bin/env bash
# Runs quorvel-batch on <name>.script in a fresh working folder and compares, byte for byte:
#   <name>.expected      standard output (required)
#   <name>.status        the exit status (default 0)
#   <name>.stderr        standard error (default: empty)
#   <name>.stderr-start  instead of .stderr: what standard error must begin with
#   <name>.file.<F>      the file F that the script leaves in the working folder
# Optional inputs: <name>.ini, copied as Quorvel.INI into the folder; <name>.args, the
# arguments (default "--date 2014-03-05 <name>.script"). The script is also standard input.
# Usage: run_golden.sh QUORVEL_BATCH TESTS_FOLDER NAME
set -u
batch=$1 dir=$2 name=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
work=$tmp/work
mkdir "$work"
cp "$dir/$name.script" "$work/"
if [ -f "$dir/$name.ini" ]; then cp "$dir/$name.ini" "$work/Quorvel.INI"; fi
args=(--date 2014-03-05 "$name.script")
if [ -f "$dir/$name.args" ]; then read -ra args <"$dir/$name.args"; fi

# No material list but the folder's own: the user's and the system's configuration folders are
# empty ones.
export XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/config"
(cd "$work" && exec "$batch" "${args[@]}" <"$name.script" >"$tmp/stdout" 2>"$tmp/stderr")
status=$?
failed=0

same() {  # same EXPECTED ACTUAL WHAT
    if ! cmp -s "$1" "$2"; then
        echo "FAIL: $3 differs (CR shown as <CR>):"
        diff -u --label expected --label actual <(sed 's/\r/<CR>/g' "$1") \
            <(sed 's/\r/<CR>/g' "$2") | head -60
        failed=1
    fi
}

same "$dir/$name.expected" "$tmp/stdout" "standard output"
expected_status=0
if [ -f "$dir/$name.status" ]; then expected_status=$(cat "$dir/$name.status"); fi
if [ "$status" != "$expected_status" ]; then
    echo "FAIL: exit status $status, expected $expected_status"
    failed=1
fi
if [ -f "$dir/$name.stderr-start" ]; then
    size=$(stat -c %s "$dir/$name.stderr-start")
    head -c "$size" "$tmp/stderr" >"$tmp/stderr-start"
    same "$dir/$name.stderr-start" "$tmp/stderr-start" "the start of standard error"
elif [ -f "$dir/$name.stderr" ]; then
    same "$dir/$name.stderr" "$tmp/stderr" "standard error"
elif [ -s "$tmp/stderr" ]; then
    echo "FAIL: unexpected standard error:"
    cat "$tmp/stderr"
    failed=1
fi
for expected in "$dir/$name".file.*; do
    [ -e "$expected" ] || continue
    file=${expected#"$dir/$name".file.}
    if [ -f "$work/$file" ]; then
        same "$expected" "$work/$file" "the file $file"
    else
        echo "FAIL: the script left no file $file"
        failed=1
    fi
done
exit $failed
