#!/usr/bin/env bash
# Makes a PDF printer the system's default printer, its pages written into the folder given, and
# starts the print scheduler where it does not run. Prints the queue's name. Exits with 77 and the
# reason on stderr where that cannot be done here (no scheduler or PDF printer installed, neither
# root nor password-less sudo), so the test that needs it is skipped with that reason.
set -uo pipefail
out=${1:?usage: cups_pdf_queue.sh OUTPUT_FOLDER}
queue=suite-pdf
export LC_ALL=C

skip() { echo "$*" >&2; exit 77; }

for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps.sh installs cups)"
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || skip "the PDF printer is not installed (scripts/deps.sh installs printer-driver-cups-pdf)"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -r $ppd ]] || skip "$ppd is missing"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  sudo -n true 2>/dev/null || skip "neither root nor password-less sudo: the print scheduler cannot be started"
  as_root=(sudo -n)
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
"${as_root[@]}" lpadmin -d "$queue" || skip "lpadmin could not make $queue the default printer"
echo "$queue"
