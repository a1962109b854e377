"""Each place's palette, and what grows, stands and floats there."""

from dataclasses import dataclass

from parts.scenery import landmarks as sights
from parts.scenery import nature as n
from parts.scenery import town as t
from parts.scenery.sketch import GOLD, IRON, RED, WHITE


@dataclass(frozen=True)
class Place:
    name: str
    sky: tuple  # zenith, horizon
    ground: tuple  # far, near
    road: str
    water: str
    houses: list
    trees: list
    details: list
    boats: list
    distance: list  # what stands on the horizon, left to right
    skyline: list  # (sketch, x of 1080, scale: negative for what flies), back to front; the last is the emblem
    paving: str = ""  # under the houses; none in the country
    bridge: str = "#d9cdbf"
    flakes: str = ""  # the colour of whatever drifts in the air


def village():
    return Place(
        "village", ("#8fd8f8", "#fdf3d6"), ("#b4e08a", "#8fd070"), "#f7e2ae", "#6cc8ee", bridge="#c9955c",
        houses=[t.cottage("#fff0d4", "#e8825f"), t.cottage(WHITE, "#e9c066"), t.cottage("#ffe3d6", "#6fa8d6")],
        trees=[n.tree("#62ba55"), n.tree("#7cc850", RED), n.tree("#4fae62"), n.poplar("#58b060")],
        details=[n.sheep(), n.cow(), n.haystack(), t.fence(), t.well(), n.flowers(WHITE), n.flowers("#ff9db8"),
                 n.bush("#62ba55", WHITE), n.flowers(GOLD, "#8a5c40", 40, 6), n.sheep()],
        boats=[n.duck(), t.sailing_boat(), n.lotus()],
        distance=[],
        skyline=[(t.hot_air_balloon("#ff9d8a"), 715, -0.6), (sights.barn(), 960, 1.05), (sights.town_hall(), 700, 0.85),
                 (t.cottage("#fff0d4", "#e8825f"), 380, 1.1), (sights.windmill(), 105, 1.15)],
    )


def london():
    return Place(
        "london", ("#9dbfe3", "#eef0ee"), ("#a6d0a0", "#86bf8c"), "#e9e2da", "#6fb0d9", paving="#c3c6c9",
        houses=[t.street(("#c9705c", "#f1e4cb", "#b8624f"), "#6d7a99", "pitched"),
                t.street(("#f4e9dc", "#9fc0dc"), "#6d7a99", "pitched"),
                t.street(("#d98f6c", "#c9705c"), "#5f6b88", "pitched")],
        trees=[n.tree("#4fa56a"), n.tree("#69b56a"), n.poplar("#479a6a")],
        details=[t.phone_box(), t.double_decker(), t.street_lamp(), t.bench(), t.car(IRON), t.fountain(),
                 n.bush("#4fa56a", "#ff8fa0"), n.flowers("#ff8fa0")],
        boats=[t.river_boat(RED), n.duck(WHITE), t.river_boat("#3f6fae")],
        distance=[t.tower_block("#b3c4dc", floors, "#d9e4f2") for floors in (4, 7, 3, 5, 8, 4, 6, 3, 5)],
        skyline=[(sights.big_wheel(), 930, 1.15), (sights.tower_bridge(), 545, 1.2), (sights.big_ben(), 185, 0.92)],
    )


def new_york():
    return Place(
        "new_york", ("#7f9fe8", "#ffd9b8"), ("#bcd39a", "#9cc58c"), "#9c9db3", "#58a9de", paving="#d3cbcb",
        houses=[t.street(("#b8705a", "#d9a078"), "#7d6470", "flat"), t.tower_block("#8fa8d6", 7),
                t.tower_block("#dba98c", 5, WHITE), t.tower_block("#7fbfc9", 8, WHITE), t.tower_block("#a99ad0", 6),
                t.street(("#cf7f6a", "#e6c79c", "#a9786c"), "#7d6470", "flat")],
        trees=[n.tree("#68b25c"), n.tree("#9cc24f"), n.tree("#55a56c")],
        details=[t.car(GOLD, taxi=True), t.car(GOLD, taxi=True), t.stall(GOLD, "#d9704f"), t.street_lamp(), t.bench(),
                 n.bush("#68b25c"), t.parasol("#4f8fd9")],
        boats=[t.river_boat("#f79433"), t.sailing_boat()],
        distance=[t.tower_block("#b0aede", floors, "#e6dcee") for floors in (8, 12, 7, 13, 9, 11, 7, 14, 9, 12, 8)],
        skyline=[(sights.brooklyn_bridge(), 540, 0.9), (sights.chrysler(), 1015, 0.95),
                 (sights.empire_state(), 705, 0.92),
                 (t.tower_block("#dba98c", 11, WHITE), 378, 1.1), (sights.liberty(), 85, 1.08)],
    )


def tokyo():
    return Place(
        "tokyo", ("#f7b8d2", "#fff0e0"), ("#cbe6ae", "#a6d8a4"), "#f7ebe0", "#7ccbe6", paving="#e3d9d6",
        bridge="#f2664f",
        houses=[t.eastern_house(WHITE, "#66759c", "#8a5c40"), t.eastern_house("#fff0d4", "#5f9c94", "#8a5c40", 2),
                t.tower_block("#c2b8e6", 5, WHITE), t.eastern_house(WHITE, "#7d6f94", "#8a5c40", 2)],
        trees=[n.tree("#ffb8d2", WHITE, "#86584c"), n.tree("#ffa0c4", "#ffe0ec", "#86584c"), n.cloud_pine("#55a574"),
               n.tree("#ffcfe0", WHITE, "#86584c")],
        details=[t.stone_lantern(), t.paper_lanterns(), n.rocks(), n.bush("#6cba78", "#ff9dc4"),
                 t.stall("#4f6fb5", WHITE),
                 n.flowers("#ffb8d2")],
        boats=[n.lotus(), n.duck(WHITE), t.river_boat("#f2664f")],
        distance=[n.volcano()],
        skyline=[(sights.tokyo_tower(), 1005, 1), (sights.torii(), 700, 0.85), (sights.pagoda(), 85, 1.05)],
        flakes="#ffe3ee",
    )


def village2():
    return Place(
        "village2", ("#f9c58a", "#fff3d0"), ("#ead688", "#cfc468"), "#fbeccb", "#6fbfd6", bridge="#b9814f",
        houses=[t.timbered_house("#fff0d4", "#b8543e"), t.cottage("#ffe9c4", "#a5624a"),
                t.timbered_house(WHITE, "#6f8f6a")],
        trees=[n.tree("#f29a3d"), n.tree("#e0663f"), n.birch("#f7c53d"), n.fir("#5c9460"), n.tree("#b5b548", RED)],
        details=[n.pumpkins(), n.haystack(), t.beehives(), n.toadstools(), t.tractor(), t.fence(), n.cow(),
                 n.bush("#d9823d", RED), t.stall("#f79433", RED)],
        boats=[n.duck(WHITE), n.duck(), t.sailing_boat()],
        distance=[n.peak("#d0a8ae"), n.peak("#c49aa8"), n.peak("#d6b0b0")],
        skyline=[(t.hot_air_balloon("#e0663f"), 378, -0.6), (sights.town_hall(), 1000, 1.2), (sights.barn(), 670, 0.85),
                 (sights.watermill(), 110, 1.2)],
        flakes="#f29a3d",
    )


def paris():
    return Place(
        "paris", ("#b7aef0", "#ffe6e0"), ("#c6e2a6", "#a9d49a"), "#fbe9dc", "#82bdec", paving="#e2d6dc",
        houses=[t.street(("#f7ead2", "#fbdcd2", "#f1e4cb"), "#7f8cb8", "mansard"),
                t.street(("#fbe3c0", "#f7ead2"), "#7482ad", "mansard"),
                t.street(("#e9def2", "#fdf0dc"), "#7f8cb8", "mansard")],
        trees=[n.tree("#74b86c"), n.poplar("#5fab72"), n.tree("#c9a8ee", WHITE), n.poplar("#7fbd6a")],
        details=[t.parasol(RED), t.parasol("#4f8fd9"), t.street_lamp(), t.fountain(), t.stall("#ff8fae", "#efbd7a"),
                 n.bush("#66ad6c", "#ff7f9c"), n.flowers("#b99af0"), t.car("#9fcdee")],
        boats=[t.river_boat("#4f6fb5"), n.duck(WHITE)],
        distance=[t.street(("#dccbe8", "#e3d2ea", "#d6c6e6"), "#bdb0de", "mansard")] * 5,
        skyline=[(t.hot_air_balloon("#ff8fae"), 715, -0.55), (sights.notre_dame(), 985, 1.2),
                 (sights.triumphal_arch(), 690, 0.95), (sights.red_mill(), 60, 1.2),
                 (sights.eiffel_tower(), 378, 0.92)],
    )


def pekin():
    return Place(
        "pekin", ("#ffb48f", "#fff2c9"), ("#c9dc8c", "#9fc97c"), "#f9dfa8", "#62c4bd", paving="#e0cfae",
        bridge="#f5efe6",
        houses=[t.eastern_house("#ffe9c4", "#f0ad3d", RED), t.eastern_house("#e9ddd0", "#77808f", RED),
                t.eastern_house("#ffe9c4", "#4fa58a", RED, 2)],
        trees=[n.bamboo(), n.cloud_pine("#4d9c62"), n.bamboo(), n.tree("#f2766a", "#ffd0c4"), n.tree("#f2cb45")],
        details=[n.panda(), t.paper_lanterns(), t.paper_lanterns(), n.rocks(), t.stall(RED, WHITE),
                 n.bush("#62ad5c", RED),
                 n.flowers("#ff8f8f")],
        boats=[t.junk(), n.lotus(), n.lotus()],
        distance=[n.crags("#c4c49c"), n.crags("#b5bf9c"), n.crags("#c9c6a0")],
        skyline=[(sights.great_wall(), 590, 1.3), (sights.pagoda("#f0ad3d"), 1015, 1),
                 (sights.temple_of_heaven(), 105, 1.2)],
    )


def russia():
    return Place(
        "russia", ("#7fa6e6", "#f4e6f5"), ("#f4f8ff", "#dce9fa"), "#d9c3c0", "#9fd6f2", bridge="#c98a78",
        houses=[t.log_house("#4f8fd9"), t.log_house("#3fa98c"), t.street(("#f9d98c", "#a9dcd0"), "#f7fbff", "pitched"),
                t.log_house(RED)],
        trees=[n.fir("#3f9482", snow=True), n.fir("#55a590", snow=True), n.birch("#e3f0ff"),
               n.fir("#47889c", snow=True)],
        details=[t.snowman(), t.nesting_dolls(), t.street_lamp(), n.bush("#f0f6ff", RED), t.stall("#4f8fd9", GOLD),
                 n.rocks("#f7fbff"), t.bench()],
        boats=[n.rocks("#f7fbff"), t.river_boat(RED), n.rocks("#f7fbff")],
        distance=[n.fir("#b5c8ea", snow=True)] * 13,
        skyline=[(sights.white_church(), 700, 1), (sights.kremlin(), 1010, 1.05), (sights.saint_basil(), 130, 1.12)],
        flakes="#ffffff",
    )


def berlin():
    return Place(
        "berlin", ("#74cdd9", "#f7f6d6"), ("#b9dc94", "#8cc684"), "#e6d8c3", "#5fb4d6", paving="#cdd0c4",
        bridge="#cf7a62",
        houses=[t.street(("#f7d488", "#b9dcc4", "#f2b8a0"), "#c9604a", "pitched"), t.timbered_house(WHITE, "#c9604a"),
                t.street(("#b8d4ee", "#f7e6c4"), "#b8584a", "mansard")],
        trees=[n.tree("#74b84f"), n.tree("#55a85c", "#f2f0b0"), n.fir("#46946a"), n.poplar("#86bd4f")],
        details=[t.tram(), t.car("#9fdcd0"), t.stall("#4f8fd9", "#c9854a"), t.street_lamp(), t.parasol(GOLD), t.bench(),
                 n.bush("#5fad55", GOLD), n.flowers("#7fa8f2")],
        boats=[t.river_boat("#3f9c78"), n.duck(WHITE), t.sailing_boat()],
        distance=[t.tower_block("#a9d2d2", floors, "#d6ece6") for floors in (3, 5, 4, 7, 3, 6, 4, 5, 3)],
        skyline=[(sights.berlin_cathedral(), 985, 1.1), (sights.television_tower(), 70, 0.98),
                 (sights.victory_column(), 705, 1.05), (sights.brandenburg_gate(), 378, 1.15)],
    )


def bonus_city():
    return Place(
        "bonus_city", ("#9a8ff0", "#ffdff0"), ("#b5ecc9", "#8fdfbc"), "#ffe3ee", "#5fd0e6", paving="#f9efc9",
        bridge="#c9a8f2",
        houses=[t.cottage("#fff0f3", "#ff8fae"), t.cottage(WHITE, "#b99af0"), t.cottage("#fff7d6", "#6cc6f0")],
        trees=[n.palm(), n.tree("#ffb8dc", WHITE), n.palm(), n.tree("#c4b0f7", GOLD)],
        details=[t.balloons(), t.stall("#ff8fae", GOLD), t.stall("#6cc6f0", "#ff8fae"), t.parasol("#b99af0"),
                 t.fountain(), n.flowers(GOLD, WHITE), n.bush("#5fc98c", "#ff8fae")],
        boats=[t.sailing_boat("#ffc9dd"), n.duck(), n.duck("#ffb3cf")],
        distance=[],
        skyline=[(t.hot_air_balloon("#6cc6f0"), 378, -0.6), (sights.fairy_castle(), 990, 1.1),
                 (sights.big_top(), 690, 0.95),
                 (sights.fair_wheel(), 120, 1.12)],
        flakes="#fff3b0",
    )


def all_places():
    return [draw() for draw in (village, london, new_york, tokyo, village2, paris, pekin, russia, berlin, bonus_city)]
