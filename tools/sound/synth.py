"""A small synthesiser in plain Python: oscillators, envelopes, noise, filters, a plucked
string, FM bells, drums, a delay and a reverb, panning and mastering, and 16-bit WAV output.

Signals are lists of floats at RATE samples per second, nominally within -1..1; a stereo
signal is a pair (left, right) of such lists. Everything is deterministic: noise comes from
random.Random seeded by the caller, so the same script writes the same samples every time.
"""

import math
import random
import struct
import wave

RATE = 44100
TAU = 2.0 * math.pi


def n_samples(seconds):
    return max(0, int(round(seconds * RATE)))


def zeros(n):
    return [0.0] * n


def mix_into(dst, src, at=0, gain=1.0):
    """Adds src (times gain) into dst from sample at, growing dst when needed."""
    if at < 0:
        src = src[-at:]
        at = 0
    end = at + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    dst[at:end] = [a + b * gain for a, b in zip(dst[at:end], src)]
    return dst


def scale(sig, g):
    return [v * g for v in sig]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def peak(sig):
    return max((abs(v) for v in sig), default=0.0)


def normalise(sig, level=0.9):
    p = peak(sig)
    return scale(sig, level / p) if p > 1e-9 else sig


def soft_clip(sig, drive=1.0):
    if drive == 1.0:
        return [math.tanh(v) for v in sig]
    k = 1.0 / math.tanh(drive)
    return [math.tanh(v * drive) * k for v in sig]


def trim_tail(sig, floor=0.0015, keep=0.02):
    """Drops the near-silent end of a sound (below floor), keeping keep seconds after the last
    louder sample."""
    last = len(sig) - 1
    while last > 0 and abs(sig[last]) < floor:
        last -= 1
    return sig[:min(len(sig), last + 1 + n_samples(keep))]


def fade_edges(sig, fade_in=0.002, fade_out=0.01):
    n = len(sig)
    a, b = n_samples(fade_in), n_samples(fade_out)
    out = list(sig)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


# ------------------------------------------------------------------ envelopes

def adsr(n, a=0.005, d=0.05, s=0.7, r=0.1, hold=None):
    """An attack-decay-sustain-release envelope n samples long; the release takes the last r
    seconds (or starts after hold seconds when given)."""
    A, D, R = n_samples(a), n_samples(d), n_samples(r)
    rel_start = n - R if hold is None else min(n, n_samples(hold))
    env = [0.0] * n
    for i in range(n):
        if i < A:
            v = i / A if A else 1.0
        elif i < A + D:
            v = 1.0 - (1.0 - s) * (i - A) / D if D else s
        else:
            v = s
        if i >= rel_start:
            k = (i - rel_start) / R if R else 1.0
            v *= max(0.0, 1.0 - k)
        env[i] = v
    return env


def exp_decay(n, tau, attack=0.002):
    A = n_samples(attack)
    k = 1.0 / max(1.0, tau * RATE)
    out = []
    for i in range(n):
        v = math.exp(-i * k)
        if i < A:
            v *= i / A
        out.append(v)
    return out


def line_env(n, points):
    """Piecewise linear envelope through (time s, value) points."""
    out = [0.0] * n
    pts = [(n_samples(t), v) for t, v in points]
    for (i0, v0), (i1, v1) in zip(pts, pts[1:]):
        span = max(1, i1 - i0)
        for i in range(max(0, i0), min(n, i1)):
            out[i] = v0 + (v1 - v0) * (i - i0) / span
    last_i, last_v = pts[-1]
    for i in range(max(0, last_i), n):
        out[i] = last_v
    return out


# ------------------------------------------------------------------ oscillators

def phases(freq, n, vibrato=0.0, vib_rate=5.5, glide_to=None):
    """Running phase (cycles) of a tone; freq may glide linearly to glide_to, vibrato is in
    semitones."""
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        f = freq if glide_to is None else freq + (glide_to - freq) * i / n
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(TAU * vib_rate * i / RATE) / 12.0)
        ph += f / RATE
        out[i] = ph
    return out


def sine(freq, n, **kw):
    s = math.sin
    return [s(TAU * p) for p in phases(freq, n, **kw)]


def triangle(freq, n, **kw):
    return [4.0 * abs((p % 1.0) - 0.5) - 1.0 for p in phases(freq, n, **kw)]


def _blep(t, dt):
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def saw(freq, n, **kw):
    dt = freq / RATE
    out = []
    for p in phases(freq, n, **kw):
        t = p % 1.0
        out.append(2.0 * t - 1.0 - _blep(t, dt))
    return out


def square(freq, n, duty=0.5, **kw):
    dt = freq / RATE
    out = []
    for p in phases(freq, n, **kw):
        t = p % 1.0
        v = 1.0 if t < duty else -1.0
        v += _blep(t, dt)
        v -= _blep((t + 1.0 - duty) % 1.0, dt)
        out.append(v)
    return out


def noise(n, rng):
    r = rng.random
    return [r() * 2.0 - 1.0 for _ in range(n)]


def fm(freq, n, ratio=1.4, index=2.0, index_env=None):
    """Two-operator FM: a sine carrier phase-modulated by a sine at freq × ratio."""
    s = math.sin
    out = []
    for i in range(n):
        t = i / RATE
        k = index * (index_env[i] if index_env else 1.0)
        out.append(s(TAU * freq * t + k * s(TAU * freq * ratio * t)))
    return out


# ------------------------------------------------------------------ filters

def lowpass(sig, cutoff, env=None):
    """One-pole low-pass; cutoff in Hz, optionally scaled per sample by env."""
    out = []
    y = 0.0
    for i, x in enumerate(sig):
        fc = cutoff * (env[i] if env else 1.0)
        a = 1.0 - math.exp(-TAU * max(10.0, fc) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    out = []
    y = 0.0
    prev = 0.0
    for x in sig:
        y = a * (y + x - prev)
        prev = x
        out.append(y)
    return out


def svf(sig, cutoff, q=0.7, mode="low", env=None):
    """A state-variable filter (Chamberlin) with resonance; mode low, band or high."""
    low = band = 0.0
    damp = 1.0 / max(0.5, q)
    out = []
    for i, x in enumerate(sig):
        fc = cutoff * (env[i] if env else 1.0)
        f = 2.0 * math.sin(math.pi * min(0.24, max(20.0, fc) / RATE))
        low += f * band
        high = x - low - damp * band
        band += f * high
        out.append(low if mode == "low" else band if mode == "band" else high)
    return out


# ------------------------------------------------------------------ instruments

def pluck(freq, seconds, rng, bright=0.5, decay=0.996):
    """A Karplus-Strong plucked string; decay is the loss per pass at 22050 Hz, so a string
    rings as long at any rate."""
    n = n_samples(seconds)
    decay **= 22050.0 / RATE
    period = max(2, int(round(RATE / freq)))
    buf = [rng.random() * 2.0 - 1.0 for _ in range(period)]
    # a softer pick: smooth the initial burst
    for _ in range(int((1.0 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    for i in range(n):
        a = buf[idx]
        b = buf[(idx + 1) % period]
        v = (a + b) * 0.5 * decay
        out[i] = a
        buf[idx] = v
        idx = (idx + 1) % period
    return fade_edges(out, 0.001, 0.02)


def bell(freq, seconds, ratio=1.41, index=3.0, tau=0.6):
    n = n_samples(seconds)
    env = exp_decay(n, tau)
    ienv = exp_decay(n, tau * 0.5)
    # the last stretch fades out, so a bell cut short does not click
    return fade_edges(mul(fm(freq, n, ratio, index, ienv), env), 0.0, min(0.15, seconds * 0.35))


def kick(seconds=0.35, f0=140.0, f1=45.0, click=0.3, rng=None):
    n = n_samples(seconds)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t * 28.0)
        ph += f / RATE
        out.append(math.sin(TAU * ph) * math.exp(-t * 9.0))
    if rng and click:
        mix_into(out, mul(noise(n_samples(0.01), rng), exp_decay(n_samples(0.01), 0.002)), 0,
                 click)
    return fade_edges(out, 0.001, 0.02)


def snare(rng, seconds=0.22, tone=190.0, tone_gain=0.5, noise_gain=0.8, tau=0.06):
    n = n_samples(seconds)
    body = mul(sine(tone, n), exp_decay(n, 0.05))
    hiss = mul(highpass(noise(n, rng), 1200.0), exp_decay(n, tau))
    return fade_edges([b * tone_gain + h * noise_gain for b, h in zip(body, hiss)], 0.001, 0.02)


def hat(rng, seconds=0.06, tau=0.018, cutoff=6000.0):
    n = n_samples(seconds)
    return fade_edges(mul(highpass(noise(n, rng), cutoff), exp_decay(n, tau)), 0.0005, 0.01)


def tom(freq, seconds=0.4, rng=None):
    n = n_samples(seconds)
    out = []
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + 0.6 * math.exp(-t * 30.0))
        ph += f / RATE
        out.append(math.sin(TAU * ph) * math.exp(-t * 7.0))
    if rng:
        mix_into(out, mul(lowpass(noise(n_samples(0.03), rng), 2500), exp_decay(
            n_samples(0.03), 0.008)), 0, 0.25)
    return fade_edges(out, 0.001, 0.03)


def cymbal(rng, seconds=1.2, tau=0.4):
    n = n_samples(seconds)
    sig = highpass(noise(n, rng), 5000.0)
    ring = [math.sin(TAU * 3170 * i / RATE) * 0.15 + math.sin(TAU * 4630 * i / RATE) * 0.1
            for i in range(n)]
    return fade_edges(mul([a + b for a, b in zip(sig, ring)], exp_decay(n, tau)), 0.001, 0.05)


# ------------------------------------------------------------------ space

def delay(sig, seconds, feedback=0.35, wet=0.3, tail=True):
    d = max(1, n_samples(seconds))
    n = len(sig) + (d * 6 if tail else 0)
    out = list(sig) + [0.0] * (n - len(sig))
    line = [0.0] * n
    for i in range(n):
        x = out[i] + (line[i - d] * feedback if i >= d else 0.0)
        line[i] = x
    for i in range(d, n):
        out[i] += line[i - d] * wet
    return out


def reverb(sig, size=0.8, damp=0.35, wet=0.25, tail=1.5):
    """A compact Schroeder reverb: four damped combs in parallel, two all-passes in series."""
    combs = [int(RATE * t * size) for t in (0.0297, 0.0371, 0.0411, 0.0437)]
    fb = 0.78
    n = len(sig) + n_samples(tail)
    x = list(sig) + [0.0] * (n - len(sig))
    acc = [0.0] * n
    for L in combs:
        buf = [0.0] * L
        idx = 0
        store = 0.0
        for i in range(n):
            y = buf[idx]
            store = y * (1.0 - damp) + store * damp
            buf[idx] = x[i] + store * fb
            idx = idx + 1 if idx + 1 < L else 0
            acc[i] += y
    for L, g in ((int(RATE * 0.005), 0.5), (int(RATE * 0.0017), 0.5)):
        buf = [0.0] * max(1, L)
        idx = 0
        out = [0.0] * n
        for i in range(n):
            b = buf[idx]
            v = acc[i] + b * g
            out[i] = b - v * g
            buf[idx] = v
            idx = idx + 1 if idx + 1 < len(buf) else 0
        acc = out
    return [d + w * wet * 0.25 for d, w in zip(x, acc)]


def wrap_tail(sig, length):
    """Folds everything past length back onto the start, so a loop's echoes and reverb ring
    on across the loop point."""
    out = list(sig[:length]) + [0.0] * max(0, length - len(sig))
    for i in range(length, len(sig)):
        out[i % length] += sig[i]
    return out


# ------------------------------------------------------------------ stereo and mastering

def pan(sig, position):
    """A constant-power pan of a mono signal; position -1 (left) .. 1 (right)."""
    a = (position + 1.0) * math.pi / 4.0
    return scale(sig, math.cos(a) * math.sqrt(2.0)), scale(sig, math.sin(a) * math.sqrt(2.0))


def widen(sig, seconds=0.011):
    """A mono part spread across the field: the right side a few milliseconds late, the loop
    wrapped so nothing falls off the end."""
    d = n_samples(seconds)
    return list(sig), sig[-d:] + sig[:-d] if d else list(sig)


def cyclic(fn, sig, prime=0.5):
    """Runs a filter with memory over a loop as if it had been playing round already: the
    loop's last prime seconds go first and are dropped again, so the start carries on from
    the end without a seam."""
    k = min(len(sig), n_samples(prime))
    return fn(sig[len(sig) - k:] + sig)[k:] if k else fn(sig)


def shelves(sig, low_f, low_db, high_f, high_db):
    """Low and high shelving: the part under low_f and the part over high_f (one-pole splits)
    raised or lowered by their dB."""
    lo = lowpass(sig, low_f)
    below_high = lowpass(sig, high_f)
    gl = 10.0 ** (low_db / 20.0) - 1.0
    gh = 10.0 ** (high_db / 20.0) - 1.0
    return [x + a * gl + (x - b) * gh for x, a, b in zip(sig, lo, below_high)]


def rms(sig):
    return math.sqrt(sum(v * v for v in sig) / len(sig)) if sig else 0.0


def limit(sig, ceiling=0.9, knee=0.6):
    """A memoryless soft limiter: untouched below knee, bent smoothly into ceiling above."""
    room = ceiling - knee
    th = math.tanh
    out = []
    for v in sig:
        a = abs(v)
        if a > knee:
            a = knee + room * th((a - knee) / room)
            v = a if v > 0 else -a
        out.append(v)
    return out


# ------------------------------------------------------------------ output

def to_pcm16(sig):
    """16-bit little-endian PCM of a mono signal, or of a stereo pair interleaved."""
    if isinstance(sig, tuple):
        sig = [v for pair in zip(*sig) for v in pair]
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                    for v in sig)


def write_wav(path, sig, rate=RATE):
    data = to_pcm16(sig)
    with wave.open(path, "wb") as w:
        w.setnchannels(2 if isinstance(sig, tuple) else 1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)
    return data


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def rng(seed):
    return random.Random(seed)
