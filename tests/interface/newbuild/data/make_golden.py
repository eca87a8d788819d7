#!/usr/bin/env python3
"""Writes bth_wb1.three_branches.npt: the bathymetry file that New Build must write for the
ThreeBranches() Build File of BuildFileWorkbook.h, worked out here on its own from the file's
layout (title; blocks of an empty line, a label and fields of 8 characters, ten to a line; one
width block per column). Run it in this folder: python3 make_golden.py
"""
from decimal import Decimal, ROUND_HALF_UP

NCOL, NLAY = 23, 12


def interior(i):
    return 2 <= i <= 6 or 9 <= i <= 14 or 17 <= i <= 22


def text(value):
    """At most three decimals, trailing zeros dropped, the point kept."""
    d = Decimal(repr(float(value))).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP)
    whole, _, frac = f"{d:f}".partition(".")
    return whole + "." + frac.rstrip("0")


def block(values):
    lines = []
    for n in range(0, len(values), 10):
        lines.append("".join(text(v).rjust(8) for v in values[n:n + 10]))
    return lines


def main():
    dlx = [1000 + 37.5 * i for i in range(1, NCOL + 1)]
    phio = [i * 0.125 for i in range(1, NCOL + 1)]
    width = {(i, k): (10 * i + k + 0.25 if interior(i) and 2 <= k <= NLAY - 1 and not (i == 6 and k >= 9) else 0)
             for i in range(1, NCOL + 1) for k in range(1, NLAY + 1)}
    branch_of = lambda i: 1 if i <= 7 else 2 if i <= 15 else 3
    lines = ["Three-branch test reservoir"]
    for label, values in (("Segment length [DLX]", dlx), ("Water surface elevation [ELWS]", [123.4567] * NCOL),
                          ("Segment orientation [PHI0]", phio), ("Bottom friction [FRICT]", [70] * NCOL),
                          ("Layer height [H]", [2] * NLAY)):
        lines += ["", label] + block(values)
    for i in range(1, NCOL + 1):
        lines += ["", f"Segment {i} widths [B]           Branch {branch_of(i)}"]
        lines += block([width[i, k] for k in range(1, NLAY + 1)])
    with open("bth_wb1.three_branches.npt", "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    main()
