"""Fat, bouncing display lettering for the logo and the banners."""

from parts.finish import WHITE, text
from parts.style import OUTLINE, darker, rect, unique_id


def headline(words, x, y, size, colours, weight=0.055):
    """Words on the baseline y: a white rim, an outline, an extruded side and a gradient face."""
    side = size * 0.045
    bounce = " ".join(f"{size * 0.035 * (-1) ** i:.1f}" for i in range(len(words)))
    spaced = f'<tspan letter-spacing="{size * (weight - 0.025):.1f}" dy="{bounce}">{words}</tspan>'

    def layer(drop, colour, grow=0.0):
        return text(spaced, x, y + drop, size, colour, weight=weight + grow)

    name = unique_id("m", words, x, y, size)
    face = rect(x - 1000, y - size * 0.95, 2000, size * 1.3, 0, (WHITE, *colours, colours[1]),
                mask=f"url(#{name})")
    return (
        layer(0, WHITE, 0.23) + layer(side, WHITE, 0.23) + layer(0, OUTLINE, 0.12) + layer(side, OUTLINE, 0.12)
        + layer(side, darker(colours[1], 0.35)) + layer(side / 2, darker(colours[1], 0.35))
        + f'<mask id="{name}">{layer(0, WHITE)}</mask>{face}'
    )
