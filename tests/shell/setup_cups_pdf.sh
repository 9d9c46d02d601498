#!/usr/bin/env bash
# Makes a PDF printer the system's default printer, so that the printing test prints for real:
# installs CUPS and cups-pdf when missing, starts cupsd when it is not running, adds the queue
# "PDF" and makes it the default. Safe to run again. Run as root (or with sudo available).
# cups-pdf writes each job as a PDF file under the folder named by "Out" in
# /etc/cups/cups-pdf.conf (Debian: ${HOME}/PDF of the user who printed).
set -euo pipefail

queue=PDF
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in cups cups-client printer-driver-cups-pdf poppler-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The scheduler: started here when nothing answers (no systemd in containers).
if ! lpstat -r >/dev/null 2>&1 || ! lpstat -r 2>/dev/null | grep -q "is running"; then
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
$sudo cupsenable "$queue" >/dev/null 2>&1 || true
$sudo cupsaccept "$queue" >/dev/null 2>&1 || true
$sudo lpadmin -d "$queue"

echo "setup_cups_pdf: default printer: $(lpstat -d 2>/dev/null)"
