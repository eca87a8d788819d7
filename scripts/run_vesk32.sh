#!/usr/bin/env bash
# Starts vesk32 on the bundled sample portfolio.
set -euo pipefail
build=${1:-build/run}
exe="$build/postprocessor/main/vesk32"
if [ ! -x "$exe" ]; then
  echo "vesk32 is not built yet."
  exit 0
fi
exec "$exe"
