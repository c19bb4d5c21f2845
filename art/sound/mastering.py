"""Turns raw sounds into what the game plays."""

import numpy as np

import dsp

CEILING = dsp.gain(-1)


def effect(stereo, decibels):
    """Cuts the silence from both ends, eases them and sets the loudness."""
    stereo = dsp.band(np.pad(stereo, [(0, 0), (dsp.samples(0.1),) * 2]), 60, 10000)
    height = np.abs(stereo).max(axis=0) / np.abs(stereo).max()
    first = np.flatnonzero(height > dsp.gain(-36))[0]
    last = np.flatnonzero(height > dsp.gain(-46))[-1]
    time = np.arange(last - first) / dsp.RATE
    ease = dsp.curve(time, {0: 0, 0.002: 1, 0.8 * time[-1]: 1, time[-1]: 0})
    return dsp.at_loudness(stereo[:, first:last] * ease, decibels)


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
