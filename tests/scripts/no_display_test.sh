#!/usr/bin/env bash
# Every program of the suite, started with no display and with a display no X server answers, says
# so on one line and ends with 1, not by an abort. Usage: no_display_test.sh <program>...
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A display number with no server's socket or lock file.
number=200
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done

for program in "$@"; do
  name=$(basename "$program")
  for display in "" ":$number"; do
    home="$scratch/$name$display"
    mkdir -p "$home"
    if [ -z "$display" ]; then
      expected="$name: There is no display to show windows on: DISPLAY is not set."
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$program" >"$home/out" 2>"$home/err" </dev/null
    else
      expected="$name: There is no display to show windows on: no X server lets this program in at DISPLAY $display."
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" HOME="$home" XDG_RUNTIME_DIR="$home" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$program" >"$home/out" 2>"$home/err" </dev/null
    fi
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "$expected" "$home/err"; then
      echo "FAIL: $name with DISPLAY='$display': exit $status, stderr:" >&2
      cat "$home/err" >&2
      failures=$((failures + 1))
    fi
  done
done
exit $((failures > 0))
