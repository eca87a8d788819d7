#!/usr/bin/env python3
"""Writes the model fixtures of the model-file tests (run from this folder; CR LF line ends).

one_wb/: one waterbody of two branches, 9 segments by 5 layers, with tributary and
initial-condition cards. two_wb/: two waterbodies, three branches, 15 segments by 12 layers (width
blocks run over two lines; one width line is short). Every value follows its own formula, given
beside it, so that a shifted field reads as a wrong number in the tests.
"""
import os


def write(path, lines):
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def block(values):
    out = []
    for i in range(0, len(values), 10):
        out.append("".join("%8.2f" % v for v in values[i:i + 10]))
    return out


def bathymetry(title, first, last, kmx, dlx, elws, phi0, hlay, width, short_segment=None):
    segs = range(first, last + 1)
    lines = [title]
    for name, f in (("DLX", dlx), ("ELWS", elws), ("PHI0", phi0), ("FRIC", lambda i: 0.04)):
        lines += ["", name] + block([f(i) for i in segs])
    lines += ["", "H"] + block([hlay(k) for k in range(1, kmx + 1)])
    for i in segs:
        rows = block([width(i, k) for k in range(1, kmx + 1)])
        if i == short_segment:
            rows[-1] = rows[-1][:8]  # the last field left off: it reads as 0
        lines += ["", "SEGMENT %d" % i] + rows
    return lines


os.makedirs("one_wb", exist_ok=True)
write("one_wb/w2_con.npt", [
    "W2 model of a test reservoir",
    "",
    "GRID         NWB     NBR     IMX     KMX   NPROC  CLOSEC",
    "               1       2       9       5       1      ON",
    "",
    "IN/OUTFL     NTR     NST     NIW     NWD     NGT     NSP     NPI     NPU",
    "              12       1       0       0       0       0       0       0",
    "",
    "TIME CON  TMSTRT   TMEND    YEAR",
    "            60.5   300.0    2001",
    "",
    "BRANCH G      US      DS     UHS     DHS     UQB     DQB   NLMIN   SLOPE",
    "BR1            2       4       0       0       0       0       1     0.0",
    "BR2            7       8       0      -3       0       0       1     0.0",
    "",
    "LOCATION     LAT    LONG    EBOT      BS      BE    JBDN",
    "WB 1        35.5 -120.25   100.0       1       2       1",
    "",
    "INIT CND   TEMPI",
    "             5.5",
    "",
    "TRIB PLA  TRPLC   TRPLC   TRPLC   TRPLC   TRPLC   TRPLC   TRPLC   TRPLC   TRPLC",
    "        DISTR   SPECIFY DENSITY DISTR   DISTR   DISTR   DISTR   DISTR   DISTR",
    "        DISTR   DISTR   specify",
    "",
    "TRIB SEG   ITTRIB  ITTRIB  ITTRIB  ITTRIB  ITTRIB  ITTRIB  ITTRIB  ITTRIB  ITTRIB",
    "               2       3       4       2       3       4       7       8       2",
    "               3       4       7",
    "",
    "TRIB TOP   ELTRT   ELTRT   ELTRT   ELTRT   ELTRT   ELTRT   ELTRT   ELTRT   ELTRT",
    "           101.0     0.0   103.0   104.0   105.0   106.0   107.0   108.0   109.0",
    "           110.0   111.0    12.0",
    "",
    "TRIB BOT   ELTRB   ELTRB   ELTRB   ELTRB   ELTRB   ELTRB   ELTRB   ELTRB   ELTRB",
    "            91.0    92.0    93.0    94.0    95.0    96.0    97.0    98.0    99.0",
    "            90.0    89.0",
    "",
    "CST ICON  C1ICON  C2ICON  C3ICON  C4ICON  C5ICON  C6ICON  C7ICON  C8ICON  C9ICON",
    "             1.1     1.2     1.3     1.4     1.5     1.6     1.7     1.8     1.9",
    "             2.1     2.2     2.3     2.4     2.5     2.6     2.7     2.8     2.9",
    "             3.1     3.2     3.3",
    "",
    "BTH FILE.....BTHFN...................................................",
    "WB 1    bth_wb1.npt",
])
# Segments 1..9: DLX 1000 + 10 i, ELWS 150 + i / 4, PHI0 1.5 + i / 100; H(k) 1 + k / 2; width
# 10 i + k in active cells (branch 1 segments 2..4, branch 2 segments 7..8, layers 2..4), else 0.
write("one_wb/bth_wb1.npt", bathymetry(
    "Bathymetry\tof the test reservoir  ", 1, 9, 5,
    lambda i: 1000 + 10 * i, lambda i: 150 + i / 4, lambda i: 1.5 + i / 100, lambda k: 1 + k / 2,
    lambda i, k: 10 * i + k if i in (2, 3, 4, 7, 8) and 2 <= k <= 4 else 0))

os.makedirs("two_wb", exist_ok=True)
write("two_wb/w2_con.npt", [
    "Two waterbodies",
    "",
    "GRID         NWB     NBR     IMX     KMX",
    "               2       3      15      12",
    "",
    "TIME CON  TMSTRT   TMEND    YEAR",
    "           1.0,",
    "           366.0",
    "            2004",
    "",
    "BRANCH G      US      DS     UHS     DHS",
    "BR1            2       5       0       0",
    "BR2            8      10       0       0",
    "BR3           13      14      -9       0",
    "",
    "LOCATION     LAT    LONG    EBOT      BS      BE    JBDN",
    "WB 1        40.1  -111.9  1200.0       1       1       1",
    "WB 2        40.2  -111.8  1190.0       2       3       1",
    "",
    "BTH FILE.....BTHFN...................................................",
    "WB 1    bth_wb1.npt",
    "WB 2    BTH_WB2.NPT",
])
# Waterbody 1: segments 1..6, waterbody 2: segments 7..15. DLX 500 + i, ELWS 1210 + i / 10,
# PHI0 i / 10; H(k) k in waterbody 1 and k + 0.5 in waterbody 2; width 100 i + k in layers 2..11
# of active segments, else 0. The last width line of segment 3 holds only layer 11.
active = set(range(2, 6)) | set(range(8, 11)) | {13, 14}
width = lambda i, k: 100 * i + k if i in active and 2 <= k <= 11 else 0
write("two_wb/bth_wb1.npt", bathymetry(
    "First waterbody", 1, 6, 12, lambda i: 500 + i, lambda i: 1210 + i / 10, lambda i: i / 10,
    lambda k: k, width, short_segment=3))
write("two_wb/bth_wb2.npt", bathymetry(
    "Second waterbody", 7, 15, 12, lambda i: 500 + i, lambda i: 1210 + i / 10, lambda i: i / 10,
    lambda k: k + 0.5, width))

# The initial-condition cards as the model's own control files lay them out: a label in columns 1
# to 8 ("WB 1", a constituent's name) before the values, one constituent a line. Constituent n holds
# 17.0 + n / 4 (TDS 17.25), so a label read as a value shifts every number after it.
names = ["TDS", "TRACER", "AGE", "COL1", "COL2", "ISS1", "ISS2", "ISS3", "PO4", "NH4", "NOx", "DSi",
         "PSi", "TFe", "LDOM", "RDOM", "LPOM", "RPOM", "CBOD1", "CBOD2", "CBOD3", "CBOD1-P"]
os.makedirs("labelled_ic", exist_ok=True)
write("labelled_ic/w2_con.npt", [
    "W2 model with labelled initial conditions",
    "",
    "INIT CND     T2I    ICEI  WTYPEC   GRIDC",
    "WB 1        -1.0       0   FRESH    RECT",
    "",
    "CST ICON   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB   C2IWB",
] + ["%-8s%8.4f" % (name, 17.0 + (n + 1) / 4) for n, name in enumerate(names)] + [""])
