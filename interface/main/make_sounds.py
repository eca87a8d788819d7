#!/usr/bin/env python3
"""Writes tez_start.wav (two rising notes) and tez_quit.wav (two falling notes): 16-bit mono PCM
at 11025 Hz, made here from sine tones with a short fade at each end."""
import math
import struct
import wave

RATE = 11025


def notes(freqs, seconds=0.18):
    samples = []
    n = int(RATE * seconds)
    fade = int(RATE * 0.02)
    for f in freqs:
        for i in range(n):
            env = min(1.0, i / fade, (n - 1 - i) / fade)
            samples.append(int(12000 * env * math.sin(2 * math.pi * f * i / RATE)))
    return samples


def write(name, samples):
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", s) for s in samples))


write("tez_start.wav", notes([523.25, 783.99]))
write("tez_quit.wav", notes([783.99, 523.25]))
