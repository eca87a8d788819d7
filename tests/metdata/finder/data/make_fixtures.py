#!/usr/bin/env python3
"""Writes the small hand-made catalogue fixtures in the catalogues' fixed-column layouts.

Every station and position here is invented for the tests; the layouts are the catalogues' own.
Run from this folder: python3 make_fixtures.py
"""


def cols(fields, width):
    """fields: (first column, text) pairs, placed at their 1-based columns."""
    line = [" "] * width
    for first, text in fields:
        for k, ch in enumerate(text):
            line[first - 1 + k] = ch
    return "".join(line).rstrip()


def iswo(id_, name, state, country, lat, lon, elev):
    return cols([(1, id_), (8, name.ljust(45)), (53, state), (56, country), (59, lat), (66, lon), (72, elev)], 77)


def ishd(usaf, wban, name, country, state, lat, lon, elev, begin, end):
    return cols([(1, usaf), (8, wban), (14, name.ljust(30)), (44, country), (50, state), (59, lat), (66, lon),
                 (74, elev), (84, begin), (93, end)], 100)


def country(low, high, group, name):
    return cols([(1, low), (8, high), (15, group), (46, name)], 105)


def write(path, lines):
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


write("catalogues/stnlist.iswo.txt", [
    iswo("723403", "LITTLE ROCK/ADAMS FIELD", "AR", "US", " 3444N", "09214W", "    78"),
    iswo("722230", "OKLAHOMA TEST", "OK", "US", " 3525N", "09745W", "   390"),
    "",
    iswo("103840", "BERLIN/TEMPELHOF", "  ", "GM", " 5228N", "01324E", "    49"),
    iswo("875760", "BUENOS AIRES", "  ", "AR", " 3449S", "05829W", "    20"),
])
write("catalogues/stnlist.qclcd.txt", [
    "WBAN|WMO|CallSign|ClimateDivisionCode|ClimateDivisionStateCode|ClimateDivisionStationCode|Name|State|Location|Latitude|Longitude|GroundHeight|",
    "13963|72340|LIT|3|03|0500|LITTLE ROCK AR|AR|ADAMS FIELD|34.727|-92.239|257|",
    "      |x|",
    "A|B|C|D|E|F|ASHEVILLE NC|NC|X|35.432|-82.538|2165|",
])
write("catalogues/stnlist.ishd.txt", [
    "Integrated Surface Hourly station history",
    "",
    "USAF   WBAN  STATION NAME                  CTRY  ST CALL  LAT    LON     ELEV(.1M) BEGIN    END",
    ishd("723403", "13963", "LITTLE ROCK ADAMS FIELD", "US", "AR", "+34727", "-092239", "+00781", "19730101", "20121231"),
    ishd("999999", "13958", "TEST WBAN ONLY", "US", "TX", "+35417", "-097456", "+00123", "19900101", "19951231"),
    ishd("722230", "13959", "NO POSITION", "US", "OK", "      ", "       ", "      ", "19900101", "19951231"),
    ishd("103840", "99999", "BERLIN TEMPELHOF", "GM", "  ", "+52467", "+013400", "      ", "19730101", "20121231"),
])
write("catalogues/ctrylist.txt", [
    "FROM   TO     GROUP                          COUNTRY",
    "------ ------ ------------------------------ -------",
    country("010000", "019999", "EUROPE", "NORWAY"),
    country("100000", "109999", "EUROPE", "GERMANY"),
    country("  ABCD", "019999", "HEADER", "NOT A ROW"),
    country("700000", "799999", "NORTH AMERICA US", "UNITED STATES"),
])
