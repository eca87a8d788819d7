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

# One target's run; its exit status goes to findings/<target>.status for the summary.
run_target() {
  local target=$1 name corpus log
  name=$(basename "$target")
  corpus="$tree/corpus/$name"
  log="$tree/findings/$name.log"
  mkdir -p "$corpus"
  # The seeds are copied in, so that nothing the fuzzer adds lands in the repository.
  while read -r seed; do
    [[ -n "$seed" && -e "$seed" ]] && cp -rn "$seed" "$corpus/" 2>/dev/null
  done <"$target.seeds"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$target" "$bound" -timeout="$timeout" -rss_limit_mb=512 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$tree/findings/$name-" "$corpus" >"$log" 2>&1
  echo $? >"$tree/findings/$name.status"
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
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $tree/findings)" >&2
  exit 1
fi
