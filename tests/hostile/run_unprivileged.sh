#!/bin/sh
# Runs a test program as an unprivileged user: through setpriv as nobody when started as root,
# as it is otherwise. The environment (sanitizer options) is kept.
if [ "$(id -u)" -eq 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
fi
exec "$@"
