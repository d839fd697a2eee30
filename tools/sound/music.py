"""The music loops: a small composer (chord progressions, a melody drawn phrase by phrase from
the chord tones, bass, pads, arpeggios and drum patterns) and one Track per music clip.

A track plays its sections in the order of its form ("ABACAB"), each section eight bars
or so with an arrangement of its own, for loops of a minute and a half or more. Every track
is a whole number of bars; notes and reverb that ring past the end are folded back onto the
start (synth.wrap_tail) and the master filters run round the loop (synth.cyclic), so the loop
point does not click or go dry. Tracks are stereo: each part has its place in the field.
"""

import math

import synth as S
from synth import (RATE, adsr, bell, line_env, lowpass, midi_hz, mix_into, mul, n_samples,
                   noise, saw, sine, square, svf, triangle)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HARMONIC = [0, 2, 3, 5, 7, 8, 11]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
PHRYGIAN = [0, 1, 3, 5, 7, 8, 10]


# ------------------------------------------------------------------ instruments

def _flute(f, d):
    n = n_samples(d + 0.12)
    tone = [a * 0.8 + b * 0.25 for a, b in zip(sine(f, n, vibrato=0.12, vib_rate=5.0),
                                                triangle(f * 2, n))]
    r = S.rng(int(f * 10))
    breath = S.highpass(noise(n, r), 2500)
    sig = [t + b * 0.04 for t, b in zip(tone, breath)]
    return mul(sig, adsr(n, 0.05, 0.1, 0.8, 0.12))


def _strings(f, d, bright=4200.0):
    n = n_samples(d + 0.35)
    tone = [0.0] * n
    for det in (0.996, 1.0, 1.005):
        mix_into(tone, saw(f * det, n, vibrato=0.06, vib_rate=4.8), 0, 0.33)
    return mul(lowpass(tone, bright), adsr(n, min(0.25, d * 0.4), 0.2, 0.85, 0.35))


def _staccato(f, d):
    n = n_samples(min(d, 0.2) + 0.12)
    tone = [0.0] * n
    for det in (0.997, 1.004):
        mix_into(tone, saw(f * det, n), 0, 0.5)
    return mul(lowpass(tone, 5000), adsr(n, 0.006, 0.08, 0.5, 0.1))


def _brass(f, d, bright=3600.0):
    n = n_samples(d + 0.15)
    tone = [a * 0.6 + b * 0.4 for a, b in zip(saw(f, n, vibrato=0.05), saw(f * 1.004, n))]
    fenv = line_env(n, [(0, 0.3), (0.06, 1.0), (d + 0.15, 0.6)])
    return mul(lowpass(tone, bright, fenv), adsr(n, 0.03, 0.15, 0.75, 0.15))


def _organ(f, d):
    n = n_samples(d + 0.2)
    tone = [0.0] * n
    for h, g in ((1, 0.6), (2, 0.35), (3, 0.2), (4, 0.12), (6, 0.06)):
        mix_into(tone, sine(f * h, n), 0, g)
    trem = [1.0 + 0.08 * math.sin(S.TAU * 5.5 * i / RATE) for i in range(n)]
    return mul(mul(tone, trem), adsr(n, 0.04, 0.1, 0.9, 0.2))


def _choir(f, d):
    n = n_samples(d + 0.4)
    src = [0.0] * n
    for det in (0.995, 1.0, 1.006):
        mix_into(src, saw(f * det, n, vibrato=0.1, vib_rate=5.2), 0, 0.33)
    a = svf(src, 750, 6.0, "band")
    b = svf(src, 1150, 7.0, "band")
    return mul([x + y * 0.6 for x, y in zip(a, b)], adsr(n, 0.3, 0.2, 0.9, 0.4))


def _bass(f, d):
    n = n_samples(d + 0.06)
    tone = [a * 0.7 + b * 0.5 for a, b in zip(triangle(f, n), sine(f, n))]
    # a little saw on top, so the line still reads on small speakers that lose the fundamental
    tone = [t + s * 0.25 for t, s in zip(tone, saw(f, n))]
    return mul(lowpass(tone, 1500), adsr(n, 0.006, 0.1, 0.8, 0.06))


def _synth(f, d):
    n = n_samples(min(d, 0.25) + 0.1)
    fenv = line_env(n, [(0, 1.6), (0.15, 0.35)])
    return mul(svf(square(f, n, 0.3), 3600, 2.2, "low", fenv), adsr(n, 0.004, 0.08, 0.5, 0.08))


def _lead_square(f, d):
    n = n_samples(d + 0.08)
    return mul(lowpass(square(f, n, 0.4, vibrato=0.08), 4800), adsr(n, 0.01, 0.1, 0.7, 0.08))


def _drone(f, d):
    n = n_samples(d + 0.5)
    tone = [0.0] * n
    for det in (0.998, 1.0, 1.003, 2.0):
        mix_into(tone, saw(f * det, n), 0, 0.25 if det < 2 else 0.1)
    return mul(lowpass(tone, 1100), adsr(n, 0.6, 0.3, 0.9, 0.5))


def _pluck(f, d, bright=0.55):
    return S.pluck(f, min(d + 0.6, 2.0), S.rng(int(f * 100)), bright)


def _bell(f, d):
    return bell(f, min(d + 1.0, 2.5), ratio=2.0, index=1.8, tau=0.45)


def _harp(f, d):
    return S.pluck(f, min(d + 1.2, 2.4), S.rng(int(f * 7)), 0.3, 0.998)


def _marimba(f, d):
    n = n_samples(min(d, 0.5) + 0.35)
    body = mul(sine(f, n), S.exp_decay(n, 0.22, 0.001))
    overtone = mul(sine(f * 3.93, n), S.exp_decay(n, 0.04, 0.001))
    return S.fade_edges([a + b * 0.35 for a, b in zip(body, overtone)], 0.0, 0.05)


def _glock(f, d):
    return bell(f * 2.0, min(d + 0.8, 1.6), ratio=3.5, index=1.1, tau=0.3)


def _fiddle(f, d):
    n = n_samples(d + 0.2)
    tone = [a * 0.7 + b * 0.3 for a, b in zip(saw(f, n, vibrato=0.18, vib_rate=5.6),
                                               saw(f * 1.003, n, vibrato=0.12, vib_rate=5.1))]
    body = svf(tone, 2800, 1.4, "band")
    return mul([a * 0.5 + b for a, b in zip(lowpass(tone, 6000), body)],
               adsr(n, 0.05, 0.1, 0.8, 0.18))


INSTRUMENTS = {
    "flute": _flute, "strings": _strings, "staccato": _staccato, "brass": _brass,
    "organ": _organ, "choir": _choir, "bass": _bass, "synth": _synth, "square": _lead_square,
    "drone": _drone, "pluck": _pluck, "bell": _bell, "harp": _harp,
    "marimba": _marimba, "glock": _glock, "fiddle": _fiddle,
    "strings_dark": lambda f, d: _strings(f, d, 2200.0),
    "brass_dark": lambda f, d: _brass(f, d, 2000.0),
}


def drum(kind, r):
    if kind == "kick":
        return S.kick(0.35, 130, 45, 0.25, r)
    if kind == "snare":
        return S.snare(r)
    if kind == "clap":
        return S.snare(r, 0.15, 400, 0.15, 0.8, 0.04)
    if kind == "hat":
        return S.hat(r)
    if kind == "shaker":
        return S.hat(r, 0.09, 0.03, 4000)
    if kind == "tom":
        return S.tom(110, 0.4, r)
    if kind == "tomhi":
        return S.tom(170, 0.3, r)
    if kind == "timp":
        return S.tom(58, 1.0, r)
    if kind == "crash":
        return S.cymbal(r, 1.6, 0.5)
    if kind == "frame":
        return S.tom(220, 0.2, r)
    raise ValueError(kind)


# ------------------------------------------------------------------ composition

RHYTHMS = [  # two bars in eighth notes (16 in all); positive lengths
    [2, 2, 2, 2, 4, 4], [3, 1, 2, 2, 2, 2, 4], [2, 1, 1, 2, 2, 8], [4, 2, 2, 4, 4],
    [1, 1, 2, 2, 2, 2, 2, 4], [2, 2, 4, 2, 2, 4], [3, 1, 4, 3, 1, 4], [6, 2, 4, 4],
]


# Where each part sits, -1 left .. 1 right; "wide" parts are spread across the field.
PAN = {"lead": 0.0, "counter": -0.35, "pad": "wide", "bass": 0.0, "arp": 0.4, "kick": 0.0,
       "snare": 0.08, "clap": -0.12, "hat": 0.45, "shaker": -0.45, "tom": -0.3, "tomhi": 0.3,
       "timp": -0.15, "crash": 0.35, "frame": 0.4, "drone": "wide"}

MIN_SECONDS = 90.0


class Track:
    """name: the clip name under Sounds/; root: the tonic's MIDI note for the melody; mode:
    scale steps; sections: lists of chord degrees (0 = I), one per bar, named A, B, C... in
    order; form: the order they play in; arrange: per section name (or name and occurrence,
    "A2" for the second A) what changes there: "mute" (parts or drum kinds left out), "lead"
    (another instrument for the melody), "octave" (the melody moved), "drums" (other
    patterns), "counter" (a counter voice only there); drums: 16-step patterns per bar ("x"
    hit, "o" soft), keyed by drum kind; arp: chord-tone indices per step (None rests); tone:
    (low shelf dB, high shelf dB) of the master; loudness: its RMS level in dBFS."""

    def __init__(self, name, bpm, root, mode, sections, lead, seed, form="AB", arrange=None,
                 pad=None, bass="bass", arp=None, arp_inst="pluck", counter=None, drums=None,
                 levels=None, bass_pattern="1.5.", reverb=(0.8, 0.35, 0.3), crash_each=8,
                 drone=False, lead_octave=0, sparse=False, tone=(-3.0, 5.0), loudness=-22.0):
        self.name, self.bpm, self.root, self.mode = name, bpm, root, mode
        self.sections, self.lead, self.seed = sections, lead, seed
        self.form, self.arrange = form, arrange or {}
        self.pad, self.bass, self.arp, self.arp_inst = pad, bass, arp, arp_inst
        self.counter, self.drums = counter, drums or {}
        self.levels = {"lead": 0.34, "counter": 0.2, "pad": 0.2, "bass": 0.3, "arp": 0.16,
                       "kick": 0.45, "snare": 0.3, "clap": 0.25, "hat": 0.14, "shaker": 0.12,
                       "tom": 0.35, "tomhi": 0.3, "timp": 0.4, "crash": 0.2, "frame": 0.25,
                       "drone": 0.14}
        self.levels.update(levels or {})
        self.bass_pattern = bass_pattern
        self.reverb = reverb
        self.crash_each = crash_each
        self.drone = drone
        self.lead_octave = lead_octave
        self.sparse = sparse
        self.tone = tone
        self.loudness = loudness

    # scale helpers
    def degree_pitch(self, deg, octave=0):
        """MIDI note of scale degree deg (any integer) above the root."""
        o, k = divmod(deg, 7)
        return self.root + self.mode[k] + 12 * (o + octave)

    def chord(self, deg):
        return [deg, deg + 2, deg + 4]

    def seconds(self):
        return self.bars() * 4 * 60.0 / self.bpm

    def section_of(self, letter):
        return self.sections[ord(letter) - ord("A")]

    def bars(self):
        return sum(len(self.section_of(c)) for c in self.form)

    def plan(self):
        """(section name, its chords, its arrangement) in playing order."""
        seen = {}
        out = []
        for c in self.form:
            seen[c] = seen.get(c, 0) + 1
            out.append((c, self.section_of(c), self.arrange.get(f"{c}{seen[c]}",
                                                                 self.arrange.get(c, {}))))
        return out

    def compose(self):
        """The note list: (start beat, part, midi or drum kind, length in beats, gain). A part
        may name its instrument after a colon ("lead:strings")."""
        notes = []
        bar = 0
        for letter, sec, arr in self.plan():
            mute = set(arr.get("mute", ()))
            drums = arr.get("drums", self.drums)
            # the same section brings back the same tune
            melody = self._melody(sec, S.rng(self.seed * 31 + ord(letter)),
                                  self.lead_octave + arr.get("octave", 0))
            lead_part = "lead:" + arr["lead"] if "lead" in arr else "lead"
            counter = arr.get("counter", self.counter)
            for b, deg in enumerate(sec):
                beat0 = (bar + b) * 4.0
                ch = self.chord(deg)
                # pad: the chord held for the bar
                if self.pad and "pad" not in mute:
                    for k, d in enumerate(ch):
                        notes.append((beat0, "pad", self.degree_pitch(d, -1), 4.0,
                                      0.8 if k else 1.0))
                if "bass" not in mute:
                    for k, ch_ in enumerate(self.bass_pattern):
                        if ch_ == ".":
                            continue
                        step = 4.0 / len(self.bass_pattern)
                        d = deg if ch_ == "1" else deg + 4 if ch_ == "5" else deg + 2 \
                            if ch_ == "3" else deg + 7
                        notes.append((beat0 + k * step, "bass", self.degree_pitch(d, -2),
                                      step * 0.9, 1.0 if k == 0 else 0.8))
                if self.arp and "arp" not in mute:
                    step = 4.0 / len(self.arp)
                    for k, idx in enumerate(self.arp):
                        if idx is None:
                            continue
                        d = ch[idx % 3] + 7 * (idx // 3)
                        notes.append((beat0 + k * step, "arp", self.degree_pitch(d, -1),
                                      step, 0.9 if k % 2 else 1.0))
                for kind, pat in drums.items():
                    if kind in mute:
                        continue
                    if isinstance(pat, list):
                        pat = pat[b % len(pat)]
                    step = 4.0 / len(pat)
                    for k, c in enumerate(pat):
                        if c in "xo":
                            notes.append((beat0 + k * step, kind, kind, step,
                                          1.0 if c == "x" else 0.5))
                if self.crash_each and (bar + b) % self.crash_each == 0 and "kick" in drums \
                        and "crash" not in mute:
                    notes.append((beat0, "crash", "crash", 4.0, 1.0))
                if self.drone and b % 4 == 0 and "drone" not in mute:
                    notes.append((beat0, "drone", self.degree_pitch(0, -2), 16.0, 1.0))
            if "lead" not in mute:
                for beat, m, length, g in melody:
                    notes.append((bar * 4.0 + beat, lead_part, m, length, g))
                    if counter and length >= 1.5 and "counter" not in mute:
                        # the counter voice doubles the long notes a third below
                        notes.append((bar * 4.0 + beat, "counter:" + counter, m - 3 if
                                      (m - self.root) % 12 in (4, 9, 11) else m - 4, length,
                                      0.9))
            bar += len(sec)
        return notes

    def _melody(self, sec, R, octave):
        """Melody notes (beat within the section, midi, beats, gain) for one section: phrases
        of two bars, the first rhythm coming back in the third phrase, strong beats on chord
        tones, steps between, the section ending on the tonic."""
        out = []
        phrases = (len(sec) + 1) // 2
        r_a = RHYTHMS[R.randrange(len(RHYTHMS))]
        r_b = RHYTHMS[R.randrange(len(RHYTHMS))]
        r_c = RHYTHMS[R.randrange(len(RHYTHMS))]
        pos_deg = 7 + R.choice([0, 2, 4])   # start an octave up on a chord tone
        for p in range(phrases):
            rhythm = [r_a, r_b, r_a, r_c][p % 4]
            if self.sparse:
                rhythm = [8, 4, 4] if p % 2 == 0 else [4, 4, 8]
            t = 0
            for k, length in enumerate(rhythm):
                beat = p * 8.0 + t / 2.0
                bar_in = int(beat // 4)
                if bar_in >= len(sec):
                    break
                deg = sec[bar_in]
                strong = t % 4 == 0
                tones = [d + 7 * o for d in self.chord(deg) for o in (0, 1, 2)]
                last = k == len(rhythm) - 1
                if last and p == phrases - 1:
                    pos_deg = min((7, 14), key=lambda d: abs(d - pos_deg))
                elif strong or length >= 3 or last:
                    cands = sorted(tones, key=lambda d: abs(d - pos_deg) + R.random() * 1.5)
                    pos_deg = cands[0] if R.random() < 0.7 else cands[1]
                else:
                    pos_deg += R.choice([-1, 1, 1, -1, 2, -2])
                pos_deg = max(3, min(15, pos_deg))
                m = self.degree_pitch(pos_deg, octave - 1)
                out.append((beat, m, length / 2.0 * 0.95, 1.0 if strong else 0.85))
                t += length
        return out

    def instrument(self, part):
        base, _, inst = part.partition(":")
        if inst:
            return inst
        return {"lead": self.lead, "pad": self.pad, "bass": self.bass, "arp": self.arp_inst,
                "drone": "drone"}[base]

    def render(self):
        """The loop as a stereo pair, mastered."""
        beat_s = 60.0 / self.bpm
        total = n_samples(self.seconds())
        buses = {}
        cache = {}
        R = S.rng(self.seed + 1)
        drum_cache = {}
        for beat, part, what, length, gain in self.compose():
            at = n_samples(beat * beat_s)
            if isinstance(what, str):
                # a few takes of each drum so repeats do not sound machine-identical
                key = (what, R.randrange(3))
                if key not in drum_cache:
                    drum_cache[key] = drum(what, S.rng(hash_text(self.name + what) + key[1]))
                sig = drum_cache[key]
            else:
                inst = self.instrument(part)
                key = (inst, what, round(length * beat_s, 3))
                if key not in cache:
                    cache[key] = INSTRUMENTS[inst](midi_hz(what), length * beat_s)
                sig = cache[key]
            bus = buses.setdefault(part, [0.0] * total)
            mix_into(bus, sig, at, gain)
        left, right = [0.0] * total, [0.0] * total
        for part in sorted(buses):
            base = part.partition(":")[0]
            place = PAN.get(base, 0.0)
            l, r = S.widen(buses[part]) if place == "wide" else S.pan(buses[part], place)
            g = self.levels.get(base, 0.3)
            mix_into(left, l, 0, g)
            mix_into(right, r, 0, g)
        size, damp, wet = self.reverb
        # slightly different rooms on the two sides give the reverb its width
        left = S.wrap_tail(S.reverb(left, size, damp, wet, tail=2.5), total)
        right = S.wrap_tail(S.reverb(right, size * 1.037, damp, wet, tail=2.5), total)
        return self.master(left, right)

    def master(self, left, right):
        """Tone, a rumble filter, the loop's loudness and a limiter under -2 dBFS (the encoder
        overshoots a little)."""
        low_db, high_db = self.tone

        def chain(sig):
            sig = S.shelves(sig, 200.0, low_db, 2500.0, high_db)
            return S.highpass(S.highpass(sig, 45.0), 45.0)

        left, right = S.cyclic(chain, left), S.cyclic(chain, right)
        level = math.sqrt((S.rms(left) ** 2 + S.rms(right) ** 2) / 2.0)
        g = 10.0 ** (self.loudness / 20.0) / level if level > 1e-9 else 1.0
        return (S.limit(S.scale(left, g), 0.8, 0.45), S.limit(S.scale(right, g), 0.8, 0.45))


def hash_text(text):
    h = 0
    for c in text:
        h = (h * 131 + ord(c)) % 1000003
    return h


# ------------------------------------------------------------------ the tracks

MARCH = {"kick": "x.......x.......", "snare": "....x.......x.oo", "hat": "x.x.x.x.x.x.x.x."}

TRACKS = [
    Track("NewMusic/VictoryIsLife", 108, 62, MAJOR,
          [[0, 4, 5, 3, 0, 4, 3, 4], [5, 3, 0, 4, 5, 3, 1, 4], [0, 4, 5, 3, 0, 3, 4, 0]],
          "brass", 11, form="ABACAB", pad="strings", counter="strings",
          arp=[0, 1, 2, 1, 0, 1, 2, 1], arp_inst="harp",
          arrange={"B": {"lead": "fiddle"}, "C": {"lead": "glock", "mute": ["timp", "snare"]},
                   "A3": {"octave": 1}},
          drums={"timp": "x.......x...x...", "snare": "....x.......x.oo",
                 "hat": "x.x.x.x.x.x.x.x."},
          levels={"lead": 0.36, "timp": 0.45}, tone=(-3.0, 5.0), loudness=-20.0),
    Track("BackgroundMusic", 84, 67, MAJOR,
          [[0, 3, 0, 4, 5, 3, 1, 4], [3, 0, 5, 4, 3, 0, 4, 0], [5, 3, 0, 4, 5, 1, 4, 0]],
          "flute", 23, form="ABCA", pad="strings_dark", arp=[0, 1, 2, 1, 0, 1, 2, 1],
          arp_inst="harp", bass_pattern="1...", drums={"shaker": "..x...x...x...x."},
          arrange={"B": {"lead": "marimba"}, "C": {"lead": "fiddle", "mute": ["arp"]},
                   "A2": {"octave": 1}},
          crash_each=0, levels={"lead": 0.3, "pad": 0.16}, tone=(-4.0, 6.0), loudness=-15.0),
    Track("NewMusic/Tutorial", 100, 65, MAJOR,
          [[0, 3, 4, 0, 5, 3, 1, 4], [0, 3, 4, 5, 3, 4, 0, 0], [3, 4, 0, 5, 3, 4, 1, 4]],
          "bell", 31, form="ABACB", pad="strings_dark", arp=[0, 2, 1, 2, 0, 2, 1, 2],
          arp_inst="marimba", bass_pattern="1.5.",
          arrange={"B": {"lead": "flute"}, "C": {"lead": "glock", "mute": ["kick"]}},
          drums={"kick": "x.......x.......", "clap": "....x.......x...",
                 "shaker": "x.x.x.x.x.x.x.x."}, crash_each=0,
          levels={"lead": 0.3, "kick": 0.35}, tone=(-5.0, 9.0)),
    Track("NewMusic/GreenFields", 120, 69, MAJOR,
          [[0, 4, 5, 3, 0, 4, 1, 4], [3, 4, 0, 5, 3, 4, 0, 4], [0, 4, 5, 3, 0, 3, 4, 0]],
          "flute", 41, form="ABACAB", pad="strings", counter="brass",
          arp=[0, 1, 2, 1, 0, 1, 2, 1], arp_inst="pluck", drums=MARCH,
          arrange={"B": {"lead": "fiddle"},
                   "C": {"lead": "brass", "counter": None, "mute": ["snare"]},
                   "A3": {"octave": 1}},
          levels={"lead": 0.34, "counter": 0.14}, tone=(-4.0, 8.0)),
    Track("NewMusic/DarkForest", 92, 57, DORIAN,
          [[0, 6, 5, 6, 0, 3, 4, 0], [5, 3, 0, 6, 5, 3, 4, 4], [5, 6, 0, 3, 5, 6, 4, 0]],
          "flute", 53, form="ABACB", pad="strings_dark", arp=[0, 1, 2, 3, 2, 1, 0, 1],
          arp_inst="pluck", bass_pattern="1...", lead_octave=1,
          arrange={"B": {"lead": "fiddle", "octave": -1},
                   "C": {"lead": "glock", "mute": ["tom", "arp"]}},
          drums={"tom": "x.........x.....", "shaker": "....x.......x..."}, crash_each=0,
          reverb=(0.95, 0.3, 0.45), levels={"lead": 0.28, "arp": 0.2}, tone=(-2.0, 4.0)),
    Track("NewMusic/OrcFortress", 104, 52, PHRYGIAN,
          [[0, 0, 1, 0, 6, 5, 1, 0], [5, 6, 0, 0, 5, 6, 1, 1], [0, 1, 0, 6]],
          "brass_dark", 61, form="ABABCA", pad="choir", bass="bass", bass_pattern="11.1",
          arrange={"B": {"lead": "brass"},
                   "B2": {"lead": "fiddle", "mute": ["frame"]},
                   "C": {"drums": {"tom": "x.x.x.x.x.x.xxxx", "kick": "x...x...x...x..."}}},
          drums={"kick": "x..x..x.x..x....", "tom": "....x.......x.x.", "tomhi": "..x...x...x...xx",
                 "frame": "x.x.x.x.x.x.x.x."}, drone=True, lead_octave=1,
          levels={"lead": 0.32, "pad": 0.16, "tom": 0.4, "kick": 0.5}, tone=(-6.0, 8.0)),
    Track("NewMusic/AshenWastes", 76, 62, MINOR,
          [[0, 5, 3, 4, 0, 5, 6, 4], [5, 3, 0, 4, 5, 6, 4, 0], [3, 0, 5, 4, 3, 6, 4, 0]],
          "bell", 71, form="ABAC", pad="strings_dark", drone=True, bass_pattern="1...",
          sparse=True,
          arrange={"B": {"lead": "flute", "octave": 1}, "C": {"lead": "glock", "mute": ["drone"]}},
          drums={"timp": ["x...............", "................"]}, crash_each=0,
          reverb=(0.98, 0.25, 0.5), levels={"lead": 0.3, "pad": 0.2, "drone": 0.16},
          tone=(-6.0, 9.0)),
    Track("NewMusic/HellGate", 126, 60, HARMONIC,
          [[0, 5, 3, 4, 0, 5, 1, 4], [5, 3, 0, 4, 5, 1, 4, 4], [0, 5, 3, 4, 0, 1, 4, 0]],
          "choir", 83, form="ABACAB", pad="organ",
          arp=[0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1], arp_inst="synth",
          bass_pattern="11111111",
          arrange={"B": {"lead": "brass_dark"},
                   "C": {"lead": "strings", "mute": ["kick", "snare", "tom"]}},
          drums={"kick": "x.x...x.x.x...x.", "snare": "....x.......x...", "hat": "xxxxxxxxxxxxxxxx",
                 "tom": "..............xx"}, drone=True,
          levels={"lead": 0.3, "pad": 0.14, "arp": 0.12, "hat": 0.08}, tone=(-5.0, 9.0)),
    Track("NewMusic/Trial", 116, 71, MINOR,
          [[0, 5, 6, 4, 0, 5, 3, 4], [3, 4, 0, 5, 3, 6, 4, 4], [0, 5, 6, 4]],
          "brass", 97, form="ABACAB", pad="strings_dark", arp=[0, 0, 1, 1, 2, 2, 1, 1],
          arp_inst="staccato", bass_pattern="1.1.1.1.",
          arrange={"B": {"lead": "fiddle"}, "C": {"mute": ["arp", "hat"], "lead": "choir"}},
          drums={"kick": "x.......x.......", "snare": "....x..o....x.oo",
                 "hat": "x.x.x.x.x.x.x.x."},
          levels={"arp": 0.2}, tone=(-1.5, 4.0)),
    Track("NewMusic/BossBattle", 140, 64, HARMONIC,
          [[0, 0, 5, 5, 3, 3, 4, 4], [0, 5, 3, 4, 0, 5, 1, 4], [5, 5, 3, 3, 0, 0, 4, 4],
           [0, 5, 3, 4]],
          "brass", 109, form="ABCADBCA", pad="strings", counter="choir",
          arp=[0, 1, 2, 1, 0, 1, 2, 1], arp_inst="staccato", bass_pattern="11111111",
          arrange={"B": {"lead": "fiddle"}, "C": {"counter": None, "lead": "choir"},
                   "D": {"mute": ["kick", "hat"], "lead": "organ"}, "A3": {"octave": 1}},
          drums={"kick": "x.x.x.x.x.x.x.x.", "snare": "....x.......x...",
                 "timp": "x.......x.....x.", "hat": "..x...x...x...x."},
          levels={"lead": 0.36, "counter": 0.12, "timp": 0.36}, tone=(-4.0, 8.0)),
    Track("NewMusic/Endless", 132, 69, MINOR,
          [[0, 5, 2, 6, 0, 5, 2, 6], [3, 4, 0, 5, 3, 4, 6, 6], [0, 5, 2, 6, 0, 5, 2, 6]],
          "square", 127, form="ABACABC", pad="strings_dark",
          arp=[0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 2, 1, 0, 1], arp_inst="synth",
          bass_pattern="1.1.1.1.",
          arrange={"B": {"lead": "glock"}, "C": {"lead": "fiddle", "mute": ["clap"]},
                   "C2": {"lead": "marimba"}},
          drums={"kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "..x...x...x...x."},
          levels={"lead": 0.28, "arp": 0.16}, tone=(-3.0, 7.0)),
]


def render_track(track):
    left, right = track.render()
    if track.name.endswith("AshenWastes"):
        # a wind moaning over the whole loop, seamless because its swells are periodic; each
        # side blows on its own
        n = len(left)
        sweep = [0.6 + 0.5 * math.sin(S.TAU * i / n * 3) for i in range(n)]
        swell = [0.5 + 0.5 * math.sin(S.TAU * i / n * 5 + 1.0) for i in range(n)]
        level = S.rms(left)
        sides = []
        k = n_samples(0.5)
        for sig, seed in ((left, 7), (right, 8)):
            # the filter starts on the loop's last half second, so the wind has no seam
            raw = noise(n, S.rng(seed))
            w = svf(raw[-k:] + raw, 1100, 1.5, "band", sweep[-k:] + sweep)[k:]
            sides.append([a + b * c * level * 2.0 for a, b, c in zip(sig, w, swell)])
        left, right = sides
        left, right = S.limit(left, 0.8, 0.45), S.limit(right, 0.8, 0.45)
    return left, right
