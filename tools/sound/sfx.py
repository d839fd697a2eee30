"""The short sound effects, one function per clip name under Sounds/. Each returns a signal
at synth.RATE; make-sounds.py normalises and writes them."""

import math

import synth as S
from synth import (RATE, adsr, bell, exp_decay, highpass, kick, line_env, lowpass, midi_hz,
                   mix_into, mul, n_samples, noise, reverb, saw, sine, svf, tom, zeros)


def _at(t):
    return n_samples(t)


def brass(freq, seconds, rng=None, bright=2200.0, vibrato=0.0, attack=0.03, glide_to=None):
    n = n_samples(seconds)
    tone = [a * 0.6 + b * 0.4 for a, b in zip(saw(freq, n, vibrato=vibrato, glide_to=glide_to),
                                               saw(freq * 1.004, n, vibrato=vibrato,
                                                   glide_to=glide_to))]
    fenv = line_env(n, [(0, 0.25), (attack * 2, 1.0), (seconds, 0.55)])
    return mul(lowpass(tone, bright, fenv), adsr(n, attack, 0.12, 0.75, min(0.15, seconds * 0.4)))


def gui_button_common():
    # a soft wooden "tock": a pitched pop falling an octave in a few milliseconds
    n = n_samples(0.12)
    ph, out = 0.0, []
    for i in range(n):
        t = i / RATE
        f = 520 + 700 * math.exp(-t * 90)
        ph += f / RATE
        out.append(math.sin(S.TAU * ph) * math.exp(-t * 45))
    mix_into(out, mul(sine(1560, n), exp_decay(n, 0.008)), 0, 0.25)
    return out


def notification_paper_over():
    # a sheet turning over: a swish of filtered noise with a few crinkles
    r = S.rng("paper")
    n = n_samples(0.42)
    env = line_env(n, [(0, 0), (0.06, 1.0), (0.16, 0.7), (0.42, 0)])
    sweep = line_env(n, [(0, 0.5), (0.2, 1.3), (0.42, 0.8)])
    out = mul(svf(noise(n, r), 2600, 1.2, "band", sweep), env)
    for k in range(6):
        at = _at(0.03 + r.random() * 0.3)
        c = mul(highpass(noise(n_samples(0.012), r), 3000), exp_decay(n_samples(0.012), 0.003))
        mix_into(out, c, at, 0.35)
    return out


def inapp_cash():
    # "ka-ching": the drawer knocks, then two bright bells and a jingle of coins
    r = S.rng("cash")
    out = zeros(n_samples(1.0))
    mix_into(out, tom(180, 0.12, r), 0, 0.6)
    mix_into(out, mul(highpass(noise(n_samples(0.05), r), 2500), exp_decay(n_samples(0.05),
                                                                          0.012)), 0, 0.5)
    mix_into(out, bell(midi_hz(84), 0.8, ratio=3.5, index=1.6, tau=0.25), _at(0.08), 0.55)
    mix_into(out, bell(midi_hz(88), 0.8, ratio=3.5, index=1.6, tau=0.3), _at(0.15), 0.55)
    for k in range(7):
        f = midi_hz(96 + r.randint(-3, 4))
        mix_into(out, bell(f, 0.15, ratio=2.7, index=1.2, tau=0.04), _at(0.12 + k * 0.045 +
                                                                            r.random() * 0.02),
                 0.22)
    return reverb(out, 0.5, 0.4, 0.2, 0.3)


def inapp_chin():
    # a light metallic "chin" for switching tabs
    out = bell(midi_hz(88), 0.35, ratio=2.76, index=1.5, tau=0.09)
    mix_into(out, bell(midi_hz(95), 0.25, ratio=2.0, index=0.8, tau=0.05), 0, 0.4)
    return out


def gui_buy_upgrade():
    # a rising arpeggio of bells with a sparkle on top
    r = S.rng("upgrade")
    out = zeros(n_samples(0.95))
    for k, m in enumerate((72, 76, 79, 84)):
        mix_into(out, bell(midi_hz(m), 0.5, ratio=2.0, index=1.8, tau=0.18), _at(k * 0.065),
                 0.5)
        mix_into(out, S.pluck(midi_hz(m), 0.4, r, 0.8), _at(k * 0.065), 0.35)
    for k in range(10):
        mix_into(out, bell(midi_hz(100 + r.randint(0, 7)), 0.1, ratio=1.5, index=0.6,
                           tau=0.03), _at(0.22 + k * 0.04), 0.15)
    return reverb(out, 0.6, 0.3, 0.25, 0.4)


def tower_building():
    # three hammer knocks on timber, then a rising brass chord: the castle grows
    r = S.rng("tower")
    out = zeros(n_samples(1.5))
    for k in range(3):
        at = _at(k * 0.17)
        mix_into(out, tom(260 - k * 15, 0.18, r), at, 0.8)
        mix_into(out, mul(lowpass(noise(n_samples(0.04), r), 4000), exp_decay(
            n_samples(0.04), 0.01)), at, 0.5)
    for m, g in ((60, 0.35), (64, 0.3), (67, 0.3), (72, 0.25)):
        mix_into(out, brass(midi_hz(m - 2), 0.9, glide_to=midi_hz(m), attack=0.08), _at(0.5), g)
    return reverb(out, 0.7, 0.35, 0.3, 0.5)


def _voice(r, seconds, vowel):
    """One voice of a crowd: a buzzing tone through two vowel formants, its pitch rising into
    the shout and falling away."""
    n = n_samples(seconds)
    f0 = r.choice((125.0, 150.0, 175.0, 220.0, 260.0, 300.0)) * (0.9 + r.random() * 0.2)
    rise = 1.25 + r.random() * 0.3
    ph, src = 0.0, []
    rate = 4.5 + r.random() * 2.0
    for i in range(n):
        t = i / n
        contour = 1.0 + (rise - 1.0) * math.sin(math.pi * min(1.0, t * 1.6)) - 0.15 * t
        f = f0 * contour * (1.0 + 0.02 * math.sin(S.TAU * rate * i / RATE))
        ph += f / RATE
        src.append(2.0 * (ph % 1.0) - 1.0)
    f1, f2 = vowel
    tone = [a + b * 0.7 for a, b in zip(svf(src, f1, 4.0, "band"), svf(src, f2, 5.0, "band"))]
    breath = mul(svf(noise(n, r), f2, 2.0, "band"), [0.25] * n)
    env = line_env(n, [(0, 0), (seconds * 0.2, 1.0), (seconds * 0.6, 0.8), (seconds, 0)])
    return mul([a + b for a, b in zip(tone, breath)], env)


def victory_cheer():
    # a short fanfare, then a crowd cheering: many voices shouting "yeah", a wash of breath,
    # applause and a whistle
    r = S.rng("cheer")
    out = zeros(n_samples(3.2))
    for t, m, d in ((0.0, 67, 0.12), (0.14, 67, 0.12), (0.28, 67, 0.12), (0.42, 72, 0.7)):
        for off, g in ((0, 0.4), (-12, 0.22)):
            mix_into(out, brass(midi_hz(m + off), d, r, bright=3400), _at(t), g)
    mix_into(out, S.cymbal(r, 1.6, 0.6), _at(0.42), 0.25)
    mix_into(out, tom(80, 0.8, r), _at(0.42), 0.45)
    vowels = ((750, 1200), (600, 1700), (500, 900), (700, 1500))
    for v in range(26):
        d = 1.1 + r.random() * 1.2
        mix_into(out, _voice(r, d, vowels[v % len(vowels)]), _at(0.35 + r.random() * 0.9),
                 0.16 * (0.7 + r.random() * 0.6))
    n = n_samples(2.6)
    hush = mul(svf(noise(n, r), 1600, 0.8, "band"),
               line_env(n, [(0, 0), (0.5, 1.0), (1.8, 0.7), (2.6, 0)]))
    mix_into(out, hush, _at(0.35), 0.25)
    for k in range(90):
        # claps thicken as the cheer goes on
        t = 0.5 + 2.3 * math.sqrt(r.random())
        c = mul(svf(noise(n_samples(0.025), r), 1400 + r.random() * 1200, 1.2, "band"),
                exp_decay(n_samples(0.025), 0.006, 0.0005))
        mix_into(out, c, _at(t), 0.35 * (0.5 + r.random() * 0.5))
    wn = n_samples(0.5)
    whistle = mul(sine(2300, wn, glide_to=2900, vibrato=0.2, vib_rate=7.0),
                  line_env(wn, [(0, 0), (0.05, 1.0), (0.4, 0.8), (0.5, 0)]))
    mix_into(out, whistle, _at(1.4), 0.06)
    return reverb(out, 0.85, 0.3, 0.3, 0.6)


def loose_life():
    # the falling horn of a lost battle: four notes, the last one sagging
    out = zeros(n_samples(2.0))
    for k, (m, d) in enumerate(((67, 0.3), (66, 0.3), (65, 0.3), (64, 0.95))):
        last = k == 3
        sig = brass(midi_hz(m - 12), d, bright=1400, vibrato=0.25 if last else 0.05,
                    attack=0.04, glide_to=midi_hz(m - 12.6) if last else None)
        mix_into(out, sig, _at(k * 0.33), 0.6)
        mix_into(out, brass(midi_hz(m - 24), d, bright=700, attack=0.05), _at(k * 0.33), 0.35)
    return reverb(out, 0.7, 0.4, 0.25, 0.5)


def boom_sound():
    # an explosion: a deep thump, a roar of low noise and a few cracks
    r = S.rng("boom")
    out = zeros(n_samples(1.4))
    mix_into(out, kick(0.9, 90, 28, 0.6, r), 0, 1.0)
    n = n_samples(1.3)
    roar = mul(lowpass(noise(n, r), 900, line_env(n, [(0, 3.0), (0.2, 1.0), (1.3, 0.3)])),
               exp_decay(n, 0.28, 0.004))
    mix_into(out, roar, 0, 1.1)
    for k in range(8):
        at = _at(0.02 + r.random() * 0.5)
        c = mul(highpass(noise(n_samples(0.02), r), 1500), exp_decay(n_samples(0.02), 0.004))
        mix_into(out, c, at, 0.35 * (1 - k / 10))
    return S.soft_clip(out, 1.3)


def achievement_win():
    # a bright chime climbing to a held chord with a shimmer
    r = S.rng("achieve")
    out = zeros(n_samples(1.6))
    notes = (76, 80, 83, 88)
    for k, m in enumerate(notes):
        mix_into(out, bell(midi_hz(m), 1.1 - k * 0.1, ratio=2.0, index=2.2, tau=0.35),
                 _at(k * 0.09), 0.4)
    for m in notes:
        mix_into(out, bell(midi_hz(m), 1.0, ratio=3.0, index=0.7, tau=0.5), _at(0.4), 0.18)
    for k in range(14):
        mix_into(out, bell(midi_hz(98 + r.randint(0, 9)), 0.12, ratio=1.5, index=0.5,
                           tau=0.03), _at(0.35 + k * 0.05), 0.12)
    return reverb(out, 0.8, 0.3, 0.35, 0.6)


def _thud(r, n, f_lo, f_hi, sweep, tau):
    ph, body = 0.0, []
    for i in range(n):
        t = i / RATE
        ph += (f_lo + (f_hi - f_lo) * math.exp(-t * sweep)) / RATE
        body.append(math.sin(S.TAU * ph) * math.exp(-t / tau))
    return body


def hit():
    # a blow landing: a low thud under a soft, dark slap
    r = S.rng("hit")
    n = n_samples(0.16)
    body = _thud(r, n, 70, 190, 60, 0.035)
    # the slap carries the blow on small speakers, which lose the thud
    slap = mul(svf(noise(n, r), 1300, 1.2, "band"), exp_decay(n, 0.014, 0.001))
    knock = mul(sine(420, n), exp_decay(n, 0.025, 0.001))
    return [b * 0.9 + s * 0.9 + k * 0.3 for b, s, k in zip(body, slap, knock)]


def hit2():
    # a blade on a shield: a short knock with a muted metal ring
    r = S.rng("hit2")
    n = n_samples(0.2)
    body = _thud(r, n, 95, 240, 70, 0.03)
    ring = mul(S.fm(620, n, ratio=2.76, index=1.2), exp_decay(n, 0.035, 0.001))
    scrape = mul(svf(noise(n, r), 2400, 1.5, "band"), exp_decay(n, 0.008, 0.0005))
    return [b * 0.8 + g * 0.22 + s * 0.4 for b, g, s in zip(body, ring, scrape)]


def hit3():
    # a club on timber: a hollow wooden knock
    r = S.rng("hit3")
    n = n_samples(0.18)
    body = _thud(r, n, 120, 260, 45, 0.04)
    wood = mul(svf(noise(n, r), 800, 2.5, "band"), exp_decay(n, 0.02, 0.001))
    return [b * 0.85 + w * 1.0 for b, w in zip(body, wood)]


def log_in_stage():
    # entering the game: a rising whoosh, a drum and a bright brass chord
    r = S.rng("login")
    out = zeros(n_samples(1.5))
    n = n_samples(0.45)
    sweep = line_env(n, [(0, 0.3), (0.45, 2.5)])
    mix_into(out, mul(svf(noise(n, r), 1200, 2.0, "band", sweep),
                      line_env(n, [(0, 0), (0.4, 1.0), (0.45, 0.2)])), 0, 0.7)
    mix_into(out, tom(90, 0.7, r), _at(0.43), 0.8)
    mix_into(out, S.cymbal(r, 0.9, 0.35), _at(0.43), 0.25)
    for m, g in ((62, 0.3), (66, 0.28), (69, 0.28), (74, 0.25)):
        mix_into(out, brass(midi_hz(m), 0.8, r, bright=2800), _at(0.43), g)
    return reverb(out, 0.7, 0.35, 0.3, 0.5)


EFFECTS = {
    "New_Sound_GUIButtonCommon": gui_button_common,
    "New_Sound_NotificationPaperOver": notification_paper_over,
    "New_inapp_cash": inapp_cash,
    "New_inapp_chin": inapp_chin,
    "New_Sound_GUIBuyUpgrade": gui_buy_upgrade,
    "New_Sound_TowerBuilding": tower_building,
    "New_Sound_VictoryCheer": victory_cheer,
    "New_Sound_LooseLife": loose_life,
    "BoomSound": boom_sound,
    "AchievementWin": achievement_win,
    "Hit": hit,
    "Hit2": hit2,
    "Hit3": hit3,
    "LogInStage": log_in_stage,
}

# How each effect is mastered: (ceiling, drive). The effect is pushed drive dB into a soft
# limiter under ceiling, which lifts its body against the music (most effects play at half
# volume over the loops); the clicks of the menus stay lighter than the blows and fanfares.
MASTER = {
    "New_Sound_GUIButtonCommon": (0.8, 2.0),
    "New_inapp_chin": (0.8, 2.0),
    "New_Sound_NotificationPaperOver": (0.75, 2.0),
    "Hit": (0.95, 7.0),
    "Hit2": (0.95, 7.0),
    "Hit3": (0.95, 7.0),
    "BoomSound": (0.95, 5.0),
    "LogInStage": (0.95, 7.0),
}
DEFAULT_MASTER = (0.95, 4.0)
