#!/usr/bin/env bash
# Starts and stops a CUPS scheduler of the printing tests' own, with two cups-pdf queues:
# PDF (A4, the default) and PDF2, writing their PDF files into STATE/out.
#   cups_fixture.sh start STATE    cups_fixture.sh stop STATE
# The scheduler has its own configuration, spool and logs in STATE, listens on its own socket
# STATE/cups.sock (the tests' CUPS_SERVER) and a free local port, so a system scheduler or the
# fixture of another build may run at the same time. Its queues use a cups-pdf instance of their
# own (/etc/cups/cups-pdf-<instance>.conf); the system's cups-pdf.conf is never changed.
# When the scheduler cannot be started, `start` still succeeds but writes STATE/skip-reason, so
# the printing tests skip with that reason instead of failing or passing silently.
set -uo pipefail
action=$1
state=$2
socket=$state/cups.sock
# The cups-pdf instance, one per state folder: the device URI cups-pdf:/NAME reads
# /etc/cups/cups-pdf-NAME.conf.
instance=quorvel$(printf '%s' "$state" | md5sum | cut -c1-12)
instance_conf=/etc/cups/cups-pdf-$instance.conf

scheduler_running() { CUPS_SERVER=$socket lpstat -r 2>/dev/null | grep -q 'is running'; }

skip() {
    echo "$1" >"$state/skip-reason"
    echo "cups fixture: $1"
    exit 0
}

# A local TCP port nothing listens on.
free_port() {
    local port
    for port in $(shuf -i 20000-60000 -n 50); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

write_configuration() {
    local port=$1
    # The spool and its temporary folder are made by cupsd, with the rights its filters need.
    mkdir -p "$state/etc/ppd" "$state/cache" "$state/run" "$state/log"
    cat >"$state/cups-files.conf" <<EOF
SystemGroup root
PeerCred on
ServerRoot $state/etc
RequestRoot $state/spool
CacheDir $state/cache
StateDir $state/run
AccessLog $state/log/access_log
ErrorLog $state/log/error_log
PageLog $state/log/page_log
EOF
    {
        echo "Listen $socket"
        echo "Listen 127.0.0.1:$port"
        echo "Browsing No"
        echo "WebInterface No"
        # The shipped defaults for the rest: who may do what.
        grep -v -E '^(Listen|Port|Browsing|BrowseLocalProtocols|WebInterface|IdleExitTimeout) ' \
            /usr/share/cups/cupsd.conf.default
    } >"$state/cupsd.conf"
    # The system's cups-pdf settings, with this fixture's output folder and job labels.
    sed -e "s|^Out .*|Out $state/out|" -e "s|^#\?Label .*|Label 2|" /etc/cups/cups-pdf.conf \
        >"$instance_conf"
    grep -q "^Out $state/out\$" "$instance_conf" || echo "Out $state/out" >>"$instance_conf"
}

start() {
    rm -rf "$state"
    mkdir -p "$state/out"
    chmod 0777 "$state/out"
    command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || skip "cupsd is not installed (package cups)"
    [ -f /etc/cups/cups-pdf.conf ] ||
        skip "cups-pdf is not installed (package printer-driver-cups-pdf)"
    command -v pdfinfo >/dev/null || skip "pdfinfo is not installed (package poppler-utils)"
    [ "$(id -u)" -eq 0 ] || skip "the cups-pdf backend runs only for a scheduler started by root"
    local port
    port=$(free_port) || skip "no free local port for the scheduler"
    # Whatever ends this step early, no scheduler and no instance file of ours stays behind.
    trap 'stop_server' EXIT
    write_configuration "$port"
    # -f keeps cupsd in the foreground, so that its PID is ours to end; its output must not hold
    # the pipes of the test runner open, nor the lock of this script.
    /usr/sbin/cupsd -f -c "$state/cupsd.conf" -s "$state/cups-files.conf" \
        </dev/null >"$state/cupsd.log" 2>&1 9>&- &
    echo $! >"$state/cupsd.pid"
    for _ in $(seq 200); do
        scheduler_running && break
        kill -0 "$(cat "$state/cupsd.pid")" 2>/dev/null || break
        sleep 0.05
    done
    scheduler_running || skip "cupsd did not start (see $state/cupsd.log and $state/log)"
    export CUPS_SERVER=$socket
    lpadmin -p PDF -v "cups-pdf:/$instance" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4 -E &&
        lpadmin -p PDF2 -v "cups-pdf:/$instance" -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd -E &&
        lpadmin -d PDF ||
        skip "the PDF queues could not be added (see $state/log/error_log)"
    trap - EXIT
    echo "cups fixture: cupsd $(cat "$state/cupsd.pid") on $socket and port $port with PDF, PDF2;" \
        "output in $state/out"
}

stop_server() {
    if [ -f "$state/cupsd.pid" ]; then
        pid=$(cat "$state/cupsd.pid")
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid"
            for _ in $(seq 100); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.05
            done
        fi
        rm -f "$state/cupsd.pid"
    fi
    rm -f "$instance_conf"
}

# Builds in other folders may run these tests at the same time: their fixtures start and stop
# one at a time.
exec 9>/tmp/quorvel-cups-fixture.lock
flock 9

case $action in
    start) start ;;
    stop) stop_server ;;
    *) echo "usage: $0 start|stop STATE" >&2; exit 2 ;;
esac
