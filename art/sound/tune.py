"""The background tune: 24 bars in C major with a light swing, in steps of a quaver.

The marimba sets off with the theme, the clarinet sings a calmer middle, and the flute brings the theme home.
"""

from score import BASS, CLARINET, DRUM_KIT, FLUTE, GLOCKENSPIEL, MARIMBA, UKULELE, Part, Score

BEATS_PER_MINUTE = 128


def rest(bars):
    return " ." * 8 * bars + " "


THEME_OPENING = """
    E5 -  G5 E5 C5 -  G4 .  | A4 C5 E5 D5 C5 -  .  .  | F5 -  A5 F5 C5 -  A4 .  | B4 D5 G5 E5 D5 -  .  .  |
"""
THEME_FIRST_ENDING = """
    E5 -  G5 E5 C5 -  D5 E5 | F5 E5 F5 A5 -  -  G5 F5 | E5 -  C5 E5 D5 -  B4 D5 | C5 -  G4 -  C5 .  .  .  |
"""
THEME_LAST_ENDING = """
    E5 -  G5 E5 C5 -  E5 G5 | A5 -  F5 A5 Ab5 - F5 D5 | E5 G5 E5 C5 D5 -  B4 D5 | C5 -  -  .  .  .  .  .  |
"""
MIDDLE = """
    A4 -  -  C5 F5 -  E5 F5 | D5 -  -  B4 G4 -  .  .  | G4 -  -  B4 E5 -  D5 E5 | C5 -  -  A4 E4 -  .  .  |
    F4 -  A4 -  D5 -  E5 F5 | E5 -  C5 -  C#5 - E5 -  | F#5 - E5 D5 A4 -  C5 -  | B4 -  D5 -  G5 -  F5 .  |
"""
SECOND_VOICE = """
    G4 -  -  -  E4 -  -  .  | E4 -  -  -  A4 -  G4 .  | A4 -  -  -  F4 -  -  .  | G4 -  -  -  B4 A4 G4 F4 |
    G4 -  -  -  Bb4 - -  .  | C5 -  A4 -  C5 -  Ab4 . | G4 -  -  -  F4 -  -  -  | E4 -  -  .  .  .  .  .  |
"""
BELLS_IN_THE_GAPS = """
    .  .  .  .  .  .  .  .  | .  .  .  .  .  G5 B5 D6 | .  .  .  .  .  .  .  .  | .  .  .  .  .  A5 C6 E6 |
    .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  |
    E6 -  .  .  .  .  .  .  | .  .  .  .  .  .  E6 C6 | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  D6 B5 |
    C6 -  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  .  .  .  .  .  .  | .  .  C6 -  .  .  .  .  |
"""
LEAD_BACK = ".  .  .  .  .  G4 B4 D5"

BASS_LINE = """
    C3 -  -  .  G2 -  -  .  | A2 -  -  .  E2 -  -  .  | F2 -  -  .  C3 -  -  .  | G2 -  -  .  A2 -  B2 -  |
    C3 -  -  .  G2 -  -  .  | F2 -  -  .  A2 -  -  .  | G2 -  -  .  G2 -  B2 -  | C3 -  G2 -  C3 -  E2 -  |
    F2 -  -  -  -  -  A2 -  | G2 -  -  -  -  -  D2 -  | E2 -  -  -  -  -  G2 -  | A2 -  -  -  -  -  C3 -  |
    D3 -  -  .  A2 -  -  .  | C3 -  -  .  A2 -  -  .  | D3 -  -  .  F#2 - -  .  | G2 -  G2 -  A2 -  B2 -  |
    C3 -  -  .  G2 -  -  .  | A2 -  -  .  E2 -  -  .  | F2 -  -  .  C3 -  -  .  | G2 -  -  .  D3 -  B2 -  |
    C3 -  -  .  E2 -  -  .  | F2 -  -  .  F2 -  -  .  | G2 -  -  .  G2 -  B2 -  | C3 -  -  .  G2 -  B2 -  |
"""

# Two chords to the bar.
THEME_CHORDS = "C C | Am Am | F F | G G | C C | F F | C G7 | C C7"
MIDDLE_CHORDS = "F F | G G | Em Em | Am Am | Dm Dm | C A7 | D7 D7 | G G7"
LAST_CHORDS = "C C | Am Am | F F | G G | C C7 | F Fm | C G7 | C G7"
VOICINGS = {
    "C": "C4+E4+G4",
    "C7": "Bb3+E4+G4",
    "Dm": "D4+F4+A4",
    "D7": "C4+F#4+A4",
    "Em": "B3+E4+G4",
    "F": "C4+F4+A4",
    "Fm": "C4+F4+Ab4",
    "G": "B3+D4+G4",
    "G7": "B3+D4+F4",
    "Am": "C4+E4+A4",
    "A7": "C#4+E4+G4",
}


def strummed(chords, rhythm):
    """Fills each bar's two chords into the `{0}` and `{1}` of a rhythm."""
    return "".join(rhythm.format(*(VOICINGS[chord] for chord in bar.split())) + " | " for bar in chords.split("|"))


STRUMMING = (
    strummed(THEME_CHORDS, ". . {0} . . . {1} .")
    + strummed(MIDDLE_CHORDS, "{0} - - {0} {1} - {1} .")
    + strummed(LAST_CHORDS, ". . {0} {0} . . {1} .")
)

BEAT = "kick . rim . kick . rim . | " * 7 + "kick . rim . kick tick tock . | "
HALF_BEAT = "kick . . . . . rim . | " * 7 + "kick . rim . tick tick tock . | "
SHAKER = "shake . shake shake " * 2

TUNE = Score(
    step_seconds=30 / BEATS_PER_MINUTE,
    swing=0.2,
    accents=(90, 72, 82, 72, 86, 72, 82, 74),
    parts=[
        Part(MARIMBA, THEME_OPENING + THEME_FIRST_ENDING + rest(15) + LEAD_BACK, level=1, pan=-0.1),
        Part(CLARINET, rest(8) + MIDDLE + rest(8), level=-1, pan=0.1),
        Part(FLUTE, rest(16) + THEME_OPENING + THEME_LAST_ENDING, level=-1, pan=-0.1),
        Part(CLARINET, rest(16) + SECOND_VOICE, level=-9, pan=0.35),
        Part(GLOCKENSPIEL, rest(8) + BELLS_IN_THE_GAPS, level=-9, pan=-0.4),
        Part(UKULELE, STRUMMING, level=-6, pan=0.3, strum=0.009),
        Part(BASS, BASS_LINE, level=-6),
        Part(DRUM_KIT, BEAT + HALF_BEAT + BEAT, level=-14),
        Part(DRUM_KIT, SHAKER * 8 + rest(4) + SHAKER * 12, level=-22, pan=-0.35),
    ],
)
