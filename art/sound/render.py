#!/usr/bin/python3
"""Renders the tune and every sound effect into an asset folder, in parallel."""

import argparse
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np

import dsp
import mastering
import mixer
import orchestra
from jingles import JINGLES
from noises import NOISES
from tune import TUNE

TUNE_KEY = "backgroundmusic"

# The game plays the tune 20 dB down at launch, and 23 dB down once the menu has it, but effects at full gain. So the
# tune is made loud, and the effects, as a tablet's speaker plays them, stand 14 dB or more over its loudest stretch.
TUNE_DECIBELS = -12
EFFECT_DECIBELS = -15

# Quieter: sounds that are heard very often, or that say "wrong".
TRIMS = {
    "menuBtn": -3,
    "btn": -3,
    "numTaken": -3,
    "star": -3,
    "paperCut": -2,
    "no04": -2,
    "wrongAnswer": -2,
}


def sound(key):
    if key == TUNE_KEY:
        return mastering.loop(orchestra.perform(TUNE), TUNE.seconds, TUNE_DECIBELS)
    raw = orchestra.perform(JINGLES[key]) if key in JINGLES else dsp.room(dsp.pan(NOISES[key](), 0), -22)
    return mastering.effect(raw, EFFECT_DECIBELS + TRIMS.get(key, 0), mixer.arrangements(key))


def write(key, folder):
    frames = np.round(sound(key).T * 32767).astype("<i2")
    with wave.open(str(folder / f"{key}.wav"), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(dsp.RATE)
        file.writeframes(frames.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the asset folder to fill")
    folder = parser.parse_args().folder / "Sounds" / "Android"
    folder.mkdir(parents=True, exist_ok=True)

    keys = [TUNE_KEY, *JINGLES, *NOISES]
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(write, key, folder) for key in keys]:
            job.result()
    print(f"Rendered {len(keys)} sounds")


if __name__ == "__main__":
    main()
