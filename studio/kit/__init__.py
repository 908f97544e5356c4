"""The drawing kit. A picture module starts with `from kit import *`; studio/README.md is the guide."""
from .arrange import *
from .colour import *
from .faces import *
from .ingredient import *
from .layers import *
from .lettering import *
from .light import *
from .pan import *
from .pantry import *
from .recipe import *
from .shapes import *
from .snacks import *
from .spices import *
from .surfaces import *
from .svg import *
from .vegetables import *
from .vessels import *
