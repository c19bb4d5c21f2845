"""The picture cards of level 2."""
