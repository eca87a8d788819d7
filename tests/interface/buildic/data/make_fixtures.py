#!/usr/bin/env python3
"""Regenerates the Build IC workbooks of these tests; the tests never run it.

buildic.xlsx is written by openpyxl (Debian package python3-openpyxl), with real date and time
cells; buildic.xls is that workbook converted by LibreOffice headless (package
libreoffice-calc-nogui), so both are what programs outside this project write. nosheet.xlsx has
the same cells on a sheet of another name.

The model the tests pair them with has segment 3 (ST-A) and segment 4 (ST-C) in waterbody 1 and
segment 9 (ST-B) in waterbody 2. The first row of each group of rows (a new station or a new date)
is never a sample, so each station's profile opens with a row that the reader passes over.

Usage: python3 make_fixtures.py   (in this folder)
"""
import datetime
import os
import shutil
import subprocess
import tempfile

import openpyxl

HERE = os.path.dirname(os.path.abspath(__file__))
DAY = datetime.date(2009, 7, 6)
LATER = datetime.date(2009, 8, 1)
T1, T2, T3 = datetime.time(9, 30), datetime.time(11, 0), datetime.time(13, 15)


def fill(ws):
    ws["A1"] = "Build IC test workbook: three stations, 6 July 2009"
    labels = ["station column", "date column", "time column", "depth column", "temperature column", "DO column",
              "parameter 3 column", "parameter 4 column", "profile date"]
    for row, (label, value) in enumerate(zip(labels, [1, 2, 3, 4, 5, 6, 7, 8, DAY]), start=2):
        ws.cell(row, 1, label)
        ws.cell(row, 2, value)
    ws["B10"].number_format = "yyyy-mm-dd"
    ws.append([])  # row 11
    ws.cell(12, 1, "Station")
    ws.cell(12, 2, "Segment")
    for row, (station, segment) in enumerate([("ST-A", 3), ("ST-B", 9), ("ST-C", 4)], start=13):
        ws.cell(row, 1, station)
        ws.cell(row, 2, segment)
    # Row 16 ends the list (no segment) and numbers the parameters: temperature first, then DO.
    ws.cell(16, 5, 1)
    ws.cell(16, 6, 2)
    rows = [
        ["Station", "Date", "Time", "Depth (m)", "Temp (C)", "DO (mg/l)"],
        ["ST-A", DAY, T1, 0, 20, 9],
        ["ST-A", DAY, T1, 0, 20, 9],
        ["ST-A", DAY, T1, 2, 18, 8],
        ["ST-A", DAY, T1, 5, 10, 6],
        ["ST-A", LATER, T1, 0, 25, 8],  # another date: passed over
        ["ST-A", LATER, T1, 3, 22, 7],
        ["ST-B", DAY, T2, 0.5, 15, 7],
        ["ST-B", DAY, T2, 1, 15, 7],
        ["ST-B", DAY, T2, 4, 11, 5],
        ["ST-C", DAY, T3, 0.2, 0, 0],
        ["ST-C", DAY, T3, 0.5, 0, 0],
        ["ST-C", DAY, T3, 1.7, 0, 0],
        ["ST-C", DAY, T3, 3.7, 4, 2],
    ]
    for row, values in enumerate(rows, start=17):
        for column, value in enumerate(values, start=1):
            cell = ws.cell(row, column, value)
            if isinstance(value, datetime.date):
                cell.number_format = "yyyy-mm-dd"
            elif isinstance(value, datetime.time):
                cell.number_format = "hh:mm"


def save(sheet_name, name):
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Notes"
    ws["A1"] = "Field data of the Build IC tests"
    fill(wb.create_sheet(sheet_name))
    wb.save(os.path.join(HERE, name))


def main():
    save("BuildIC", "buildic.xlsx")
    save("Field data", "nosheet.xlsx")
    with tempfile.TemporaryDirectory() as out:
        subprocess.run(["soffice", "--headless", "--convert-to", "xls", "--outdir", out,
                        os.path.join(HERE, "buildic.xlsx")], check=True, stdout=subprocess.DEVNULL)
        shutil.move(os.path.join(out, "buildic.xls"), os.path.join(HERE, "buildic.xls"))


if __name__ == "__main__":
    main()
