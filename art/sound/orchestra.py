"""Plays scores on sampled instruments, with FluidSynth."""

import math
import random
import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

import dsp
from score import DRUM_KIT

SOUND_BANK = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
RING_SECONDS = 3
BREATH_SECONDS = 0.02
TICKS_PER_SECOND = 1000

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
BANK_SELECT, ALL_SOUND_OFF = 0, 120
DRUM_CHANNEL = 9


def _events(score, part, start, end):
    """The MIDI messages of one part, each with its time in seconds."""
    channel = DRUM_CHANNEL if part.instrument == DRUM_KIT else 0
    if channel != DRUM_CHANNEL:
        yield start, [CONTROL, BANK_SELECT, part.instrument.bank]
    yield start, [PROGRAM | channel, part.instrument.program]
    touch = random.Random(part.text)
    for note in part.notes():
        velocity = score.velocity(note.step) + round(touch.uniform(-4, 4))
        for index, key in enumerate(note.keys):
            yield start + score.time(note.step) + index * part.strum, [NOTE_ON | channel, key, velocity]
            yield start + score.time(note.step + note.steps) - BREATH_SECONDS, [NOTE_OFF | channel, key, 0]
    yield end - BREATH_SECONDS, [CONTROL | channel, ALL_SOUND_OFF, 0]


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(events):
    track, now = b"", 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    track += b"\x00\xff\x2f\x00"
    ticks_per_beat = TICKS_PER_SECOND // 2  # A file that names no tempo has two beats to the second.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, ticks_per_beat, b"MTrk", len(track)) + track


def _synthesize(events):
    if not SOUND_BANK.exists():
        raise FileNotFoundError(f"{SOUND_BANK} is missing: install musescore-general-soundfont-small")
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(_midi_file(events))
        setup = ["-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "--reverb=0", "--chorus=0"]
        output = ["-r", str(dsp.RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", *setup, *output, SOUND_BANK, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def solos(score):
    """Each part alone. They are recorded one after the other, so that the sound bank is opened only once."""
    slot = math.ceil(score.seconds + RING_SECONDS)
    starts = [index * slot for index in range(len(score.parts))]
    tape = _synthesize(
        [event for part, start in zip(score.parts, starts) for event in _events(score, part, start, start + slot)]
    )
    return [tape[dsp.samples(start) : dsp.samples(start + slot - 2 * BREATH_SECONDS)] for start in starts]


def perform(score):
    """The score in stereo, with every part at its written level and the last notes ringing out."""
    placed = [dsp.pan(dsp.at_loudness(solo, part.level), part.pan) for part, solo in zip(score.parts, solos(score))]
    return dsp.room(sum(placed), -13)
