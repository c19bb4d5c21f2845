"""Measures the rendered sounds. NIMBERO_ASSETS names the built asset folder."""

import os
import plistlib
import unittest
import wave
from pathlib import Path

import numpy as np

RATE = 44100
TUNE_KEY = "backgroundmusic"
TUNE_VOLUME = 9 / 128
MOST_AT_ONCE = {"carCrash": 5, "carBraking": 4, "beep": 2}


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


class SoundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        assets = Path(os.environ["NIMBERO_ASSETS"])
        files = plistlib.loads((assets / "music.plist").read_bytes())["Android"]
        cls.effects = {key: read(assets / "Sounds" / "Android" / name) for key, name in files.items()}
        cls.tune = cls.effects.pop(TUNE_KEY)
        cls.loudness = {key: levels(effect, 0.2).max() for key, effect in cls.effects.items()}

    def test_nothing_clips_even_when_several_start_at_once_over_the_tune(self):
        self.assertLess(peak(self.tune), 0.95)
        for key, effect in self.effects.items():
            with self.subTest(key):
                self.assertLess(peak(effect) * MOST_AT_ONCE.get(key, 1) + peak(self.tune) * TUNE_VOLUME, 0.95)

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

    def test_the_tune_is_heard_under_the_effects_and_they_over_it(self):
        played = levels(self.tune * TUNE_VOLUME, 2)
        self.assertGreater(played.min(), max(self.loudness.values()) - 15)
        self.assertLess(np.median(played), min(self.loudness.values()) - 2)


if __name__ == "__main__":
    unittest.main()
