"""What the game's mixer does with the sounds, as far as their mastering must know. It adds the effects up at full
gain, and the tune at its volume."""

# The tune's volume at launch, 0.1, on the mixer's scale of 128 steps. The menu turns it down to 0.07 as it plays it.
TUNE_VOLUME = 13 / 128

# A copy is heard from the first mix after the frame that starts it: up to a frame and a mix buffer late.
LATENESS = 1 / 60 + 512 / 44100

# The effects of which the game starts several copies close together, with each way in which it does: the start of
# every copy in seconds from the first. The cars of a level-3 row, in either layout for each number of cars, reach the
# sunken road (carCrash) or brake before the raised one (carBraking) one after another, as their places in the row
# and 220 points a second have it; the garage sounds its horn twice as its zoom ends.
TOGETHER = {
    "carCrash": [
        (0, 1.37),
        (0, 0.82, 1.52),
        (0, 0.85, 1.32),
        (0, 0.25, 1.4, 1.48),
        (0, 0.37, 0.97, 1.57, 1.7),
        (0, 0.42, 1.02, 1.63, 1.85),
    ],
    "carBraking": [(0, 0.93), (0, 0.87), (0, 1.13, 1.18), (0, 1.1, 1.35), (0, 0.17, 1.03, 1.32)],
    "beep": [(0, 0)],
}


def arrangements(key):
    """The ways in which copies of an effect start together; most effects are heard one at a time."""
    return TOGETHER.get(key, [(0,)])
