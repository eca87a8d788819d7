#!/usr/bin/env bash
# Runs every fuzz target of the build tree $1 with the libFuzzer bound $2 (-runs=N or
# -max_total_time=S), each from its seeds and the corpus of earlier runs kept in $1/corpus/<target>,
# FUZZ_JOBS of them at once (1 unless given: one after another). A crash, a run over $3 seconds
# (1 unless given) or more than 512 MB stops the target; its input is kept in $1/findings. Prints
# the executions of each target and fails when any target failed.
set -uo pipefail
tree=$1
bound=$2
timeout=${3:-1}
jobs=${FUZZ_JOBS:-1}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "FUZZ_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 1; }
targets=$(find "$tree/fuzz" -maxdepth 1 -name 'fuzz_*' -type f -executable | sort)
[[ -n "$targets" ]] || { echo "no fuzz targets in $tree/fuzz" >&2; exit 1; }
mkdir -p "$tree/findings"

# The files the targets write (each input, and what the readers make of it) go to memory where
# there is a memory file system: the savers' fsync and rename on a busy disk stall for seconds,
# which would pass for slow readers.
scratch_root=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch_root=/dev/shm

# One target's run; its exit status goes to findings/<target>.status for the summary.
run_target() {
  local target=$1 name corpus log scratch status
  name=$(basename "$target")
  corpus="$tree/corpus/$name"
  log="$tree/findings/$name.log"
  mkdir -p "$corpus"
  # The seeds are copied in, so that nothing the fuzzer adds lands in the repository.
  while read -r seed; do
    [[ -n "$seed" && -e "$seed" ]] && cp -rn "$seed" "$corpus/" 2>/dev/null
  done <"$target.seeds"
  scratch=$(mktemp -d "$scratch_root/$name.XXXXXX")
  # Stacks are not symbolized while fuzzing: the .xls reading child dies of the library's faults
  # by design, and naming its frames took most of a second each. A finding is run again with names.
  TMPDIR=$scratch ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:symbolize=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:symbolize=0 \
    "$target" "$bound" -timeout="$timeout" -rss_limit_mb=512 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/$name-" "$corpus" >"$log" 2>&1
  status=$?
  rm -rf "$scratch"
  echo $status >"$tree/findings/$name.status"
}

running=0
for target in $targets; do
  rm -f "$tree/findings/$(basename "$target").status"
  if ((running >= jobs)); then
    wait -n
    ((running--))
  fi
  run_target "$target" &
  ((running++))
done
wait

failed=()
for target in $targets; do
  name=$(basename "$target")
  log="$tree/findings/$name.log"
  status=$(cat "$tree/findings/$name.status" 2>/dev/null || echo "none")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" 2>/dev/null | grep -o '[0-9]*$' | tail -1)
  echo "$name: ${runs:-0} executions, exit $status"
  if [[ "$status" != 0 ]]; then
    failed+=("$name")
    tail -40 "$log" 2>/dev/null
    input=$(grep -o 'Test unit written to .*' "$log" | tail -1 | sed 's/^Test unit written to //')
    [[ -n "$input" ]] && echo "$name: '$target $input' runs the input again with the stack's names"
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $tree/findings)" >&2
  exit 1
fi
