#!/usr/bin/env python3
"""Reelsp2 beside ffmpeg's screen grabber on one Xvfb, as a user records: 1920 x 1080 at 30 frames a
second for 10 s of a full-screen pattern that changes 60 times a second and stamps a time code into
every picture. For DIB, MRLE and Video 1 in turn, three alternations of the recorder and its peer;
for each recording the frames kept (the file decoded and its distinct pictures counted) and the
CPU seconds of the recording process.

    python3 bench/recorder_fullhd.py BUILD_DIR

BUILD_DIR is a release build configured with -DSUITE_BENCH=ON in which the targets Reelsp2 and
bench_fullhd_pattern are built. ffmpeg is installed from Debian when it is missing. The recordings
go to /dev/shm (a tmpfs, so that the disk does not decide) and are deleted once counted.

Peers: DIB against ffmpeg's rawvideo in bgr24 (24-bit, as the recorder writes); MRLE against
rawvideo in pal8, since this ffmpeg has no RLE8 encoder (the same reduction to 8 bits, not run-length
coded); Video 1 against ffmpeg's msvideo1 encoder.
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SIZE = (1920, 1080)
RATE = 30
SECONDS = 10
ALTERNATIONS = 3
DUE = RATE * SECONDS


def fourcc(code):
    return int.from_bytes(code.encode("ascii"), "little")


CODECS = [
    # name, recorder settings, ffmpeg's encoder options
    ("DIB", {"Compressor": fourcc("DIB "), "MaxBpp": 0}, ["-c:v", "rawvideo", "-pix_fmt", "bgr24"]),
    ("MRLE", {"Compressor": fourcc("MRLE"), "MaxBpp": 8}, ["-c:v", "rawvideo", "-pix_fmt", "pal8"]),
    ("Video 1", {"Compressor": fourcc("MSVC"), "MaxBpp": 0}, ["-c:v", "msvideo1"]),
]


def ensure_ffmpeg():
    if shutil.which("ffmpeg") and shutil.which("ffprobe"):
        return
    subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", "ffmpeg"], check=True)


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def run_timed(arguments, env, stop_after=None, started=None):
    """Runs a program to its end; its exit code and CPU seconds (user + system). With stop_after, it
    is sent SIGTERM that many seconds after started() first answers true."""
    process = subprocess.Popen(arguments, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    if stop_after is not None:
        deadline = time.monotonic() + 30
        while not started() and time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.05)
        time.sleep(stop_after)
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    err = process.stderr.read().decode(errors="replace")
    if process.returncode != 0:
        sys.stderr.write(" ".join(arguments[:2]) + f" ended with {process.returncode}: {err[-500:]}\n")
    return process.returncode, usage.ru_utime + usage.ru_stime


def distinct_frames(path):
    """The frames the file's video stream counts (dropped ones included) and how many decoded
    pictures differ from every other."""
    slots = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=nb_frames",
                            "-of", "csv=p=0", path], capture_output=True, text=True).stdout.strip()
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-f",
                          "framemd5", "-"], capture_output=True, text=True).stdout
    hashes = [line.split(",")[-1].strip() for line in out.splitlines() if line and not line.startswith("#")]
    return int(slots) if slots.isdigit() else len(hashes), len(set(hashes))


def record_ours(program, home, env, settings, path):
    options = os.path.join(home, "bench.ini")
    values = {"StartX": 0, "StartY": 0, "Width": SIZE[0], "Height": SIZE[1], "FPS": RATE * 1000,
              "FPSPlay": RATE * 1000, "IncFilename": 0, "RecSound": 0, "ShowRect": 0, **settings}
    with open(options, "w", newline="") as f:
        for name, value in values.items():
            f.write(f'"{name}"  {value}\r\n')
        f.write(f'"AVIFileName"  "{path}"\r\n')

    def recording():
        return subprocess.run([program, "-getstat"], env=env, capture_output=True).returncode == 2

    return run_timed([program, "-initfrom", options, "-rec", "-hidden"], env, SECONDS, recording)


def record_ffmpeg(display, encoder, path, env):
    return run_timed(["ffmpeg", "-v", "error", "-y", "-f", "x11grab", "-framerate", str(RATE), "-video_size",
                      f"{SIZE[0]}x{SIZE[1]}", "-draw_mouse", "0", "-i", display + "+0,0", "-t", str(SECONDS),
                      *encoder, path], env)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    program = os.path.join(build, "recorder", "main", "Reelsp2")
    pattern = os.path.join(build, "bench", "bench_fullhd_pattern")
    for p in (program, pattern):
        if not os.access(p, os.X_OK):
            sys.exit(f"{p} is not built")
    ensure_ffmpeg()

    home = tempfile.mkdtemp(prefix="reelsp2-bench-")
    runtime = os.path.join(home, "run")
    os.makedirs(runtime, mode=0o700)
    display = f":{90 + os.getpid() % 100}"
    # A home, configuration and instance channel of the benchmark's own: no other recorder of this
    # user answers, and the user's settings stay as they are.
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        socket = f"/tmp/.X11-unix/X{display[1:]}"
        for _ in range(100):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        screen = subprocess.Popen([pattern], env=env)
        time.sleep(1)
        print(f"{SIZE[0]}x{SIZE[1]} at {RATE}/s for {SECONDS} s ({DUE} frames due), files in /dev/shm; "
              f"load average at the start {load()} on {os.cpu_count()} processors")
        print(f"{'codec':8} {'run':>3}  {'Reelsp2 kept':>16} {'CPU s':>6}   {'ffmpeg kept':>16} {'CPU s':>6}")
        summary = []
        for name, settings, encoder in CODECS:
            figures = {"ours": [], "peer": []}
            for run in range(1, ALTERNATIONS + 1):
                row = []
                for who in ("ours", "peer"):
                    path = f"/dev/shm/reelsp2-bench-{os.getpid()}-{who}.avi"
                    if who == "ours":
                        _, cpu = record_ours(program, home, env, settings, path)
                    else:
                        _, cpu = record_ffmpeg(display, encoder, path, env)
                    slots, kept = distinct_frames(path) if os.path.exists(path) else (0, 0)
                    if os.path.exists(path):
                        os.remove(path)
                    # Of the frames the recording lasted: the recorder's is stopped from outside
                    # and runs a little longer than 10 s.
                    share = 100.0 * kept / max(slots, DUE)
                    figures[who].append((kept, cpu, share))
                    row.append(f"{kept:4d}/{max(slots, DUE):3d} {share:5.1f} % {cpu:6.2f}")
                print(f"{name:8} {run:3d}  {row[0]}   {row[1]}", flush=True)
            summary.append((name, figures))
        print("medians:")
        for name, figures in summary:
            line = [f"{name:8}"]
            for who in ("ours", "peer"):
                kept = statistics.median(k for k, _, _ in figures[who])
                share = statistics.median(p for _, _, p in figures[who])
                cpu = statistics.median(c for _, c, _ in figures[who])
                line.append(f"{'Reelsp2' if who == 'ours' else 'ffmpeg'} {kept:.0f} kept ({share:.1f} %), {cpu:.2f} CPU s")
            print("  ".join(line))
        print(f"load average at the end {load()}")
        screen.terminate()
        screen.wait()
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
