#!/usr/bin/env bash
# Fails when a file-format or algorithm folder includes anything but platform/base, its own
# program's format folders and the standard library.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
for dir in platform/base postprocessor/runfiles interface/modelfiles metdata/finder metdata/builder recorder/engine; do
  [ -d "$dir" ] || continue
  while IFS= read -r line; do
    file=${line%%:*}
    inc=$(sed -E 's/.*#include[[:space:]]*"([^"]+)".*/\1/' <<<"$line")
    case "$inc" in
      platform/base/*|"$dir"/*) ;;
      *) echo "$file: includes \"$inc\", outside platform/base and $dir"; status=1 ;;
    esac
  done < <(grep -rHE '^[[:space:]]*#include[[:space:]]*"' "$dir" --include='*.h' --include='*.cpp' || true)
  if grep -rlE '^[[:space:]]*#include[[:space:]]*<(Q[A-Za-z]+|xcb/|alsa/|libav|zip\.h)' "$dir" >/dev/null 2>&1; then
    grep -rHE '^[[:space:]]*#include[[:space:]]*<(Q[A-Za-z]+|xcb/|alsa/|libav|zip\.h)' "$dir"
    status=1
  fi
done
[ $status -eq 0 ] && echo "layer rules kept"
exit $status
