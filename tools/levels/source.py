"""Reads the cities' files and the table of balanced numbers."""

import csv
import re
from dataclasses import dataclass, field
from pathlib import Path

from board import FOODS, LAYERS, TYPES, Board

FOLDER = Path(__file__).resolve().parent
ROOT = FOLDER.parents[1]
BALANCE_FILE = FOLDER / "balance.csv"

# In points of win rate, against a fair level of the same city.
DIFFICULTIES = {"easy": 14, "fair": 0, "hard": -15}
LESSON_WIN_PERCENT = 92
HIGHEST_WIN_PERCENT = 92


class SourceError(Exception):
    pass


@dataclass
class Order:
    wants: list  # Several only for a boss.
    count: int


@dataclass
class Dealt:
    name: str
    weight: int = 100
    is_iced: bool = False
    drops_only: bool = False


@dataclass
class Level:
    index: int
    name: str
    origin: str
    idea: str = ""
    difficulty: str = ""
    mode: str = ""  # "boss", "time" or "business". The other modes follow from the first order.
    deal: list = field(default_factory=list)
    orders: list = field(default_factory=list)
    prize: str = ""  # The food inside the ice and the bubbles.
    lesson: int = -1
    seats: int = 0
    stars: tuple = ()  # In place of the balanced ones.
    board: Board = None
    win_percent: int = 0

    def dealt_foods(self):
        return [dealt.name for dealt in self.deal if dealt.name in FOODS and not dealt.is_iced]

    def seat_count(self):
        return self.seats or min(len(self.orders), 3)


@dataclass
class Balance:
    """Until it is balanced, a new level has these."""
    limit: int = 30
    stars: tuple = (1000, 2000, 3000)


def one_of(word, choices):
    if word not in choices:
        raise ValueError(f'"{word}" is none of {", ".join(sorted(choices))}')
    return word


def parse_order(text):
    """Such as "20 fish" or, for a boss, "90 fish/meat"."""
    count, wants = text.split()
    return Order([one_of(name, TYPES) for name in wants.split("/")], int(count))


def parse_dealt(text):
    """Such as "fish", "cake 30%", "iced mushroom 15%" or "falling coffee 4%"."""
    match = re.fullmatch(r"(iced )?(falling )?(\w+)(?: (\d\d?)%)?", text.strip())
    if not match:
        raise ValueError(f'"{text.strip()}" is not like "fish" or "iced mushroom 15%"')
    return Dealt(one_of(match[3], TYPES), int(match[4] or 100), bool(match[1]), bool(match[2]))


LEVEL_FIELDS = {
    "idea": str,
    "difficulty": lambda text: one_of(text, [*DIFFICULTIES, "lesson"]),
    "mode": lambda text: one_of(text, ["boss", "time", "business"]),
    "deal": lambda text: [parse_dealt(item) for item in text.split(",")],
    "orders": lambda text: [parse_order(item) for item in text.split(",")],
    "prize": lambda text: one_of(text, FOODS),
    "lesson": int,
    "seats": int,
    "stars": lambda text: tuple(int(score) for score in text.split(",")),
}


def parse_board(heading, rows):
    """The heading names the layers, which stand side by side between bars."""
    names = [one_of(name, LAYERS) for name in re.findall(r"\w+", heading)]
    panels = [row.split("|")[1:-1] for row in rows]
    widths = {len(panel) for row in panels for panel in row}
    if names[:1] != ["board"] or len(widths) != 1 or any(len(row) != len(names) for row in panels):
        raise ValueError("the drawing needs the board first, and one panel of the same width for each layer")

    cells, layers = {}, {}
    for position, name in enumerate(names):
        if any(row[position][::2].strip() for row in panels):
            raise ValueError(f"{name}: cells stand one blank apart")
        signs = {(row, column): sign for row, panel in enumerate(panels)
                 for column, sign in enumerate(panel[position][1::2]) if sign != " "}
        cells = cells or {place: number for number, place in enumerate(signs)}
        if signs.keys() != cells.keys():
            raise ValueError(f"{name}: the outline is not the board's")
        layers[name] = {place: one_of(sign, LAYERS[name]) for place, sign in signs.items() if sign != "."}
    return Board(len(rows), widths.pop() // 2, cells, layers)


def parse_level(text, origin):
    title, *lines = [line for line in text.splitlines() if line.strip()]
    index, name = title.split(". ", 1)
    level = Level(int(index), name, origin)
    heading = next((line for line in lines if line.startswith("+")), "")
    level.board = parse_board(heading, [line for line in lines if line.startswith("|")])
    for line in lines:
        key, _, value = line.partition(": ")
        if key == "portals":
            level.board.portal_rows = [int(row) for row in value.split(",")]
        elif key == "refill":
            level.board.slides = bool(one_of(value, ["slide"]))
        elif line[0] not in "+|":
            setattr(level, key, LEVEL_FIELDS[one_of(key, LEVEL_FIELDS)](value))
    for key in ("idea", "difficulty", "deal", "orders"):
        if not getattr(level, key):
            raise ValueError(f'"{key}" is missing')
    return level


def share_out_wins(levels, mean_percent):
    """Gives each level the win rate to aim at, so that the city has its mean."""
    regular = [level for level in levels if level.difficulty in DIFFICULTIES]
    spoken_for = sum(DIFFICULTIES.get(level.difficulty, LESSON_WIN_PERCENT) for level in levels)
    fair = (mean_percent * len(levels) - spoken_for) / max(len(regular), 1)
    for level in levels:
        aim = fair + DIFFICULTIES[level.difficulty] if level.difficulty in DIFFICULTIES else LESSON_WIN_PERCENT
        level.win_percent = min(round(aim), HIGHEST_WIN_PERCENT)


def read_city(path):
    preface, *texts = re.split(r"^== ", path.read_text(), flags=re.MULTILINE)
    wins = re.search(r"^wins: (\d+)%$", preface, flags=re.MULTILINE)
    if not wins:
        raise SourceError(f'{path.name}: a line like "wins: 60%" must come before the levels')
    levels = []
    for text in texts:
        origin = f"{path.name}, level {text.split('.')[0]}"
        try:
            levels.append(parse_level(text, origin))
        except ValueError as error:
            raise SourceError(f"{origin}: {error}") from error
    share_out_wins(levels, int(wins[1]))
    return levels


def read_cities():
    """City name -> its levels, in the order travelled."""
    paths = sorted((FOLDER / "cities").glob("*.txt"))
    return {path.stem.split("_", 1)[1].replace("_", " ").title(): read_city(path) for path in paths}


def read_levels():
    return [level for city in read_cities().values() for level in city]


def read_balances():
    with BALANCE_FILE.open() as file:
        rows = [list(map(int, row)) for row in list(csv.reader(file))[1:]]
    return {index: Balance(limit, tuple(stars)) for index, limit, *stars in rows}


def write_balances(balances):
    rows = [",".join(map(str, [index, balance.limit, *balance.stars])) for index, balance in sorted(balances.items())]
    BALANCE_FILE.write_text("\n".join(["level,moves or seconds,one star,two stars,three stars", *rows, ""]))
