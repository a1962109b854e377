"""Draws the campaign's win rates and difficulty scores as SVG."""

import math
from statistics import mean

WIDTH, HEIGHT = 1300, 640
LEFT, RIGHT = 60, 1280
CHART_HEIGHT = 230
COLOURS = {"lesson": "#4a90d9", "easy": "#4caf6e", "fair": "#e8a93a", "hard": "#d9534f"}


def text(x, y, words, anchor="start"):
    return f'<text x="{x:.1f}" y="{y:.1f}" text-anchor="{anchor}">{words}</text>'


def line(left, right, y, colour, width=1):
    return f'<path d="M{left:.1f} {y:.1f}H{right:.1f}" stroke="{colour}" stroke-width="{width}"/>'


def chart(title, top, cities, values, highest):
    """A bar for each level, and each city's mean as a line."""
    bottom = top + CHART_HEIGHT
    step = (RIGHT - LEFT) / len(values)

    def y_of(value):
        return bottom - CHART_HEIGHT * value / highest

    yield text(LEFT, top - 12, title)
    for tick in (highest * quarter / 4 for quarter in range(5)):
        yield line(LEFT, RIGHT, y_of(tick), "#ddd")
        yield text(LEFT - 6, y_of(tick) + 4, f"{tick:g}", "end")
    x = LEFT
    for name, levels in cities.items():
        start = x
        for level in levels:
            y = y_of(values[level.index])
            yield (f'<path d="M{x + step / 2:.1f} {bottom}V{y:.1f}" stroke="{COLOURS[level.difficulty]}" '
                   f'stroke-width="3"><title>{level.index}. {level.name}: {values[level.index]:g}</title></path>')
            x += step
        average = mean(values[level.index] for level in levels)
        yield line(start, x, y_of(average), "#222", 2)
        yield text((start + x) / 2, bottom + 18, name, "middle")
        yield text((start + x) / 2, bottom + 34, f"{levels[0].index}-{levels[-1].index}: {average:.3g}", "middle")


def draw(cities, win_percents, difficulties, runs):
    legend = [f'<g fill="{colour}">{text(RIGHT - 240 + 60 * place, 28, name)}</g>'
              for place, (name, colour) in enumerate(COLOURS.items())]
    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}" font-family="sans-serif" '
        'font-size="13">',
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>',
        *legend,
        *chart(f"Games won by the bot, % of {runs}", 40, cities, win_percents, 100),
        *chart("Difficulty score", 360, cities, difficulties, math.ceil(max(difficulties.values()))),
        "</svg>\n",
    ])
