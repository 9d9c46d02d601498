#!/usr/bin/env bash
# Gives the printing tests a CUPS queue of their own, so that they print for real: installs CUPS
# and cups-pdf when missing, starts cupsd when it is not running, adds the queue "perno-test-pdf"
# (print_cups_test.cpp names it too) and lets it take jobs. The system's default printer is left
# as it is: the tests choose their queue for their own process alone. Safe to run again; on a
# machine where all this is done already it changes nothing and needs no root (otherwise run as
# root, or with sudo available).
# cups-pdf writes each job as a PDF file under the folder named by "Out" in
# /etc/cups/cups-pdf.conf (Debian: ${HOME}/PDF of the user who printed); the tests remove the
# files they read.
set -euo pipefail

queue=perno-test-pdf
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in cups cups-client printer-driver-cups-pdf poppler-utils; do
  state=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$state" = "installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The scheduler: started here when nothing answers (no systemd in containers).
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $sudo /usr/sbin/cupsd
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
  done
fi
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  echo "setup_cups_pdf: cupsd does not answer" >&2
  exit 1
fi

# The queue, with the cups-pdf driver's own PPD.
if ! lpstat -p "$queue" >/dev/null 2>&1; then
  models=$(lpinfo -m 2>/dev/null || true)
  ppd=$(printf '%s\n' "$models" | awk '$1 ~ /CUPS-PDF_opt\.ppd$/ {print $1; exit}')
  [ -n "$ppd" ] || ppd=$(printf '%s\n' "$models" | awk 'tolower($1) ~ /cups-pdf/ {print $1; exit}')
  if [ -z "$ppd" ]; then
    echo "setup_cups_pdf: no cups-pdf PPD found (lpinfo -m)" >&2
    exit 1
  fi
  $sudo lpadmin -p "$queue" -v cups-pdf:/ -E -m "$ppd"
fi
if lpstat -p "$queue" 2>/dev/null | grep -q "disabled"; then
  $sudo cupsenable "$queue"
fi
if lpstat -a "$queue" 2>/dev/null | grep -q "not accepting"; then
  $sudo cupsaccept "$queue"
fi

echo "setup_cups_pdf: the printing tests print to $queue; $(lpstat -d 2>/dev/null || true)"
