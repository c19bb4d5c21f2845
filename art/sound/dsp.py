"""Building blocks for sound. A sound is an array of samples: flat for mono, or two rows for left and right."""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(time, points):
    """Straight lines through `points`, which map seconds to values."""
    return np.interp(time, list(points), list(points.values()))


def struck(time, decay):
    """The envelope of something hit: a quick rise, then a fall to a third in every `decay` seconds."""
    return np.minimum(time / 0.002, 1) * np.exp(-time / decay) * np.minimum((time[-1] - time) / 0.01, 1)


def sine(time, hertz):
    """`hertz` is one frequency, or one for each sample."""
    return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(hertz, time.shape)) / RATE)


def tone(time, hertz, harmonics):
    """A note with the given strength of each harmonic, from the fundamental up."""
    return sum(strength * sine(time, hertz * number) for number, strength in enumerate(harmonics, 1))


def band(sound, low, high):
    """Keeps what lies between two frequencies, with gentle slopes. The sound is taken to be a loop."""
    hertz = np.fft.rfftfreq(sound.shape[-1], 1 / RATE)
    response = hertz**2 / np.hypot(hertz**2, low**2) / np.hypot(1, (hertz / high) ** 2)
    return np.fft.irfft(np.fft.rfft(sound) * response, sound.shape[-1])


def noise(time, low, high, seed):
    """Noise between two frequencies, with a standard deviation of 1."""
    hiss = band(np.random.RandomState(seed).standard_normal(len(time)), low, high)
    return hiss / hiss.std()


def mix(*entries):
    """Adds up sounds, each given as (start in seconds, sound)."""
    length = max(samples(start) + sound.shape[-1] for start, sound in entries)
    total = np.zeros(entries[0][1].shape[:-1] + (length,))
    for start, sound in entries:
        total[..., samples(start) : samples(start) + sound.shape[-1]] += sound
    return total


def pan(mono, position):
    """Places a sound between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], mono)


def _transform_size(length):
    """A size with room for `length` samples at which the Fourier transform is quick."""
    return min(factor << (length // factor).bit_length() for factor in (1, 3, 5, 9))


def room(stereo, decibels):
    """Adds the echo of a small, warm room."""
    time = clock(1.2)
    swell = curve(time, {0.012: 0, 0.03: 1}) * np.exp(-time / 0.15)
    echo = np.array([noise(time, 300, 4500, seed) * swell for seed in (1, 2)])
    echo *= gain(decibels) / np.linalg.norm(echo, axis=1, keepdims=True)
    echo[:, 0] = 1
    length = stereo.shape[-1] + len(time)
    size = _transform_size(length)
    return np.fft.irfft(np.fft.rfft(stereo, size) * np.fft.rfft(echo, size))[:, :length]


def power(sound):
    """The power of each fiftieth of a second, weighted as the ear hears it: less bass, more treble."""
    size = samples(0.02)
    rows = np.atleast_2d(sound)
    blocks = np.pad(rows, [(0, 0), (0, -rows.shape[1] % size)]).reshape(len(rows), -1, size)
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    ear = hertz / np.hypot(hertz, 80) * np.hypot(1500, 1.6 * hertz) / np.hypot(1500, hertz)
    return 2 * (np.abs(np.fft.rfft(blocks) * ear / size) ** 2).sum(axis=2).mean(axis=0)


def at_loudness(sound, decibels):
    """Scales a sound so that its loudest fifth of a second has the given level."""
    return sound * gain(decibels) / np.sqrt(np.convolve(power(sound), np.full(10, 0.1)).max())
