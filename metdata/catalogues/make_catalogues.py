#!/usr/bin/env python3
"""Writes wendlor's station catalogues, country list and country time-zone file from NOAA's
public station lists and the table of countries' UTC offsets (origins in source/SOURCES.md).

    python3 make_catalogues.py SOURCE_FOLDER [OUTPUT_FOLDER]

SOURCE_FOLDER holds source/isd-history.US.csv, source/201505station.US.txt and
countries-utc.tsv; the outputs go to OUTPUT_FOLDER (this script's folder by default). The outputs
are ASCII with CR LF line ends, the form the program reads.

- stnlist.ishd.txt: every line of the ISD station history (CSV) in the older fixed columns with
  positions in thousandths of a degree and elevations in tenths of a metre. A position of
  +00.000/+000.000 (NOAA's placeholder) and an unknown elevation (-0999.x) are written blank.
- stnlist.iswo.txt: the ISD stations with a USAF number and a position whose record overlaps
  1982-1997 (the years of the hourly surface-observation discs), positions in degrees, whole
  minutes and hemisphere.
- stnlist.qclcd.txt: the QCLCD monthly archive's station list, its lines unchanged.
- ctrylist.txt: the station-number blocks of the countries whose block is known; only the United
  States' are (720000-729999 and 740000-749999 as the source README gives them, and 700000-709999,
  WMO block 70, Alaska), so other countries are left out.
- countries.timezones.txt: the 246 lines the program reads. The table has 253 rows; the seven
  rows dropped are territories without a population centre of their own or parts of a country
  listed on their own: FS, SX, JN, SV, CC, ME and NT (dissolved 2010). Names longer than 45
  characters are cut at 45 (PS).
"""
import csv
import decimal
import os
import sys
import unicodedata

D = decimal.Decimal
TIME_ZONE_LINES = 246
DROPPED_TERRITORIES = ("FS", "SX", "JN", "SV", "CC", "ME", "NT")
US_BLOCKS = (("700000", "709999"), ("720000", "729999"), ("740000", "749999"))


def ascii_text(text):
    """Windows-1252 readers see one character per byte: a letter with a mark loses the mark."""
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode("ascii")


def columns(fields, width):
    """fields: (first 1-based column, text) pairs; the line is cut of its trailing blanks."""
    line = [" "] * width
    for first, text in fields:
        for k, ch in enumerate(text):
            line[first - 1 + k] = ch
    return "".join(line).rstrip()


def write(path, lines):
    with open(path, "w", encoding="ascii", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def isd_rows(source):
    with open(os.path.join(source, "source", "isd-history.US.csv"), encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    return rows


def position(row):
    """Latitude and longitude as Decimals, or None for a blank or placeholder position."""
    if not row["LAT"] or not row["LON"]:
        return None
    lat, lon = D(row["LAT"]), D(row["LON"])
    if lat == 0 and lon == 0:
        return None
    return lat, lon


def elevation(row):
    """Metres as a Decimal, or None when blank or unknown."""
    if not row["ELEV(M)"]:
        return None
    elev = D(row["ELEV(M)"])
    return None if elev <= -999 else elev


def signed(value, digits):
    """'+35417'-style: sign and the whole number zero-padded to digits."""
    number = int(value.to_integral_value(rounding=decimal.ROUND_HALF_UP))
    return ("-" if number < 0 else "+") + str(abs(number)).zfill(digits)


def ishd_line(row):
    pos = position(row)
    elev = elevation(row)
    lat = signed(pos[0] * 1000, 5) if pos else ""
    lon = signed(pos[1] * 1000, 6) if pos else ""
    tenths = signed(elev * 10, 5) if elev is not None else ""
    return columns([(1, row["USAF"]), (8, row["WBAN"]), (14, ascii_text(row["STATION NAME"])[:30]),
                    (44, row["CTRY"]), (50, row["STATE"]), (53, row["ICAO"]), (59, lat), (66, lon),
                    (74, tenths), (84, row["BEGIN"]), (93, row["END"])], 100)


def degrees_minutes(value, degree_width, zero_pad, positive, negative):
    """'DDDMMH': whole degrees, minutes rounded from the fraction (60 carried), hemisphere."""
    magnitude = abs(value)
    degrees = int(magnitude)
    minutes = int(((magnitude - degrees) * 60).to_integral_value(rounding=decimal.ROUND_HALF_UP))
    if minutes == 60:
        degrees, minutes = degrees + 1, 0
    text = str(degrees).zfill(degree_width) if zero_pad else str(degrees).rjust(degree_width)
    return text + str(minutes).zfill(2) + (negative if value < 0 else positive)


def iswo_line(row, pos):
    elev = elevation(row)
    metres = str(int(elev.to_integral_value(rounding=decimal.ROUND_HALF_UP))) if elev is not None else ""
    return columns([(1, row["USAF"]), (8, ascii_text(row["STATION NAME"])[:45]), (53, row["STATE"]),
                    (56, row["CTRY"]), (59, degrees_minutes(pos[0], 3, False, "N", "S")),
                    (66, degrees_minutes(pos[1], 3, True, "E", "W")), (72, metres.rjust(6))], 77)


def is_iswo_station(row):
    return (row["USAF"] != "999999" and position(row) is not None and row["BEGIN"] <= "19971231"
            and row["END"] >= "19820101")


def countries(source):
    with open(os.path.join(source, "countries-utc.tsv"), encoding="ascii", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def country_lines(table):
    lines = [columns([(1, "FROM"), (8, "TO"), (15, "GROUP"), (46, "COUNTRY")], 105)]
    for row in table:
        if row["fips"] == "US":
            lines += [columns([(1, low), (8, high), (15, "US"), (46, row["name"])], 105) for low, high in US_BLOCKS]
    return lines


def time_zone_lines(table):
    kept = [row for row in table if row["fips"] not in DROPPED_TERRITORIES]
    if len(kept) != TIME_ZONE_LINES:
        sys.exit(f"countries.timezones.txt needs {TIME_ZONE_LINES} rows, the table gives {len(kept)}")
    return [columns([(1, row["name"][:45]), (46, "GMT" + row["utc_offset"]),
                     (58, "same" if row["multiple_offsets"] == "no" else "multiple")], 66) for row in kept]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    source = sys.argv[1]
    out = sys.argv[2] if len(sys.argv) == 3 else os.path.dirname(os.path.abspath(__file__))
    rows = isd_rows(source)
    write(os.path.join(out, "stnlist.ishd.txt"),
          ["Integrated Surface Database Station History, United States stations (NOAA list of May 2025)", "",
           columns([(1, "USAF"), (8, "WBAN"), (14, "STATION NAME"), (44, "CTRY"), (50, "ST"), (53, "CALL"),
                    (59, "LAT"), (66, "LON"), (74, "ELEV(.1M)"), (84, "BEGIN"), (93, "END")], 100), ""]
          + [ishd_line(row) for row in rows])
    write(os.path.join(out, "stnlist.iswo.txt"), [iswo_line(row, position(row)) for row in rows if is_iswo_station(row)])
    with open(os.path.join(source, "source", "201505station.US.txt"), encoding="ascii", newline="") as f:
        write(os.path.join(out, "stnlist.qclcd.txt"), f.read().splitlines())
    table = countries(source)
    write(os.path.join(out, "ctrylist.txt"), country_lines(table))
    write(os.path.join(out, "countries.timezones.txt"), time_zone_lines(table))


if __name__ == "__main__":
    main()
