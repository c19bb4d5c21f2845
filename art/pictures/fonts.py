"""Freely licensed faces, under the file names that the game asks for. Each covers all five languages."""

from kit.products import Copy

INSTALLED = "/usr/share/fonts/truetype"

FACES = {
    "Showcard Gothic.ttf": "paratype/PTC75F.ttf",  # PT Sans Caption Bold: the keys need figures of equal width.
    "Marker Felt.ttf": "paratype/PTN77F.ttf",  # PT Sans Narrow Bold: the wait overlay's lines are short.
    "Teslic Document Cyr Normal.ttf": "comfortaa/Comfortaa-Bold.ttf",  # Comfortaa Bold: low lines, three to a panel.
    "tahoma.ttf": "paratype/PTS55F.ttf",  # PT Sans
    "Helvetica.ttf": "liberation2/LiberationSans-Regular.ttf",  # Liberation Sans: the most scripts, for brand texts.
}

CREDITED_PACKAGES = ("fonts-comfortaa", "fonts-liberation2", "fonts-paratype", "musescore-general-soundfont-small")


def outputs():
    for name, source in FACES.items():
        yield Copy(f"fonts/{name}", f"{INSTALLED}/{source}")
    for package in CREDITED_PACKAGES:
        yield Copy(f"licences/{package}.txt", f"/usr/share/doc/{package}/copyright")
