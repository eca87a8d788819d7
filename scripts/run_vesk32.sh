#!/usr/bin/env bash
# Starts vesk32 on the bundled sample portfolio. AVI recording starts a recorder through the
# session bus: vesk32 runs on a bus of its own that starts this build's Reelsp2, whatever the
# desktop's bus has registered.
set -euo pipefail
build=${1:-build/run}
exe="$build/postprocessor/main/vesk32"
if [ ! -x "$exe" ]; then
  echo "vesk32 is not built yet."
  exit 0
fi
recorder=$(cd "$build/recorder/main" 2>/dev/null && pwd)/Reelsp2
if [ ! -x "$recorder" ] || ! command -v dbus-run-session >/dev/null; then
  echo "Reelsp2 or dbus-run-session is missing: AVI recording will say the recorder is missing." >&2
  exec "$exe"
fi
share=$(cd "$build" && pwd)/vesk32-bus
mkdir -p "$share/dbus-1/services"
printf '[D-BUS Service]\nName=net.fenmarch.Reelsp2.Application\nExec="%s" -Automation\n' "$recorder" \
  >"$share/dbus-1/services/net.fenmarch.Reelsp2.Application.service"
XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" exec dbus-run-session -- "$exe"
