#!/usr/bin/env python3
"""Writes sample.buildic.xlsx, a Build IC workbook for the sample model of samples/run, with
openpyxl (Debian package python3-openpyxl). Two stations: "Dam" on segment 3 of branch 1 and
"Arm" on segment 8 of branch 2, profiled on 15 April 1980 (day 106 of the sample run's year);
the profiles are made up. Each station's first row opens its group and is passed over by Build
IC, as the headings row is.

Usage: python3 make_workbook.py   (in this folder)
"""
import datetime
import os

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
DAY = datetime.date(1980, 4, 15)


def main():
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "BuildIC"
    ws["A1"] = "Build IC workbook of the sample reservoir"
    labels = ["station column", "date column", "time column", "depth column (m)", "temperature column",
              "dissolved oxygen column", "parameter 3 column", "parameter 4 column", "profile date"]
    for row, (label, value) in enumerate(zip(labels, [1, 2, 3, 4, 5, 6, 7, 8, DAY]), start=2):
        ws.cell(row, 1, label)
        ws.cell(row, 2, value)
    ws["B10"].number_format = "yyyy-mm-dd"
    ws.cell(12, 1, "Station")
    ws.cell(12, 2, "Segment")
    ws.cell(13, 1, "Dam")
    ws.cell(13, 2, 3)
    ws.cell(14, 1, "Arm")
    ws.cell(14, 2, 8)
    ws.cell(15, 5, 1)  # temperature is the first block
    ws.cell(15, 6, 2)  # dissolved oxygen the second
    ws.append(["Station", "Date", "Time", "Depth", "Temp (C)", "DO (mg/l)"])
    # Depths below the surface (105.5 m in the sample): layers 2 to 4 have their middles 9, 11.25 and
    # 14 m down.
    profiles = {
        "Dam": (datetime.time(9, 0), [(0, 14.5, 10.2), (0, 14.5, 10.2), (2, 14.1, 10.0), (4, 13.2, 9.6),
                                       (6, 12.0, 8.9), (8, 10.6, 7.8), (10, 9.4, 6.5), (12, 8.6, 5.4),
                                       (14, 8.1, 4.6)]),
        "Arm": (datetime.time(11, 30), [(0, 15.2, 9.8), (0, 15.2, 9.8), (3, 14.3, 9.3), (6, 12.6, 8.4),
                                         (9, 11.2, 7.1), (12, 10.1, 5.9)]),
    }
    for station, (time, samples) in profiles.items():
        for depth, t, o in samples:
            ws.append([station, DAY, time, depth, t, o])
            ws.cell(ws.max_row, 2).number_format = "yyyy-mm-dd"
            ws.cell(ws.max_row, 3).number_format = "hh:mm"
    wb.save(os.path.join(HERE, "sample.buildic.xlsx"))


if __name__ == "__main__":
    main()
