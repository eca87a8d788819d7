#!/usr/bin/env bash
# Remakes the station archives of the met-file build tests from the two text sources beside this
# script: the ISWO station-year file 72314095 (the columns of the archive discs' hourly records)
# and the ISHD station file 723140.1994-1996.txt (the older fixed columns, its head line labelling
# the fields where they lie). Run from this folder.
set -eu
touch -d 2020-01-01T00:00:00Z 72314095 723140.1994-1996.txt
gzip -n -c 72314095 >72314095.gz
rm -f 723140.1994-1996.zip
zip -X -q 723140.1994-1996.zip 723140.1994-1996.txt
