#!/usr/bin/env python3
"""Measures the sounds under resources/Sounds/ (or the files or folders given) with sox and
prints a Markdown table: RMS and peak level, the RMS level of three bands (under 250 Hz,
250 Hz-2 kHz, 2-11 kHz), the length, and for the music loops the seam click (how far the
first sample lands from the line of the last two, beside the same measure's 99th percentile
inside the loop). With
--spectra it also prints how alike the loops' octave-band spectra are (Pearson correlation
of their band levels in dB).

    tools/sound/measure.py [--spectra] [PATH]...

Needs sox (Debian packages sox and libsox-fmt-all)."""

import argparse
import array
import concurrent.futures
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "Sounds"))
BANDS = (("<250", "-250"), ("250-2k", "250-2000"), ("2k-11k", "2000-11000"))
OCTAVES = (63, 125, 250, 500, 1000, 2000, 4000, 8000)


def sox_stats(path, effects=()):
    """The Overall column of sox's stats: {field: value}."""
    out = subprocess.run(["sox", path, "-n", *effects, "stats"], capture_output=True,
                         text=True, check=True).stderr
    stats = {}
    for line in out.splitlines():
        m = re.match(r"^(\S.*?)\s{2,}(\S+)", line)
        if m:
            stats[m.group(1)] = m.group(2)
    return stats


def rate_of(path):
    return int(subprocess.run(["soxi", "-r", path], capture_output=True, text=True,
                              check=True).stdout)


def db(value):
    try:
        return float(value)
    except (TypeError, ValueError):
        return -math.inf


def band_effects(band, rate):
    # the top of the highest band sits below Nyquist, else only its low edge filters
    lo_hi = band.split("-")
    if lo_hi[-1] and lo_hi[0] and float(lo_hi[-1]) >= rate / 2 * 0.98:
        band = lo_hi[0]
    return ["sinc", band]


def seam(path):
    """(seam click, 99th-percentile curvature) over all channels, as fractions of full scale.
    The click is how far the first sample lands from where the last two point (a second
    difference across the loop point); the loop's own second differences show what is usual,
    so a seam under the percentile does not stand out."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-"],
                         capture_output=True, check=True).stdout
    chans = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True,
                               check=True).stdout)
    pcm = array.array("h")
    pcm.frombytes(raw[:len(raw) - len(raw) % (2 * chans)])
    click, curves = 0.0, []
    for c in range(chans):
        ch = pcm[c::chans]
        if len(ch) < 3:
            continue
        click = max(click, abs(ch[0] - 2 * ch[-1] + ch[-2]) / 32768.0)
        stride = max(1, len(ch) // 200000)
        curves += [abs(ch[i + 1] - 2 * ch[i] + ch[i - 1]) / 32768.0
                   for i in range(1, len(ch) - 1, stride)]
    curves.sort()
    return click, curves[int(len(curves) * 0.99)] if curves else 0.0


def measure(path):
    rate = rate_of(path)
    whole = sox_stats(path)
    row = {"rms": db(whole.get("RMS lev dB")), "peak": db(whole.get("Pk lev dB")),
           "length": float(whole.get("Length s", "0")), "rate": rate,
           "channels": int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True,
                                          check=True).stdout)}
    for name, band in BANDS:
        row[name] = db(sox_stats(path, band_effects(band, rate)).get("RMS lev dB"))
    if path.endswith(".ogg"):
        row["seam"], row["step"] = seam(path)
    return row


def octave_levels(path):
    rate = rate_of(path)
    out = []
    for f in OCTAVES:
        lo, hi = f / math.sqrt(2), min(f * math.sqrt(2), rate / 2 * 0.95)
        out.append(db(sox_stats(path, ["sinc", f"{lo:.0f}-{hi:.0f}"]).get("RMS lev dB")))
    return out


def pearson(a, b):
    ma, mb = sum(a) / len(a), sum(b) / len(b)
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va = math.sqrt(sum((x - ma) ** 2 for x in a))
    vb = math.sqrt(sum((y - mb) ** 2 for y in b))
    return cov / (va * vb) if va and vb else 0.0


def files_of(paths):
    out = []
    for p in paths:
        if os.path.isdir(p):
            for dirpath, _dirs, names in os.walk(p):
                out += [os.path.join(dirpath, n) for n in names if n.endswith((".wav", ".ogg"))]
        else:
            out.append(p)
    return sorted(out, key=lambda f: (f.endswith(".ogg"), f))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--spectra", action="store_true")
    ap.add_argument("paths", nargs="*")
    args = ap.parse_args(argv[1:])
    files = [os.path.abspath(f) for f in files_of(args.paths or [SOUNDS])]
    base = os.path.commonpath(files) if len(files) > 1 else os.path.dirname(files[0])
    with concurrent.futures.ThreadPoolExecutor(max_workers=5) as pool:
        rows = list(pool.map(measure, files))
        spectra = list(pool.map(octave_levels, [f for f in files if f.endswith(".ogg")])) \
            if args.spectra else []

    print("| file | ch/Hz | length s | RMS dB | peak dB | <250 | 250-2k | 2k-11k | seam | "
          "p99 |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for f, r in zip(files, rows):
        seam_cells = (f"{r['seam']:.4f} | {r['step']:.4f}" if "seam" in r else "- | -")
        print(f"| {os.path.relpath(f, base)} | {r['channels']}/{r['rate']} | {r['length']:.2f} | "
              f"{r['rms']:.1f} | {r['peak']:.1f} | {r['<250']:.1f} | {r['250-2k']:.1f} | "
              f"{r['2k-11k']:.1f} | {seam_cells} |")
    if len(spectra) > 1:
        loops = [f for f in files if f.endswith(".ogg")]
        pairs = [pearson(a, b) for i, a in enumerate(spectra) for b in spectra[i + 1:]]
        print()
        print(f"Octave-band spectra of {len(loops)} loops ({', '.join(map(str, OCTAVES))} Hz): "
              f"pairwise correlation {min(pairs):.2f} to {max(pairs):.2f}, "
              f"mean {sum(pairs) / len(pairs):.2f}")
        for f, s in zip(loops, spectra):
            loudest = OCTAVES[s.index(max(s))]
            print(f"- {os.path.relpath(f, base)}: loudest octave {loudest} Hz; "
                  + " ".join(f"{v:.0f}" for v in s))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
