#!/bin/sh
# Runs a test program as an unprivileged user: through setpriv as nobody when started as root,
# as it is otherwise. The program (and the LeakSanitizer suppressions it is told to read) are
# copied to a scratch folder first, since nobody may not enter the build folder (/root/...).
# The rest of the environment (sanitizer options) is kept.
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
program=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/program"
supp=$(printf '%s' "${LSAN_OPTIONS:-}" | sed -n 's/.*suppressions=\([^:]*\).*/\1/p')
if [ -n "$supp" ] && [ -f "$supp" ]; then
    cp "$supp" "$scratch/lsan.supp"
    LSAN_OPTIONS=$(printf '%s' "$LSAN_OPTIONS" | sed "s|suppressions=[^:]*|suppressions=$scratch/lsan.supp|")
    export LSAN_OPTIONS
fi
chmod 755 "$scratch"
chmod 644 "$scratch"/*
chmod 755 "$scratch/program"
cd "$scratch"
setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$scratch/program" "$@"
