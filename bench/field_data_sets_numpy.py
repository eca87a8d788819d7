"""The peer of bench_field_data_sets: the same grouping of the same field-data files with numpy.
Each file's times and locations are read, every observation is given the segment of its location
(edges at 0, 0.5, ... 50 km, segments 2 to 101) and the nearest daily output of days 1 to 10,000
(the earlier one halfway), and the distinct (file, segment, output) triples are put in order.
Prints the count and the median of five runs, reading included and the grouping alone.

usage: field_data_sets_numpy.py <folder> <files>
"""
import sys
import time

import numpy as np

FIRST, LAST, INTERVAL = 1.0, 10000.0, 1.0
EDGES = 0.5 * np.arange(101, dtype=np.float64)


def read(folder, files):
    return [np.loadtxt(f"{folder}/station{f}.txt", skiprows=1, usecols=(0, 1), dtype=np.float32) for f in range(files)]


def group(observations):
    keys = []
    for f, obs in enumerate(observations, start=1):
        t = obs[:, 0].astype(np.float64)
        x = obs[:, 1].astype(np.float64)
        g = np.searchsorted(EDGES, x, side="right") - 1
        keep = (g >= 0) & (g < 100) & (t >= FIRST) & (t <= LAST)
        k = np.ceil((t[keep] - FIRST) / INTERVAL - 0.5).astype(np.int64)
        keys.append(np.column_stack((np.full(k.shape, f), g[keep] + 2, k)))
    triples = np.unique(np.concatenate(keys), axis=0)  # rows in ascending order of file, segment, output
    return triples[:500]


def median(work):
    times = []
    for _ in range(5):
        start = time.perf_counter()
        result = work()
        times.append(time.perf_counter() - start)
    return sorted(times)[2], result


def main():
    folder, files = sys.argv[1], int(sys.argv[2])
    whole, sets = median(lambda: group(read(folder, files)))
    observations = read(folder, files)
    alone, sets = median(lambda: group(observations))
    print(f"  read, match and order (numpy)    {whole:.3f} s   ({len(sets)} sets)")
    print(f"  match and order alone (numpy)    {alone:.4f} s")


if __name__ == "__main__":
    main()
