#!/bin/sh
# Sets up the print queue "velkaro-pdf" that the print tests send their sheets to: a cups-pdf queue
# with its own output directory, so that no other queue and no user's ~/PDF is touched.
# Idempotent; needs root. Prints the output directory on its last line.
#
#   tests/print/print_queue.sh             set up (start cupsd if it is not running)
#   tests/print/print_queue.sh --remove    take the queue and its settings away again
set -eu

QUEUE=velkaro-pdf
OUT_DIR=/var/spool/cups-pdf/velkaro-pdf
CONF=/etc/cups/cups-pdf-$QUEUE.conf

fail() {
  echo "print_queue.sh: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "must run as root (it starts cupsd and adds a queue)"
for tool in cupsd lpadmin lpstat lpinfo; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing: install cups cups-client cups-bsd"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || fail "the cups-pdf backend is missing: install printer-driver-cups-pdf"

scheduler_running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

if [ "${1:-}" = "--remove" ]; then
  if scheduler_running && lpstat -p "$QUEUE" >/dev/null 2>&1; then
    lpadmin -x "$QUEUE"
  fi
  rm -f "$CONF"
  exit 0
fi

if ! scheduler_running; then
  # No service manager in a container: start the scheduler directly; it goes into the background.
  cupsd
  tries=0
  until scheduler_running; do
    tries=$((tries + 1))
    [ "$tries" -le 50 ] || fail "cupsd did not start (see /var/log/cups/error_log)"
    sleep 0.1
  done
fi

# Our queue reads its own cups-pdf settings (the backend looks for cups-pdf-<name>.conf when the
# device is cups-pdf:/<name>): the same as the machine's, with the output in our directory.
mkdir -p "$OUT_DIR"
chmod 0755 "$OUT_DIR"
{
  echo "# Settings of the print queue $QUEUE, written by velkaro's tests/print/print_queue.sh."
  grep -v -E '^[[:space:]]*(#|$|Out[[:space:]])' /etc/cups/cups-pdf.conf 2>/dev/null || true
  echo "Out $OUT_DIR"
} >"$CONF.new"
mv "$CONF.new" "$CONF"

PPD=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ { print $1; exit }')
[ -n "$PPD" ] || PPD=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF/ { print $1; exit }')
[ -n "$PPD" ] || fail "no CUPS-PDF driver found by lpinfo -m"

# lpadmin warns that drivers are deprecated; cups-pdf has no driverless form, so keep it quiet.
lpadmin -p "$QUEUE" -v "cups-pdf:/$QUEUE" -m "$PPD" -E \
  -D "velkaro test queue (PDF)" -o printer-error-policy=abort-job 2>/dev/null ||
  fail "lpadmin could not add $QUEUE"
cupsenable "$QUEUE" 2>/dev/null || true
cupsaccept "$QUEUE" 2>/dev/null || true

lpstat -p "$QUEUE" | grep -q enabled || fail "queue $QUEUE is not enabled: $(lpstat -p "$QUEUE" 2>&1)"
echo "$OUT_DIR"
