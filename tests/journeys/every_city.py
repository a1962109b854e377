#!/usr/bin/env python3
"""Writes the journey that travels the whole road as a player does, by the buttons of each city's map: it opens every
level that places a special, or the first level of a city that has none, and plays a few moves of each. The levels are found
from their files, so a special drawn into another level joins the journey by itself.

    every_city.py CONTENT_FOLDER > every_city.lab
"""

import json
import sys
from pathlib import Path

# In the order travelled, with the bonus city last.
CITIES = ["village", "london", "new_york", "tokyo", "village2", "paris", "pekin", "russia", "berlin", "bonus_city"]
MOVES = 3


def places_a_special(content, index):
    level = json.loads((content / "levels" / f"Level_{index}.json").read_text())
    return any(mark.get("ExtraType", 0) != 0 for mark in level.get("customTypeMarkIndexes", []))


def play(index, from_map):
    opening = [f"reveal Level_{index}", f"click Level_{index}", "click Play"] if from_map else [f"level {index}"]
    return [
        *opening,
        "until scene Level",
        f"expect /level/index {index}",
        "until settled",
        f"bot {MOVES}",
        "expect /errors 0",
        "back",
        "click Quit",
        "until scene MainMap",
        "wait 1",
    ]


def journey(content):
    lines = [
        "# Played in the real window: run it with --window.",
        "# Written by every_city.py from the level files and the maps.",
        "progress 270",
        "set infiniteLifesMode 1",
        "until scene MainMap",
        "wait 1",
        "click Cities",
        "reveal CityVillage",
        "click CityVillage",
    ]
    for number, city in enumerate(CITIES):
        if city == "bonus_city":
            lines += ["click BonusCity", "click EnterBonusCity"]
        elif number > 0:
            lines += ["click NextCity"]
        lines += ["until scene MapLoading", "until scene MainMap", "wait 1", "expect /errors 0"]
        if city == "bonus_city":
            lines += ["# A tutor cat shows the way in.", "click TutorOk"]
        levels = [entry["index"] for entry in json.loads((content / "settings/maps" / f"{city}.json").read_text())["levels"]]
        chosen = [index for index in levels if places_a_special(content, index)] or levels[:1]
        # Only the first level of the bonus city is open: that one opens from the map, the rest at once.
        if city == "bonus_city" and chosen[0] != levels[0]:
            lines += play(levels[0], True)
        for index in chosen:
            lines += play(index, city != "bonus_city" or index == levels[0])
    return lines + ["expect /errors 0"]


if __name__ == "__main__":
    print("\n".join(journey(Path(sys.argv[1]))))
