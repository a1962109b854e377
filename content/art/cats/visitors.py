"""The guests at the bar: a face for each mood, and paws that lie on the table."""

from parts.cast import BOSSES, COMPANY_SIZE, REGULARS, SPECIAL_GUESTS
from parts.cat import bust, table_paws
from parts.picture import Picture
from parts.style import group
from parts.wardrobe import party_cone

MOODS = ("sad", "pleasant", "joy", "blink", "eat", "chew")
SCALE = 0.94


def package(folder, cat, density=1.0):
    for mood in MOODS:
        body = group(bust(cat, mood), x=170, y=342, scale=SCALE)
        yield Picture(f"cats/{folder}/{mood}", 340, 380, body, (0.5, 0.1), density=density)
    yield Picture(f"cats/{folder}/paws", 340, 100, group(table_paws(cat), x=170, y=40, scale=SCALE), (0.5, 0.6))


def pictures():
    for index, cat in enumerate(REGULARS):
        yield from package(f"cats_{index // COMPANY_SIZE}/cat_{index % COMPANY_SIZE}", cat)
    for city, cat in enumerate(BOSSES):
        yield from package(f"bosses/boss_{city}", cat, density=1.2)
    for name, cat in SPECIAL_GUESTS.items():
        yield from package(f"cats_special/{name}_sprites", cat)
    yield Picture("cats/party_hat", 100, 130, group(party_cone(), x=50, y=118), (0.5, 0.08))
