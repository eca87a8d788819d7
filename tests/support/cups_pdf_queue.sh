#!/usr/bin/env bash
# Adds a PDF printer to the print scheduler, its pages written into the folder given, and starts
# the scheduler where it does not run. Prints the queue's name, which the caller makes its default
# printer through PRINTER: the scheduler and its default are the whole machine's, and test runs
# side by side each need their own. Exits with 77 and the reason on stderr where that cannot be
# done here (no scheduler or PDF printer installed, neither root nor password-less sudo), so the
# test that needs it is skipped with that reason.
# `cups_pdf_queue.sh --remove QUEUE` removes the queue and its settings again.
set -uo pipefail
export LC_ALL=C
as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo -n)
if [[ ${1:-} == --remove ]]; then
  queue=${2:?usage: cups_pdf_queue.sh --remove QUEUE}
  "${as_root[@]}" lpadmin -x "$queue"
  "${as_root[@]}" rm -f "/etc/cups/cups-pdf-$queue.conf"
  exit 0
fi
out=${1:?usage: cups_pdf_queue.sh OUTPUT_FOLDER}
# One queue per folder, so that a run's pages never land in another's.
queue=suite-pdf-$(printf '%s' "$out" | md5sum | cut -c1-12)

skip() { echo "$*" >&2; exit 77; }

for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps.sh installs cups)"
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || skip "the PDF printer is not installed (scripts/deps.sh installs printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -r $ppd ]] || skip "$ppd is missing"

if [[ $(id -u) -ne 0 ]]; then
  sudo -n true 2>/dev/null || skip "neither root nor password-less sudo: the print scheduler cannot be started"
fi

running() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! running; then
  "${as_root[@]}" cupsd || skip "the print scheduler (cupsd) did not start"
  for _ in $(seq 1 600); do running && break; sleep 0.1; done
  running || skip "the print scheduler (cupsd) started but does not answer"
fi

# The PDF printer reads the settings of a queue from a file named after the end of its device
# address.
mkdir -p "$out"
printf 'Out %s\nAnonDirName %s\nGrp lpadmin\n' "$out" "$out" |
  "${as_root[@]}" tee "/etc/cups/cups-pdf-$queue.conf" >/dev/null || skip "cannot write the PDF printer's settings"
"${as_root[@]}" lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" 2>/dev/null || skip "lpadmin could not add the queue $queue"
echo "$queue"
