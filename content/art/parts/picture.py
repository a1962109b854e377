"""One sprite of the game, as SVG."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """Sizes are in pixels of the 1080 x 1920 screen: a world unit is 192 of them and a board cell 110.4."""

    name: str  # what the game asks for, such as "pieces/fish"
    width: int
    height: int
    body: str  # SVG elements, in a view box of width x height
    pivot: tuple = (0.5, 0.5)  # the point that sits on its object; (0, 0) is bottom left
    border: tuple = (0, 0, 0, 0)  # left, top, right, bottom: what a nine-slice does not stretch
    density: float = 1.0  # texels per pixel: less for soft backdrops, more for what is shown enlarged
    keys: tuple = ()  # further names that the game asks for it by, such as "superCat_Frank"

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">{self.body}</svg>'
        )
