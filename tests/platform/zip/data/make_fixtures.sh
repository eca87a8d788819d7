#!/usr/bin/env bash
# Remakes the archive fixtures of the unpacking tests (gzip, zip and Python's zipfile, run from
# this folder). Fixed dates keep the bytes the same from run to run.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in/sub"
printf 'line one\r\nline two\r\n' >"$work/in/station.txt"
printf 'inside a folder\n' >"$work/in/sub/inner.txt"
printf 'no extension\n' >"$work/in/README"
touch -d 2020-01-01T00:00:00Z "$work/in/station.txt" "$work/in/sub/inner.txt" "$work/in/README"

gzip -n -c "$work/in/station.txt" >station.gz
head -c 20 station.gz >truncated.gz
cp "$work/in/station.txt" plain.gz

rm -f nested.zip parent.zip absolute.zip
(cd "$work/in" && zip -X -q "$OLDPWD/nested.zip" station.txt sub/inner.txt README)
mkdir -p "$work/x/y"
printf 'escaped\n' >"$work/x/evil.txt"
touch -d 2020-01-01T00:00:00Z "$work/x/evil.txt"
(cd "$work/x/y" && zip -X -q "$OLDPWD/parent.zip" ../evil.txt)
# zip drops a leading "/", so the absolute name is written with zipfile.
python3 - <<'PY'
import zipfile
with zipfile.ZipFile("absolute.zip", "w") as z:
    z.writestr(zipfile.ZipInfo("/tmp/absolute.txt", (2020, 1, 1, 0, 0, 0)), "escaped\n")
PY
