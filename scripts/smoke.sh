#!/usr/bin/env bash
# Starts every program of a build as a user does, on the X display this runs on (`make smoke`
# gives it an Xvfb of its own): each with a fresh home and runtime folder, waits for its main
# window by its caption, checks that it is still alive a few seconds later and that its standard
# error holds no message of ours, and ends it by its PID. vesk32 also plots the sample portfolio.
# Fails naming each program that did not start, with its standard error.
# Usage: smoke.sh [build folder, default build/test]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/test}" && pwd) || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/smoke.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
# A start on a loaded machine, under the sanitizers, can take many seconds.
WAIT_SECONDS=${WAIT_SECONDS:-60}
ALIVE_SECONDS=${ALIVE_SECONDS:-3}

# The names of the programs that failed, one a line: steps run in command substitutions too.
failures=$work/failures
: >"$failures"
name="" pid="" err="" home="" wid=""

# Lines of standard error that outside libraries write on a bare display; every other line is
# taken for a message of ours (a warning, a sanitizer report, a crash report).
OUTSIDE_LINES='^(qt\.[a-z.]+: |QStandardPaths: |Fontconfig |ALSA lib |libEGL warning|MESA: )'

fail() {
  echo "smoke: $name FAILED: $1"
  echo "--- standard error of $name:"
  cat "$err"
  echo "--- standard output of $name:"
  cat "$work/$name/stdout"
  echo "---"
  echo "$name" >>"$failures"
}

# start NAME PROGRAM [ARGUMENTS...]: starts the program in a home and runtime folder of its own.
start() {
  name=$1
  shift
  home=$work/$name/home
  err=$work/$name/stderr
  mkdir -p "$home" "$work/$name/tmp"
  mkdir -m 0700 "$work/$name/runtime"
  echo "smoke: starting $name: $*"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u QT_QPA_PLATFORM \
    HOME="$home" XDG_RUNTIME_DIR="$work/$name/runtime" TMPDIR="$work/$name/tmp" \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$@" >"$work/$name/stdout" 2>"$err" &
  pid=$!
}

# window CAPTION: waits for a shown window of the program whose whole caption is CAPTION (an
# extended regular expression), its id into wid; false, with the failure noted, when none comes or
# the program ends.
window() {
  local caption=$1 deadline=$((SECONDS + WAIT_SECONDS))
  while ((SECONDS < deadline)); do
    wid=$(xdotool search --onlyvisible --pid "$pid" --name "^($caption)\$" 2>/dev/null | head -n 1)
    [ -n "$wid" ] && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      fail "it ended (exit code $?) before its window \"$caption\" was shown"
      return 1
    fi
    sleep 0.2
  done
  fail "no window \"$caption\" within $WAIT_SECONDS s"
  return 1
}

# finish: checks that the program still runs and has written no message of ours, then ends it.
finish() {
  sleep "$ALIVE_SECONDS"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "it ended (exit code $?) $ALIVE_SECONDS s after its window was shown"
    return
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if grep -vqE "$OUTSIDE_LINES" "$err"; then
    fail "its standard error holds a message of ours"
    return
  fi
  echo "smoke: $name started and ran"
}

# Programs that quit from a kill leave nothing running when a step fails.
abandon() { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; }

# vesk32 opens the sample portfolio (the settings file beside it names it) and PLOT draws its six
# windows. PLOT sits at the right end of the item list's header strip, 2040 twips (136 pixels)
# below the menu bar.
start vesk32 "$build/postprocessor/main/vesk32"
if window "Portfolio: .*sample\.fol"; then
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove --window "$wid" $((WIDTH - 53)) 168 click 1
  if window "sample-1"; then finish; else abandon; fi
else
  abandon
fi

# tez says at its first start that it creates its settings file; OK goes on to the main window.
# With no window manager the keyboard goes to the window under the pointer; a key sent to a window
# that has just gone could stay pressed and answer the next program's box.
for edition in tez tez_research; do
  start "$edition" "$build/interface/main/$edition"
  if window "tez"; then
    xdotool mousemove --window "$wid" 20 20 key Return
    if window "Tez-VESK Modeling System UI for CE-QUAL-W2 .*"; then finish; else abandon; fi
  else
    abandon
  fi
done

for edition in wendlor wendlor_research; do
  start "$edition" "$build/metdata/main/$edition" "$root/samples/met/lake/w2_con.npt"
  if window "Find Nearby Meteorological Stations"; then finish; else abandon; fi
done

start Reelsp2 "$build/recorder/main/Reelsp2"
if window "Reelspan 2"; then finish; else abandon; fi

# The build's uninstaller lies in no listed installation: it says so and removes nothing, not
# even the menu entry that an uninstall takes away.
recorder_files=$(ls -A "$build/recorder/main")
entry=$work/UnReelsp2/home/.local/share/applications/reelsp2.desktop
mkdir -p "${entry%/*}"
echo "[Desktop Entry]" >"$entry"
start UnReelsp2 "$build/recorder/main/UnReelsp2"
if window "Reelspan 2 Uninstall"; then
  if [ "$(ls -A "$build/recorder/main")" != "$recorder_files" ]; then
    abandon
    fail "it changed the recorder's folder $build/recorder/main"
  elif [ ! -e "$entry" ] || [ -n "$(ls -A "$work/UnReelsp2/tmp")" ]; then
    abandon
    fail "it removed the user's menu entry or left a copy of itself"
  else
    finish
  fi
else
  abandon
fi

if [ -s "$failures" ]; then
  echo "smoke: failed to start: $(tr '\n' ' ' <"$failures")"
  exit 1
fi
echo "smoke: every program started"
