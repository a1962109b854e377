"""A board as it is drawn in a city's file. Places are (row, column) from the top left; README.md has the legend."""

from dataclasses import dataclass, field

TYPES = {
    "broccoli": 0, "cheese": 1, "fish": 2, "raspberry": 3, "meat": 4, "milk": 5, "yogurt": 6, "carton": 8, "waffle": 9,
    "honey": 10, "fodder": 11, "crate": 12, "mushroom": 13, "coffee": 14, "cake": 15,
}
FOOD_LETTERS = {
    "b": "broccoli", "c": "cheese", "f": "fish", "r": "raspberry", "m": "meat", "k": "milk", "u": "mushroom",
    "y": "yogurt",
}
FOODS = set(FOOD_LETTERS.values())

UNDERLAYS = {"w": "waffle", "h": "honey", "y": "yogurt"}
BLOCKERS = {"x": "carton", "X": "carton", "b": "crate", "B": "crate", "F": "fodder", "t": "coffee", "k": "cake"}
COVERS = {"c": "isChained", "C": "isChained", "i": "isBreakable", "o": "isBubbled"}
NAILED = "XBC"
SPECIALS = {"!": 1, "=": 2, "+": 3, "*": 4, "@": 5}
YARN = "@"

HEADINGS = {">": (0, 1), "<": (0, -1), "^": (-1, 0), "v": (1, 0)}
WALLS_RIGHT = "]J"
WALLS_BELOW = "_J"

# What each layer of a drawing may hold, besides "." for a plain cell and a blank for a hole.
LAYERS = {
    "board": {*UNDERLAYS, *BLOCKERS, *COVERS, *SPECIALS},
    "food": {*FOOD_LETTERS, *map(str.upper, FOOD_LETTERS), "?"},
    "under": set(UNDERLAYS),
    "walls": {*WALLS_RIGHT, *WALLS_BELOW},
    "belts": set(HEADINGS),
}


def moved(place, step):
    return place[0] + step[0], place[1] + step[1]


@dataclass
class Board:
    height: int
    width: int
    cells: dict  # Place -> cell number, in reading order.
    layers: dict  # Layer name -> {place: sign}, without the plain cells.
    portal_rows: list = field(default_factory=list)
    slides: bool = False  # Only the top of each column has an inlet, and pieces slide round the holes.

    def layer(self, name):
        return self.layers.get(name, {})

    def sign(self, place):
        return self.layer("board").get(place, ".")

    def places(self, signs, layer="board"):
        return [place for place, sign in self.layer(layer).items() if sign in signs]

    def underlays(self):
        signs = {place: self.sign(place) for place in self.places(UNDERLAYS)} | self.layer("under")
        return {place: UNDERLAYS[sign] for place, sign in sorted(signs.items())}

    def row_ends(self, row):
        places = [place for place in self.cells if place[0] == row]
        return places[0], places[-1]

    def inlets(self):
        """The cells above which new pieces appear."""
        def is_inlet(row, column):
            rows_above = range(row) if self.slides else [row - 1]
            return not any((above, column) in self.cells for above in rows_above)
        return [place for place in self.cells if is_inlet(*place)]

    def belt_target(self, place):
        """Where the belt at this place carries its piece."""
        heading = self.layer("belts")[place]
        if place[0] in self.portal_rows:
            left, right = self.row_ends(place[0])
            if (place, heading) in ((left, "<"), (right, ">")):
                return right if place == left else left
        return moved(place, HEADINGS[heading])

    def match_shapes(self):
        """Every line of three and every square that lies on the board."""
        for offsets in ([(0, 1), (0, 2)], [(1, 0), (2, 0)], [(0, 1), (1, 0), (1, 1)]):
            for place in self.cells:
                shape = [place, *(moved(place, offset) for offset in offsets)]
                if all(part in self.cells for part in shape):
                    yield shape

    def outline(self):
        return frozenset(self.cells)
