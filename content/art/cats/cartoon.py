"""The set and players of the short cartoon: a kitten, a ball of yarn and a fish bowl."""

from parts import food, props
from parts.cast import KITTEN
from parts.cat import figure, on_all_fours, run, upright
from parts.picture import Picture
from parts.sketch import WHITE, drop, filled, flower, heart, paw_print, sheen, soft, tube
from parts.style import circle, clipped, ellipse, group, line, path, rect
from parts.voyage import WOOD, cloud

SIZE = 1080


def room():
    paper = "".join(rect(x, 0, 45, 780, 0, "#ffffff", opacity=0.22) for x in range(20, SIZE, 90))
    boards = "".join(line(f"M0 {y}H{SIZE}", 4, "#b87a44", opacity=0.5) for y in (830, 895, 975))
    pane = rect(130, 130, 340, 330, 16, "#000")
    view = clipped(pane, rect(130, 130, 340, 330, 0, ("#7fd0f5", "#e0f5ff")), group(cloud(), x=250, y=250, scale=0.45),
                   circle(410, 190, 34, "#ffe27a"), path("M130 420Q260 340 470 410V460H130Z", "#9fd884"))
    curtain = path("M-210 110H-90Q-96 270 -176 350Q-150 420 -160 490H-210Z", soft("#ff9db4"))
    window = (view + rect(130, 130, 340, 330, 16, "none", 18, ink=WHITE) + line("M300 130V460M130 295H470", 12, WHITE)
              + group(curtain, x=300) + group(curtain, x=300, flip=True) + line("M76 108H524", 14, WOOD))
    painting = (rect(690, 170, 230, 180, 14, "#e0a35c") + rect(708, 188, 194, 144, 8, "#d5f0f5")
                + group(food.fish(), x=805, y=260, scale=1.2, opacity=0.75))
    plant = (line("M60 720V610M60 720Q66 670 104 640", 7, "#6cb862") + flower(60, 600, 26, "#ffd766")
             + flower(108, 634, 22, "#ff9db4") + path("M20 710H104L92 800H32Z", soft("#ee8a6a")))
    rug = (ellipse(430, 900, 390, 88, "#8fd6c8") + ellipse(430, 900, 340, 68, "none", 8, ink=WHITE)
           + paw_print(430, 936, 0.9, WHITE))
    stool = (ellipse(840, 878, 130, 16, "#4a2a22", opacity=0.15)
             + tube("M776 770H904M786 670L756 868M894 670L924 868", 22, WOOD)
             + rect(720, 650, 240, 36, 16, soft("#e0a35c"), 6))
    return (rect(0, 0, SIZE, 780, 0, ("#ffe6c0", "#ffd6a8")) + paper
            + rect(0, 770, SIZE, 310, 0, ("#e6b072", "#cf9254"))
            + boards + rect(0, 742, SIZE, 34, 0, WHITE) + window + painting + plant + rug + stool)


def bowl():
    glass = "M58 24C-14 76 0 186 72 212H168C240 186 254 76 182 24Z"
    pebbles = "".join(circle(x, 204 - x % 3 * 3, 13, ("#ff9db4", "#ffd766", "#b48cf2")[x % 3])
                      for x in range(60, 190, 19))
    water = path("M0 72Q60 58 120 72T240 72V220H0Z", "#6cc6f5", opacity=0.55)
    weed = line("M176 200q-16 -22 0 -42t-2 -40", 9, "#5cb552")
    return (filled(glass, "#e8f8ff", water, weed, pebbles) + ellipse(120, 22, 68, 13, "#f5fcff", 5)
            + sheen("M36 100Q28 140 50 172", 9, 0.8))


def splash():
    crown = path("M110 236Q96 170 40 124Q88 122 116 160Q108 100 120 60Q148 96 158 140Q176 84 210 64Q200 116 204 160"
                 "Q238 118 284 122Q226 170 210 236Z", ("#e0f6ff", "#6cc6f5"), 5, ink="#3f8fc4")
    return crown + "".join(drop(x, y, 1.2, turn) for x, y, turn in ((30, 80, 140), (92, 32, 160), (170, 30, 180),
                                                                  (246, 40, 205), (294, 84, 225)))


def pictures():
    drips = "".join(drop(x, y, 1.1) for x, y in ((-150, -190), (146, -170), (-50, -300), (30, -320), (96, -110)))
    kitten = {
        "sit": upright(KITTEN, "pleasant", (28, 232), (28, 232), "sit", 6, gaze=(5, 3)),
        "crouch": figure(KITTEN, "crouch"),
        "pounce": on_all_fours(KITTEN, "talk", (-64, 84, -76, 70), 30, -16),
        "run_0": run(KITTEN, 0.3),
        "run_1": run(KITTEN, 0.8),
        "wow": upright(KITTEN, "wow", (146, 64), (146, 64), "hop", gaze=(6, -3)),
        "wet": ellipse(0, -8, 190, 18, "#8fd6f7") + upright(KITTEN, "grumpy", (28, 232), (28, 232), "sit") + drips,
        "happy": upright(KITTEN, "joy", (66, 168), (66, 168), "flop", 8, held=group(props.yarn(), y=164, scale=1.25)),
    }
    for pose, drawing in kitten.items():
        yield Picture(f"cartoon/kitten_{pose}", 460, 440, group(drawing, x=230, y=414, scale=0.96), (0.5, 0.06))
    yield Picture("cartoon/room", SIZE, SIZE, room())
    yield Picture("cartoon/yarn", 130, 130, group(props.yarn(tail=False), x=65, y=65, scale=1.25))
    yield Picture("cartoon/bowl", 240, 220, bowl(), (0.5, 0.03))
    yield Picture("cartoon/fish", 110, 86, group(props.goldfish(), x=55, y=43, scale=0.85))
    yield Picture("cartoon/splash", 320, 240, splash(), (0.5, 0))
    yield Picture("cartoon/heart", 90, 90, heart(45, 41))
