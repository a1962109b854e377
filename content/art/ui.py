"""The interface kit. Nine-slice pictures keep every detail inside their borders, so they stretch cleanly."""

from parts import props
from parts.finish import (BLUE, CREAM, GOLD, GREEN, GREY, ORANGE, PURPLE, RED, WHITE, around, centred, halo, oval,
                          radial, solid, spikes)
from parts.picture import Picture
from parts.style import OUTLINE, circle, clipped, cord, darker, group, lighter, line, path, rect, shine

BUTTONS = {"green": GREEN, "orange": ORANGE, "blue": BLUE, "red": RED, "grey": GREY}
PLUM = ("#3f2140", "#63395f")
SAND = ("#eccb9b", "#f7dfb8")


def sliced(name, width, height, border, *children):
    border = (border,) * 4 if isinstance(border, int) else border
    return Picture(f"ui/{name}", width, height, "".join(children), border=border, density=1.5)


def plain(name, width, height, *children, **options):
    return Picture(f"ui/{name}", width, height, "".join(children), **{"density": 1.5, **options})


def plaque(width, height, radius, fill, outline=5, drop=6):
    """A rounded plate over its shadow, filling the picture."""
    edge = outline / 2 + 1
    return (rect(1, 1 + drop, width - 2, height - 2 - drop, radius + 2, OUTLINE, opacity=0.25)
            + rect(edge, edge, width - 2 * edge, height - 2 * edge - drop, radius, fill, outline))


def hollow(width, height, radius, colours, rim):
    return (rect(2, 2, width - 4, height - 4, radius, darker(colours[0], 0.16))
            + rect(2, 10, width - 4, height - 12, radius, colours[1])
            + rect(2, 2, width - 4, height - 4, radius, "none", 3.5, ink=rim))


def panels():
    yield sliced("panel", 256, 256, 96, plaque(256, 256, 66, ("#f7bd6e", "#dc8e44"), 7, 12),
                 rect(11, 11, 234, 222, 60, "none", 3, ink="#ffe2ae", opacity=0.7),
                 rect(22, 22, 212, 200, 48, ("#fffaf0", "#ffecc9"), 4, ink="#b0692f"))
    yield sliced("well", 128, 128, 44, hollow(128, 128, 32, SAND, "#d9ad76"))
    cards = {"": ("#ffffff", "#fff3dc"), "_gold": ("#fff3b0", "#ffd25e"), "_blue": ("#e2f6ff", "#a5dcfa"),
             "_green": ("#eefcd2", "#bdea8c")}
    for suffix, colours in cards.items():
        yield sliced(f"card{suffix}", 160, 160, 56, plaque(160, 160, 34, darker(colours[1], 0.14)),
                     rect(6, 6, 148, 134, 31, colours), rect(9, 9, 142, 128, 28, "none", 3, ink=WHITE, opacity=0.6))
    yield sliced("input", 128, 96, 36, hollow(128, 96, 26, ("#fff3e0", WHITE), OUTLINE))
    yield sliced("pill", 160, 80, (40, 38, 40, 38), plaque(160, 80, 34, CREAM, drop=4))
    yield sliced("pill_dark", 160, 80, (40, 38, 40, 38), plaque(160, 80, 34, PLUM, drop=4))
    yield from tabs()
    yield sliced("divider", 128, 12, (12, 0, 12, 0), line("M6 8H122", 4, WHITE), line("M6 5H122", 4, "#e0b884"))


def tabs():
    """A tab's foot reaches past the panel's dividing line, whose top is at line_top. The chosen one is taller and
    opens into the page: its sides stop at the line, and below them it covers the line in the page's own cream. The
    others end where the line begins."""
    line_top, page = 86, "#fff4df"
    chosen = rect(4, 4, 152, 140, 36, ("#fffaf0", page), 5)
    yield sliced("tab_on", 160, 100, (48, 48, 48, 16), clipped(rect(0, 0, 160, line_top + 2), chosen),
                 rect(1, line_top + 1, 158, 20, 0, page), shine("M17 38Q18 20 36 17"))
    behind = rect(4, 16, 152, 140, 36, ("#e8b877", "#cf924e"), 5)
    yield sliced("tab_off", 160, 100, (48, 48, 48, 16), clipped(rect(0, 0, 160, line_top), behind),
                 shine("M17 50Q18 32 36 29"))


def ribbon(name, colours):
    deep = (darker(colours[1], 0.05), darker(colours[1], 0.3))
    end = path("M110 46H8L36 100L8 156H110Z", deep, 6) + path("M62 126L110 156V126Z", darker(colours[1], 0.6), 6)
    return sliced(name, 480, 170, (150, 0, 150, 0), end, group(end, x=480, flip=True),
                  rect(58, 8, 364, 122, 22, colours, 6), line("M82 20H398", 6, WHITE, opacity=0.4),
                  line("M80 119H400", 7, darker(colours[1]), opacity=0.45))


def button(colours):
    return (plaque(200, 140, 50, darker(colours[1], 0.3), 6) + rect(7, 7, 186, 108, 47, colours)
            + rect(20, 13, 160, 42, 30, WHITE, opacity=0.2) + shine("M22 48Q25 28 44 22", 6))


def disc(colours):
    """A round button, 140 across."""
    return (circle(70, 74, 65, OUTLINE, opacity=0.25) + circle(70, 68, 62, darker(colours[1], 0.3), 6)
            + path(oval(70, 63.5, 57.5, 54.5), colours) + path(oval(70, 40, 40, 25), WHITE, opacity=0.2)
            + shine("M26 52Q32 29 52 21", 6))


def buttons():
    for name, colours in BUTTONS.items():
        yield sliced(f"button_{name}", 200, 140, (62, 56, 62, 66), button(colours))
    for name, colours in {**BUTTONS, "cream": CREAM}.items():
        yield plain(f"round_{name}", 140, 140, disc(colours))
    yield plain("close", 120, 120, group(disc(RED), cord("M51 46L89 84M89 46L51 84", 15, WHITE), scale=120 / 140))


def knob(x, y):
    return group(solid(oval(0, 0, 31), CREAM, 5), group(props.paw_print("#e8bf8a"), y=-2, scale=0.4), x=x, y=y)


def controls():
    yield plain("toggle_on", 160, 88, rect(4, 8, 152, 72, 36, GREEN[::-1], 5), knob(118, 44),
                line("M33 45l10 10 19-22", 8, WHITE))
    yield plain("toggle_off", 160, 88, rect(4, 8, 152, 72, 36, GREY[::-1], 5), knob(42, 44),
                circle(112, 44, 12, "none", 7, ink=WHITE))
    yield sliced("bar_frame", 120, 60, (30, 29, 30, 29), rect(3, 3, 114, 54, 27, PLUM, 6))
    for suffix, colours in (("", (WHITE, "#cfcfcf")), ("_gold", GOLD), ("_green", GREEN)):
        yield sliced(f"bar_fill{suffix}", 88, 40, (20, 19, 20, 19), rect(0, 0, 88, 40, 20, colours),
                     line("M17 10H71", 6, WHITE, opacity=0.55))
    yield sliced("scroll_track", 28, 96, (13, 20, 13, 20), rect(4, 2, 20, 92, 10, "#e3bf8c"))
    yield sliced("scroll_thumb", 28, 96, (13, 20, 13, 20), rect(2, 2, 24, 92, 12, ORANGE, 4))
    for name, colours in (("badge", RED), ("badge_green", GREEN)):
        yield sliced(name, 64, 64, 31, rect(3, 3, 58, 58, 29, colours, 5), shine("M13 25Q16 15 25 12", 4))
    yield centred("ui/tag", 200, solid(spikes(12, 52, 41, 0.25), RED, 3, depth=3),
                  circle(0, 0, 35, "none", 1.4, ink=WHITE, stroke_dasharray="3 4"), density=1.5)


def tail(fill):
    """Covers the bubble's outline where it joins: that outline lies 4 to 10 pixels below the top."""
    return path("M3 0H53V7L28 38L3 7Z", fill) + line("M2.5 6.5Q10 7 14 16L28 38L42 16Q46 7 53.5 6.5", 5)


def bubbles():
    yield sliced("bubble", 160, 130, 56, plaque(160, 130, 46, WHITE, drop=5))
    yield plain("bubble_tail", 56, 44, tail(WHITE), pivot=(0.5, 1))
    yield plain("order_bubble", 224, 144, plaque(224, 118, 46, WHITE, drop=5), group(tail(WHITE), x=84, y=103))
    yield sliced("hint_bubble", 192, 192, 64, plaque(192, 192, 52, "#fff8e8", drop=5),
                 rect(15, 15, 162, 154, 41, "none", 3, ink="#f3d5a2"))


def lights():
    definition, fade = radial((0.1, WHITE, 0.95), (0.55, WHITE, 0.45), (1, WHITE, 0))
    beams = around(12, path("M0 0L-7-54H7Z", WHITE))
    yield centred("ui/rays", 768, definition, f'<mask id="beams">{beams}</mask>',
                  circle(0, 0, 54, fade, mask="url(#beams)"), halo(30))
    yield centred("ui/glow", 256, halo(54, core=0.15))
    yield plain("white", 8, 8, rect(0, 0, 8, 8, 0, WHITE), density=1)
    yield sliced("rounded", 96, 96, 40, rect(0, 0, 96, 96, 36, WHITE))
    yield plain("circle", 128, 128, circle(64, 64, 63, WHITE), density=2)
    dots = (group(circle(0, -38, 6 + i * 0.7, lighter(GOLD[1], 0.7 - i * 0.08), 3), rotate=i * 45) for i in range(8))
    yield centred("ui/spinner", 128, *dots, density=1.5)


def pictures():
    for family in (panels, buttons, controls, bubbles, lights):
        yield from family()
    for suffix, colours in (("", RED), ("_blue", BLUE), ("_green", GREEN), ("_purple", PURPLE), ("_gold", ORANGE)):
        yield ribbon(f"ribbon{suffix}", colours)
