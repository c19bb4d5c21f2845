"""Scores, and the way they are written down.

A part is a row of equal steps: `C5`, `F#4` or `Bb3` strikes a note (C4 is middle C), `C4+E4` strikes several, a name
from DRUMS strikes that drum, `-` holds what was struck and `.` rests. Bar lines `|` are only for the reader.
"""

import re
from dataclasses import dataclass
from typing import NamedTuple

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"b": -1, "": 0, "#": 1}
DRUMS = {"kick": 36, "rim": 37, "cymbal": 49, "tick": 76, "tock": 77, "triangle": 81, "shake": 82}


class Instrument(NamedTuple):
    """A General MIDI preset."""

    program: int
    bank: int = 0


CELESTA = Instrument(8)
GLOCKENSPIEL = Instrument(9)
VIBRAPHONE = Instrument(11)
MARIMBA = Instrument(12)
XYLOPHONE = Instrument(13)
UKULELE = Instrument(24, bank=8)
BASS = Instrument(32)
PIZZICATO = Instrument(45)
HARP = Instrument(46)
TRUMPET = Instrument(56)
TUBA = Instrument(58)
HORNS = Instrument(60)
BASSOON = Instrument(70)
CLARINET = Instrument(71)
FLUTE = Instrument(73)
DRUM_KIT = Instrument(0, bank=128)


class Note(NamedTuple):
    step: int
    steps: int
    keys: list


def key(name):
    """The MIDI number of a note or a drum."""
    if name in DRUMS:
        return DRUMS[name]
    letter, accidental, octave = re.fullmatch(r"([A-G])([b#]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


@dataclass
class Part:
    """`level` is the part's loudness in decibels beside the others; `strum` is seconds between a chord's notes."""

    instrument: Instrument
    text: str
    level: float = 0
    pan: float = 0
    strum: float = 0

    def steps(self):
        return self.text.replace("|", " ").split()

    def notes(self):
        steps = self.steps()
        for start, step in enumerate(steps):
            if step not in ("-", "."):
                end = start + 1
                while steps[end : end + 1] == ["-"]:
                    end += 1
                yield Note(start, end - start, [key(name) for name in step.split("+")])


@dataclass
class Score:
    """`swing` delays every second step by that share of a step; `accents` are the steps' velocities, in a cycle."""

    step_seconds: float
    parts: list
    swing: float = 0
    accents: tuple = (88,)

    def __post_init__(self):
        lengths = [len(part.steps()) for part in self.parts]
        if len(set(lengths)) > 1:
            raise ValueError(f"the parts of a score differ in length: {lengths} steps")
        self.seconds = lengths[0] * self.step_seconds

    def time(self, step):
        return (step + self.swing * (step % 2)) * self.step_seconds

    def velocity(self, step):
        return self.accents[step % len(self.accents)]
