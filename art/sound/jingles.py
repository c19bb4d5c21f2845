"""Short pieces for instruments, by sound key. All are in the tune's key, as they are heard over it."""

from score import (
    BASSOON,
    CELESTA,
    CLARINET,
    DRUM_KIT,
    FLUTE,
    GLOCKENSPIEL,
    HARP,
    HORNS,
    MARIMBA,
    PIZZICATO,
    TRUMPET,
    TUBA,
    VIBRAPHONE,
    XYLOPHONE,
    Part,
    Score,
)

JINGLES = {
    # A hop up the chord.
    "ok4": Score(0.085, [
        Part(XYLOPHONE,    "C5 E5 G5 C6    - - -"),
        Part(GLOCKENSPIEL, ".  .  .  C6+E6 - - -", level=-3, pan=0.2),
        Part(PIZZICATO,    "C4 .  .  E4+G4 - - -", level=-5, pan=-0.2),
    ]),
    # A friendly "uh-oh".
    "no04": Score(0.08, [
        Part(CLARINET, "G4 - . E4 - - - -"),
        Part(BASSOON,  "E3 - . C3 - - - -", level=-3),
    ], accents=(70,)),
    # "Ta-ding!"
    "rightAnswer": Score(0.12, [
        Part(VIBRAPHONE, "G5    C6+E6    - - -"),
        Part(HARP,       "G4+D5 C5+E5+G5 - - -", level=-4, pan=-0.2, strum=0.015),
    ]),
    # A shrug on soft wood.
    "wrongAnswer": Score(0.13, [
        Part(MARIMBA, "E4 Eb4 D4 -"),
    ], accents=(76, 68, 72)),
    # A call that ends like a question.
    "helpHand": Score(0.09, [
        Part(FLUTE,   "G5 - E5 . G5 A5 - -"),
        Part(CELESTA, "G5 - E5 . G5 A5 - -", level=-3, pan=0.2),
    ], accents=(76,)),
    # Heard up to twenty times running, so it is small and quick.
    "star": Score(0.045, [
        Part(CELESTA, "G6 E6 A6 C7 -"),
    ]),
    # The last chord comes as the numeral lands, after one second.
    "playerWin": Score(0.125, [
        Part(TRUMPET,      "G4    C5 E5 G5    - .  E5    F5 G5       - - - - -"),
        Part(HORNS,        "C4+E4 -  .  E4+G4 - .  F4+A4 -  E4+G4+C5 - - - - -", level=-5, pan=-0.3),
        Part(PIZZICATO,    "C3    -  .  G3    - .  F3    -  C3+C4    - - - - -", level=-7),
        Part(GLOCKENSPIEL, ".     .  .  .     . .  .     .  C6+G6    - - - - -", level=-7, pan=0.3),
    ]),
    # A sweep up to an open chord: what can be inside?
    "prizeSceneApiarence": Score(0.07, [
        Part(HARP,      "G3 C4 D4 G4 A4 C5 D5 G5 A5 C6 D6    -  -  -  -  -  -  - - -", pan=-0.2),
        Part(CELESTA,   ".  .  .  .  .  .  .  .  .  .  G5+D6 -  G6 -  D6 -  G6 - - -", level=-2, pan=0.3),
        Part(PIZZICATO, ".  .  .  .  .  .  .  .  .  .  G3+D4 -  -  -  -  -  -  - - -", level=-6),
    ]),
    # The car is full size after one second, on the first high note.
    "prizeApiarence": Score(0.125, [
        Part(TRUMPET,      "G4    . G4 G4 C5    - D5    - E5     - - .  F5    - D5    - G5       - - - - - - -"),
        Part(HORNS,        "B3+D4 - -  .  C4+G4 - B3+G4 - E4+G4  - - .  F4+A4 - G4+B4 - E4+G4+C5 - - - - - - -",
             level=-4, pan=-0.3),
        Part(TUBA,         "G2    - -  .  E2    - G2    - C3     - - .  F2    - G2    - C3       - - - - - - -",
             level=-8),
        Part(GLOCKENSPIEL, ".     . .  .  .     . .     . C6+E6  - - -  A5    - B5    - C6       E6 G6 C7 - - - -",
             level=-7, pan=0.3),
        Part(DRUM_KIT,     ".     . .  .  .     . .     . cymbal - - -  .     . .     . triangle - - - - - - -",
             level=-13, pan=0.2),
    ]),
}
