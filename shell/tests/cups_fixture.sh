#!/usr/bin/env bash
# Starts and stops a real CUPS server for the printing tests, with two cups-pdf queues:
# PDF (A4, the default) and PDF2, writing their PDF files into STATE/out.
#   cups_fixture.sh start STATE    cups_fixture.sh stop STATE
# When the server cannot be started, `start` still succeeds but writes STATE/skip-reason, so the
# printing tests skip with that reason instead of failing or passing silently.
set -uo pipefail
action=$1
state=$2
pdfconf=/etc/cups/cups-pdf.conf

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

skip() {
    echo "$1" >"$state/skip-reason"
    echo "cups fixture: $1"
    exit 0
}

start() {
    rm -rf "$state"
    mkdir -p "$state/out"
    chmod 0777 "$state/out"
    command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || skip "cupsd is not installed (package cups)"
    [ -f "$pdfconf" ] || skip "cups-pdf is not installed (package printer-driver-cups-pdf)"
    command -v pdfinfo >/dev/null || skip "pdfinfo is not installed (package poppler-utils)"
    [ "$(id -u)" -eq 0 ] || skip "starting cupsd and adding queues needs root"
    if scheduler_running; then
        skip "a CUPS scheduler not started by these tests is already running; its queues are left alone"
    fi
    cp "$pdfconf" "$state/cups-pdf.conf.orig"
    sed -i "s|^Out .*|Out $state/out|; s|^#\?Label .*|Label 2|" "$pdfconf"
    # -f keeps cupsd in the foreground, so that its PID is ours to end; its output must not hold
    # the pipes of the test runner open, nor the lock of this script.
    /usr/sbin/cupsd -f </dev/null >"$state/cupsd.log" 2>&1 9>&- &
    echo $! >"$state/cupsd.pid"
    for _ in $(seq 200); do
        scheduler_running && break
        kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null || break
        sleep 0.05
    done
    scheduler_running || { stop_server; skip "cupsd did not start (see $state/cupsd.log)"; }
    lpadmin -p PDF -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4 -E &&
        lpadmin -p PDF2 -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E &&
        lpadmin -d PDF ||
        { stop_server; skip "the PDF queues could not be added (see $state/cupsd.log)"; }
    echo "cups fixture: cupsd $(cat "$state/cupsd.pid") with PDF, PDF2; output in $state/out"
}

stop_server() {
    if [ -f "$state/cupsd.pid" ]; then
        pid=$(cat "$state/cupsd.pid")
        if kill -0 "$pid" 2>/dev/null; then
            lpadmin -x PDF 2>/dev/null
            lpadmin -x PDF2 2>/dev/null
            kill "$pid"
            for _ in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.05
            done
        fi
        rm -f "$state/cupsd.pid"
    fi
    if [ -f "$state/cups-pdf.conf.orig" ]; then
        cp "$state/cups-pdf.conf.orig" "$pdfconf"
        rm -f "$state/cups-pdf.conf.orig"
    fi
}

# Builds in other folders may run these tests at the same time: one fixture at a time decides
# whether it starts the server.
exec 9>/tmp/quorvel-cups-fixture.lock
flock 9

case $action in
    start) start ;;
    stop) stop_server ;;
    *) echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac
