#!/usr/bin/env python3
"""The station finder's radius search done with numpy, for the finder's benchmark to time beside
its own: haversine distances from the point to every station of the three catalogues, the
stations within the radius sorted by distance, and the radius doubled while no ISHD station is in.

Usage: wendlor_numpy.py STATIONS RESULT
STATIONS (written by the benchmark) holds little-endian doubles: latitude, longitude and radius
of the search, the number of timed runs, the station counts of the three catalogues, then per
catalogue its latitudes followed by its longitudes, in degrees. RESULT receives the median and the
fastest run in milliseconds and the radius searched last, then one line per catalogue of
"index:distance" pairs in the order found (index from 0, distance in km).
"""
import sys
import time

import numpy as np

PI = 3.14159265358979  # as the finder takes it
EARTH_RADIUS_KM = 6367.0


def load(path):
    data = np.fromfile(path, dtype="<f8")
    lat, lon, radius, runs = data[:4]
    counts = data[4:7].astype(int)
    catalogues = []
    at = 7
    for n in counts:
        lats, lons = data[at:at + n], data[at + n:at + 2 * n]
        at += 2 * n
        # Radians and the cosine of the latitude are made once, as the finder makes them at loading.
        phi = lats * PI / 180
        catalogues.append((phi, lons * PI / 180, np.cos(phi)))
    return lat, lon, radius, int(runs), catalogues


def search(lat, lon, radius, catalogues):
    phi1, lambda1 = lat * PI / 180, lon * PI / 180
    cos1 = np.cos(phi1)
    while True:
        found = []
        for phi, lam, cos_phi in catalogues:
            h = (1 - np.cos(phi - phi1)) / 2 + cos1 * cos_phi * ((1 - np.cos(lam - lambda1)) / 2)
            distance = EARTH_RADIUS_KM * 2 * np.arcsin(np.minimum(1.0, np.sqrt(h)))
            inside = np.flatnonzero(distance <= radius)
            order = inside[np.argsort(distance[inside], kind="stable")]
            found.append((order, distance[order]))
        ishd = catalogues[2][0]
        if found[2][0].size or ishd.size == 0 or radius <= 0 or radius >= PI * EARTH_RADIUS_KM:
            return radius, found
        radius *= 2


def main(stations_path, result_path):
    lat, lon, radius, runs, catalogues = load(stations_path)
    search(lat, lon, radius, catalogues)  # warm-up
    times = []
    for _ in range(runs):
        start = time.perf_counter_ns()
        final_radius, found = search(lat, lon, radius, catalogues)
        times.append(time.perf_counter_ns() - start)
    times.sort()
    with open(result_path, "w") as out:
        out.write(f"{times[len(times) // 2] / 1e6!r} {times[0] / 1e6!r} {final_radius!r}\n")
        for order, distance in found:
            out.write(" ".join(f"{i}:{d!r}" for i, d in zip(order.tolist(), distance.tolist())) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
