#!/bin/sh
# Prints through a real CUPS queue: starts a cupsd of its own (its own folders and socket, no
# network), adds a CUPS-PDF queue whose output folder is this run's, and runs the test program
# against it. Where cupsd or CUPS-PDF is missing or cannot start, the test is skipped (exit 77)
# with the reason.
# Usage: PrintQueue.sh <test program> [arguments...]
set -u
program="$1"
shift

skip() {
    echo "SKIPPED: $*"
    exit 77
}

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (Debian package cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the CUPS-PDF backend is not installed (printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -r "$ppd" ] || skip "the CUPS-PDF printer description is missing ($ppd)"
command -v lpadmin >/dev/null || skip "lpadmin is not installed (Debian package cups-client)"
# CUPS-PDF reads a queue's output folder only from its system configuration folder.
[ -w /etc/cups ] || skip "the CUPS-PDF queue's settings cannot be written (not allowed to write /etc/cups)"

root=$(mktemp -d "${TMPDIR:-/tmp}/tagwright-cups.XXXXXX") || skip "no temporary folder"
queue="tagwright-test-$$"
queue_conf="/etc/cups/cups-pdf-$queue.conf"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -f "$queue_conf" /var/log/cups/cups-pdf-"$queue"_log
    rm -rf "$root"
}
trap cleanup EXIT INT TERM

mkdir -p "$root/conf/ppd" "$root/spool/tmp" "$root/cache" "$root/state/certs" "$root/log" "$root/out" "$root/run"
# The filters run as the spooler's own user: every folder they touch is open to it.
chmod 0755 "$root"
chmod 1777 "$root/spool/tmp" "$root/out"
chmod 0710 "$root/spool"
chgrp lp "$root/spool" 2>/dev/null
socket="$root/run/cups.sock"
cat >"$root/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/conf/cups-files.conf" <<CONF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
CONF
cat >"$queue_conf" <<CONF
Out $root/out
AnonDirName $root/out
Label 0
CONF

"$cupsd" -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
pid=$!
export CUPS_SERVER="$socket"
tries=0
until [ -S "$socket" ] && lpstat -r 2>/dev/null | grep -q "is running"; do
    tries=$((tries + 1))
    if [ $tries -gt 50 ] || ! kill -0 "$pid" 2>/dev/null; then
        pid=""
        skip "cupsd could not start: $(tail -n 3 "$root/log/error_log" "$root/log/cupsd.out" 2>/dev/null | tr '\n' ' ')"
    fi
    sleep 0.1
done
lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -E >"$root/log/lpadmin.out" 2>&1 ||
    skip "the CUPS-PDF queue could not be added: $(cat "$root/log/lpadmin.out")"

TAGWRIGHT_TEST_CUPS_QUEUE="$queue" TAGWRIGHT_TEST_CUPS_OUTPUT="$root/out" "$program" "$@"
status=$?
[ $status -ne 0 ] && tail -n 20 "$root/log/error_log" 2>/dev/null
exit $status
