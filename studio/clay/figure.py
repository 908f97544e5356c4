"""Things modelled on their own, for pictures that the game moves about."""
from kit import group

from .camera import MIDDLE_OF_TABLE, Film


def cut_out(*solids, fineness=4):
    """A drawing about the origin of the solids, without the table and their shadow on it."""
    film = Film(fineness)
    film.expose(solids)
    seen = film.develop()
    seen[3, film.owner < 0] = 0
    return group(film.print(seen), y=-MIDDLE_OF_TABLE)
