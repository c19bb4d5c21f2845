"""The drawing kit: everything a picture's source needs, under one import."""

from .products import Copy, Picture, PropertyList, Sheet
from .palette import *
from .parts import *
from .svg import *
