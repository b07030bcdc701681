#!/usr/bin/python3
"""Draws the opening window's title and frame images, the two window icons and the program's
desktop icons.

Run from anywhere: ``/usr/bin/python3 assets/make_assets.py``. Needs Debian's python3-pil and
fonts-ipafont-gothic, fonts-urw-base35 (or fonts-dejavu-core). The output is the same on every run:
nothing here is random, and the images are written without timestamps.

Every image is a GIF whose palette has 256 entries, except the main window's icon, which keeps
to 16 colours, and the desktop icons: PNG files of that icon's maze at the sizes the desktop asks
for, in 4 colours. Positions come from the opening window's layout in twips, 15 twips to the pixel.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
TWIPS_PER_PIXEL = 15

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
MOTTO_FILL = (255, 226, 0)
MOTTO_EDGE = (236, 150, 0)
CREDIT_GREEN = (0, 138, 46)

MOTTO = "迷わず進もう、ゴールはきっとある"
CREDIT = "velkaro — mazes to print and play"

JP_FONTS = [
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
]
LATIN_FONTS = [
    "/usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
]

# Title picture and what lies over it, in twips (left, top, width, height).
TITLE_SIZE = (425, 225)
MOTTO_COVER = (360, 0, 5535, 735)
COVER_BOXES = [
    (360, 1200, 525, 400),
    (840, 1440, 400, 400),
    (1200, 1560, 525, 525),
    (1680, 1800, 525, 400),
    (2160, 1920, 400, 400),
    (2520, 2040, 525, 400),
    (3000, 2040, 525, 400),
    (3480, 2160, 525, 400),
    (3960, 2280, 525, 400),
    (4440, 2280, 525, 400),
    (4920, 2400, 400, 400),
    (5400, 2520, 400, 400),
]
# The window shows the title picture down to this row only (its client area is 3330 twips high).
VISIBLE_ROWS = 3330 // TWIPS_PER_PIXEL
# The credit line sits below the lowest frame box (1920 + 975 twips) and cover box (2520 + 400),
# so that nothing ever hides it.
CREDIT_TOP = -(-max(1920 + 975, 2520 + 400) // TWIPS_PER_PIXEL)

SS = 8  # supersampling factor for the drawn shapes


def font(paths, size):
    for path in paths:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    sys.exit("missing font: install one of " + ", ".join(paths))


def box_pixels(box):
    """A box in twips as whole pixels that lie fully inside it: (x0, y0, x1, y1), x1/y1 exclusive."""
    left, top, width, height = box
    x0 = -(-left // TWIPS_PER_PIXEL)
    y0 = -(-top // TWIPS_PER_PIXEL)
    return x0, y0, (left + width) // TWIPS_PER_PIXEL, (top + height) // TWIPS_PER_PIXEL


def ramp(ink, paper, steps):
    """The blends from paper to ink that anti-aliased edges need."""
    return [tuple(round(p + (i - p) * t / (steps - 1)) for i, p in zip(ink, paper)) for t in range(steps)]


def to_palette(image, colours, transparent=None, size=256):
    """Maps every pixel of an RGB image to the nearest of the given colours (at most 256), so that
    pure colours such as the white ground stay exact. Pixels where transparent (an L mask) is below
    half become the last index, left for the GIF's transparent colour."""
    colours = list(dict.fromkeys(colours))
    limit = size - 1 if transparent is not None else size
    assert len(colours) <= limit, f"{len(colours)} colours"
    colours += [WHITE] * (size - len(colours))
    indexed = Image.new("P", image.size, 0)
    indexed.putpalette([c for rgb in colours for c in rgb])
    cache = {}
    src, dst = image.load(), indexed.load()
    mask = transparent.load() if transparent is not None else None
    for y in range(image.height):
        for x in range(image.width):
            if mask is not None and mask[x, y] < 128:
                dst[x, y] = size - 1
                continue
            rgb = src[x, y]
            if rgb not in cache:
                distance = lambda i: sum((a - b) ** 2 for a, b in zip(colours[i], rgb))  # noqa: E731
                cache[rgb] = min(range(limit), key=distance)
            dst[x, y] = cache[rgb]
    return indexed


def save_gif(image, name, transparency=None):
    path = os.path.join(HERE, name)
    params = {"optimize": False}
    if transparency is not None:
        params["transparency"] = transparency
    image.save(path, "GIF", **params)
    print("wrote", os.path.relpath(path, os.path.dirname(HERE)))


# ---------------------------------------------------------------- title


FOOT_SCALE = 1.08


def foot_shapes(side):
    """A shoe print pointing along +x: the sole and, apart from it, the heel, as polygons in
    pixels around its middle. +y is the walker's right; side=+1 draws a left shoe (its big-toe
    side on the right), side=-1 a right one."""
    sole, heel = [], []
    for i in range(64):
        a = 2 * math.pi * i / 64
        x, y = math.cos(a), math.sin(a)
        inner = max(0.0, y * side)  # 1 on the big-toe side
        # Broad across the ball of the foot, narrower towards the arch.
        half_width = 4.0 if x > 0 else 4.0 - 0.7 * (-x) - 1.0 * inner * (-x)
        front = 1.0 * x * inner if x > 0 else 0.0  # the big toe reaches furthest
        sole.append((3.4 + 6.6 * x + front, half_width * y + 0.3 * side))
        # The heel is cut straight across at the front, a gap behind the sole.
        heel.append((min(-6.6 + 2.8 * x, -4.6), 3.3 * y))
    return [[(x * FOOT_SCALE, y * FOOT_SCALE) for x, y in shape] for shape in (sole, heel)]


def draw_footprints(mask, boxes):
    """Draws footprint k into the middle of box k, left and right feet by turns, each turned
    along the trail from the box before to the box after."""
    centres = [((x0 + x1) / 2, (y0 + y1) / 2) for x0, y0, x1, y1 in boxes]
    draw = ImageDraw.Draw(mask)
    for k, (cx, cy) in enumerate(centres):
        before = centres[max(k - 1, 0)]
        after = centres[min(k + 1, len(centres) - 1)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        side = 1 if k % 2 == 0 else -1  # left foot first, set off to the walker's left
        mx, my = cx + 2.0 * uy * side, cy - 2.0 * ux * side
        for shape in foot_shapes(side):
            # Local +x runs along the trail, local +y to the walker's right.
            points = [((mx + px * ux - py * uy) * SS, (my + px * uy + py * ux) * SS)
                      for px, py in shape]
            draw.polygon(points, fill=255)


def fitted_font(paths, text, max_width, max_height, start):
    size = start
    while size > 6:
        f = font(paths, size)
        left, top, right, bottom = f.getbbox(text)
        if right - left <= max_width and bottom - top <= max_height:
            return f
        size -= 1
    return font(paths, size)


def make_title():
    width, height = TITLE_SIZE
    image = Image.new("RGB", (width, height), WHITE)

    # Motto: yellow letters with a warm edge so they read on the white ground.
    mx0, my0, mx1, my1 = box_pixels(MOTTO_COVER)
    motto_font = fitted_font(JP_FONTS, MOTTO, (mx1 - mx0) - 14, (my1 - my0) - 12, 34)
    layer = Image.new("RGB", ((mx1 - mx0) * 4, (my1 - my0) * 4), WHITE)
    big = font([motto_font.path], motto_font.size * 4)
    d = ImageDraw.Draw(layer)
    left, top, right, bottom = d.textbbox((0, 0), MOTTO, font=big, stroke_width=4)
    ox = (layer.width - (right - left)) // 2 - left
    oy = (layer.height - (bottom - top)) // 2 - top
    d.text((ox, oy), MOTTO, font=big, fill=MOTTO_FILL, stroke_width=4, stroke_fill=MOTTO_EDGE)
    layer = layer.resize((mx1 - mx0, my1 - my0), Image.LANCZOS)
    image.paste(layer, (mx0, my0))

    # Footprints: black, one under each cover box.
    boxes = [box_pixels(b) for b in COVER_BOXES]
    mask = Image.new("L", (width * SS, height * SS), 0)
    draw_footprints(mask, boxes)
    mask = mask.resize((width, height), Image.BOX)
    image.paste(Image.new("RGB", (width, height), BLACK), (0, 0), mask)
    # Each footprint must vanish under its cover box before the animation uncovers it.
    for k, b in enumerate(boxes):
        assert mask.crop(b).getbbox() is not None, f"footprint {k} is missing"
        mask.paste(0, b)
    assert mask.getbbox() is None, "a footprint reaches out of its cover box"

    # Credit line along the bottom, clear of every box and of the rows the window cuts off.
    credit_font = fitted_font(LATIN_FONTS, CREDIT, width - 40, VISIBLE_ROWS - CREDIT_TOP - 3, 20)
    layer = Image.new("L", (width * 4, (VISIBLE_ROWS - CREDIT_TOP) * 4), 0)
    big = font([credit_font.path], credit_font.size * 4)
    d = ImageDraw.Draw(layer)
    left, top, right, bottom = d.textbbox((0, 0), CREDIT, font=big)
    ox = (layer.width - (right - left)) // 2 - left
    oy = (layer.height - (bottom - top)) // 2 - top
    d.text((ox, oy), CREDIT, font=big, fill=255)
    layer = layer.resize((width, VISIBLE_ROWS - CREDIT_TOP), Image.LANCZOS)
    image.paste(Image.new("RGB", layer.size, CREDIT_GREEN), (0, CREDIT_TOP), layer)

    colours = [WHITE]
    colours += ramp(BLACK, WHITE, 40)
    colours += ramp(CREDIT_GREEN, WHITE, 40)
    colours += ramp(MOTTO_FILL, WHITE, 40)
    colours += ramp(MOTTO_EDGE, WHITE, 48)
    colours += ramp(MOTTO_FILL, MOTTO_EDGE, 24)
    save_gif(to_palette(image, colours), "title.gif")
    return image


# ---------------------------------------------------------------- balls and globe


def hsv(h, s, v):
    h = (h % 360) / 60
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (r, g, b)


LIGHT = (-0.5, -0.62, 0.78)  # from the upper left, towards the viewer
_len = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _len for c in LIGHT)
_half = (LIGHT[0], LIGHT[1], LIGHT[2] + 1)
_len = math.sqrt(sum(c * c for c in _half))
HALF = tuple(c / _len for c in _half)


def render_sphere(size, centre, radius, surface, ground, samples=4):
    """Renders a lit sphere; surface(nx, ny, nz) gives the base colour (0..1 floats) at a point of
    the unit sphere seen from the front (y down). Returns an RGB image composited on ground and a
    coverage mask."""
    w, h = size
    image = Image.new("RGB", size, ground)
    cover = Image.new("L", size, 0)
    px = image.load()
    cv = cover.load()
    cx, cy = centre
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    ux = (x + (sx + 0.5) / samples - cx) / radius
                    uy = (y + (sy + 0.5) / samples - cy) / radius
                    rr = ux * ux + uy * uy
                    if rr >= 1:
                        continue
                    uz = math.sqrt(1 - rr)
                    base = surface(ux, uy, uz)
                    diffuse = max(0.0, ux * LIGHT[0] + uy * LIGHT[1] + uz * LIGHT[2])
                    spec = max(0.0, ux * HALF[0] + uy * HALF[1] + uz * HALF[2]) ** 40
                    shade = 0.22 + 0.78 * diffuse
                    rim = 0.85 + 0.15 * uz  # darker towards the outline
                    for c in range(3):
                        value = base[c] * shade * rim + 0.85 * spec
                        acc[c] += min(1.0, value)
                    hits += 1
            if hits == 0:
                continue
            n = samples * samples
            coverage = hits / n
            colour = [a / hits for a in acc]
            g = [c / 255 for c in ground]
            px[x, y] = tuple(round(255 * (colour[c] * coverage + g[c] * (1 - coverage))) for c in range(3))
            cv[x, y] = round(255 * coverage)
    return image, cover


def to_indexed(image, cover=None):
    """Quantises a rendered picture: a median-cut palette plus exact white for the ground. With a
    coverage mask, pixels less than half covered become transparent."""
    count = 254 if cover is not None else 255
    cut = image.quantize(count, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = cut.getpalette()[: 3 * count]
    colours = [WHITE] + [tuple(palette[i : i + 3]) for i in range(0, len(palette), 3)]
    return to_palette(image, colours, cover)


def ball_colour(k):
    """Ball k of 0..10: hue steps evenly from red (360) through magenta (300) and violet to blue (240)."""
    return hsv(360 - 12 * k, 1.0, 1.0)


def make_balls():
    for k in range(11):
        base = ball_colour(k)
        image, cover = render_sphere((64, 63), (32.0, 31.5), 29.5, lambda x, y, z: base, WHITE)
        save_gif(to_indexed(image, cover), f"frame{k}.gif", transparency=255)


# Continents as rough outlines in degrees (longitude, latitude).
LANDS = [
    # Africa
    [(-17, 21), (-16, 12), (-8, 4), (9, 4), (9, -1), (13, -6), (12, -17), (15, -27), (20, -35),
     (26, -34), (33, -26), (35, -20), (40, -15), (40, -10), (39, -4), (43, 0), (51, 11), (43, 12),
     (38, 18), (33, 28), (32, 31), (20, 32), (10, 37), (0, 36), (-6, 36), (-10, 30)],
    # Madagascar
    [(44, -25), (47, -25), (50, -15), (49, -12), (44, -17)],
    # Europe
    [(-9, 37), (-9, 43), (-2, 44), (-4, 48), (2, 51), (5, 53), (8, 54), (8, 57), (5, 59), (5, 62),
     (10, 64), (15, 68), (20, 70), (28, 71), (32, 70), (40, 67), (50, 68), (60, 68), (60, 45),
     (50, 45), (42, 42), (36, 41), (29, 41), (26, 38), (23, 37), (21, 40), (19, 42), (16, 38),
     (15, 40), (12, 44), (8, 44), (3, 43), (3, 42), (-2, 37)],
    # Britain
    [(-5, 50), (1, 51), (0, 54), (-3, 58), (-6, 57), (-4, 54)],
    # Arabia
    [(35, 28), (35, 32), (36, 35), (48, 30), (50, 26), (56, 26), (60, 22), (52, 16), (45, 13),
     (43, 13), (38, 20)],
    # Asia
    [(60, 68), (80, 73), (100, 77), (140, 72), (179, 68), (179, 50), (140, 40), (122, 30),
     (120, 22), (108, 10), (100, 2), (98, 15), (92, 22), (80, 8), (73, 20), (67, 25), (57, 26),
     (60, 35), (50, 40), (48, 45), (60, 45)],
    # South America
    [(-80, 10), (-72, 12), (-60, 10), (-50, 0), (-35, -7), (-40, -22), (-48, -27), (-58, -38),
     (-65, -55), (-73, -50), (-71, -30), (-70, -18), (-81, -5)],
    # North America
    [(-168, 66), (-140, 70), (-95, 72), (-80, 65), (-60, 55), (-65, 45), (-75, 35), (-81, 25),
     (-97, 25), (-97, 18), (-88, 15), (-78, 8), (-105, 20), (-117, 32), (-125, 48), (-140, 60)],
    # Greenland
    [(-55, 60), (-45, 60), (-20, 70), (-20, 80), (-60, 82), (-70, 76)],
]


def world_map():
    scale = 2
    world = Image.new("L", (360 * scale, 180 * scale), 0)
    d = ImageDraw.Draw(world)
    for land in LANDS:
        d.polygon([((lon + 180) * scale, (90 - lat) * scale) for lon, lat in land], fill=255)
    return world, scale


def globe_surface(lon0, lat0):
    world, scale = world_map()
    wp = world.load()
    phi0, lam0 = math.radians(lat0), math.radians(lon0)
    ocean, ocean_deep = (0.16, 0.45, 0.9), (0.08, 0.28, 0.7)
    land, land_dry = (0.2, 0.68, 0.22), (0.55, 0.62, 0.25)

    def surface(x, y, z):
        # Turn the point seen at (x, -y, z) back onto the globe's latitude and longitude.
        yy = -y
        lat = math.asin(max(-1.0, min(1.0, yy * math.cos(phi0) + z * math.sin(phi0))))
        lon = lam0 + math.atan2(x, z * math.cos(phi0) - yy * math.sin(phi0))
        lat_d, lon_d = math.degrees(lat), (math.degrees(lon) + 540) % 360 - 180
        mx = min(360 * scale - 1, int((lon_d + 180) * scale))
        my = min(180 * scale - 1, int((90 - lat_d) * scale))
        if wp[mx, my] > 127:
            t = max(0.0, 1 - abs(lat_d - 22) / 14)  # drier land in the desert belt
            return tuple(a + (b - a) * t for a, b in zip(land, land_dry))
        t = z ** 0.5
        return tuple(a + (b - a) * t for a, b in zip(ocean, ocean_deep))

    return surface


def make_globe():
    image, _ = render_sphere((64, 64), (32.0, 32.0), 30.5, globe_surface(12, 18), WHITE)
    save_gif(to_indexed(image), "frame11.gif")
    return image


# ---------------------------------------------------------------- icons


def make_opening_icon():
    image, cover = render_sphere((30, 30), (15.0, 15.0), 14.0, globe_surface(12, 18), WHITE, samples=6)
    save_gif(to_indexed(image, cover), "opening_icon.gif", transparency=255)


MAIN_ICON_RED, MAIN_ICON_BLUE = (228, 32, 32), (32, 84, 228)
MAIN_ICON_MAZE = [
    # '#' wall, '.' corridor; even rows and columns are walls 2 px thick, odd ones cells 3 px wide.
    "#############",
    "S...........#",
    "#####.#.###.#",
    "#.....#...#.#",
    "#.#######.#.#",
    "#.#.....#.#.#",
    "#.#.###.#.#.#",
    "#...#...#...#",
    "#####.#######",
    "#.....#.....#",
    "#.#####.###.#",
    "#.........#.G",
    "#############",
]


def draw_main_icon(size):
    """A small maze as the program draws them: black walls, white corridors, the way in at the top
    left marked red and the way out at the bottom right marked blue. At 32 px the walls are 2 px
    thick and the cells 3 px wide; other sizes scale those edges and round them down, so every
    wall keeps one width and the picture stays sharp."""
    edges = [0]
    for i in range(13):
        edges.append(edges[-1] + (2 if i % 2 == 0 else 3))
    assert edges[-1] == 32
    edges = [e * size // 32 for e in edges]
    image = Image.new("RGB", (size, size), BLACK)
    d = ImageDraw.Draw(image)
    for row, line in enumerate(MAIN_ICON_MAZE):
        for col, mark in enumerate(line):
            colour = {"#": BLACK, ".": WHITE, "S": MAIN_ICON_RED, "G": MAIN_ICON_BLUE}[mark]
            d.rectangle((edges[col], edges[row], edges[col + 1] - 1, edges[row + 1] - 1), fill=colour)
    # The start and goal cells take the marker colour too, so they read at 16 x 16 as well.
    d.rectangle((edges[1], edges[1], edges[2] - 1, edges[2] - 1), fill=MAIN_ICON_RED)
    d.rectangle((edges[11], edges[11], edges[12] - 1, edges[12] - 1), fill=MAIN_ICON_BLUE)
    return image


def make_main_icon():
    """The main window's icon: four colours in a 16-entry palette."""
    colours = [BLACK, WHITE, MAIN_ICON_RED, MAIN_ICON_BLUE]
    save_gif(to_palette(draw_main_icon(32), colours, size=16), "main_icon.gif")


# The desktop's sizes for the program's icon (hicolor theme, NxN/apps/velkaro.png).
DESKTOP_ICON_SIZES = (32, 48, 64, 128, 256)


def make_desktop_icons():
    """The window icon's maze as PNG files for the desktop's menus and launchers, one per size,
    under icons/ as velkaro-<size>.png."""
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    colours = [BLACK, WHITE, MAIN_ICON_RED, MAIN_ICON_BLUE]
    for size in DESKTOP_ICON_SIZES:
        image = to_palette(draw_main_icon(size), colours, size=4)
        path = os.path.join(HERE, "icons", f"velkaro-{size}.png")
        # No timestamp or other text chunks: the same bytes on every run.
        image.save(path, "PNG", optimize=False)
        print("wrote", os.path.relpath(path, os.path.dirname(HERE)))


def main():
    make_title()
    make_balls()
    make_globe()
    make_opening_icon()
    make_main_icon()
    make_desktop_icons()


if __name__ == "__main__":
    main()
