"""The seven dishes as they come to the table. `served("pav_bhaji")` draws one for any other picture."""
from .dishes import DISHES, served
