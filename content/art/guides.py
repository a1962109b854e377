"""The windows in the tutorial's dark overlay: a white sheet with a hole, which the overlay tints, and a golden rim."""

from parts.picture import Picture

GOLD = "#ffd83d"
CREAM = "#fff6e3"
INSET = 10  # from the sheet's edge to the hole, which leaves room for the rim


def hole(side, radius):
    """The outline of a rounded square in the middle of a sheet."""
    near, far = INSET, side - INSET
    arc = f"A{radius} {radius} 0 0 1"
    return (f"M{near + radius} {near}H{far - radius}{arc} {far} {near + radius}V{far - radius}"
            f"{arc} {far - radius} {far}H{near + radius}{arc} {near} {far - radius}V{near + radius}"
            f"{arc} {near + radius} {near}Z")


def window(name, side, radius, sliced):
    """A sheet and its rim. A sliced window keeps its corners at any size; any other is stretched."""
    outline = hole(side, radius)
    border = (radius + INSET,) * 4 if sliced else (0,) * 4
    sheet = f'<path d="M0 0H{side}V{side}H0Z{outline}" fill="#ffffff" fill-rule="evenodd"/>'
    rim = "".join(f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'
                  for colour, width, opacity in ((GOLD, 18, 0.3), (GOLD, 9, 1), (CREAM, 3, 1)))
    yield Picture(f"guides/window_{name}", side, side, sheet, border=border)
    yield Picture(f"guides/window_{name}_rim", side, side, rim, border=border)


def pictures():
    yield from window("round", 256, 118, sliced=False)
    yield from window("corner", 128, 44, sliced=True)
    yield from window("square", 64, 8, sliced=True)
