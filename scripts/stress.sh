#!/usr/bin/env bash
# Repeats New Build on the tests' workbooks (the three-branch and one-branch grids, the sample Build
# File, the broken ones) and the met builds of wendlor (ISWO, ISHD, LCD), under the sanitizers of
# the tests build and under load, looking for what ends a program without a word: a fatal signal,
# a sanitizer report, a test that stops answering. Each run's output is kept in the log folder.
# Usage: stress.sh [build folder (build/test)] [rounds (20)] [busy loops beside the runs (2)]
set -u

build=${1:-build/test}
rounds=${2:-20}
busy=${3:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
logs=$(mktemp -d "${TMPDIR:-/tmp}/stress.XXXXXX")

# The runs and the tests they repeat: program (under the build folder) and gtest filter.
runs=(
  "tests/interface/newbuild/tez_newbuild_test|*"
  "tests/interface/buildfile/tez_buildfile_tests|*"
  "tests/metdata/app/wendlor_app_tests|MetFileBuildTest.*:LcdRoadTest.*"
  "tests/metdata/builder/wendlor_builder_tests|*"
)

for run in "${runs[@]}"; do
  program=$build/${run%%|*}
  if [ ! -x "$program" ]; then
    echo "missing $program: build the tests first (cmake --build $build)" >&2
    exit 2
  fi
done

# The load: busy loops at the lowest priority, ended with the script.
hogs=()
stop_hogs() {
  for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null; done
}
trap stop_hogs EXIT
for ((i = 0; i < busy; i++)); do
  nice -n 19 sh -c 'while :; do :; done' &
  hogs+=($!)
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

failures=0
for run in "${runs[@]}"; do
  program=$build/${run%%|*}
  filter=${run#*|}
  name=$(basename "$program")
  log=$logs/$name.log
  # A run that stops answering is ended after ten minutes and counts as failed.
  timeout 600 "$program" --gtest_filter="$filter" --gtest_repeat="$rounds" --gtest_shuffle >"$log" 2>&1
  status=$?
  what=""
  if [ $status -eq 124 ]; then
    what="stopped answering"
  elif [ $status -gt 128 ]; then
    what="ended by signal $((status - 128))"
  elif grep -q -E "ERROR: (Address|Leak)Sanitizer|runtime error:|fatal signal" "$log"; then
    what="sanitizer or crash report"
  elif [ $status -ne 0 ]; then
    what="failed tests: $(grep -c '^\[  FAILED  \] .*(' "$log")"
  fi
  if [ -n "$what" ]; then
    failures=$((failures + 1))
    echo "$name: $what (log $log)"
  else
    echo "$name: $rounds rounds clean"
  fi
done
echo "logs in $logs"
exit $((failures > 0))
