"""Synthesized effects, by sound key. Pitched ones keep to the tune's key."""

import numpy as np

from dsp import at_loudness, band, clock, curve, mix, noise, sine, struck, tone


def knock(hertz, decay):
    """A mallet on hollow wood."""
    time = clock(7 * decay)
    modes = {1: 1, 2.3: 0.4, 3.9: 0.15}
    return sum(strength * sine(time, hertz * ratio) * struck(time, decay / ratio) for ratio, strength in modes.items())


def spring(seconds, start_hertz, end_hertz):
    """A "boing": a twanging note that bends and wobbles."""
    time = clock(seconds)
    bend = end_hertz + (start_hertz - end_hertz) * np.exp(-time / 0.09)
    wobble = 1 + 0.13 * sine(time, 17) * np.exp(-time / 0.3)
    twang = np.exp(-time / 0.2)
    return tone(time, bend * wobble, [1, 0.6 * twang, 0.4 * twang, 0.2 * twang**2]) * struck(time, seconds / 3.5)


def click():
    return mix((0, 0.6 * knock(784, 0.014)), (0.045, knock(1047, 0.024)))


def page_turn():
    time = clock(0.24)
    air = noise(time, 500, 1400, seed=1) * curve(time, {0: 0.2, 0.05: 1, 0.16: 0})
    leaf = noise(time, 1600, 3800, seed=2) * curve(time, {0.03: 0, 0.13: 0.8, 0.24: 0})
    return mix((0, air + leaf), (0.18, 2 * knock(523, 0.018)))


def pick_up():
    time = clock(0.22)
    return tone(time, curve(time, {0: 392, 0.07: 784}), [1, 0.2]) * struck(time, 0.05) * curve(time, {0: 0.3, 0.05: 1})


def pop():
    time = clock(0.2)
    bubble = sine(time, 1320 - 1050 * np.exp(-time / 0.018)) * struck(time, 0.028)
    cork = sine(time, 200 + 400 * np.exp(-time / 0.01)) * struck(time, 0.03)
    puff = noise(time, 900, 3500, seed=3) * struck(time, 0.012)
    return bubble + 0.7 * cork + 0.15 * puff


def engine():
    """One blip of the throttle, then off into the distance."""
    time = clock(2.2)
    revs = curve(time, {0: 55, 0.14: 118, 0.34: 66, 0.8: 150, 1.05: 172, 1.15: 132, 1.7: 165, 2.2: 150})
    revs *= 1 + 0.015 * noise(time, 5, 30, seed=4)
    firing = 1 + 0.45 * sine(time, revs / 4)
    exhaust = tone(time, revs, [number**-0.8 for number in range(1, 25)]) + 0.15 * noise(time, 300, 1500, seed=5)
    nearness = curve(time, {0: 0, 0.02: 0.6, 0.14: 0.9, 0.34: 0.45, 0.7: 1, 1.05: 0.9, 1.15: 0.6, 1.6: 0.35, 2.2: 0})
    return band(exhaust * firing, 190, 1200) * nearness


def brakes():
    """A rubbery squeak, and a sigh as the car settles."""
    time = clock(0.95)
    pitch = curve(time, {0: 880, 0.08: 1100, 0.4: 990, 0.62: 700}) * (1 + 0.012 * noise(time, 20, 90, seed=6))
    squeak = tone(time, pitch, [1, 0.3, 0.1]) * (1 + 0.3 * sine(time, 31))
    grip = curve(time, {0: 0, 0.03: 1, 0.4: 0.8, 0.64: 0})
    sigh = noise(time, 1200, 3200, seed=7) * curve(time, {0.55: 0, 0.64: 0.2, 0.95: 0})
    return (squeak + 0.25 * noise(time, 250, 1100, seed=8)) * grip + sigh


def tumble():
    """A slide whistle for the fall, then a bonk and a bounce: nobody is hurt."""
    time = clock(0.8)
    slide = 1320 * 2 ** (-1.6 * (time / 0.8) ** 1.4) * (1 + 0.015 * sine(time, 8))
    whistle = tone(time, slide, [1, 0.08, 0.1]) + 0.04 * noise(time, 800, 2500, seed=9)
    whistle *= curve(time, {0: 0, 0.03: 1, 0.65: 0.9, 0.8: 0})
    return mix(
        (0, at_loudness(whistle, -3)),
        (0.85, at_loudness(knock(262, 0.05), -3)),
        (0.88, at_loudness(spring(0.55, 165, 262), -2)),
        (1.16, at_loudness(knock(523, 0.025), -12)),
    )


def paper_rip():
    """Two tugs: fibres snap at random, faster and brighter as the tear runs."""
    time = clock(0.42)
    pull = curve(time, {0: 0, 0.01: 0.8, 0.07: 0.7, 0.1: 0.15, 0.14: 0.8, 0.3: 1, 0.35: 0.25, 0.42: 0})
    fibres = 0.3 + np.minimum(np.abs(noise(time, 40, 260, seed=10)), 1.8) ** 2
    speed = curve(time, {0: 0.2, 0.3: 0.8})
    rasp = (1 - speed) * noise(time, 600, 2000, seed=11) + speed * noise(time, 1800, 4500, seed=12)
    return np.tanh(0.4 * rasp * fibres) * pull


def hop():
    return mix((0, spring(0.45, 196, 392)), (0.42, 0.7 * knock(196, 0.035)))


def horn():
    """A short toot and a long one, on two reeds a third apart."""

    def toot(seconds):
        time = clock(seconds)
        scoop = 1 - 0.06 * np.exp(-time / 0.015)
        reeds = sum(tone(time, hertz * scoop, [0.8, 1, 0.7, 0.4, 0.22, 0.1, 0.05]) for hertz in (392, 494))
        return reeds * curve(time, {0: 0, 0.012: 1, seconds - 0.035: 0.85, seconds: 0})

    return mix((0, toot(0.13)), (0.19, toot(0.28)))


NOISES = {
    "menuBtn": click,
    "btn": page_turn,
    "numTaken": pick_up,
    "cartoon-pop_01": pop,
    "carStart": engine,
    "carBraking": brakes,
    "carCrash": tumble,
    "paperCut": paper_rip,
    "boxJump": hop,
    "beep": horn,
}
