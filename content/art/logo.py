"""The game's logo and the application's icon."""

from parts import food, props
from parts.finish import GOLD, WHITE, around, centred, halo, oval, slab, solid
from parts.lettering import headline
from parts.picture import Picture
from parts.style import cord, group, line, path, sparkle


def forepaw(x, y, scale):
    return group(solid(oval(0, 0, 15, 12), props.GINGER, depth=2), line("M-5 4v7M5 4v7", 3), x=x, y=y, scale=scale)


def logo():
    snacks = ((food.fish(), 235, 150, -10), (food.cheese(), 665, 150, 14), (food.raspberry(), 125, 168, -18),
              (food.broccoli(), 770, 160, 16))
    return (
        "".join(group(snack, x=x, y=y, rotate=turn, scale=1.1) for snack, x, y, turn in snacks)
        + group(props.cat_face(), x=450, y=118, scale=2.4)
        + cord("M70 378C170 440 260 360 380 392S620 420 770 388", 9, props.RAINBOW[0])
        + headline("Purrlark", 450, 332, 166, GOLD, weight=0.095)
        + forepaw(362, 208, 2) + forepaw(538, 208, 2)
        + group(props.yarn(tail=False), x=795, y=385, scale=1.15)
        + sparkle(48, 130, 24, GOLD, 4) + sparkle(315, 62, 16, WHITE, 3) + sparkle(600, 56, 22, GOLD, 4)
    )


def app_icon():
    rays = around(10, path("M0 0L-12-80H12Z", WHITE, opacity=0.16))
    scene = (rays, halo(46, strength=0.6), group(props.cat_face(happy=False), y=-4, scale=0.86),
             group(props.yarn(tail=False), y=43, scale=0.55), forepaw(-24, 33, 0.8), forepaw(24, 33, 0.8))
    return solid(slab(-50, -50, 100, 100, 23), ("#8fe0ff", "#8a62e0"), 2.5, *scene, depth=2)


def pictures():
    yield Picture("ui/logo", 900, 440, logo(), density=1.25)
    yield centred("ui/app_icon", 512, app_icon(), span=104)
