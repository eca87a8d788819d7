"""Decodes the header of a model plot file (.w2p) the way a short script would, with struct, and
prints the mean time of one decode in microseconds. bench_runfiles runs it on its own run file so
that both figures come from the same file in the same run.

usage: runfiles.py <plot file> <iterations>
"""
import struct
import sys
import time


def decode(path):
    with open(path, "rb") as f:
        head = f.read(4096)
        h = head[1] + 256 * head[2] if head[0] == 247 else 0
        if len(head) < h + 64:
            f.seek(0)
            head = f.read(65536)
        tag = head[h:h + 4].decode("latin-1")
        at = h + 4
        (a,) = struct.unpack_from("<i", head, at)
        at += 4
        length = None
        if a == -1:
            length, days = struct.unpack_from("<ii", head, at)
            at += 8
        else:
            days = a
        hours, imx, kmx, nb = struct.unpack_from("<iiii", head, at)
        at += 16
        if hours > 1000000:
            (hours,) = struct.unpack("<f", struct.pack("<i", hours))
        if length is None:
            length = 4 * imx * kmx
        down = struct.unpack_from("<%di" % nb, head, at)
        up = struct.unpack_from("<%di" % nb, head, at + 4 * nb)
        at += 8 * nb
        layers = struct.unpack_from("<%df" % kmx, head, at)
        at += 4 * kmx
        lengths = struct.unpack_from("<%df" % imx, head, at)
        at += 4 * imx
        end_day, nc = struct.unpack_from("<fi", head, at)
        at += 8
        codes = struct.unpack_from("<%di" % nc, head, at)
        (leading,) = struct.unpack_from("<i", head, at + 4 * nc)

        first = h + length
        f.seek(first)
        day, _, month, day_of_month, year = struct.unpack("<ff9sii", f.read(25))
        block = (nc + 4) * length
        f.seek(0, 2)
        size = f.tell()
        f.seek(first + (size - 1 - first) // block * block)
        (last_day,) = struct.unpack("<f", f.read(4))
        interval = days + hours / 24
        if last_day < end_day - interval / 4:
            end_day = last_day
        return (tag, down, up, layers, lengths, codes, leading, day, month.strip(), day_of_month, year, end_day)


def main():
    path, iterations = sys.argv[1], int(sys.argv[2])
    decode(path)
    start = time.perf_counter()
    for _ in range(iterations):
        decode(path)
    print("%.2f" % ((time.perf_counter() - start) / iterations * 1e6))


main()
