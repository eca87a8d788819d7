#!/usr/bin/env python3
"""Writes the template input files that New Build copies into a new model's folder.

They are our own synthetic data set for the model year 1980 (day 1 to 367, daily): smooth seasonal
series of a mid-sized reservoir, so that a freshly built model runs at once. Nothing is measured.
Fields are 8 characters wide after three heading lines, as the model reads its fixed-column
inputs; lines end with CR LF. Run it in this folder: python3 make_templates.py
"""
import math

DAYS = range(1, 368)
# The inflow concentrations of every constituent the control file computes and the inflows carry,
# in the control file's order (age is never carried in).
CONSTITUENTS = [
    ("TDS", 150.0, 20.0), ("TRACER", 0.0, 0.0), ("COL1", 1.0, 0.5), ("COL2", 1.0, 0.5),
    ("ISS1", 5.0, 3.0), ("ISS2", 3.5, 2.0), ("ISS3", 4.5, 2.0), ("PO4", 0.01, 0.005),
    ("NH4", 0.05, 0.02), ("NOx", 0.2, 0.1), ("DSi", 5.0, 1.0), ("PSi", 1.0, 0.3),
    ("TFe", 0.5, 0.2), ("LDOM", 1.0, 0.3), ("RDOM", 2.0, 0.5), ("LPOM", 0.5, 0.2),
    ("RPOM", 1.0, 0.3), ("CBOD1", 1.0, 0.3), ("CBOD2", 1.0, 0.3), ("CBOD3", 1.0, 0.3),
    ("ALG1", 0.1, 0.05), ("ALG2", 0.1, 0.05), ("ALG3", 0.1, 0.05), ("DO", 9.0, 2.0),
    ("TIC", 5.0, 1.0), ("ALK", 40.0, 5.0),
]


def season(day, phase=0.0):
    """-1 .. 1 over the year, highest near day 200 + phase."""
    return math.cos(2 * math.pi * (day - 200 - phase) / 366)


def field(value, decimals=3):
    text = f"{value:.{decimals}f}"
    if len(text) > 7:
        text = f"{value:.1f}"
    return text.rjust(8)


def write(name, title, heading, rows):
    lines = [title, "", heading] + ["".join(field(v, d) for v, d in row) for row in rows]
    with open(name, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


def main():
    # Spring floods, low late-summer flow; branch 2 carries a third of branch 1.
    for branch, scale in ((1, 1.0), (2, 1 / 3)):
        write(f"Qin_br{branch}.def", f"Template inflow of branch {branch}, model year 1980 (synthetic, m3/s)",
              "    JDAY     QIN",
              [[(d, 2), (scale * (30 - 20 * season(d, 120)), 3)] for d in DAYS])
    write("Tin_br1.def", "Template inflow temperature, model year 1980 (synthetic, deg C)", "    JDAY     TIN",
          [[(d, 2), (14 + 10 * season(d), 2)] for d in DAYS])
    write("Cin_br1.def", "Template inflow concentrations, model year 1980 (synthetic, g/m3)",
          "    JDAY" + "".join(name.rjust(8) for name, _, _ in CONSTITUENTS),
          [[(d, 2)] + [(mean + spread * season(d, 60), 3) for _, mean, spread in CONSTITUENTS] for d in DAYS])
    write("Met.def", "Template meteorology, model year 1980 (synthetic)",
          "    JDAY    TAIR    TDEW    WIND     PHI   CLOUD",
          [[(d, 2), (15 + 12 * season(d), 2), (8 + 9 * season(d, 10), 2), (3 + 1.5 * math.sin(d), 2),
            (3.5 + 1.5 * math.sin(d / 7), 3), (4 + 3 * math.sin(d / 3), 2)] for d in DAYS])


if __name__ == "__main__":
    main()
