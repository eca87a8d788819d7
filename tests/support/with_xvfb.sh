#!/usr/bin/env bash
# Runs a command against an X server of its own: an Xvfb of 1920 x 1080 at 24 bits, whose display
# number the server picks itself, so that tests running side by side never share or race for one.
set -u
dir=$(mktemp -d) || exit 2
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
server=$!
display=""
read -r -t 20 display <"$dir/display"
rm -rf "$dir"
if [ -z "$display" ]; then
  kill "$server" 2>/dev/null
  echo "with_xvfb: Xvfb did not start" >&2
  exit 2
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
# A server that has not gone within five seconds of being asked is ended outright, so that a
# finished test never waits on it.
for _ in $(seq 50); do
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
kill -9 "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
