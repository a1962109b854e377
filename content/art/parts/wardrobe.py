"""What cats wear. Everything is drawn about the centre of the head, and no hat is taller than y = -196."""

from parts.cat import Garment
from parts.sketch import (GOLD, INK, PINK, RED, WHITE, band, filled, flower, heart, puff, sheen, soft, star, symmetric,
                          tube)
from parts.style import circle, darker, ellipse, group, lighter, line, mirrored, path, rect

# Hats


def chef_hat():
    crown = puff(((-46, -136, 32), (0, -152, 38), (46, -136, 32), (0, -116, 40)), "#ffffff")
    folds = line("M-24 -104Q-30 -122 -26 -138M24 -104Q30 -122 26 -138", 4, "#d9d2e0")
    brim = path("M-52 -104Q0 -114 52 -104L50 -68Q0 -80 -50 -68Z", ("#ffffff", "#e9e2ee"), INK)
    return Garment(hat=group(crown, folds, brim, rotate=-5))


def brimmed(crown, colour, ribbon, brim=84, tilt=-6, trim=""):
    dome = filled(crown, soft(colour), band("M-70 -92Q0 -80 70 -92", 20, ribbon), sheen("M-34 -108Q-34 -124 -22 -132"))
    return Garment(hat=group(ellipse(0, -74, brim, 17, darker(colour, 0.08), INK), dome, trim, rotate=tilt))


def straw_hat(ribbon=RED):
    weave = mirrored(line("M70 -80l8 10M90 -80l8 9M108 -78l5 6", 3, "#c8923a"))
    return brimmed(symmetric("M0 -144C44 -144 56 -116 58 -80Q30 -70 0 -70"), "#f6d074", ribbon, 126, trim=weave)


def bowler(colour="#55506a"):
    return brimmed(symmetric("M0 -146C42 -146 54 -116 52 -80Q30 -70 0 -70"), colour, RED, 74)


def top_hat(colour="#4b4668"):
    return brimmed(symmetric("M0 -184Q40 -184 56 -176Q46 -130 48 -80Q30 -70 0 -70"), colour, RED, 78)


def plume(colour, x, y, rotate, scale=1):
    feather = path("M0 0C-26 -30 -20 -76 14 -100C14 -84 28 -80 22 -64C32 -50 20 -42 22 -32C18 -16 8 -12 0 0Z",
                   soft(colour), 5) + line("M0 0Q-2 -46 8 -76", 3, darker(colour, 0.3))
    return group(feather, x=x, y=y, rotate=rotate, scale=scale)


def alpine_hat():
    return brimmed(symmetric("M0 -146Q16 -160 32 -152Q50 -120 60 -80Q30 -70 0 -70"), "#4f9a58", "#8a5a3c", 88,
                   trim=plume(RED, 42, -86, 18, 0.9) + flower(40, -88, 16, WHITE))


def cavalier_hat():
    return brimmed(symmetric("M0 -140C40 -140 54 -116 58 -80Q30 -70 0 -70"), "#4468c8", GOLD, 122, -9,
                   plume(WHITE, 20, -92, 52, 1.15) + circle(20, -92, 10, RED, 4))


def cap(colour, badge=WHITE):
    dome = filled(symmetric("M0 -128C46 -128 68 -100 68 -62L0 -66"), soft(colour),
                  mirrored(line("M8 -128Q40 -108 40 -64", 3, darker(colour))))
    peak = path("M-68 -62Q10 -84 68 -66Q104 -56 108 -42Q60 -38 24 -52Q-20 -62 -68 -62Z", darker(colour, 0.2), INK)
    return Garment(hat=circle(0, -130, 8, colour, 5) + dome + star(0, -97, 17, badge, 3) + peak)


def flat_cap(colour):
    checks = "".join(band(f"M{x} -130V-50", 5, lighter(colour), opacity=0.5) for x in range(-60, 70, 24))
    top = filled(symmetric("M0 -120C56 -120 84 -96 76 -72Q40 -64 0 -66"), soft(colour), checks)
    return Garment(hat=group(top, path(symmetric("M0 -82Q46 -82 64 -62Q40 -50 0 -52"), darker(colour, 0.2), INK),
                             circle(0, -121, 7, colour, 4), rotate=-7))


def beret(colour):
    top = path("M-78 -76C-96 -120 -10 -138 44 -122C96 -108 96 -72 56 -68Q0 -82 -56 -62Q-72 -64 -78 -76Z",
               soft(colour), INK)
    return Garment(hat=group(tube("M0 -126L5 -140", 6, colour, 5), top, sheen("M-58 -96Q-44 -112 -20 -114"), rotate=-8))


def beanie(colour, trim=WHITE):
    dome = filled(symmetric("M0 -136C42 -136 62 -106 62 -72L0 -72"), soft(colour),
                  line("M-60 -102l15 -10l15 10l15 -10l15 10l15 -10l15 10l15 -10l15 10", 5, trim))
    cuff = path(symmetric("M0 -92Q40 -92 66 -82Q72 -68 66 -56Q40 -66 0 -66"), trim, INK)
    return Garment(hat=puff(((-8, -146, 12), (8, -146, 12), (0, -156, 12)), trim, 5) + dome + cuff)


def nightcap(colour="#7f9cf0"):
    stripes = "".join(band(f"M{x} -170L{x - 50} -50", 13, WHITE) for x in range(-20, 170, 36))
    cone = filled("M-62 -72C-56 -150 40 -176 96 -130Q124 -104 128 -70Q100 -100 66 -104L62 -72Z", colour, stripes)
    return Garment(hat=cone + tube("M-58 -68Q0 -86 58 -68", 18, WHITE) + circle(130, -62, 16, WHITE, 5))


def sailor_hat():
    top = path(symmetric("M0 -126C50 -126 78 -116 76 -102Q72 -90 56 -84L0 -84"), ("#ffffff", "#e3e6f2"), INK)
    ribbon = path(symmetric("M0 -98Q34 -98 58 -90L56 -66Q30 -76 0 -76"), "#35559c", INK)
    return Garment(hat=group(circle(0, -130, 13, RED, 5), top, ribbon, rotate=7))


def ushanka(colour="#a9825f"):
    fleece = lighter(colour, 0.45)
    flaps = mirrored(puff(((98, -44, 24), (108, -18, 23), (112, 6, 20)), fleece, 5))
    dome = path(symmetric("M0 -142C60 -142 98 -112 100 -56L0 -60"), soft(colour), INK)
    front = puff([(x, y + abs(x) * 0.1, 21) for x in range(-66, 67, 22) for y in (-98, -76)], fleece, 5)
    return Garment(hat=dome + flaps + front + heart(0, -88, 0.45, "#4aa3e8"), hides_ears=True)


def bearskin():
    blobs = [(x, y, 27) for x in (-42, -14, 14, 42) for y in (-82, -110, -138)]
    fur = puff(blobs + [(-24, -158, 27), (0, -162, 27), (24, -158, 27)], "#423c52")
    strap = line("M-66 -62Q0 -34 66 -62", 11) + line("M-66 -62Q0 -34 66 -62", 6, GOLD, stroke_dasharray="5 7")
    return Garment(hat=fur + sheen("M-46 -116Q-48 -150 -22 -166", 7, 0.25) + plume(RED, 56, -92, 8, 0.75) + strap)


def liberty_crown():
    colour = "#6fd0b4"
    rays = "".join(group(path("M-15 -100L0 -186L15 -100Z", soft(colour), 5), y=10, rotate=a)
                   for a in range(-42, 43, 21))
    windows = "".join(rect(x - 5, -92 + abs(x) * 0.2, 10, 16, 4, darker(colour, 0.5)) for x in range(-54, 55, 18))
    return Garment(hat=rays + path(symmetric("M0 -104Q48 -104 80 -80L72 -52Q40 -68 0 -68"), soft(colour), INK)
                   + windows)


def samurai_helmet():
    guards = mirrored(filled("M64 -96Q116 -80 138 -22Q116 -12 96 -22Q88 -50 60 -62Z", soft(RED),
                             line("M80 -62L112 -76M92 -40L128 -52", 4, GOLD)))
    dome = path(symmetric("M0 -132C56 -132 84 -100 88 -52Q40 -66 0 -58"), soft("#4b4668"), INK)
    horns = mirrored(path("M4 -84C50 -88 78 -130 62 -184C52 -140 34 -118 4 -112Z", soft(GOLD), 5))
    return Garment(hat=guards + dome + horns + circle(0, -96, 20, soft(GOLD), 5) + circle(0, -96, 9, RED),
                   hides_ears=True)


def court_hat():
    dome = filled(symmetric("M0 -142Q42 -134 58 -92L0 -88"), soft(RED),
                  mirrored(line("M0 -142L16 -90M0 -142L38 -90", 3, darker(RED))))
    brim = path(symmetric("M0 -100Q46 -100 78 -112Q76 -80 60 -62Q30 -70 0 -70"), soft("#423c52"), INK)
    return Garment(hat=circle(0, -154, 13, soft(GOLD), 5) + dome + brim
                   + ellipse(0, -86, 13, 10, "#5fd0a0", 4, ink=GOLD))


def fur_crown():
    dome = filled(symmetric("M0 -160C30 -156 58 -126 62 -84L0 -84"), soft(GOLD),
                  mirrored(line("M0 -160Q24 -130 24 -84", 3, darker(GOLD))), circle(0, -118, 9, RED, 3),
                  mirrored(circle(40, -110, 7, "#3fbf8a", 3)))
    fleece = puff([(x, -80 + abs(x) * 0.14, 18) for x in range(-60, 61, 20)], "#9a6a48", 5)
    return Garment(hat=dome + circle(0, -170, 11, soft(RED), 5) + fleece)


def crown():
    body = path(symmetric("M0 -142L20 -110L48 -132L40 -74Q20 -80 0 -80"), soft(GOLD), INK)
    return Garment(hat=group(body, mirrored(circle(48, -134, 7, WHITE, 4)), circle(0, -144, 8, WHITE, 4),
                             circle(0, -98, 8, RED, 3), rotate=-6))


def party_cone(colour="#5bc0f0"):
    """A paper hat with the origin in the middle of its rim."""
    stripes = "".join(band(f"M-50 {y + 14}L50 {y - 14}", 11, "#ffe066") for y in (-14, -42, -70))
    return filled("M0 -94L40 -4Q0 12 -40 -4Z", soft(colour), stripes) + circle(0, -96, 12, PINK, 5)


def party_hat():
    return Garment(hat=group(party_cone("#ff6f9c"), x=4, y=-76, rotate=6))


def antennae():
    return Garment(hat=mirrored(line("M20 -80Q22 -128 46 -146", 6), circle(48, -148, 13, soft(GOLD), 5))
                   + tube("M-54 -70Q0 -94 54 -70", 7, GOLD, 4))


def waffle_hat():
    grid = "".join(line(f"M{v} -50V50M-50 {v}H50", 5, "#c47f2e") for v in (-24, -8, 8, 24))
    waffle = filled("M-42 0A42 42 0 1 1 42 0A42 42 0 1 1 -42 0Z", soft("#f5bd5c"), grid)
    cream = puff(((-18, -124, 13), (16, -124, 13), (0, -134, 16)), WHITE, 5) + circle(2, -158, 11, soft(RED), 5)
    return Garment(hat=f'<g transform="translate(0 -94) scale(1.5 .72)">{waffle}</g>' + cream)


def kerchief(colour):
    dots = "".join(circle(x, -78 + abs(x) * 0.25 + (8 if x % 48 else -6), 5, WHITE) for x in range(-72, 73, 24))
    cloth = filled(symmetric("M0 -96C60 -96 98 -70 108 -22Q70 -58 0 -58"), soft(colour), dots)
    return Garment(hat=cloth + mirrored(path("M0 -96Q10 -134 42 -128Q40 -98 0 -96Z", colour, 5))
                   + circle(0, -96, 9, colour, 5))


def headband(colour=WHITE):
    ends = path("M100 -44Q128 -76 150 -62Q134 -42 100 -44Q144 -40 146 -14Q116 -14 100 -44Z", colour, 5)
    cloth = path(symmetric("M0 -76Q56 -76 90 -60L102 -36Q56 -52 0 -50"), colour, 5)
    return Garment(hair=ends, hat=cloth + star(0, -64, 21))


def bow_shape(colour):
    return mirrored(path("M0 0Q22 -26 38 -20Q45 0 38 20Q22 26 0 0Z", soft(colour), 5),
                    line("M10 0L24 -3", 3, darker(colour))) + rect(-9, -11, 18, 22, 7, colour, 5)


def hair_bow(colour):
    return Garment(hat=group(bow_shape(colour), x=54, y=-72, rotate=24))


def blossom(colour):
    return Garment(hat=flower(-62, -66, 28, colour))


def wreath():
    leaves = mirrored(*(group(ellipse(0, 0, 17, 8, "#6cc04e", 3.5), x=x, y=y, rotate=a)
                        for x, y, a in ((20, -90, -40), (56, -80, -20), (90, -46, 60))))
    blooms = ((-72, -58, PINK), (72, -58, PINK), (-38, -73, WHITE), (38, -73, WHITE), (0, -79, "#ff7a6b"))
    return Garment(hat=leaves + "".join(flower(x, y, 21, colour) for x, y, colour in blooms))


def hairpins():
    tassel = line("M104 -62V-34", 3) + ellipse(104, -26, 12, 10, soft(RED), 4) + line("M104 -15V0", 5, GOLD)
    bun = tube("M-46 -140L40 -92M46 -140L-40 -92", 5, GOLD, 4) + circle(0, -102, 30, soft("#4f4658"), INK)
    return Garment(hair=bun, hat=tassel + flower(72, -64, 24, RED) + flower(46, -78, 15, PINK))


def braids(colour="#ffd766"):
    plait = "".join(ellipse(x, y, 17, 16, soft(colour), 5) for x, y in ((122, 92), (118, 70), (114, 48), (110, 26)))
    fringe = mirrored(path("M0 -88C50 -90 92 -68 102 -26Q30 -34 0 -76Z", soft(colour), 5),
                      line("M22 -74Q50 -54 78 -48", 3, darker(colour)))
    return Garment(hair=mirrored(path("M122 100L108 132Q124 140 140 128Z", colour, 5), plait,
                                 group(bow_shape("#4aa3e8"), x=123, y=106, scale=0.5)), hat=fringe)


def headphones(colour):
    return Garment(hat=tube("M-108 -10C-108 -118 108 -118 108 -10", 9, colour, 5)
                   + mirrored(rect(96, -32, 30, 58, 14, soft(colour), 5)))


# On the face


def glasses(colour="#7a4a34"):
    return Garment(face=mirrored(circle(47, -2, 35, "#ffffff", opacity=0.14),
                                 circle(47, -2, 35, "none", 5.5, ink=colour),
                                 line("M82 -8L104 -16", 5, colour)) + line("M-12 -6Q0 -14 12 -6", 5, colour))


def monocle():
    return Garment(face=line("M76 16Q100 60 78 96", 3, GOLD) + circle(47, -2, 34, "none", 10)
                   + circle(47, -2, 34, "none", 5, ink=GOLD))


def moustache(colour):
    return Garment(face=mirrored(path("M3 33C20 22 34 38 50 34Q60 30 60 20C72 48 30 58 3 39Z", colour, 4)))


def wheat():
    grains = "".join(ellipse(x, y, 8, 5, "#f6d074", 3) for x, y in ((96, 58), (86, 55), (88, 64), (77, 54), (78, 62)))
    return Garment(face=tube("M22 46Q50 56 78 58", 2.5, "#f6d074", 2.5) + grains)


# At the neck


def collar(colour):
    bell = circle(0, 112, 15, soft(GOLD), 4.5) + line("M0 116V126M-13 108H13", 3)
    return Garment(neck=tube("M-54 80Q0 110 54 80", 12, colour, 5) + bell)


def bow_tie(colour):
    return Garment(neck=group(bow_shape(colour), y=104, scale=0.9))


def neckerchief(colour):
    dots = "".join(circle(x, y, 4, WHITE) for x, y in ((-32, 98), (0, 102), (32, 98), (-14, 116), (14, 116), (0, 130)))
    return Garment(neck=filled(symmetric("M0 70L62 70Q68 82 62 92Q34 124 0 142"), soft(colour), dots, outline=5))


def scarf(colour, stripe=WHITE):
    end = filled("M20 96L54 90L66 158L30 164Z", colour, band("M10 126L80 116M10 148L80 138", 9, stripe), outline=5)
    d = "M-56 78Q0 114 56 78"
    return Garment(neck=end + tube(d, 24, colour, 5) + band(d, 24, stripe, stroke_dasharray="9 19"))


def beads(colour=WHITE):
    return Garment(neck="".join(circle(x, 110 - x * x / 115, 9, soft(colour), 3.5) for x in range(-56, 57, 16)))


def tie(colour):
    return Garment(neck=mirrored(path("M0 92L34 76L40 92L18 112Z", "#ffffff", 4))
                   + path(symmetric("M0 104L7 104L15 150L0 166"), soft(colour), 4)
                   + rect(-10, 90, 20, 17, 5, colour, 4))


def cape(colour):
    cloth = path(symmetric("M0 60L58 66C108 104 136 176 150 236Q122 228 104 246Q60 232 0 240"),
                 (colour, darker(colour, 0.3)), INK)
    clasp = mirrored(path("M4 100Q30 76 62 70Q74 80 74 94Q40 108 4 100Z", soft(colour), 5)) + star(0, 102, 18)
    return Garment(cape=cloth, neck=clasp)


# Clothes


def top(colour, *details, sleeves=True):
    return Garment(shirt=rect(-110, 40, 220, 170, 0, colour, 5) + "".join(details), sleeve=colour if sleeves else "")


def buttons(x=0, colour=GOLD):
    return "".join(circle(x, y, 6, colour, 3) for y in (120, 144, 168))


def striped(colour, ground=WHITE):
    return top(ground, *(band(f"M-100 {y}Q0 {y + 18} 100 {y}", 11, colour) for y in range(92, 200, 23)))


def jumper(colour):
    return top(colour, line("M-90 136" + "l15 -12l15 12" * 6, 6, WHITE),
               band("M-100 198H100", 16, darker(colour, 0.15)))


def jacket(colour, shirt=WHITE):
    lapels = mirrored(path("M40 70L58 100L42 112L46 124L0 176Z", darker(colour, 0.15), 4))
    return top(colour, path("M-42 60L0 176L42 60Z", shirt), lapels, line("M0 176V210", 4), circle(10, 190, 5, GOLD, 3))


def tunic(colour):
    return top(colour, band("M-100 194H100", 16, WHITE), rect(-12, 183, 24, 22, 4, GOLD, 4), mirrored(buttons(22)),
               mirrored(tube("M52 96L76 106", 10, GOLD, 4)))


def kimono(colour, sash):
    blooms = "".join(flower(x, y, 11, lighter(colour, 0.6)) for x, y in ((-54, 124), (56, 136), (-36, 154)))
    return top(colour, blooms, tube("M-42 76L6 140", 11, WHITE, 4), tube("M42 76L-16 166", 11, WHITE, 4),
               rect(-110, 168, 220, 30, 0, sash, 4))


def silk_robe(colour, trim=GOLD):
    knots = "".join(tube(f"M-16 {y}H16", 3, trim, 3) + circle(0, y, 5, trim, 3) for y in (116, 140, 164, 188))
    swirls = mirrored(line("M44 146c-12 -16 14 -28 22 -12c8 16 -8 30 -24 30", 4, trim))
    return top(colour, line("M0 90V210", 4), swirls, knots, tube("M-48 80Q0 108 48 80", 9, trim, 4))


def toga(colour):
    return top(colour, line("M64 92Q20 150 -80 160M76 122Q30 180 -80 188M40 88Q0 124 -70 128", 4, darker(colour, 0.35)))


def overalls(colour, shirt):
    checks = "".join(band(f"M{v} 40V210M-110 {v + 150}H110", 9, WHITE, opacity=0.3) for v in range(-88, 90, 25))
    front = path(symmetric("M0 128L46 128Q50 176 110 184L110 260L0 260"), soft(colour), 5)
    return top(shirt, checks, front, mirrored(tube("M44 70L34 132", 11, colour, 4), circle(33, 138, 6, GOLD, 3)),
               path("M-20 160H20V178Q0 196 -20 178Z", lighter(colour, 0.2), 4))


def apron(colour, dress=""):
    front = mirrored(tube("M42 70L32 126", 8, colour, 4)) + path(
        symmetric("M0 122L38 122Q42 160 66 172Q72 226 0 232"), soft(colour), 5) + heart(0, 180, 0.5)
    return top(dress, front) if dress else Garment(shirt=front)


def dirndl(colour):
    bodice = path(symmetric("M0 128Q40 128 46 70L62 70L110 260L0 260"), soft(colour), 5)
    return top(WHITE, bodice, line("M-14 136L14 152L-14 168M14 136L-14 152L14 168", 3.5, GOLD),
               path(symmetric("M0 182L48 182L58 250L0 250"), PINK, 4), band("M-100 182H100", 8, RED))


def braces():
    return top(WHITE, rect(-110, 180, 220, 80, 0, "#8a5a3c", 5), rect(-40, 122, 80, 22, 4, "#8a5a3c", 4),
               mirrored(tube("M46 70L38 184", 13, "#8a5a3c", 4)), flower(0, 133, 12, WHITE))


def chef_whites():
    return top("#ffffff", line("M30 96Q38 150 34 210", 3.5, "#c9c0d4"),
               mirrored(circle(18, 156, 5, GOLD, 3), circle(18, 184, 5, GOLD, 3)))
