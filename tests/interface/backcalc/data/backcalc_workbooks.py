#!/usr/bin/env python3
"""Writes the back-calculation workbooks of the tests with openpyxl, and for some of them the
table that an independent computation (numpy) expects.

Usage: backcalc_workbooks.py CASE WORKBOOK [EXPECTED]

Cases:
  example    volume table (110, 30), (105, 20), (100, 12) entered downward under an elevation
             heading; 48 hourly gauge and outflow values from 1 January 2001 1:00; 49 hourly
             levels from 0:00 whose midnights are 107.5, 102 and 112 (inside, inside, above)
  upward     the same table entered upward under a volume heading (volumes in column A)
  date1904   the example in a workbook of the 1904 date system
  formatted  the example with a formatted empty cell below the gauge's data
  nooutflow  the example without its "O(t)" worksheet
  shortflow  the example with one day of outflow for two gauged days
  textcell   the example with a text where a gauged flow belongs
  flattop    the example with the table's two highest entries at one elevation (110 m), which
             the level of 112 m lies above
  year       a year of hourly data in US units (feet, cfs-days, cfs), pseudo-random but seeded
  decade     ten years of hourly data, 87,600 rows a sheet (for the benchmark)
  sample     January's hourly data in US units whose levels follow from an inflow a quarter above
             the gauge's (samples/backcalc/lake.backcalc.xlsx)

With EXPECTED, the cases example, upward, date1904 and year also write the table the program must
produce: its lines for example (the golden text), or one line per day of total inflow and
difference for year and decade, computed here with numpy.
"""
import datetime
import sys
from decimal import Decimal, ROUND_HALF_UP

import numpy as np
import openpyxl
from openpyxl.styles import Font
from openpyxl.utils.datetime import CALENDAR_MAC_1904

START = datetime.datetime(2001, 1, 1)
TABLE = [(110.0, 30.0), (105.0, 20.0), (100.0, 12.0)]  # elevation m, volume Mm3
MIDNIGHTS = [107.5, 102.0, 112.0]
FT_PER_M = 3.2808399
CFS_PER_CMS = 35.3146662126613
CFS_DAYS_PER_MM3 = 35314666.2126613 / 86400


def sheet(wb, name, unit, heading, rows):
    ws = wb.create_sheet(name)
    ws["A1"] = name
    ws["A2"] = unit
    ws["A3"] = heading
    ws["B3"] = "value"
    for i, (a, b) in enumerate(rows):
        ws.cell(row=4 + i, column=1, value=a)
        ws.cell(row=4 + i, column=2, value=b)
        if isinstance(a, datetime.datetime):
            ws.cell(row=4 + i, column=1).number_format = "m/d/yyyy h:mm"
    return ws


def hours(first, count):
    return [START + datetime.timedelta(hours=first + i) for i in range(count)]


def example_series():
    gauge = [15.0] * 24 + [10.0 + i * 0.5 for i in range(24)]  # day 2 mean 15.75
    outflow = [20.0] * 24 + [30.0 - i for i in range(24)]  # day 2 mean 18.5
    level = []
    for i in range(49):
        level.append(MIDNIGHTS[i // 24] if i % 24 == 0 else 99.0 + i)  # other hours never used
    return gauge, outflow, level


def write_example(path, case):
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    if case == "date1904":
        wb.epoch = CALENDAR_MAC_1904
    if case == "upward":
        sheet(wb, "Vol(H)", "SI", "Volume (Mm3)", [(v, e) for e, v in reversed(TABLE)])
    elif case == "flattop":
        sheet(wb, "Vol(H)", "SI", "Elevation (m)", [(110.0, 30.0), (110.0, 25.0), (100.0, 12.0)])
    else:
        sheet(wb, "Vol(H)", " si ", "Elevation (m)", TABLE)
    gauge, outflow, level = example_series()
    if case == "textcell":
        gauge[5] = "n/a"
    g = sheet(wb, "Igage(t)", "si", "date", list(zip(hours(1, 48), gauge)))
    if case == "formatted":
        g.cell(row=4 + 48, column=1).font = Font(bold=True)
    if case != "nooutflow":
        count = 24 if case == "shortflow" else 48
        sheet(wb, "O(t)", "SI", "date", list(zip(hours(1, count), outflow[:count])))
    sheet(wb, "H(t)", "Si", "date", list(zip(hours(0, 49), level)))
    wb.save(path)


def volume(e, table):
    """The volume at e: straight lines between entries, extrapolated through the end pairs,
    never below 0 under the table. np.interp covers the inside."""
    el = np.array([t[0] for t in table])[::-1]  # ascending for numpy
    vo = np.array([t[1] for t in table])[::-1]
    inside = np.interp(e, el, vo)
    above = vo[-2] + (vo[-1] - vo[-2]) * (e - el[-2]) / (el[-1] - el[-2])
    below = np.maximum(vo[1] + (vo[1] - vo[0]) * (e - el[1]) / (el[1] - el[0]), 0)
    return np.where(e > el[-1], above, np.where(e < el[0], below, inside))


def fixed(value, places):
    """Rounded half away from zero as the value's 15 significant digits show it; a value that
    rounds to zero has no sign."""
    text = str(Decimal(f"{float(value):.15g}").quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))
    return text[1:] if text.startswith("-") and Decimal(text) == 0 else text


def zones(fields):
    return "".join(f.ljust(14) for f in fields[:-1]) + fields[-1]


HEADING = ("date        Igage(cms)        date       O(m3/s)          date       Elev(m)        S1(Mm3)"
           "        S2(Mm3)        date      DeltaS(m3)   Itotal(m3/s)  Itotal-Igage(m3/s)")


def golden_lines(gauge_days, outflow_days, levels, dates, table):
    s = volume(np.array(levels), table)
    lines = [HEADING, zones([" " * 10] * 4 + [dates[0], fixed(levels[0], 3)])]
    for i in range(len(gauge_days)):
        delta = (s[i + 1] - s[i]) * 1e6
        total = outflow_days[i] + delta / 86400
        d = dates[i]
        lines.append(zones([d, fixed(gauge_days[i], 3), d, fixed(outflow_days[i], 3), dates[i + 1],
                            fixed(levels[i + 1], 3), fixed(s[i], 4), fixed(s[i + 1], 4), d, fixed(delta, 3),
                            fixed(total, 3), fixed(total - gauge_days[i], 3)]))
    return lines


def write_example_expected(path):
    gauge, outflow, _ = example_series()
    g = np.array(gauge).reshape(-1, 24).mean(axis=1)
    o = np.array(outflow).reshape(-1, 24).mean(axis=1)
    dates = [(START + datetime.timedelta(days=d)).strftime("%m/%d/%Y") for d in range(3)]
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in golden_lines(g, o, MIDNIGHTS, dates, TABLE)))


def write_long(path, expected, days, balanced=False):
    rng = np.random.default_rng(20010101)
    n = 24 * days
    el_ft = np.linspace(300.0, 360.0, 20)  # 20 entries, upward, in feet
    vol_cfs_days = 1000.0 * (el_ft - 290.0) ** 2
    gauge_cfs = 500 + 300 * np.sin(np.arange(n) * 2 * np.pi / 8760) + rng.uniform(0, 50, n)
    outflow_cfs = 450 + rng.uniform(0, 100, n)
    level_ft = 330 + 20 * np.sin(np.arange(n + 1) * 2 * np.pi / 8760) + rng.uniform(-0.5, 0.5, n + 1)
    if balanced:
        # Levels that an ungauged fifth on top of the gauge would give: storage in cfs-days grows
        # by the day's inflow less its outflow, and the level follows from the table.
        daily_in = 1.25 * gauge_cfs.reshape(-1, 24).mean(axis=1)
        daily_out = outflow_cfs.reshape(-1, 24).mean(axis=1)
        storage = 1000.0 * 40.0 ** 2 + np.concatenate(([0.0], np.cumsum(daily_in - daily_out)))
        midnights = 290.0 + np.sqrt(storage / 1000.0)
        level_ft = np.interp(np.arange(n + 1) / 24, np.arange(days + 1), midnights)
    wb = openpyxl.Workbook(write_only=True)
    for name, unit, heading, rows in (
            ("Vol(H)", "US", "Elev (ft)", zip(el_ft.tolist(), vol_cfs_days.tolist())),
            ("Igage(t)", "US", "date", zip(hours(1, n), gauge_cfs.tolist())),
            ("O(t)", "US", "date", zip(hours(1, n), outflow_cfs.tolist())),
            ("H(t)", "US", "date", zip(hours(0, n + 1), level_ft.tolist()))):
        ws = wb.create_sheet(name)
        ws.append([name])
        ws.append([unit])
        ws.append([heading, "value"])
        for a, b in rows:
            ws.append([a, b])
    wb.save(path)
    if expected:
        table = list(zip((el_ft / FT_PER_M).tolist(), (vol_cfs_days / CFS_DAYS_PER_MM3).tolist()))[::-1]
        g = (gauge_cfs / CFS_PER_CMS).reshape(-1, 24).mean(axis=1)
        o = (outflow_cfs / CFS_PER_CMS).reshape(-1, 24).mean(axis=1)
        s = volume(level_ft[::24] / FT_PER_M, table)
        total = o + (s[1:] - s[:-1]) * 1e6 / 86400
        with open(expected, "w") as f:
            for t, d in zip(total, total - g):
                f.write(f"{t:.6f} {d:.6f}\n")


def main():
    case, path = sys.argv[1], sys.argv[2]
    expected = sys.argv[3] if len(sys.argv) > 3 else None
    if case in ("year", "decade", "sample"):
        write_long(path, expected, {"year": 365, "decade": 3650, "sample": 31}[case], case == "sample")
        return
    write_example(path, case)
    if expected:
        write_example_expected(expected)


main()
