"""Measures the rendered sounds. NIMBERO_ASSETS names the built asset folder."""

import os
import plistlib
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art" / "sound"))
import mixer

RATE = 44100
TUNE_KEY = "backgroundmusic"
# As loud as the tune plays: at launch, before the menu turns it down.
TUNE_VOLUME = mixer.TUNE_VOLUME
# Loud enough for a tablet's speaker and well over the tune, yet not shouting.
LOUDNESS = (-19, -11)
MARGIN = 14


def read(path):
    """One row of samples for each channel, from -1 to 1."""
    with wave.open(str(path)) as file:
        if (file.getframerate(), file.getsampwidth()) != (RATE, 2):
            raise ValueError(f"{path} is not 16-bit sound at {RATE} Hz")
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2")
        return samples.reshape(-1, file.getnchannels()).T / 32768


def peak(sound):
    return np.abs(sound).max()


def levels(sound, seconds):
    """The level in decibels of every stretch of that length, without the bass that a tablet cannot play."""
    window = round(seconds * RATE)
    length = max(sound.shape[1], window + 1)
    spectrum = np.fft.rfft(sound, length) * (np.fft.rfftfreq(length, 1 / RATE) > 200)
    energy = np.cumsum(np.mean(np.fft.irfft(spectrum, length) ** 2, axis=0))
    return 10 * np.log10((energy[window:] - energy[:-window]) / window + 1e-12)


def together(sound, starts):
    """The copies of a sound as the mixer adds them up, each from its start in seconds."""
    total = np.zeros((sound.shape[0], sound.shape[1] + round(max(starts) * RATE)))
    for start in starts:
        begin = round(start * RATE)
        total[:, begin : begin + sound.shape[1]] += sound
    return total


def highest(sound, starts):
    """The peak that copies can reach together when each of them may start a little late."""
    late = round(mixer.LATENESS * RATE)
    reach = np.abs(np.pad(sound, [(0, 0), (0, late)]))
    covered = 1
    while covered <= late:
        shift = min(covered, late + 1 - covered)
        reach = np.maximum(reach, np.pad(reach, [(0, 0), (shift, 0)])[:, :-shift])
        covered += shift
    return peak(together(reach, starts))


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        assets = Path(os.environ["NIMBERO_ASSETS"])
        files = plistlib.loads((assets / "music.plist").read_bytes())["Android"]
        cls.effects = {key: read(assets / "Sounds" / "Android" / name) for key, name in files.items()}
        cls.tune = cls.effects.pop(TUNE_KEY)
        groups = {key: mixer.arrangements(key) for key in cls.effects}
        cls.loudness = {
            key: max(levels(together(effect, starts), 0.2).max() for starts in groups[key])
            for key, effect in cls.effects.items()
        }
        cls.peaks = {key: max(highest(effect, starts) for starts in groups[key]) for key, effect in cls.effects.items()}

    def test_nothing_clips_even_when_several_start_together_over_the_tune(self):
        self.assertLess(peak(self.tune), 0.95)
        for key, highest_peak in self.peaks.items():
            with self.subTest(key):
                self.assertLess(highest_peak + peak(self.tune) * TUNE_VOLUME, 0.95)

    def test_a_tablet_plays_the_effects_well_over_the_tune(self):
        tune = levels(self.tune * TUNE_VOLUME, 3).max()
        for key, loudness in self.loudness.items():
            with self.subTest(key):
                self.assertGreaterEqual(loudness, LOUDNESS[0])
                self.assertLessEqual(loudness, LOUDNESS[1])
                self.assertGreaterEqual(loudness - tune, MARGIN)

    def test_effects_start_and_end_without_a_click(self):
        for key, effect in self.effects.items():
            with self.subTest(key):
                self.assertLess(peak(effect[:, :4]), 0.02 * peak(effect))
                self.assertLess(peak(effect[:, -RATE // 500 :]), 0.005 * peak(effect))

    def test_every_sound_is_heard_within_30_milliseconds(self):
        for key, sound in (self.effects | {TUNE_KEY: self.tune}).items():
            with self.subTest(key):
                self.assertGreater(peak(sound[:, : round(0.03 * RATE)]), 0.05 * peak(sound))

    def test_effects_are_of_like_loudness(self):
        middle = np.median(list(self.loudness.values()))
        for key, loudness in self.loudness.items():
            with self.subTest(key):
                self.assertAlmostEqual(loudness, middle, delta=5)

    def test_the_pop_is_over_before_the_next_car_turns(self):
        self.assertLess(self.effects["cartoon-pop_01"].shape[1], RATE)

    def test_the_tune_lasts_half_a_minute_or_more(self):
        self.assertGreaterEqual(self.tune.shape[1], 30 * RATE)

    def test_the_tune_loops_without_a_click_or_a_gap(self):
        before, after = self.tune[:, -RATE:], self.tune[:, :RATE]
        kinks = np.abs(np.diff(np.hstack([before[:, -100:], after[:, :100]]), n=2)).max(axis=0)
        self.assertLess(kinks[98:100].max(), 1.5 * np.delete(kinks, [98, 99]).max())
        across = levels(np.hstack([before, after]), 0.02)[RATE - RATE // 10 : RATE + RATE // 10]
        self.assertGreater(across.min(), np.median(levels(self.tune, 0.02)) - 15)


if __name__ == "__main__":
    unittest.main()
