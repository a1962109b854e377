"""Turns a level of the source into the file that the game reads."""

import json

from board import (BLOCKERS, COVERS, FOOD_LETTERS, NAILED, SPECIALS, TYPES, WALLS_BELOW, WALLS_RIGHT, YARN)

YARN_TYPE = 7
DROPS_ONLY = 2
HEADING_NAMES = {">": "Right", "<": "Left", "^": "Up", "v": "Down"}
CLOCKWISE_TURNS = {"^>", ">v", "v<", "<^"}


def food_at(level, place):
    """The food that the file fixes at this place, if any. A covered or special piece must have one."""
    sign = level.board.sign(place)
    letter = level.board.layer("food").get(place, "").lower()
    if letter in FOOD_LETTERS:
        return FOOD_LETTERS[letter]
    if sign in "io" and level.prize:
        return level.prize
    if sign in COVERS or (sign in SPECIALS and sign != YARN):
        # Neighbours never get the same one, so these cannot match each other.
        foods = [food for food in level.dealt_foods() if food != "yogurt"]
        return foods[(place[1] + 2 * place[0]) % len(foods)]
    return None


def piece_at(level, place):
    sign = level.board.sign(place)
    name = BLOCKERS.get(sign) or food_at(level, place)
    if not name and sign != YARN:
        return None
    piece = {"Type": TYPES[name] if name else YARN_TYPE}
    if sign in SPECIALS:
        piece["ExtraType"] = SPECIALS[sign]
    if sign in COVERS:
        piece[COVERS[sign]] = True
    if sign in NAILED:
        piece["isStatic"] = True
    letter = level.board.layer("food").get(place, "")
    if letter.isupper() or letter == "?":
        piece["isFlagged"] = True
    return piece


def joined_runs(pieces):
    """Cell number -> piece, as lines of equal pieces in consecutive cells."""
    lines = []
    for number, piece in pieces.items():
        if pieces.get(number - 1) == piece:
            lines[-1]["Length"] = lines[-1].get("Length", 1) + 1
        else:
            lines.append({"Index": number, **piece})
    return lines


def placed_pieces(level):
    cells = level.board.cells
    pieces = {number: piece for place, number in cells.items() if (piece := piece_at(level, place))}
    underlays = {cells[place]: {"Type": -TYPES[name]} for place, name in level.board.underlays().items()}
    return joined_runs(pieces) + joined_runs(underlays)


def platform_lists(board):
    belts = board.layer("belts")
    arrivals = {board.belt_target(place): heading for place, heading in belts.items()}
    lists = {}
    for place, heading in belts.items():
        arrival = arrivals[place]
        shape = "" if arrival == heading else "Corner" if arrival + heading in CLOCKWISE_TURNS else "ICorner"
        lists.setdefault(f"platform{HEADING_NAMES[heading]}{shape}Indexes", []).append(board.cells[place])
    return lists


def geometry(board):
    def numbers(places):
        return [board.cells[place] for place in places]

    positions = [(row, column) for row in range(board.height) for column in range(board.width)]
    return {
        "rowsCount": [board.width] * board.height,
        "exceptCellIndexes": [number for number, place in enumerate(positions) if place not in board.cells],
        "spawnPointCellIndexes": numbers(place for place in board.inlets() if place[0] > 0),
        "wallRightIndexes": numbers(board.places(WALLS_RIGHT, "walls")),
        "wallDownIndexes": numbers(board.places(WALLS_BELOW, "walls")),
        "portalRightIndexes": numbers(board.row_ends(row)[1] for row in board.portal_rows),
        "portalLeftIndexes": numbers(board.row_ends(row)[0] for row in board.portal_rows),
        **platform_lists(board),
    }


def dealt_entry(dealt):
    entry = {"type": TYPES[dealt.name]}
    if dealt.weight != 100:
        entry["probabilityModifier"] = dealt.weight
    if dealt.drops_only:
        entry["spawnType"] = DROPS_ONLY
    if dealt.is_iced:
        entry["inIce"] = True
    return entry


def order_lines(level):
    lines = [{"Type": TYPES[name], "Count": order.count} for order in level.orders for name in order.wants]
    if level.mode == "boss":
        lines[0] |= {"Length": len(level.orders[0].wants), "isBoss": True}
    if level.mode == "business":
        lines[0]["isBusinessCat"] = True
    return lines


def level_text(level, balance):
    limit = {"timeMode": True, "DefaultTime": balance.limit} if level.mode == "time" else {
        "DefaultNumSteps": balance.limit}
    fields = {
        **geometry(level.board),
        "customTypeMarkIndexes": placed_pieces(level),
        "visitorsOnTableCount": level.seat_count(),
        **limit,
        "starsCost": list(level.stars or balance.stars),
        "usingMarks": [dealt_entry(dealt) for dealt in level.deal],
        **({"interactiveTutorialIndex": level.lesson} if level.lesson >= 0 else {}),
        "orderPairs": order_lines(level),
    }
    return "{\n" + ",\n".join(field_text(key, value) for key, value in fields.items() if value != []) + "\n}\n"


def field_text(key, value):
    text = f'    "{key}": {json.dumps(value)}'
    if len(text) < 120 or not isinstance(value[0], dict):
        return text
    return f'    "{key}": [\n' + ",\n".join(f"        {json.dumps(item)}" for item in value) + "\n    ]"
