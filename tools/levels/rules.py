"""What a level and the campaign must obey. Each check yields its faults as sentences."""

from collections import Counter

from board import BLOCKERS, FOODS, SPECIALS, WALLS_BELOW, WALLS_RIGHT, moved
from level_file import food_at

LEVEL_INDEXES = [*range(1, 271), *range(1001, 1031)]
CITY_SIZE = 30
LONGEST_SIDE = 9
MOVES = range(15, 46)
BUSINESS_MOVES = range(7, 46)  # With fewer, luck decides whether the first coffee is reached.
SECONDS = range(45, 181)
ICE_DROP = 3
CAKES_PER_ORDER = 5
LEAST_OUTLINES = 100
LEAST_USES = 10

# The level that teaches each mechanic and mode. None may appear earlier.
CURRICULUM = {
    "classic mode": 1, "waffle": 8, "waffle mode": 8, "carton": 11, "time mode": 13, "boss mode": 15, "coffee": 17,
    "business mode": 19, "chain": 21, "honey": 24, "honey mode": 24, "crate": 27, "yogurt": 33, "ice": 39, "cake": 45,
    "cake mode": 45, "wall": 52, "fodder": 62, "bubble": 70, "portal": 80, "belt": 92,
}


def features(level):
    """The level's mode and mechanics, by their names in the curriculum."""
    board = level.board
    first = level.orders[0].wants[0]
    mode = level.mode or (first if first in ("waffle", "honey", "cake") else "classic")
    names = {f"{mode} mode", *board.underlays().values(), *(dealt.name for dealt in level.deal)}
    names |= {BLOCKERS.get(board.sign(place)) or food_at(level, place) for place in board.cells}
    present = {
        "chain": board.places("cC"), "bubble": board.places("o"), "wall": board.layer("walls"),
        "ice": board.places("i") or any(dealt.is_iced for dealt in level.deal),
        "portal": board.portal_rows, "belt": board.layer("belts"),
    }
    return (names | {name for name, found in present.items() if found}) & CURRICULUM.keys()


def check_refills(level):
    """Holes and fodder never go away, so each cell needs a way round them."""
    board = level.board
    open_cells = [place for place in board.cells if board.sign(place) != "F"]
    inlets = board.inlets()
    fed = set()
    for place in open_cells:
        sides = [moved(place, (-1, side)) for side in (-1, 1) if moved(place, (0, side)) in board.cells]
        if place in inlets or moved(place, (-1, 0)) in fed or fed.intersection(sides):
            fed.add(place)
        else:
            yield f"no piece can reach {place}"


def check_board(level):
    board = level.board
    if max(board.height, board.width) > LONGEST_SIDE or not any(row == 0 for row, _ in board.cells):
        yield f"a board is at most {LONGEST_SIDE} cells each way, and starts in its first row"
    shapes = list(board.match_shapes())
    matchable = {place for shape in shapes if all(board.sign(part) != "F" for part in shape) for place in shape}
    for place in board.underlays().keys() - matchable:
        yield f"no match can cover {place}"
    for shape in shapes:
        foods = {None if board.sign(place) in "io" else food_at(level, place) for place in shape}
        if len(foods) == 1 and None not in foods:
            yield f"the pieces at {shape} match from the start"
    for place in board.places(SPECIALS):
        if food_at(level, place) == "yogurt":
            yield f"yogurt at {place} cannot be a special"
    for signs, step in ((WALLS_RIGHT, (0, 1)), (WALLS_BELOW, (1, 0))):
        for place in board.places(signs, "walls"):
            if moved(place, step) not in board.cells:
                yield f"the wall at {place} parts nothing"


def check_covers(level):
    board = level.board

    def is_clear(rows, column):
        return all((row, column) in board.cells and board.sign((row, column)) != "F" for row in rows)

    for row, column in board.places("o"):
        if row == 0 or not is_clear(range(row), column):
            yield f"the bubble at {(row, column)} cannot rise to the first row"
    for row, column in board.places("i"):
        if not is_clear(range(row - ICE_DROP, row), column) and not is_clear(range(row, row + ICE_DROP + 1), column):
            yield f"the ice at {(row, column)} has no drop to break it"


def check_routes(level):
    board = level.board
    if any(sum(place[0] == row for place in board.cells) < 2 for row in board.portal_rows):
        yield "a row with portals needs a cell for each of the two"
    elif sorted(map(board.belt_target, board.layer("belts"))) != sorted(board.layer("belts")):
        yield "belts must form closed loops"
    underlays = board.underlays()
    if board.layer("belts") and "honey" in underlays.values():
        yield "honey would hide the belts for good"
    for place in board.layer("belts"):
        if underlays.get(place) == "waffle":
            yield f"the waffle at {place} hides a belt"


def supply(level, name):
    """How much of this the level can yield; None for no end."""
    board = level.board
    placed = sum(name in (BLOCKERS.get(board.sign(place)), food_at(level, place)) for place in board.cells)
    laid = Counter(board.underlays().values())
    if any(dealt.name == name for dealt in level.deal) or (name == "fodder" and placed):
        return None
    if name == "honey":
        return len(board.cells) - laid.total() - len(board.places("F")) if laid[name] else 0
    return placed // CAKES_PER_ORDER if name == "cake" else placed + laid[name]


def check_orders(level):
    first = level.orders[0]
    if (level.mode == "boss" or first.wants == ["honey"]) and (len(level.orders) > 1 or level.seat_count() > 1):
        yield "a boss or the honey cat sits alone"
    if len(level.dealt_foods()) < 4:
        yield "fewer than four foods cascade without end"
    for dealt in level.deal:
        if dealt.name not in FOODS | {"carton", "crate", "coffee", "cake"}:
            yield f"{dealt.name} cannot be dealt"
    for position, order in enumerate(level.orders):
        if order.count < 1 or len(order.wants) > (4 if level.mode == "boss" else 1):
            yield "an order is for some of one food; a boss's for up to four"
        for name in order.wants:
            stock = supply(level, name)
            if stock is not None and stock < sum(other.count for other in level.orders if name in other.wants):
                yield f"the level holds only {stock} {name}"
            if stock is not None and position >= level.seat_count():
                yield f"the {name} may be gone before its cat sits down"


def check_place_in_campaign(level):
    for name in sorted(features(level)):
        if level.index < CURRICULUM[name]:
            yield f"{name} is not taught until level {CURRICULUM[name]}"
    for name, index in CURRICULUM.items():
        if level.index == index and (name not in features(level) or level.difficulty != "lesson"):
            yield f"this level must teach {name}"
    is_bonus = level.index > 1000
    if level.mode == "boss" and is_bonus:
        yield "the bonus city has no boss"
    if level.mode != "boss" and not is_bonus and level.index % CITY_SIZE == 0:
        yield "a city ends with its boss"


def level_faults(level):
    checks = (check_board, check_refills, check_covers, check_routes, check_orders, check_place_in_campaign)
    return [f"{level.origin}: {fault}" for check in checks for fault in check(level)]


def campaign_faults(levels):
    if [level.index for level in levels] != LEVEL_INDEXES:
        yield "the levels must be 1-270 and 1001-1030, in order"
    drawings = {}
    for level in levels:
        board = level.board
        layers = [sorted(layer.items()) for layer in board.layers.values() if layer]
        twin = drawings.setdefault(repr((list(board.cells), layers, board.portal_rows)), level)
        if twin is not level:
            yield f"{level.origin}: the same board as level {twin.index}"
    for level, following in zip(levels, levels[1:]):
        if level.difficulty == "hard" and following.difficulty not in ("easy", "lesson"):
            yield f"{following.origin}: an easy level must follow a hard one"
    if len({level.board.outline() for level in levels}) < LEAST_OUTLINES:
        yield f"there are fewer than {LEAST_OUTLINES} outlines"
    uses = Counter(name for level in levels for name in features(level))
    for name in CURRICULUM:
        if uses[name] < LEAST_USES:
            yield f"{name} is in only {uses[name]} levels"


def balance_faults(levels, balances):
    for level in levels:
        allowed = {"time": SECONDS, "business": BUSINESS_MOVES}.get(level.mode, MOVES)
        if level.index not in balances:
            yield f"{level.origin}: not balanced yet"
        elif balances[level.index].limit not in allowed:
            yield (f"{level.origin}: a limit of {balances[level.index].limit} is outside {allowed[0]}-{allowed[-1]}; "
                   "change the orders or the board")
