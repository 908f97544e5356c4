"""Modelling in the round, for pictures that need real volume: forms are given skins, set on a table and lit.

X runs to the right, y away from the viewer and z up, in design units. Many points at once are an array of 3 rows.
"""
from .fields import *
from .figure import *
from .forms import *
from .skin import *
from .solid import *
from .table import *
