"""The cats of the panels, the loading screen and the map."""

from parts import props
from parts import wardrobe as w
from parts.cast import COOK, KITTEN, REGULARS
from parts.cat import figure, paw, run, table_paws, torso, upright
from parts.cat_head import head
from parts.picture import Picture
from parts.sketch import (GOLD, RED, WHITE, confetti, dish, drop, filled, heart, puff, question_mark, snore, soft,
                          star, tube)
from parts.style import OUTLINE, circle, ellipse, group, line, path, rect, sparkle

RUN_FRAMES = 6
MAP_CATS = ((0, "sit"), (7, "sleep"), (2, "wash"), (3, "walk"), (14, "loaf"), (17, "wave"), (8, "crouch"),
            (6, "sit"), (19, "sleep"), (24, "cheer"), (4, "walk"), (25, "loaf"))  # which regular, in which pose


def shadow(width=130):
    return ellipse(0, -2, width, 18, OUTLINE, opacity=0.18)


def twinkles(frame, *places):
    return "".join(sparkle(x, y, 22 if (i + frame) % 2 else 13, GOLD, 3) for i, (x, y) in enumerate(places))


# Each mascot takes its frame, 0 or 1, and stands on the origin.


def victory(frame):
    cup = group(props.trophy(), x=170, y=-284 - 10 * frame, scale=1.1, rotate=8)
    cat = upright(COOK, "joy", (150, 70 - 24 * frame), (156, 56 - 10 * frame), "hop" if frame else "stand",
                  -8 + 5 * frame, 8 * frame)
    return shadow() + confetti(frame, 26, -220, -460, 440, 330) + cup + cat


def defeat(frame):
    puddle = ellipse(0, -4, 190 + 12 * frame, 20, "#8fd6f7", opacity=0.8)
    spray = drop(-168 - 20 * frame, -206 + 36 * frame, 1.2, 50) + drop(168 + 20 * frame, -206 + 36 * frame, 1.2, -50)
    return puddle + figure(COOK, "cry", frame=frame) + spray + dish(172, -42, 0.72)


def out_of_moves(frame):
    alarm = group(props.clock(), y=164, scale=1.3, rotate=8 - 16 * frame)
    return (shadow() + upright(COOK, "worried", (66, 170), (66, 170), held=alarm, gaze=(6 - 12 * frame, 0))
            + drop(128, -340 + 12 * frame, 1.3, -20))


def pause(frame):
    cushion = filled("M-196 -58Q-160 -100 0 -96Q160 -100 196 -58Q206 -22 184 -8Q0 16 -184 -8Q-206 -22 -196 -58Z",
                     soft("#b48cf2"), line("M-200 -44Q0 -8 200 -44", 4, "#7a56c0"))
    sleeper = group(figure(COOK.wearing(w.nightcap()), "sleep", frame=frame), x=-12, y=-52, scale=1.15)
    return cushion + sleeper + snore(-130, -250, frame)


def rate_us(frame):
    arc = "".join(star(x, y - 10 * ((i + frame) % 2), 30, rotate=x // 8) for i, (x, y) in
                  enumerate(((-184, -340), (-104, -412), (0, -436), (104, -412), (184, -340))))
    cat = upright(REGULARS[2], "joy" if frame else "pleasant", (66, 168), (66, 168), "flop", 7,
                  held=star(0, 160, 76, outline=6))
    return shadow(150) + cat + arc


def cloud(frame):
    blobs = ((-164, -62, 44), (-96, -54, 56), (0, -48, 54), (96, -54, 56), (164, -62, 44), (-50, -80, 44),
             (56, -80, 44))
    billow = puff(blobs, "#d5e4fa") + puff([(x, y - 8, r - 9) for x, y, r in blobs], "#ffffff", 0)
    rider = group(figure(REGULARS[18], "wave", "joy" if frame else "talk", frame), y=-56)
    return group(rider, billow, y=-8 * frame) + twinkles(frame, (-190, -330), (200, -400))


def gift(frame):
    box = (rect(-124, -150, 248, 150, 14, soft("#ff6f9c"), 6) + rect(-22, -150, 44, 150, 0, soft(GOLD), 5)
           + "".join(circle(x, y, 10, "#ffd3e0") for x in (-92, -54, 54, 92)
                     for y in (-104 + abs(x) // 4, -60 + abs(x) // 4)))
    cat = KITTEN.wearing(w.hair_bow(GOLD), w.collar(RED))
    surprise = upright(cat, "joy", (150, 60 - 16 * frame), (150, 44 + 16 * frame), tilt=8 * frame - 4)
    return (shadow(160) + confetti(5 + frame, 22, -220, -460, 440, 240) + group(surprise, y=-34 - 12 * frame) + box
            + rect(-136, -164, 272, 34, 12, soft("#ff8fb2"), 6))


def hello(frame):
    return shadow() + figure(COOK, "wave", "joy" if frame else "talk", frame)


def goodbye(frame):
    hanky = group(path("M0 0Q-10 -50 14 -84Q34 -60 66 -62Q56 -20 0 0Z", WHITE, 5), x=162, y=-220,
                  rotate=18 * frame - 20)
    return shadow() + hanky + upright(COOK, "sad", right=(150, 62 + 8 * frame), tilt=-5)


def thinking(frame):
    cat = upright(REGULARS[5], "blink" if frame else "pleasant", right=(34, 100), tilt=-8, gaze=(4, -5))
    return shadow() + cat + question_mark(176, -390 - 10 * frame, 0.9)


def left_cat(frame):
    """Leans in from the left edge with a blank sign."""
    cat = REGULARS[0]
    face = group(head(cat, "joy" if frame else "talk", gaze=(3, 0)), rotate=-30 + 4 * frame)
    leaning = group(torso(cat), cat.worn("neck"), face, x=104, y=176, scale=0.9, rotate=56)
    sign = rect(170, 275, 190, 110, 24, ("#fffaf0", "#ffe6b8"), 6)
    reach = tube("M40 250Q70 334 160 334", 34, cat.fur)
    return reach + leaning + sign + group(paw(cat), x=168, y=334, rotate=-90)


def pictures():
    for draw in (victory, defeat, out_of_moves, pause, rate_us, cloud, gift, hello, goodbye, thinking):
        for frame, suffix in enumerate(("", "_2")):
            body = group(draw(frame), x=260, y=532, scale=1.08)
            yield Picture(f"mascots/{draw.__name__}{suffix}", 520, 560, body, (0.5, 0.05))
    for frame, suffix in enumerate(("", "_2")):
        yield Picture(f"mascots/left_cat{suffix}", 400, 420, left_cat(frame), (0, 0.5))
    runner = COOK.wearing(w.chef_hat(), w.neckerchief(RED))
    for frame in range(RUN_FRAMES):
        body = group(run(runner, frame / RUN_FRAMES), x=214, y=320, scale=0.8)
        yield Picture(f"mascots/run_{frame}", 420, 340, body, (0.5, 0.06))
    peek = group(head(REGULARS[0], gaze=(0, 4)), y=-80) + group(table_paws(REGULARS[0]), scale=0.9)
    yield Picture("mascots/peek", 340, 260, group(peek, x=170, y=224), (0.5, 0.14))
    for index, (regular, pose) in enumerate(MAP_CATS):
        for frame in (0, 1):
            cat = shadow(140) + figure(REGULARS[regular], pose, frame=frame)
            body = group(cat, x=102, y=184, scale=0.41 if pose in ("wave", "cheer") else 0.44)
            yield Picture(f"map_cats/cat_{index}_{frame}", 200, 200, body, (0.5, 0.08), density=1.5)
    yield Picture("map_cats/heart", 64, 64, heart(32, 29, 0.74))
