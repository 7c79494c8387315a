#!/usr/bin/env bash
# The window program leaves Qt Print Support to its print module: the program does not need the
# library (it would load and bind it at every start), the module does, and the module exports only
# the one function the program looks up.
# Usage: print_module_test.sh QUORVEL MODULE
set -u
quorvel=$1 module=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'; }
program_needs=$(needed "$quorvel")
module_needs=$(needed "$module")
grep -qx 'libQt6Widgets.so.6' <<<"$program_needs" || fail "no NEEDED read from $quorvel: $program_needs"
grep -qx 'libQt6PrintSupport.so.6' <<<"$program_needs" && fail "$quorvel needs libQt6PrintSupport"
grep -qx 'libQt6PrintSupport.so.6' <<<"$module_needs" ||
    fail "$module does not need libQt6PrintSupport: $module_needs"

exported=$(nm -D --defined-only "$module" | awk '$2 == "T" { print $3 }')
[ "$exported" = QuorvelNewPrinting ] || fail "$module exports other functions: $exported"
exit $failed
