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


# Two entries of one name in different folders; an entry whose stated size is patched, in its
# local header and the central directory, below what it inflates to (understated.zip); and 300
# entries each stating 4 GiB, 1.2 TB in all, far beyond any free space (overstated.zip).
python3 - <<'PY'
import struct, zipfile
when = (2020, 1, 1, 0, 0, 0)
with zipfile.ZipFile("twonames.zip", "w") as z:
    z.writestr(zipfile.ZipInfo("a/station.txt", when), "first\n")
    z.writestr(zipfile.ZipInfo("b/station.txt", when), "second\n")
def stating(name, entries, size):
    with zipfile.ZipFile(name, "w") as z:
        for k in range(entries):
            info = zipfile.ZipInfo("station%d.txt" % k if entries > 1 else "station.txt", when)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, "x" * 100000)
    data = bytearray(open(name, "rb").read())
    for signature, at in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        start = 0
        while (start := data.find(signature, start)) >= 0:
            struct.pack_into("<I", data, start + at, size)
            start += 4
    open(name, "wb").write(bytes(data))
stating("understated.zip", 1, 100)
stating("overstated.zip", 300, 0xFFFFFFF0)
PY
