"""Reads, with numpy.memmap, the cells that ten companion time series need from a model plot file:
for every output time its day and the surface, top and bottom layer of each column from the time
record, then layers 2 to the bottom of each column from the constituent's first cell record. It
is the peer of bench_series, which starts it as a fresh process on its own run file.

usage: series_numpy.py <plot file> <header bytes> <record bytes> <constituents> <segments>
                       <outputs> <leading values> <segment>...
"""
import sys

import numpy as np


def main():
    path = sys.argv[1]
    head, length, nc, ns, outputs, lv = (int(a) for a in sys.argv[2:8])
    segments = np.array([int(a) for a in sys.argv[8:]])
    cells = np.memmap(path, dtype="<f4", mode="r")
    # The values of a time record start 29 bytes into it, a byte off the 4-byte grid.
    size = cells.shape[0] * 4
    shifted = np.memmap(path, dtype="<f4", mode="r", offset=1, shape=((size - 1) // 4,))
    layers = np.memmap(path, dtype="<i4", mode="r", offset=1, shape=((size - 1) // 4,))
    block = (nc + 4) * length // 4
    first = (head + length) // 4  # the time record of output 1, in 4-byte units
    nb = 1
    total = 0.0
    for n in range(outputs):
        t = first + n * block
        day = cells[t]
        values = t + 7  # value j of the record is element t + 7 + j of the shifted maps
        bottom = layers[values + nb + segments]
        surface = shifted[values + 2 + lv + ns + nb + segments]
        top = layers[values + 2 + lv + 2 * ns + nb + segments]
        cell = t + length // 4
        deepest = int(bottom.max())
        rows = cells[cell + ns * 1: cell + ns * deepest].reshape(deepest - 1, ns)
        picked = rows[:, segments - 1]
        total += float(day) + float(surface.sum()) + float(top.sum()) + float(picked.sum())
    print(total)


if __name__ == "__main__":
    main()
