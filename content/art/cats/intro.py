"""The layers of the ship scene, and the title backdrop."""

from parts import food, voyage
from parts.picture import Picture
from parts.style import group


def title():
    clouds = "".join(group(voyage.cloud(i % 3), x=x, y=y, scale=scale, opacity=0.9) for i, (x, y, scale) in
                     enumerate(((130, 190, 0.9), (960, 300, 0.8), (90, 860, 0.7), (1010, 760, 0.6))))
    gulls = group(voyage.gull(0), x=170, y=700) + group(voyage.gull(1), x=800, y=690, scale=0.75)
    return "".join((
        voyage.sky(1080, 1300, (900, 960)), clouds, group(voyage.island(), x=110, y=1216, scale=0.7),
        group(voyage.sea(1080, 720, voyage.FAR_SEA, 110), y=1200),
        group(voyage.ship(), x=550, y=1140, scale=0.94, rotate=-3), gulls,
        group(voyage.sea(1080, 400, voyage.MID_SEA), y=1520), group(food.fish(), x=950, y=1570, scale=1.2, rotate=50),
        group(voyage.sea(1080, 280, voyage.NEAR_SEA, 260), y=1640),
    ))


def pictures():
    yield Picture("story/title", 1080, 1920, title())
    dawn = ("#5fbdf5", "#a8e0fa", "#fff0cf", "#ffd9b0", "#ffd9b0")
    yield Picture("ship/sky", 1080, 1920, voyage.sky(1080, 1920, (880, 420), dawn), density=0.5)
    for variant in range(3):
        yield Picture(f"ship/cloud_{variant}", 420, 180, group(voyage.cloud(variant), x=210, y=158))
    yield Picture("ship/island", 520, 260, group(voyage.island(), x=260, y=236))
    yield Picture("ship/sea_far", 1440, 900, voyage.sea(1440, 900, voyage.FAR_SEA, 110), density=0.75)
    yield Picture("ship/sea_mid", 1440, 640, voyage.sea(1440, 640, voyage.MID_SEA), density=0.75)
    yield Picture("ship/sea_near", 1440, 480, voyage.sea(1440, 480, voyage.NEAR_SEA, 260), density=0.75)
    yield Picture("ship/ship", 940, 1100, group(voyage.rigging(), x=470, y=550))
    yield Picture("ship/hull", 940, 1100, group(voyage.hull(), x=470, y=550))
    yield Picture("ship/fish", 140, 110, group(food.fish(), x=70, y=55, scale=1.15))
    for frame in (0, 1):
        yield Picture(f"ship/gull_{frame}", 160, 110, group(voyage.gull(frame), x=76, y=58))
        for name, (_, cat) in voyage.crew(frame).items():
            yield Picture(f"ship/{name}_{frame}", 360, 440, group(cat, x=180, y=418), (0.5, 0.05))
