"""Every cat of the game."""

from parts import wardrobe as w
from parts.cat import Cat
from parts.sketch import GOLD, PINK, RED, WHITE

GINGER, RUST = "#ffab4d", "#dd7420"
CREAM, SAND = "#fbe9d2", "#d9ab7a"
SNOW, SILVER, SLATE = "#fffaf4", "#cdd2de", "#7d869f"
BLUE_GREY, SOOT, LILAC = "#a5b1cb", "#5c5468", "#c9b8d6"
COCOA, TOFFEE, HONEY, PEACH = "#96664c", "#cb9662", "#f7cd74", "#ffcfae"

GREEN, AMBER, SKY, COPPER, VIOLET = "#6fc043", "#f5b023", "#4db4f0", "#c9702e", "#9b7be8"
TEAL, NAVY, PLUM, LEAF, ROSE = "#35bfb0", "#3f5fae", "#9457c4", "#5cb552", "#ff6f9c"

# Five companies of six; the guests of one level all come from one company, so no two in it look alike.
REGULARS = (
    Cat(GINGER, "tabby", RUST, skull="tufted", wears=(w.collar(TEAL),)),
    Cat(BLUE_GREY, skull="chubby", ears="round", iris=AMBER, build=1.12, wears=(w.bow_tie(RED),)),
    Cat(SNOW, "calico", GINGER, "#86727a", lashes=True, wears=(w.blossom(PINK), w.beads(ROSE))),
    Cat(SOOT, blaze=True, bib=SNOW, skull="tufted", iris=AMBER, wears=(w.scarf(RED),)),
    Cat(CREAM, "points", "#a87c62", bib="", skull="slim", ears="tall", eyes="almond", iris=SKY, build=0.88,
        wears=(w.collar(PLUM),)),
    Cat(TOFFEE, "tabby", "#8a5a3c", skull="fluffy", ears="lynx", wears=(w.glasses(), w.jumper(LEAF))),

    Cat(SNOW, bib="", skull="fluffy", iris=SKY, odd_iris=AMBER, lashes=True, wears=(w.beret(ROSE), w.beads(SKY))),
    Cat(SILVER, "tabby", SLATE, quiff=True, skull="tufted", wears=(w.neckerchief(RED),)),
    Cat(HONEY, "spots", "#b0702e", skull="slim", ears="tall", eyes="almond", build=0.9, wears=(w.collar(RED),)),
    Cat(COCOA, bib="#ecd0b0", skull="chubby", eyes="sleepy", iris=AMBER, build=1.15,
        wears=(w.flat_cap("#7d9a6a"), w.scarf(GOLD, RUST))),
    Cat(PEACH, "tabby", "#f0a070", ears="folded", iris=COPPER, freckles=True, wears=(w.overalls("#5c8fd6", RED),)),
    Cat(SOOT, bib="#8a8098", iris=GREEN, lashes=True, skull="slim", wears=(w.blossom(GOLD), w.collar(ROSE))),

    Cat(SNOW, "patch", TOFFEE, ears="notched", iris=COPPER, skull="tufted", wears=(w.sailor_hat(), w.striped(NAVY))),
    Cat(LILAC, skull="fluffy", ears="round", iris=VIOLET, lashes=True, wears=(w.glasses(ROSE), w.beads())),
    Cat(GINGER, blaze=True, skull="chubby", eyes="sleepy", build=1.18, wears=(w.neckerchief(SKY),)),
    Cat(SLATE, "tabby", "#565c76", iris=AMBER, quiff=True, wears=(w.headphones(ROSE), w.jumper(GOLD))),
    Cat("#8a6e66", "split", GINGER, bib="#f6dfc4", lashes=True, skull="tufted", wears=(w.collar(LEAF),)),
    Cat(CREAM, "tabby", SAND, iris=SKY, freckles=True, wears=(w.beanie(TEAL), w.scarf(TEAL))),

    Cat(SNOW, "cap", SLATE, bib=SNOW, iris=GREEN, wears=(w.bow_tie(GOLD),)),
    Cat("#ee8a48", "tabby", "#b9521e", skull="fluffy", ears="lynx", iris=AMBER, build=1.1, wears=(w.scarf(LEAF),)),
    Cat("#f8cdc4", bib="", skull="slim", ears="tall", eyes="almond", iris=TEAL, build=0.86, wears=(w.jumper(PLUM),)),
    Cat(HONEY, iris=COPPER, lashes=True, freckles=True, wears=(w.kerchief(RED), w.apron(WHITE))),
    Cat(SOOT, blaze=True, bib=SNOW, skull="chubby", iris=GREEN, build=1.12, wears=(w.bowler("#a9825f"), w.tie(TEAL))),
    Cat(SILVER, "spots", SLATE, ears="round", skull="tufted", iris=SKY, quiff=True, wears=(w.neckerchief(ROSE),)),

    Cat(SNOW, "cap", GINGER, bib=SNOW, skull="tufted", iris=SKY, wears=(w.cap(LEAF), w.striped(GOLD))),
    Cat(BLUE_GREY, ears="folded", skull="chubby", iris=COPPER, lashes=True, wears=(w.hair_bow(GOLD), w.collar(RED))),
    Cat(SNOW, "points", "#9aa2ba", bib="", skull="fluffy", iris=SKY, lashes=True, wears=(w.crown(), w.beads(PINK))),
    Cat(TOFFEE, "tabby", "#7a4e34", ears="notched", eyes="stern", skull="tufted", wears=(w.jacket("#6a6480", RED),)),
    Cat(PEACH, "patch", "#b98a70", iris=GREEN, skull="slim", wears=(w.beret(PLUM), w.scarf(PINK))),
    Cat(COCOA, blaze=True, bib=CREAM, ears="tall", iris=AMBER, quiff=True, wears=(w.glasses(GOLD), w.bow_tie(SKY))),
)
COMPANY_SIZE = 6

# In the order of the cities.
BOSSES = (
    Cat("#ee8a48", "tabby", "#b9521e", skull="chubby", eyes="sleepy", build=1.3,
        wears=(w.straw_hat(), w.wheat(), w.overalls("#5c8fd6", RED))),
    Cat(BLUE_GREY, skull="chubby", eyes="stern", iris=COPPER, build=1.25, wears=(w.bearskin(), w.tunic(RED))),
    Cat(CREAM, "tabby", SAND, skull="chubby", eyes="almond", iris=TEAL, lashes=True, build=1.25,
        wears=(w.liberty_crown(), w.toga("#6fd0b4"))),
    Cat(SNOW, "patch", GINGER, skull="tufted", eyes="stern", iris=AMBER, build=1.3,
        wears=(w.samurai_helmet(), w.kimono(NAVY, RED))),
    Cat(SILVER, "tabby", "#9aa2ba", skull="fluffy", lashes=True, build=1.3,
        wears=(w.kerchief("#e8823c"), w.glasses(), w.apron(WHITE, LEAF), w.beads(RED))),
    Cat(LILAC, skull="chubby", eyes="sleepy", iris=AMBER, build=1.25,
        wears=(w.beret(RED), w.moustache("#4f4658"), w.striped(NAVY), w.neckerchief(RED))),
    Cat(HONEY, "tabby", "#c9862e", skull="fluffy", eyes="stern", build=1.3,
        wears=(w.court_hat(), w.silk_robe(RED))),
    Cat(SLATE, "tabby", "#565c76", skull="fluffy", ears="lynx", eyes="stern", iris=SKY, build=1.35,
        wears=(w.fur_crown(), w.silk_robe("#a82f52"), w.beads(GOLD))),
    Cat(TOFFEE, skull="chubby", iris=SKY, build=1.35, wears=(w.alpine_hat(), w.moustache(WHITE), w.braces())),
)

SPECIAL_GUESTS = {
    "businesscat": Cat(SILVER, "tabby", SLATE, skull="chubby", eyes="stern", iris=GREEN, quiff=True, build=1.15,
                       wears=(w.glasses("#3c3850"), w.jacket("#46527e"), w.tie(RED))),
    "honeycat": Cat(HONEY, skull="chubby", ears="round", iris=COPPER, freckles=True, build=1.25,
                    wears=(w.antennae(), w.striped("#5a4038", GOLD))),
    "birthdaycat": Cat(SNOW, "cap", PEACH, bib=SNOW, skull="tufted", iris=SKY, wears=(w.party_hat(), w.bow_tie(PLUM))),
    "wafflecat": Cat(COCOA, bib=CREAM, blaze=True, skull="chubby", iris=AMBER, lashes=True, build=1.15,
                     wears=(w.waffle_hat(), w.apron(PINK, WHITE))),
}

SUPER_CATS = {
    "frank": Cat(TOFFEE, "tabby", "#8a5a3c", skull="tufted", freckles=True,
                 wears=(w.straw_hat(LEAF), w.overalls("#5c8fd6", GOLD), w.cape(LEAF))),
    "william": Cat(BLUE_GREY, skull="chubby", iris=AMBER, build=1.08,
                   wears=(w.top_hat(), w.monocle(), w.jacket("#4b4668"), w.cape("#c23a52"))),
    "michael": Cat(SOOT, blaze=True, bib=SNOW, skull="tufted", iris=AMBER,
                   wears=(w.cap(RED), w.jacket(GOLD), w.cape(NAVY))),
    "hoshi": Cat(SNOW, "calico", GINGER, "#86727a", skull="slim", eyes="almond", iris=COPPER, build=0.92,
                 wears=(w.headband(RED), w.kimono(NAVY, GOLD), w.cape(ROSE))),
    "emma": Cat(PEACH, "tabby", "#f0a070", lashes=True, freckles=True, build=0.95,
                wears=(w.wreath(), w.apron(WHITE, GOLD), w.cape(TEAL))),
    "leo": Cat(HONEY, skull="fluffy", eyes="almond",
               wears=(w.cavalier_hat(), w.moustache("#a5602c"), w.tunic("#4468c8"), w.cape(RED))),
    "miley": Cat(CREAM, "points", "#b58a6e", bib="", skull="slim", iris=SKY, lashes=True, build=0.9,
                 wears=(w.hairpins(), w.silk_robe(RED), w.cape(GOLD))),
    "ivan": Cat(SLATE, "tabby", "#565c76", skull="fluffy", iris=SKY, build=1.2,
                wears=(w.ushanka(), w.striped(NAVY), w.cape(RED))),
    "helga": Cat(SNOW, bib="", iris=SKY, lashes=True, build=1.05, wears=(w.braids(), w.dirndl(LEAF), w.cape(PLUM))),
}

COOK = Cat(GINGER, "tabby", RUST, skull="tufted", iris=GREEN, build=1.05,
           wears=(w.chef_hat(), w.chef_whites(), w.neckerchief(RED)))
SAILOR = REGULARS[12]
KITTEN = Cat(SILVER, "tabby", SLATE, iris=SKY, quiff=True, build=0.85, wears=(w.collar(RED),))
