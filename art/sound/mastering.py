"""Turns raw sounds into what the game plays."""

import numpy as np

import dsp
import mixer

CEILING = dsp.gain(-1)
# The most that the copies of an effect may reach together, leaving room for the tune at its launch volume on top.
EFFECT_CEILING = dsp.gain(-1.5)
# A tablet's speaker plays nothing lower.
SPEAKER_HERTZ = 200


def _speaker_loudness(stereo):
    """The level of the loudest fifth of a second in decibels, as a tablet's speaker plays it."""
    window = dsp.samples(0.2)
    size = max(stereo.shape[-1], window + 1)
    treble = np.fft.irfft(np.fft.rfft(stereo, size) * (np.fft.rfftfreq(size, 1 / dsp.RATE) > SPEAKER_HERTZ), size)
    energy = np.cumsum(np.mean(treble**2, axis=0))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _copies(stereo, starts):
    """Copies of a sound from their starts in seconds, added up as the game's mixer adds them."""
    return dsp.mix(*((start, stereo) for start in starts))


def _latest_height(stereo):
    """The height of each sample and of those just before it, as far back as a copy may start late."""
    late = dsp.samples(mixer.LATENESS)
    height = np.abs(np.pad(stereo, [(0, 0), (0, late)]))
    covered = 1
    while covered <= late:
        shift = min(covered, late + 1 - covered)
        height = np.maximum(height, np.pad(height, [(0, 0), (shift, 0)])[:, :-shift])
        covered += shift
    return height


def effect(stereo, decibels, arrangements):
    """Cuts the silence from both ends and eases them. Then sets the loudness of the copies that the game starts
    together, in the loudest of their `arrangements`, as far as the peaks that they can reach allow."""
    stereo = dsp.band(np.pad(stereo, [(0, 0), (dsp.samples(0.1),) * 2]), 60, 10000)
    height = np.abs(stereo).max(axis=0) / np.abs(stereo).max()
    first = np.flatnonzero(height > dsp.gain(-36))[0]
    last = np.flatnonzero(height > dsp.gain(-46))[-1]
    time = np.arange(last - first) / dsp.RATE
    eased = stereo[:, first:last] * dsp.curve(time, {0: 0, 0.002: 1, 0.8 * time[-1]: 1, time[-1]: 0})
    loudness = max(_speaker_loudness(_copies(eased, starts)) for starts in arrangements)
    highest = max(_copies(_latest_height(eased), starts).max() for starts in arrangements)
    return eased * min(dsp.gain(decibels - loudness), EFFECT_CEILING / highest)


def _limited(stereo, ceiling, seconds):
    """Turns a loop down around its peaks, beginning `seconds` ahead of each."""
    reach = dsp.samples(seconds / 2)
    allowed = ceiling / np.maximum(np.abs(stereo).max(axis=0), ceiling)
    covered = 0
    while covered < reach:
        shift = min(covered + 1, reach - covered)
        allowed = np.minimum.reduce([np.roll(allowed, -shift), allowed, np.roll(allowed, shift)])
        covered += shift
    running = np.cumsum(np.pad(allowed, (reach + 1, reach), mode="wrap"))
    width = 2 * reach + 1
    return stereo * (running[width:] - running[:-width]) / width


def loop(stereo, seconds, decibels):
    """Folds what rings past the end onto the start, then raises the average level and holds the peaks down."""
    length = dsp.samples(seconds)
    folded = dsp.band(dsp.mix((0, stereo[:, :length]), (0, stereo[:, length:])), 55, 11000)
    loud = folded * dsp.gain(decibels) / np.sqrt(dsp.power(folded).mean())
    return _limited(_limited(loud, CEILING * dsp.gain(2), 0.06), CEILING, 0.008)
