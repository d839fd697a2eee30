#!/usr/bin/env python3
"""Synthesises every sound of the game into resources/Sounds/: the short effects as mono WAV
and the music loops as stereo OGG Vorbis, all at 44100 Hz, the loops encoded by sox.

    tools/sound/make-sounds.py [--only NAME]... [--force]

Nothing but the Python standard library is needed to synthesise; the music is encoded with
sox (Debian packages sox and libsox-fmt-all, a content-tool dependency). A loop whose samples
have not changed since its last encoding (music.sha256 beside this script) is not encoded
again, and a loop whose generator sources have not changed is not even synthesised again,
so a run without changes rewrites nothing. The loops are synthesised side by side in a few
processes. Files under Sounds/ that no sound of this script names are removed."""

import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import music  # noqa: E402
import sfx  # noqa: E402
import synth as S  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SOUNDS = os.path.join(ROOT, "resources", "Sounds")
SUMS = os.path.join(HERE, "music.sha256")
OGG_QUALITY = "2"


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)
    return True


def wav_bytes(sig):
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as t:
        name = t.name
    try:
        S.write_wav(name, sig)
        with open(name, "rb") as f:
            return f.read()
    finally:
        os.remove(name)


def read_sums():
    """name -> (hash of the generator sources, hash of the samples and encoder setting)."""
    sums = {}
    if os.path.exists(SUMS):
        with open(SUMS, encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3:
                    sums[parts[2]] = (parts[0], parts[1])
    return sums


def write_sums(sums):
    text = "".join(f"{s} {p} {n}\n" for n, (s, p) in sorted(sums.items()))
    write_if_changed(SUMS, text.encode("utf-8"))


def source_digest():
    h = hashlib.sha256()
    for n in ("synth.py", "music.py"):
        with open(os.path.join(HERE, n), "rb") as f:
            h.update(f.read())
    return h.hexdigest()[:16]


def encode_ogg(wav, out):
    sox = shutil.which("sox")
    if not sox:
        sys.exit("make-sounds: sox is needed to encode the music (apt-get install sox "
                 "libsox-fmt-all)")
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.wav")
        dst = os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(wav)
        # -R: repeatable (fixed seeds and stream serial), so equal input gives equal files
        subprocess.run([sox, "-R", "-q", src, "-C", OGG_QUALITY, dst], check=True)
        with open(dst, "rb") as f:
            data = f.read()
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(data)


def render_wav(name):
    """The WAV bytes of the loop named name and its length in seconds (run in a worker)."""
    track = next(t for t in music.TRACKS if t.name == name)
    sig = music.render_track(track)
    return wav_bytes(sig), len(sig[0]) / S.RATE


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--only", action="append", default=[])
    ap.add_argument("--force", action="store_true")
    args = ap.parse_args(argv[1:])
    wanted = set(args.only)
    made = set()

    for name, make in sfx.EFFECTS.items():
        rel = name + ".wav"
        made.add(rel)
        if wanted and name not in wanted:
            continue
        ceiling, drive = sfx.MASTER.get(name, sfx.DEFAULT_MASTER)
        sig = S.scale(S.normalise(make(), 1.0), 10.0 ** (drive / 20.0))
        sig = S.limit(sig, ceiling, ceiling * 0.55)
        sig = S.fade_edges(S.trim_tail(sig), 0.0005, 0.01)
        if write_if_changed(os.path.join(SOUNDS, rel), wav_bytes(sig)):
            print(f"wrote {rel} ({len(sig) / S.RATE:.2f} s)")

    sums = read_sums()
    src = source_digest()
    todo = []
    for track in music.TRACKS:
        rel = track.name + ".ogg"
        made.add(rel)
        if wanted and track.name not in wanted:
            continue
        out = os.path.join(SOUNDS, rel)
        old_src = sums.get(track.name, ("", ""))[0]
        if not args.force and old_src == src and os.path.exists(out):
            continue
        todo.append(track.name)
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(5, max(1, len(todo)))) as pool:
        rendered = dict(zip(todo, pool.map(render_wav, todo)))
    for name in todo:
        rel = name + ".ogg"
        out = os.path.join(SOUNDS, rel)
        old_pcm = sums.get(name, ("", ""))[1]
        wav, seconds = rendered[name]
        digest = hashlib.sha256(wav + f"q{OGG_QUALITY}".encode()).hexdigest()[:32]
        sums[name] = (src, digest)
        if not args.force and old_pcm == digest and os.path.exists(out):
            continue
        encode_ogg(wav, out)
        print(f"wrote {rel} ({seconds:.1f} s, {os.path.getsize(out) // 1024} KB)")
    write_sums({k: v for k, v in sums.items() if k + ".ogg" in made})

    if not wanted:
        for dirpath, _dirs, names in os.walk(SOUNDS):
            for n in names:
                rel = os.path.relpath(os.path.join(dirpath, n), SOUNDS)
                if rel not in made:
                    os.remove(os.path.join(dirpath, n))
                    print(f"removed {rel}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
