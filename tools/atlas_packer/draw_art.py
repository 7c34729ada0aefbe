#!/usr/bin/env python3
"""Draws Bedlock's art: writes every SVG under content/art/svg/ and the index content/art/sprites.json.

The SVGs are committed and are what the build rasterises; this script is how they were drawn, so that
the palette, the outline weight and the sizes stay one style. Change the drawing here and run
    python3 tools/atlas_packer/draw_art.py
from the repository root; it rewrites the SVG folder and the index (files it no longer draws are removed).
Sizes are in raster pixels at 64 pixels per world unit; SVG y grows downwards, pivots are given from
the bottom-left as the index wants them.
"""
import json
import math
import os
import shutil
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "content", "art")
SVG_DIR = os.path.join(ART, "svg")
PPU = 64

# ---------------------------------------------------------------------------------------------
# Palette: a night-time house. Cold blues and purples for the building, warm light for the
# sleepers' things and money, cold cyan glows for machines, sick greens and reds for monsters.
# ---------------------------------------------------------------------------------------------
OUT = "#0d0a1e"          # outline of everything
C = {
    "floor": "#3a3f7f", "floor_hi": "#4a509a", "floor_lo": "#2c3068", "floor_seam": "#1f2252",
    "stone": "#262850", "stone_hi": "#30336a", "stone_lo": "#1c1d3d", "stone_seam": "#13142c",
    "cap": "#5d51a3", "cap_hi": "#7266bd", "cap_lo": "#4a4089", "trim": "#9d93ea",
    "face_in": "#453b85", "face_in_hi": "#574ca0", "face_in_lo": "#342c69",
    "face_out": "#2f2859", "brick": "#3a3269", "mortar": "#1d1840",
    "wood": "#b8743a", "wood_hi": "#d99452", "wood_lo": "#8a5229", "wood_dk": "#5e3519",
    "grey_wood": "#8a7f86", "grey_wood_lo": "#655c66",
    "iron": "#5e6a87", "iron_hi": "#7e8bab", "iron_lo": "#434c66",
    "steel": "#8fa3c4", "steel_hi": "#b9c9e3", "steel_lo": "#65789a",
    "gold": "#ffc93c", "gold_hi": "#ffe58a", "gold_lo": "#d08a12",
    "cyan": "#5ce8ff", "cyan_hi": "#c9f8ff", "cyan_lo": "#1fa7d6",
    "green": "#5fe07a", "green_lo": "#2f9e4c",
    "sick": "#9bd34a", "sick_lo": "#5f8f24",
    "red": "#e2384d", "red_hi": "#ff7b84", "red_lo": "#9c1b31",
    "purple": "#9b5de5", "purple_hi": "#c69bff", "purple_lo": "#6a37b0",
    "pink": "#ff6fb5", "white": "#f4f1ff", "cream": "#f3e6c8", "shadow": "#000000",
}
SW = 2.5                 # outline width at the raster size


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


class Svg:
    """One picture: its size, its gradient definitions and its elements."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.ids = 0

    def add(self, *elements):
        self.body.extend(e for e in elements if e)
        return self

    def uid(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    def radial(self, stops):
        gid = self.uid("g")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<radialGradient id="{gid}">{s}</radialGradient>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("l")
        s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def glow(self, cx, cy, r, color, alpha=0.75):
        fill = self.radial([(0, color, alpha), (0.45, color, alpha * 0.45), (1, color, 0)])
        return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"/>'

    def text(self, title):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n  ".join(self.body)
        return (f"<!-- {title} -->\n"
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">\n  {defs}{body}\n</svg>\n')


def style(fill, stroke=OUT, sw=SW, extra=""):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (f" {extra}" if extra else "")


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, extra=""):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} {style(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, extra=""):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {style(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {style(fill, stroke, sw, extra)}/>'


def path(d, fill, stroke=OUT, sw=SW, extra=""):
    return f'<path d="{d}" {style(fill, stroke, sw, extra)}/>'


def poly(points, fill, stroke=OUT, sw=SW, extra=""):
    return f'<polygon points="{pts(points)}" {style(fill, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, color=OUT, sw=SW, extra=""):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" stroke="{color}" '
            f'stroke-width="{fmt(sw)}" stroke-linecap="round" {extra}/>')


def polyline(points, color=OUT, sw=SW, extra=""):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{color}" stroke-width="{fmt(sw)}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def group(elements, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>" + "".join(x for x in elements if x) + "</g>"


def shadow(cx, cy, rx, ry, alpha=0.32):
    return ellipse(cx, cy, rx, ry, C["shadow"], stroke=None, extra=f'opacity="{alpha}"')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def shade(hex_color, k):
    """Lighter (k > 0) or darker (k < 0) version of a colour."""
    h = hex_color.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


# ---------------------------------------------------------------------------------------------
# The index: every sprite drawn is recorded with its source, pivot, density and 9-slice margins.
# ---------------------------------------------------------------------------------------------
SPRITES = []


def emit(name, svg, title, pivot=(0.5, 0.5), slice_=None, ppu=PPU):
    rel = name + ".svg"
    full = os.path.join(SVG_DIR, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg.text(title))
    entry = {"name": name, "svg": rel, "ppu": ppu, "pivot": [round(pivot[0], 4), round(pivot[1], 4)]}
    if slice_:
        entry["slice"] = list(slice_)
    SPRITES.append(entry)


# Standing things (beds aside) are drawn on a 64 x 96 canvas whose lowest 64 x 64 square is the cell
# they stand on; the pivot is that cell's centre, so the renderer places them like tiles.
STAND_W, STAND_H = 64, 96
STAND_PIVOT = (0.5, 32 / 96)


# ---------------------------------------------------------------------------------------------
# Map tiles: 64 x 64, pivot at the cell centre. Floors are opaque and tile seamlessly; walls are
# whole-cell blocks seen from slightly south, so a wall whose south side is open shows its face.
# ---------------------------------------------------------------------------------------------
T = 64
FACE = 22                     # height of a wall's south face


def floor_planks(svg, tint=0.0):
    rows = [(0, [40], C["floor"]), (16, [12, 50], C["floor_hi"]), (32, [28], C["floor"]),
            (48, [6, 44], C["floor_lo"])]
    out = [rect(0, 0, T, T, shade(C["floor"], tint), stroke=None)]
    for y, seams, col in rows:
        out.append(rect(0, y, T, 16, shade(col, tint), stroke=None))
        out.append(rect(0, y + 1, T, 2, shade(col, tint + 0.12), stroke=None, extra='opacity="0.55"'))
        out.append(line(0, y + 0.75, T, y + 0.75, C["floor_seam"], 1.5))
        for s in seams:
            out.append(line(s, y + 1, s, y + 16, C["floor_seam"], 1.5))
            out.append(circle(s + 3, y + 8, 0.9, C["floor_seam"], stroke=None))
            out.append(circle(s - 3, y + 8, 0.9, C["floor_seam"], stroke=None))
    return out


def floor_tile(name, title, extra=None, tint=0.0):
    s = Svg(T, T)
    s.add(*floor_planks(s, tint))
    if extra:
        s.add(*extra(s))
    emit(name, s, title)


def corridor_tile(name, title, extra=None):
    s = Svg(T, T)
    s.add(rect(0, 0, T, T, C["stone"], stroke=None))
    flags = [(0, 0, 32, 32, 0.0), (32, 0, 32, 32, 0.06), (16, 32, 32, 32, -0.08), (-16, 32, 32, 32, 0.03),
             (48, 32, 32, 32, 0.03)]
    for x, y, w, h, k in flags:
        s.add(rect(x + 1.5, y + 1.5, w - 3, h - 3, shade(C["stone"], k), rx=3, stroke=None))
        s.add(rect(x + 3, y + 2.5, w - 6, 2, shade(C["stone_hi"], k), rx=1, stroke=None, extra='opacity="0.6"'))
    for x, y in [(0, 0), (32, 0), (16, 32), (48, 32)]:
        s.add(line(x, y, x, y + 32, C["stone_seam"], 1.6))
    s.add(line(0, 0.8, T, 0.8, C["stone_seam"], 1.6), line(0, 32, T, 32, C["stone_seam"], 1.6))
    if extra:
        s.add(*extra(s))
    emit(name, s, title)


def wall_tile(name, title, connect, room=(), notch=(), deco=None):
    """connect: sides that continue as wall (N E S W); room: open sides that face a room's floor
    (they carry the light trim, an open south side then shows the room's panelled face instead of
    bricks); notch: corners (NE NW SE SW) where room floor touches only diagonally."""
    s = Svg(T, T)
    south_open = "S" not in connect
    cap_h = T - FACE if south_open else T
    s.add(rect(0, 0, T, cap_h, C["cap"], stroke=None))
    # Stone blocks of the wall top, on fixed rows so that neighbours line up.
    for y0, y1, joints in [(0, 21, [20, 52]), (21, 42, [4, 36]), (42, 64, [20, 52])]:
        if y0 >= cap_h:
            break
        y1 = min(y1, cap_h)
        s.add(rect(0, y0 + 1.5, T, 3, C["cap_hi"], stroke=None, extra='opacity="0.55"'))
        if y0 > 0:
            s.add(line(0, y0, T, y0, C["cap_lo"], 1.6))
        for j in joints:
            s.add(line(j, y0 + 1, j, y1 - 1, C["cap_lo"], 1.6))
    if south_open:
        y = T - FACE
        if "S" in room:
            s.add(rect(0, y, T, FACE, C["face_in"], stroke=None),
                  rect(0, y + 1, T, 4, C["face_in_hi"], stroke=None),
                  rect(0, T - 7, T, 5, C["face_in_lo"], stroke=None))
            for x in (8, 24, 40, 56):
                s.add(line(x, y + 7, x, T - 9, C["face_in_lo"], 1.6))
        else:
            s.add(rect(0, y, T, FACE, C["face_out"], stroke=None))
            for i, by in enumerate(range(y, T, 7)):
                s.add(line(0, by + 0.5, T, by + 0.5, C["mortar"], 1.4))
                off = 0 if i % 2 == 0 else 8
                for bx in range(off, T + 1, 16):
                    s.add(line(bx, by + 1, bx, min(by + 7, T), C["mortar"], 1.4))
                    s.add(rect(bx + 2, by + 2, 10, 2, C["brick"], stroke=None, extra='opacity="0.8"'))
        s.add(line(0, y, T, y, OUT, 2.2))
        s.add(line(0, T - 1.25, T, T - 1.25, OUT, SW))
    if deco:
        s.add(*deco(s, cap_h))
    # Edges: an open side is outlined; one that faces a room also gets the lit trim.
    inset = 1.25
    if "N" not in connect:
        s.add(line(0, inset, T, inset, OUT, SW))
        if "N" in room:
            s.add(line(3, 4.5, T - 3, 4.5, C["trim"], 2))
    if "W" not in connect:
        s.add(line(inset, 0, inset, T, OUT, SW))
        if "W" in room:
            s.add(line(4.5, 3, 4.5, cap_h - 2, C["trim"], 2))
    if "E" not in connect:
        s.add(line(T - inset, 0, T - inset, T, OUT, SW))
        if "E" in room:
            s.add(line(T - 4.5, 3, T - 4.5, cap_h - 2, C["trim"], 2))
    # A room that touches this block only at a corner still needs the trim to run to the corner.
    for corner in notch:
        x = 4.5 if "W" in corner else T - 4.5
        xe = 0 if "W" in corner else T
        if "S" in corner:
            s.add(line(x, T - FACE, x, T, C["trim"], 2), line(x, T - FACE, xe, T - FACE, OUT, 1.2))
        else:
            s.add(line(x, 0, x, 4.5, C["trim"], 2), line(x, 4.5, xe, 4.5, C["trim"], 2))
    emit(name, s, title)


def deco_lamp(side):
    def draw(s, cap_h):
        x = T - 10 if side == "E" else 10
        return [s.glow(x, 30, 26, "#ffb347", 0.55),
                rect(x - 5, 22, 10, 16, C["iron_lo"], rx=3, sw=2),
                rect(x - 3, 25, 6, 9, "#ffd27a", rx=2, stroke=None),
                circle(x, 29.5, 1.8, "#fff3c4", stroke=None)]
    return draw


def deco_cracks(s, cap_h):
    return [polyline([(14, 8), (20, 15), (17, 22), (24, 30)], C["cap_lo"], 1.8),
            polyline([(46, 46), (41, 51), (44, 57), (39, 62)], C["mortar"], 1.6),
            ellipse(50, 12, 7, 4, C["sick_lo"], stroke=None, extra='opacity="0.55"'),
            ellipse(55, 15, 4, 2.5, C["sick"], stroke=None, extra='opacity="0.5"'),
            ellipse(12, 60, 6, 3, C["sick_lo"], stroke=None, extra='opacity="0.6"')]


def deco_jamb(side):
    """A steel door post on the open end of a wall beside a doorway."""
    def draw(s, cap_h):
        x = 2 if side == "W" else T - 10
        return [rect(x, 2, 8, T - 4, C["steel_lo"], rx=2, sw=2),
                rect(x + 2, 4, 2.5, T - 8, C["steel_hi"], stroke=None, extra='opacity="0.7"'),
                circle(x + 4, 12, 1.5, OUT, stroke=None), circle(x + 4, T - 12, 1.5, OUT, stroke=None)]
    return draw


def draw_tiles():
    floor_tile("tile/ground", "Free build tile of a room: floor with the build socket marked",
               extra=lambda s: [rect(7, 7, 50, 50, "none", rx=7, stroke=C["cyan"], sw=2,
                                     extra='opacity="0.45" stroke-dasharray="7 5"'),
                                polyline([(7, 18), (7, 7), (18, 7)], C["cyan_hi"], 2.5, 'opacity="0.7"'),
                                polyline([(46, 7), (57, 7), (57, 18)], C["cyan_hi"], 2.5, 'opacity="0.7"'),
                                polyline([(7, 46), (7, 57), (18, 57)], C["cyan_hi"], 2.5, 'opacity="0.7"'),
                                polyline([(46, 57), (57, 57), (57, 46)], C["cyan_hi"], 2.5, 'opacity="0.7"')])
    floor_tile("tile/ground_empty", "Room floor: plain boards")
    floor_tile("tile/ground_empty_1", "Room floor variant: boards with a knot and a crack",
               extra=lambda s: [ellipse(22, 40, 4, 2.6, C["floor_lo"], stroke=C["floor_seam"], sw=1.2),
                                ellipse(22, 40, 1.6, 1, C["floor_seam"], stroke=None),
                                polyline([(44, 20), (50, 24), (47, 28), (54, 31)], C["floor_seam"], 1.3)])
    floor_tile("tile/ground_empty_2", "Room floor variant: boards with a worn dark patch",
               extra=lambda s: [ellipse(30, 34, 20, 13, C["floor_seam"], stroke=None, extra='opacity="0.35"'),
                                ellipse(36, 30, 9, 6, C["floor_seam"], stroke=None, extra='opacity="0.25"')])
    floor_tile("tile/ground_empty_3", "Room floor variant: boards under a stripe of moonlight",
               extra=lambda s: [poly([(10, 0), (34, 0), (54, 64), (30, 64)], "#b9c4ff", stroke=None,
                                     extra='opacity="0.13"'),
                                poly([(16, 0), (24, 0), (44, 64), (36, 64)], "#dfe5ff", stroke=None,
                                     extra='opacity="0.10"')])
    corridor_tile("tile/corridor", "Corridor and outside ground: dark stone flags")
    corridor_tile("tile/corridor_1", "Corridor variant: stone flags with a crack and moss",
                  extra=lambda s: [polyline([(38, 8), (44, 16), (41, 22), (48, 28)], C["stone_seam"], 1.5),
                                   ellipse(12, 50, 6, 3, C["sick_lo"], stroke=None, extra='opacity="0.45"')])

    N, E, S, W = "N", "E", "S", "W"
    walls = [
        ("wall_left", "Wall on a room's left side", (N, S), (E,), ()),
        ("wall_right", "Wall on a room's right side", (N, S), (W,), ()),
        ("wall_top", "Wall along a room's top, its panelled face towards the room", (W, E), (S,), ()),
        ("wall_bottom", "Wall along a room's bottom, its brick face towards the corridor", (W, E), (N,), ()),
        ("wall_top_left", "Top-left inner corner of a room", (E, S), (), ("SE",)),
        ("wall_top_right", "Top-right inner corner of a room", (W, S), (), ("SW",)),
        ("wall_bottom_left", "Bottom-left inner corner of a room", (N, E), (), ("NE",)),
        ("wall_bottom_right", "Bottom-right inner corner of a room", (N, W), (), ("NW",)),
        ("wall_top_left_out", "Outer corner jutting into a room, room floor above and left", (E, S), (N, W), ()),
        ("wall_top_right_out", "Outer corner jutting into a room, room floor above and right", (W, S), (N, E), ()),
        ("wall_bottom_left_out", "Outer corner jutting into a room, room floor below and left", (N, E), (S, W), ()),
        ("wall_bottom_right_out", "Outer corner jutting into a room, room floor below and right", (N, W), (S, E), ()),
        ("wall_top_left_b", "T-joint: a room's top-left corner where its left wall runs on upwards", (N, E, S), (), ("SE",)),
        ("wall_top_right_b", "T-joint: a room's top-right corner where its right wall runs on upwards", (N, W, S), (), ("SW",)),
        ("wall_top_left_c", "T-joint: a room's top-left corner where its top wall runs on to the left", (W, E, S), (), ("SE",)),
        ("wall_top_right_c", "T-joint: a room's top-right corner where its top wall runs on to the right", (W, E, S), (), ("SW",)),
        ("wall_bottom_left_c1", "T-joint: a room's bottom-left corner where its bottom wall runs on to the left", (W, E, N), (), ("NE",)),
        ("wall_bottom_right_c1", "T-joint: a room's bottom-right corner where its bottom wall runs on to the right", (W, E, N), (), ("NW",)),
        ("wall_bottom_left_c2", "T-joint: a room's bottom-left corner where its left wall runs on downwards", (N, E, S), (), ("NE",)),
        ("wall_bottom_right_c2", "T-joint: a room's bottom-right corner where its right wall runs on downwards", (N, W, S), (), ("NW",)),
        ("wall_bottom_left_corner_c", "Cross joint at a room's bottom-left corner", (N, E, S, W), (), ("NE",)),
        ("wall_bottom_right_corner_c", "Cross joint at a room's bottom-right corner", (N, E, S, W), (), ("NW",)),
    ]
    for key, title, connect, room, notch in walls:
        wall_tile("tile/" + key, title, connect, room, notch)
    wall_tile("tile/wall_left_a", "Wall on a room's left side, with a lamp", (N, S), (E,), (), deco_lamp(E))
    wall_tile("tile/wall_right_a", "Wall on a room's right side, with a lamp", (N, S), (W,), (), deco_lamp(W))
    wall_tile("tile/wall_bottom_left_a", "Bottom-left inner corner of a room, cracked and mossy", (N, E), (), ("NE",),
              deco_cracks)
    wall_tile("tile/wall_bottom_right_a", "Bottom-right inner corner of a room, cracked and mossy", (N, W), (), ("NW",),
              deco_cracks)
    wall_tile("tile/wall_ngang_1_edge_left", "Bottom wall ending on its left at a doorway", (E,), (N,), (),
              deco_jamb(W))
    wall_tile("tile/wall_ngang_1_edge_right", "Bottom wall ending on its right at a doorway", (W,), (N,), (),
              deco_jamb(E))
    wall_tile("tile/wall_doc_1_edge_left", "A room's left wall ending above a doorway", (N,), (E,), ())
    wall_tile("tile/wall_doc_1_edge_right", "A room's right wall ending above a doorway", (N,), (W,), ())

    s = Svg(T, T)
    s.add(s.glow(32, 34, 31, C["red"], 0.55),
          ellipse(32, 36, 24, 15, "none", stroke=C["red_lo"], sw=3),
          ellipse(32, 36, 24, 15, "none", stroke=C["red_hi"], sw=1.4, extra='stroke-dasharray="4 6"'),
          ellipse(32, 36, 15, 9, "#3b0a1a", stroke=C["red"], sw=2),
          path("M32 22 C36 29 39 32 39 36 A7 7 0 0 1 25 36 C25 32 28 29 32 22 Z", C["red"], sw=2.2),
          ellipse(29.5, 35, 1.8, 2.8, C["red_hi"], stroke=None))
    for a in range(0, 360, 60):
        x, y = 32 + 24 * math.cos(math.radians(a)), 36 + 15 * math.sin(math.radians(a))
        s.add(rect(x - 2, y - 2, 4, 4, C["red_hi"], stroke=OUT, sw=1.2, extra=f'transform="rotate(45 {fmt(x)} {fmt(y)})"'))
    emit("tile/point_restore_health", s, "Monster restore-health point: a glowing blood rune (drawn over the ground)")


# ---------------------------------------------------------------------------------------------
# Beds: 64 x 96, pivot at the centre. The bed, the sleeper (characters' "sleep" pose, same canvas)
# and the blanket are three pictures drawn in that order at one position.
# ---------------------------------------------------------------------------------------------
BED_W, BED_H = 64, 96
BED_LOOKS = [
    # frame, frame dark, sheet, pillow, blanket, blanket dark, trim
    dict(frame=C["grey_wood"], frame_lo=C["grey_wood_lo"], sheet="#d8c79a", pillow="#e9dcbf",
         blanket="#7a5a44", blanket_lo="#5a402f", trim="#a58566", kind="cot"),
    dict(frame=C["wood"], frame_lo=C["wood_lo"], sheet="#dfe3f5", pillow="#ffffff",
         blanket="#3f6fd1", blanket_lo="#2b4f9e", trim="#8fb0ff", kind="wood"),
    dict(frame=C["wood_lo"], frame_lo=C["wood_dk"], sheet="#f1e9d2", pillow="#fff7e6",
         blanket="#36a36a", blanket_lo="#22774a", trim="#9ee6b8", kind="quilt"),
    dict(frame="#6b3fa0", frame_lo="#4a2a72", sheet="#efe6ff", pillow="#ffffff",
         blanket="#7b3fb5", blanket_lo="#56287f", trim=C["gold"], kind="velvet"),
    dict(frame=C["gold"], frame_lo=C["gold_lo"], sheet="#fff4e0", pillow="#ffffff",
         blanket="#c2264a", blanket_lo="#8e1533", trim=C["gold_hi"], kind="royal"),
]


def bed_frame(s, look, broken=False):
    f, flo = look["frame"], look["frame_lo"]
    out = [shadow(32, 90, 28, 6)]
    # Posts, headboard and footboard.
    out += [rect(6, 6, 8, 86, flo, rx=3), rect(50, 6, 8, 86, flo, rx=3),
            rect(5, 4, 54, 18, f, rx=5), rect(9, 7, 46, 4, shade(f, 0.25), rx=2, stroke=None)]
    if look["kind"] in ("velvet", "royal"):
        out += [circle(9, 8, 5, C["gold"]), circle(55, 8, 5, C["gold"])]
    if look["kind"] == "royal":
        out += [s.glow(32, 12, 14, C["gold_hi"], 0.7),
                poly([(32, 5), (38, 12), (32, 19), (26, 12)], C["red"], sw=2),
                poly([(32, 8), (35, 12), (32, 15), (29, 12)], C["red_hi"], stroke=None)]
    mattress = rect(9, 18, 46, 68, look["sheet"], rx=6)
    out.append(mattress)
    if look["kind"] == "cot":
        out += [line(x, 22, x, 82, shade(look["sheet"], -0.15), 1.4) for x in (18, 28, 38, 47)]
    if not broken:
        out += [rect(15, 21, 34, 17, look["pillow"], rx=7),
                path("M20 27 Q32 33 44 27", "none", shade(look["pillow"], -0.2), 1.5)]
    out += [rect(5, 82, 54, 11, f, rx=4), rect(9, 84, 46, 3, shade(f, 0.25), rx=1.5, stroke=None)]
    if look["kind"] in ("velvet", "royal"):
        out += [circle(9, 88, 4, C["gold"]), circle(55, 88, 4, C["gold"])]
    return out


def bed_blanket(s, look):
    b, blo = look["blanket"], look["blanket_lo"]
    out = [path("M7 44 Q32 40 57 44 L58 84 Q32 88 6 84 Z", b),
           path("M7 44 Q32 40 57 44 L57 53 Q32 49 7 53 Z", shade(b, 0.3), sw=2),
           path("M9 80 Q32 84 55 80", "none", blo, 2)]
    k = look["kind"]
    if k == "cot":
        out += [rect(14, 60, 12, 10, shade(b, -0.25), rx=1, sw=1.5, extra='transform="rotate(-8 20 65)"'),
                rect(38, 66, 11, 9, "#9a7656", rx=1, sw=1.5, extra='transform="rotate(10 43 70)"'),
                polyline([(17, 62), (22, 62)], look["trim"], 1.2, 'stroke-dasharray="2 2"')]
    elif k == "wood":
        out += [rect(7, 62, 51, 5, look["trim"], stroke=None, extra='opacity="0.8"'),
                rect(7, 71, 51, 3, look["trim"], stroke=None, extra='opacity="0.6"')]
    elif k == "quilt":
        for y in (58, 70):
            for x in (14, 26, 38, 50):
                out.append(poly([(x, y - 5), (x + 5, y), (x, y + 5), (x - 5, y)], look["trim"], stroke=None,
                                extra='opacity="0.55"'))
    elif k == "velvet":
        out += [path("M7 53 Q32 49 57 53", "none", look["trim"], 2.5),
                path("M6 82 Q32 86 58 82", "none", look["trim"], 2.5),
                circle(32, 67, 5, look["trim"], sw=1.5)]
    elif k == "royal":
        out += [path("M7 53 Q32 49 57 53", "none", look["trim"], 3)]
        for x, y in ((18, 62), (40, 60), (30, 74), (48, 74), (14, 76)):
            out.append(poly(star_points(x, y, 4.5, 2), look["trim"], sw=1))
    return out


def draw_beds():
    for i, look in enumerate(BED_LOOKS, 1):
        s = Svg(BED_W, BED_H)
        s.add(*bed_frame(s, look))
        emit(f"bed/level_{i}", s, f"Bed look {i} (frame, mattress and pillow); drawn under the sleeper")
        s = Svg(BED_W, BED_H)
        s.add(*bed_blanket(s, look))
        emit(f"bed_blanket/level_{i}", s, f"Blanket of bed look {i}; drawn over the sleeper")
    s = Svg(BED_W, BED_H)
    look = dict(BED_LOOKS[1], frame=C["grey_wood"], frame_lo=C["grey_wood_lo"], sheet="#9d98ad")
    s.add(*bed_frame(s, look, broken=True))
    s.add(ellipse(30, 52, 16, 12, "#5a0f1f", stroke=None, extra='opacity="0.7"'),
          ellipse(38, 62, 7, 5, "#5a0f1f", stroke=None, extra='opacity="0.6"'),
          polyline([(12, 30), (24, 46), (20, 58), (33, 76)], OUT, 2.2),
          polyline([(44, 24), (38, 40), (48, 54)], OUT, 2),
          poly([(5, 4), (30, 4), (24, 13), (18, 9), (12, 22), (5, 22)], C["grey_wood"]),
          poly([(40, 86), (59, 82), (59, 93), (46, 93)], C["grey_wood_lo"]),
          path("M8 60 L14 55 L12 66 Z", "#6b6478", sw=1.6),
          path("M50 38 L56 44 L49 47 Z", "#6b6478", sw=1.6))
    emit("bed/broken", s, "Dead bed: the wrecked bed left where a sleeper was killed")


# ---------------------------------------------------------------------------------------------
# Doors: 64 x 64, pivot at the centre, drawn facing Top (outer face up on screen). The renderer
# turns them about the pivot for the other facings: Left 90, Bottom 180, Right 270 degrees
# counter-clockwise, as the door's rotation rule says.
# ---------------------------------------------------------------------------------------------
def door_slab(s, level):
    y0, h = 19, 26
    out = [shadow(32, 47, 30, 4, 0.28)]
    if level == 1:
        out.append(rect(1.5, y0, 61, h, C["wood"], rx=3))
        out += [line(x, y0 + 2, x, y0 + h - 2, C["wood_lo"], 1.6) for x in (13, 25, 38, 50)]
        out += [rect(3, y0 + 2, 58, 3, C["wood_hi"], rx=1.5, stroke=None, extra='opacity="0.7"'),
                circle(7, 32, 1.6, OUT, stroke=None), circle(57, 32, 1.6, OUT, stroke=None),
                polyline([(30, 24), (33, 30), (31, 36)], C["wood_dk"], 1.3)]
    elif level == 2:
        out.append(rect(1.5, y0, 61, h, C["wood_lo"], rx=3))
        out += [line(x, y0 + 2, x, y0 + h - 2, C["wood_dk"], 1.5) for x in (11, 22, 42, 53)]
        for x in (12, 46):
            out += [rect(x, y0 - 1, 7, h + 2, C["iron"], rx=1.5, sw=2),
                    circle(x + 3.5, y0 + 5, 1.5, C["iron_hi"], stroke=OUT, sw=0.8),
                    circle(x + 3.5, y0 + h - 5, 1.5, C["iron_hi"], stroke=OUT, sw=0.8)]
    elif level == 3:
        out.append(rect(1.5, y0, 61, h, C["iron"], rx=3))
        out += [rect(4, y0 + 3, 56, h - 6, C["iron_lo"], rx=2, sw=1.6),
                line(6, y0 + 5, 58, y0 + h - 5, C["iron_hi"], 2.2), line(6, y0 + h - 5, 58, y0 + 5, C["iron_hi"], 2.2)]
        out += [circle(x, y, 1.5, C["iron_hi"], stroke=OUT, sw=0.8)
                for x in (6, 58) for y in (y0 + 5, y0 + h - 5)]
    elif level == 4:
        out.append(rect(1.5, y0, 61, h, C["steel"], rx=3))
        out += [rect(3, y0 + 2, 58, 3, C["steel_hi"], rx=1.5, stroke=None),
                rect(22, y0 + 5, 20, h - 10, C["steel_lo"], rx=3, sw=1.8),
                rect(26, y0 + 9, 12, h - 18, C["steel_hi"], rx=2, stroke=OUT, sw=1.2)]
        out += [circle(x, y, 1.4, C["steel_lo"], stroke=OUT, sw=0.8)
                for x in (6, 12, 17, 47, 52, 58) for y in (y0 + 6, y0 + h - 6)]
    else:
        out.append(rect(1.5, y0 - 1, 61, h + 2, C["steel_lo"], rx=4))
        for x0 in (3, 51):
            out.append(rect(x0, y0 + 1, 10, h - 2, "#ffcf3f", rx=1.5, sw=1.6))
            out += [line(x0 + k, y0 + 2, x0 + k + 6, y0 + h - 2, OUT, 2.4) for k in (-2, 4)]
        out += [rect(14, y0 + 2, 36, h - 4, C["steel"], rx=2, sw=1.8),
                s.glow(32, 32, 14, C["cyan"], 0.9),
                circle(32, 32, 7.5, C["iron_lo"], sw=2), circle(32, 32, 4, C["cyan"], stroke=C["cyan_hi"], sw=1.2)]
        out += [line(32 + 6 * math.cos(a), 32 + 6 * math.sin(a), 32 + 9.5 * math.cos(a), 32 + 9.5 * math.sin(a),
                     OUT, 1.6) for a in (0.5, 2.1, 3.7, 5.3)]
    # Handle on the outer face: only the outside of a door has one.
    handle = C["iron_lo"] if level <= 2 else C["steel_lo"]
    out.append(rect(40, y0 - 5, 10, 5, handle, rx=2, sw=2))
    return out


def draw_doors():
    for level in range(1, 6):
        s = Svg(T, T)
        s.add(*door_slab(s, level))
        emit(f"door/level_{level}", s, f"Door look {level}, drawn facing Top")
    s = Svg(T, T)
    s.add(rect(0, 24, 64, 16, C["stone_lo"], stroke=None, extra='opacity="0.9"'),
          line(0, 24, 64, 24, OUT, 2), line(0, 40, 64, 40, OUT, 2),
          rect(0, 30.5, 64, 3, OUT, stroke=None),
          rect(2, 26, 60, 2, C["stone_hi"], stroke=None))
    emit("door/open", s, "Doorway while the door is slid away: the threshold and its rail, drawn facing Top")
    s = Svg(T, T)
    s.add(shadow(32, 46, 30, 4, 0.25),
          poly([(2, 19), (20, 19), (16, 28), (22, 33), (14, 45), (2, 45)], C["wood_lo"]),
          poly([(46, 19), (62, 19), (62, 45), (44, 45), (50, 36), (42, 29)], C["wood_lo"]),
          poly([(25, 34), (33, 30), (36, 38), (28, 42)], C["wood"], sw=2),
          poly([(34, 20), (40, 22), (37, 27)], C["wood"], sw=1.8),
          line(6, 24, 6, 40, C["wood_dk"], 1.5), line(56, 24, 56, 40, C["wood_dk"], 1.5),
          rect(12, 17, 6, 30, C["iron"], rx=1.5, sw=1.8, extra='transform="rotate(-12 15 32)"'))
    emit("door/broken", s, "Broken door: splinters and a bent strap left in the doorway, facing Top")


# ---------------------------------------------------------------------------------------------
# Turret: a fixed pedestal (64 x 64) and a head that turns (64 x 64, pointing to +x, pivot on its
# axis at the centre). The renderer draws the head over the pedestal, rotated by the aim angle.
# ---------------------------------------------------------------------------------------------
def octagon(cx, cy, r, rot=22.5):
    return [(cx + r * math.cos(math.radians(rot + 45 * i)), cy + r * math.sin(math.radians(rot + 45 * i)))
            for i in range(8)]


def turret_base(s):
    out = [shadow(32, 38, 28, 20, 0.35),
           poly(octagon(32, 33, 28), C["iron_lo"]),
           poly(octagon(32, 31, 27), C["iron"], sw=2),
           circle(32, 31, 18, C["iron_lo"], sw=2),
           circle(32, 31, 13, "#2a3148", sw=1.6)]
    for i in range(8):
        x, y = octagon(32, 31, 22)[i]
        out.append(circle(x, y, 1.6, C["iron_hi"], stroke=OUT, sw=0.8))
    for a in (45, 135, 225, 315):
        x, y = 32 + 18 * math.cos(math.radians(a)), 31 + 18 * math.sin(math.radians(a))
        out += [s.glow(x, y, 6, C["cyan"], 0.9), circle(x, y, 2, C["cyan_hi"], stroke=None)]
    return out


def barrel(x0, y, length, thick, color, hi):
    return [rect(x0, y - thick / 2, length, thick, color, rx=thick / 3),
            rect(x0 + 2, y - thick / 2 + 1.5, length - 4, thick / 4, hi, rx=1, stroke=None, extra='opacity="0.8"')]


def muzzle(s, x, y, color=None):
    color = color or C["cyan"]
    return [s.glow(x, y, 7, color, 0.85), circle(x, y, 2.4, C["white"], stroke=None)]


def turret_head(s, level, witch=False):
    body, body_hi, body_lo = (C["steel"], C["steel_hi"], C["steel_lo"]) if not witch else \
        ("#7a4fc0", "#a782e6", "#52308a")
    glow_c = C["cyan"] if not witch else C["green"]
    out = []
    if level == 1:
        out += barrel(32, 32, 22, 8, body_lo, body_hi)
        out += [circle(32, 32, 12, body), circle(29, 29, 4, body_hi, stroke=None)]
        out += muzzle(s, 55, 32, glow_c)
    elif level == 2:
        out += barrel(32, 32, 26, 8, body_lo, body_hi)
        out += [rect(44, 27, 4, 10, body, rx=1.5, sw=1.8), rect(50, 27, 4, 10, body, rx=1.5, sw=1.8)]
        out += [circle(32, 32, 13, body), circle(32, 32, 6, body_lo, sw=1.8), circle(28, 28, 3.5, body_hi, stroke=None)]
        out += muzzle(s, 59, 32, glow_c)
    elif level == 3:
        out += barrel(32, 26, 24, 7, body_lo, body_hi) + barrel(32, 38, 24, 7, body_lo, body_hi)
        out += [rect(19, 19, 26, 26, body, rx=8), rect(23, 23, 10, 5, body_hi, rx=2, stroke=None),
                circle(35, 32, 4, body_lo, sw=1.6)]
        out += muzzle(s, 57, 26, glow_c) + muzzle(s, 57, 38, glow_c)
    elif level == 4:
        out += barrel(34, 25, 27, 7, body_lo, body_hi) + barrel(34, 39, 27, 7, body_lo, body_hi)
        out += [rect(46, 22, 4, 20, body, rx=1.5, sw=1.8)]
        out += [poly([(20, 22), (36, 18), (44, 26), (44, 38), (36, 46), (20, 42)], body),
                s.glow(31, 32, 11, glow_c, 0.9), circle(31, 32, 5.5, glow_c, stroke=OUT, sw=1.6),
                circle(31, 32, 2.2, C["white"], stroke=None)]
        out += muzzle(s, 60, 25, glow_c) + muzzle(s, 60, 39, glow_c)
    else:
        out += barrel(34, 22, 26, 6, body_lo, body_hi) + barrel(34, 42, 26, 6, body_lo, body_hi)
        out += barrel(36, 32, 26, 9, body, body_hi)
        out += [rect(47, 18, 4, 28, C["gold"], rx=1.5, sw=1.8)]
        out += [poly(octagon(28, 32, 16), body), poly(octagon(28, 32, 10), body_lo, sw=1.8),
                s.glow(28, 32, 13, glow_c, 1.0), circle(28, 32, 5, C["white"], stroke=glow_c, sw=2)]
        out += muzzle(s, 60, 22, glow_c) + muzzle(s, 62, 32, glow_c) + muzzle(s, 60, 42, glow_c)
    if witch:
        # The Witch's turrets carry a bubbling potion tank.
        out += [circle(22, 22 if level < 3 else 18, 6, C["green"], sw=2),
                circle(20.5, 20.5 if level < 3 else 16.5, 1.6, C["white"], stroke=None)]
    return out


def draw_turrets():
    s = Svg(T, T)
    s.add(*turret_base(s))
    emit("turret/turret/base", s, "Turret pedestal, the same at every level")
    for level in range(1, 6):
        for witch in (False, True):
            s = Svg(T, T)
            s.add(*turret_head(s, level, witch))
            kind = "turret_witch" if witch else "turret"
            who = "the Witch's turret" if witch else "turret"
            emit(f"turret/{kind}/level_{level}", s, f"Turning head of {who}, look {level}, pointing to +x")
            s = Svg(96, 96)
            s.add(group(turret_base(s), "translate(16 18)"),
                  group(turret_head(s, level, witch), "translate(16 18) rotate(-40 32 32)"))
            emit(f"icon/{kind}/level_{level}", s, f"Panel icon of {who}, look {level}")


# ---------------------------------------------------------------------------------------------
# Support buildings: 64 x 96 standing canvas (cell at the bottom, pivot at its centre).
# ---------------------------------------------------------------------------------------------
def foot_shadow(rx=24, ry=8):
    return shadow(32, 74, rx, ry)


def energy_tower(s, level):
    core = [C["cyan"], C["cyan"], "#7df9c8", "#8fd0ff", "#d9b8ff"][level - 1]
    out = [foot_shadow(24, 8),
           ellipse(32, 70, 22, 8, C["iron_lo"]), ellipse(32, 67, 20, 7, C["iron"], sw=2),
           rect(25, 34, 14, 34, C["iron"], rx=3), rect(27, 36, 4, 30, C["iron_hi"], rx=2, stroke=None)]
    rings = [46, 56] if level < 3 else [42, 50, 58]
    for y in rings:
        out += [ellipse(32, y, 12, 4, C["cyan_lo"], sw=2), ellipse(32, y - 1, 9, 2, core, stroke=None,
                                                                     extra='opacity="0.8"')]
    if level >= 3:
        out += [line(14, 30, 25, 44, C["iron_lo"], 4), line(50, 30, 39, 44, C["iron_lo"], 4),
                circle(14, 29, 3.5, core, sw=1.6), circle(50, 29, 3.5, core, sw=1.6)]
    if level >= 4:
        out += [ellipse(32, 34, 15, 5, C["gold"] if level == 4 else C["purple_hi"], sw=2)]
    r = 9 + level
    out += [s.glow(32, 20, 14 + level * 2.5, core, 0.85),
            poly([(32, 20 - r), (32 + r * 0.62, 20), (32, 20 + r * 0.9), (32 - r * 0.62, 20)], core, sw=2.2),
            poly([(32, 20 - r), (32 + r * 0.62, 20), (32, 20 + r * 0.9)], shade(core, -0.25), stroke=None,
                 extra='opacity="0.6"'),
            poly([(30, 20 - r * 0.6), (27, 19), (30, 21)], C["white"], stroke=None)]
    if level == 5:
        out += [circle(14, 14, 2.5, C["white"], stroke=None), circle(52, 24, 2, C["white"], stroke=None),
                circle(44, 6, 1.8, C["white"], stroke=None)]
    return out


def repair_station(s):
    return [foot_shadow(), rect(10, 44, 44, 30, "#2f8f57", rx=4), rect(10, 44, 44, 8, "#46b872", rx=4),
            rect(14, 56, 36, 4, "#1f6b3f", rx=1, stroke=None), rect(14, 64, 36, 4, "#1f6b3f", rx=1, stroke=None),
            rect(27, 40, 10, 6, C["iron"], rx=2, sw=2),
            s.glow(32, 26, 18, C["green"], 0.7),
            rect(27, 14, 10, 26, C["white"], rx=2, sw=2), rect(19, 22, 26, 10, C["white"], rx=2, sw=2),
            rect(28.5, 15.5, 7, 23, C["green"], rx=1, stroke=None), rect(20.5, 23.5, 23, 7, C["green"], rx=1, stroke=None),
            group([rect(40, 52, 18, 5, C["steel"], rx=2, sw=2), circle(58, 54.5, 5, C["steel"], sw=2),
                   circle(58, 54.5, 2, "#2f8f57", stroke=None)], "rotate(-25 48 54)")]


def mirror(s):
    glass = s.linear([(0, "#c9d6ff", 1), (0.5, "#7a88d6", 1), (1, "#4b4f9e", 1)], 0, 0, 1, 1)
    return [foot_shadow(18, 6), rect(22, 64, 20, 8, C["wood_lo"], rx=3), rect(29, 48, 6, 18, C["wood_lo"], rx=2),
            ellipse(32, 34, 18, 26, C["steel_hi"], sw=2.5), ellipse(32, 34, 14, 22, glass, sw=2),
            path("M24 24 L34 16 M23 34 L38 21", "none", C["white"], 2.5, 'opacity="0.85"'),
            s.glow(44, 18, 8, C["white"], 0.9), poly(star_points(44, 18, 5, 1.6, 4), C["white"], stroke=None)]


def cross(s):
    return [foot_shadow(20, 7), s.glow(32, 34, 30, C["gold_hi"], 0.55),
            rect(16, 62, 32, 12, "#6d6a86", rx=3), rect(20, 56, 24, 8, "#8a87a6", rx=2),
            rect(27, 10, 10, 48, C["gold"], rx=2), rect(17, 20, 30, 10, C["gold"], rx=2),
            rect(29, 12, 3, 44, C["gold_hi"], rx=1, stroke=None), rect(19, 22, 26, 3, C["gold_hi"], rx=1, stroke=None),
            circle(32, 25, 3, C["white"], stroke=C["gold_lo"], sw=1.2)]


def atm(s):
    return [foot_shadow(), rect(12, 26, 40, 48, "#3b4f8f", rx=5), rect(12, 26, 40, 10, "#5068b5", rx=5),
            rect(17, 38, 30, 14, "#1a2447", rx=2, sw=2), s.glow(32, 45, 14, C["cyan"], 0.5),
            rect(19, 40, 26, 10, C["cyan_lo"], rx=1.5, stroke=None), line(22, 45, 30, 45, C["cyan_hi"], 2),
            rect(18, 56, 14, 12, "#26325e", rx=2, sw=1.6)] + \
           [rect(20 + 4 * (i % 3), 58 + 3.5 * (i // 3), 2.6, 2.4, "#9fb3ff", stroke=None) for i in range(6)] + \
           [rect(36, 58, 12, 4, OUT, rx=1.5, stroke=None),
            circle(42, 20, 8, C["gold"], sw=2), circle(42, 20, 5, "none", stroke=C["gold_lo"], sw=1.5),
            rect(41, 16.5, 2, 7, C["gold_lo"], rx=1, stroke=None)]


def air_conditioner(s):
    out = [foot_shadow(), s.glow(32, 44, 30, "#8fd8ff", 0.4),
           rect(10, 30, 44, 44, "#dfe9ff", rx=6), rect(10, 30, 44, 8, "#ffffff", rx=6),
           circle(32, 55, 15, "#a9bde6", sw=2), circle(32, 55, 3.5, C["iron"], sw=1.5)]
    for a in (0, 120, 240):
        out.append(path("M32 55 Q{} {} {} {}".format(
            fmt(32 + 12 * math.cos(math.radians(a + 40))), fmt(55 + 12 * math.sin(math.radians(a + 40))),
            fmt(32 + 13 * math.cos(math.radians(a))), fmt(55 + 13 * math.sin(math.radians(a)))),
            "none", C["iron_lo"], 3))
    for x, y in ((14, 16), (48, 12), (52, 26)):
        out += [line(x - 4, y, x + 4, y, "#bfe9ff", 1.8), line(x, y - 4, x, y + 4, "#bfe9ff", 1.8),
                line(x - 3, y - 3, x + 3, y + 3, "#bfe9ff", 1.4), line(x - 3, y + 3, x + 3, y - 3, "#bfe9ff", 1.4)]
    return out


def trap(s):
    """An open jaw trap lying on the floor: a pressure plate between two toothed jaws."""
    out = [shadow(32, 70, 28, 14, 0.32), ellipse(32, 67, 26, 13, C["iron_lo"]), ellipse(32, 66, 10, 5, C["red"], sw=2),
           ellipse(30, 64.5, 4, 1.6, C["red_hi"], stroke=None)]
    for top in (True, False):
        cy = 36 if top else 90
        d = f"M6 66 Q32 {cy} 58 66" if top else f"M6 66 Q32 {cy} 58 66"
        out += [path(d, "none", OUT, 8), path(d, "none", C["steel"] if top else C["steel_lo"], 4.5)]
        for k in range(1, 8):
            t = k / 8
            x = (1 - t) ** 2 * 6 + 2 * (1 - t) * t * 32 + t * t * 58
            y = (1 - t) ** 2 * 66 + 2 * (1 - t) * t * cy + t * t * 66
            tip = 6 if top else -6
            out.append(poly([(x - 3, y), (x + 3, y), (x, y + tip)], C["steel_hi"], sw=1.4))
    out += [circle(6, 66, 4.5, C["iron"], sw=2), circle(58, 66, 4.5, C["iron"], sw=2)]
    return out


def garlic_bulb(x, y, r):
    return [path(f"M{fmt(x)} {fmt(y - r * 1.5)} Q{fmt(x + r * 1.2)} {fmt(y - r * 0.4)} {fmt(x + r)} {fmt(y + r * 0.5)} "
                 f"Q{fmt(x)} {fmt(y + r * 1.2)} {fmt(x - r)} {fmt(y + r * 0.5)} Q{fmt(x - r * 1.2)} {fmt(y - r * 0.4)} "
                 f"{fmt(x)} {fmt(y - r * 1.5)} Z", "#f3ecdf", sw=2),
            path(f"M{fmt(x)} {fmt(y - r * 1.3)} Q{fmt(x - r * 0.3)} {fmt(y)} {fmt(x)} {fmt(y + r * 0.9)}", "none",
                 "#cdb9d8", 1.3),
            path(f"M{fmt(x - r * 0.5)} {fmt(y - r * 0.6)} Q{fmt(x - r * 0.7)} {fmt(y + r * 0.3)} {fmt(x - r * 0.4)} "
                 f"{fmt(y + r * 0.8)}", "none", "#b49ac4", 1.1)]


def garlic(s):
    out = [foot_shadow(22, 7), rect(12, 52, 40, 22, C["wood"], rx=3), line(12, 60, 52, 60, C["wood_lo"], 1.6),
           line(12, 67, 52, 67, C["wood_lo"], 1.6), rect(14, 54, 36, 3, C["wood_hi"], stroke=None),
           path("M32 8 Q26 26 32 50", "none", "#b8a06a", 3)]
    for x, y, r in ((24, 20, 7), (40, 26, 7), (25, 36, 7.5), (39, 42, 7.5), (32, 48, 8)):
        out += garlic_bulb(x, y, r)
    return out


def holy_water(s):
    water = s.linear([(0, "#b9f1ff", 1), (1, "#3a8dff", 1)])
    return [foot_shadow(24, 8), s.glow(32, 40, 30, "#7fd4ff", 0.5),
            rect(26, 52, 12, 20, "#8a87a6", rx=2), ellipse(32, 72, 14, 4, "#6d6a86"),
            ellipse(32, 46, 24, 11, "#8a87a6"), ellipse(32, 43, 19, 7, water, sw=2),
            ellipse(27, 41, 6, 2, C["white"], stroke=None, extra='opacity="0.8"'),
            rect(30, 22, 4, 14, C["gold"], rx=1, sw=1.6), rect(26, 26, 12, 4, C["gold"], rx=1, sw=1.6),
            circle(20, 30, 2, "#b9f1ff", stroke=None), circle(44, 24, 1.6, "#b9f1ff", stroke=None)]


def compass(s):
    return [foot_shadow(20, 7), rect(26, 50, 12, 22, "#6d6a86", rx=2), ellipse(32, 72, 14, 4, "#56536f"),
            circle(32, 32, 21, C["gold"], sw=2.5), circle(32, 32, 16, "#f4ecd8", sw=2),
            poly([(32, 17), (36, 32), (32, 47), (28, 32)], C["white"], sw=1.5),
            poly([(32, 17), (36, 32), (28, 32)], C["red"], stroke=None),
            circle(32, 32, 2.5, C["gold_lo"], sw=1.2)] + \
           [line(32 + 13 * math.cos(a), 32 + 13 * math.sin(a), 32 + 15.5 * math.cos(a), 32 + 15.5 * math.sin(a),
                 C["gold_lo"], 1.5) for a in [i * math.pi / 4 for i in range(8)]]


def bible(s):
    return [foot_shadow(20, 7), s.glow(32, 30, 26, C["gold_hi"], 0.6),
            poly([(24, 72), (40, 72), (36, 44), (28, 44)], C["wood_lo"]),
            poly([(10, 42), (54, 42), (48, 52), (16, 52)], C["wood"]),
            path("M12 40 Q22 30 32 36 Q42 30 52 40 L52 44 Q42 36 32 42 Q22 36 12 44 Z", "#f6efe0", sw=2),
            path("M32 36 L32 42", "none", OUT, 1.6),
            line(17, 38, 28, 36, "#b3a78f", 1.2), line(36, 36, 47, 38, "#b3a78f", 1.2),
            rect(30, 12, 4, 16, C["gold"], rx=1, sw=1.5), rect(26, 16, 12, 4, C["gold"], rx=1, sw=1.5),
            circle(20, 16, 1.6, C["white"], stroke=None), circle(46, 22, 1.3, C["white"], stroke=None)]


def electrical(s):
    bolt = [(34, 2), (24, 20), (31, 20), (26, 34), (40, 14), (33, 14)]
    return [foot_shadow(), rect(12, 46, 40, 28, "#3d4666", rx=4), rect(12, 46, 40, 7, "#56608a", rx=4),
            rect(16, 58, 32, 8, "#ffcf3f", rx=1.5, sw=1.6)] + \
           [line(18 + 7 * k, 58.5, 23 + 7 * k, 65.5, OUT, 2.4) for k in range(5)] + \
           [rect(27, 34, 10, 14, C["steel_lo"], rx=2, sw=2), ellipse(32, 38, 12, 3.5, C["steel"], sw=1.8),
            ellipse(32, 43, 12, 3.5, C["steel"], sw=1.8), s.glow(32, 22, 22, "#ffe14d", 0.6),
            circle(32, 30, 6, C["steel_hi"], sw=2), poly(bolt, "#ffe14d", sw=1.8),
            polyline([(12, 26), (18, 22), (15, 18)], "#fff3a0", 1.8), polyline([(52, 28), (47, 23), (51, 19)], "#fff3a0", 1.8)]


MINES = {"mine_bronze": ("#cd7f32", "#8f5320"), "mine_silver": ("#c9d2df", "#8a94a6"),
         "mine_gold": (C["gold"], C["gold_lo"]), "mine_platinum": ("#b8fbff", "#5fc6d9")}


def mine(s, kind):
    ore, ore_lo = MINES[kind]
    out = [foot_shadow(26, 8), line(8, 74, 56, 74, C["iron_lo"], 3),
           s.glow(32, 34, 24, ore, 0.35)]
    for x, y, r in ((20, 40, 9), (34, 34, 11), (46, 42, 8), (28, 46, 8), (40, 46, 8)):
        out += [poly([(x - r, y + 3), (x - r * 0.4, y - r), (x + r * 0.7, y - r * 0.6), (x + r, y + 4),
                      (x + 1, y + r * 0.8)], ore, sw=2),
                poly([(x - r * 0.4, y - r), (x + r * 0.7, y - r * 0.6), (x, y - 1)], shade(ore, 0.45), stroke=None)]
    out += [poly([(8, 46), (56, 46), (52, 70), (12, 70)], "#4a5370"),
            rect(8, 45, 48, 5, "#68739a", rx=2, sw=2), line(12, 58, 52, 58, ore_lo, 3),
            circle(18, 71, 5.5, "#2a3148", sw=2), circle(46, 71, 5.5, "#2a3148", sw=2),
            circle(18, 71, 2, ore, stroke=None), circle(46, 71, 2, ore, stroke=None),
            poly(star_points(48, 22, 5, 1.8, 4), C["white"], stroke=None)]
    return out


BUILDINGS = [
    ("repair_station", "Repair station", repair_station),
    ("mirror", "Mirror", mirror), ("cross", "Cross", cross), ("atm", "ATM", atm),
    ("air_conditioner", "Air conditioner", air_conditioner), ("trap", "Trap", trap),
    ("garlic", "Garlic", garlic), ("holy_water", "Holy water font", holy_water),
    ("compass", "Compass", compass), ("bible", "Bible on its lectern", bible),
    ("electrical", "Electrical coil", electrical),
]


def draw_buildings():
    for level in range(1, 6):
        s = Svg(STAND_W, STAND_H)
        s.add(*energy_tower(s, level))
        emit(f"turret/energy_tower/level_{level}", s, f"Energy tower, look {level}", STAND_PIVOT)
        s = Svg(96, 96)
        s.add(group(energy_tower(s, level), "translate(16 0)"))
        emit(f"icon/energy_tower/level_{level}", s, f"Panel icon of the energy tower, look {level}")
    for key, title, fn in BUILDINGS:
        s = Svg(STAND_W, STAND_H)
        s.add(*fn(s))
        emit(f"turret/{key}", s, title, STAND_PIVOT)
        s = Svg(96, 96)
        s.add(group(fn(s), "translate(16 0)"))
        emit(f"icon/{key}", s, f"Panel icon: {title.lower()}")
    for key in MINES:
        metal = key.split("_")[1]
        s = Svg(STAND_W, STAND_H)
        s.add(*mine(s, key))
        emit(f"turret/{key}", s, f"Mine cart of {metal} ore", STAND_PIVOT)
        s = Svg(96, 96)
        s.add(group(mine(s, key), "translate(16 0)"))
        emit(f"icon/{key}", s, f"Panel icon: {metal} mine")
    for i, look in enumerate(BED_LOOKS, 1):
        s = Svg(96, 96)
        s.add(group(bed_frame(s, look) + bed_blanket(s, look), "translate(16 0)"))
        emit(f"icon/bed/level_{i}", s, f"Panel icon of bed look {i}")
    for level in range(1, 6):
        s = Svg(96, 96)
        s.add(group(door_slab(s, level), "translate(48 48) scale(1.35) translate(-32 -32)"))
        emit(f"icon/door/level_{level}", s, f"Panel icon of door look {level}")



# ---------------------------------------------------------------------------------------------
# Characters: 64 x 80, facing right (the renderer mirrors them to face left), pivot between the
# feet. Poses: idle, run_1, run_2 (a two-frame run; bob them for more), die (knocked flat). The
# sleep pose is drawn on the bed canvas (64 x 96, pivot at the centre) with the head on the pillow.
# ---------------------------------------------------------------------------------------------
CH_W, CH_H = 64, 80
CH_PIVOT = (0.5, 6 / 80)
SKIN = {"light": "#f6d2b5", "tan": "#d9a273", "brown": "#9a6440", "pale": "#e4e0f0", "metal": "#a9b6cf"}


def head_hair(look, cx, cy, r, view, layer):
    """Hair behind (layer 'back') or over (layer 'front') the head."""
    style, col = look["hair"], look["hair_col"]
    lo = shade(col, -0.25)
    out = []
    side = view == "side"
    if style == "none":
        return out
    if layer == "back":
        if style in ("ponytail",):
            if side:
                out.append(path(f"M{cx - r * 0.6} {cy - r * 0.5} Q{cx - r * 1.9} {cy - r * 0.2} {cx - r * 1.5} {cy + r * 1.1} "
                                f"Q{cx - r * 1.1} {cy + r * 0.4} {cx - r * 0.5} {cy + r * 0.2} Z", col))
            else:
                out += [ellipse(cx - r * 1.05, cy + r * 0.5, r * 0.45, r * 0.8, col), ellipse(cx + r * 1.05, cy + r * 0.5, r * 0.45, r * 0.8, col)]
        if style == "long":
            out.append(path(f"M{cx - r * 1.05} {cy} Q{cx - r * 1.25} {cy + r * 1.3} {cx - r * 0.4} {cy + r * 1.45} "
                            f"L{cx + r * 0.4} {cy + r * 1.45} Q{cx + r * 1.25} {cy + r * 1.3} {cx + r * 1.05} {cy} Z", col))
        if style == "beard":
            lx = cx - r * 0.2 if side else cx
            out.append(path(f"M{lx - r * 0.95} {cy - r * 0.2} Q{lx - r * 1.2} {cy + r * 0.9} {lx - r * 0.6} {cy + r * 1.05} "
                            f"L{lx + r * 0.6} {cy + r * 1.05} Q{lx + r * 1.2} {cy + r * 0.9} {lx + r * 0.95} {cy - r * 0.2} Z", col))
        if style == "spiky":
            spikes = [(cx - r * 1.25, cy - r * 0.2), (cx - r * 1.35, cy - r * 0.85), (cx - r * 0.7, cy - r * 1.45),
                      (cx, cy - r * 1.6), (cx + r * 0.75, cy - r * 1.45), (cx + r * 1.35, cy - r * 0.8),
                      (cx + r * 1.25, cy - r * 0.1)]
            pts_ = [(cx - r, cy + r * 0.3)]
            for i, p_ in enumerate(spikes):
                pts_.append(p_)
                if i < len(spikes) - 1:
                    q = spikes[i + 1]
                    pts_.append(((p_[0] + q[0]) / 2 * 0.93 + cx * 0.07, (p_[1] + q[1]) / 2 * 0.85 + cy * 0.15))
            pts_.append((cx + r, cy + r * 0.3))
            out.append(poly(pts_, col))
        return out
    # Front layer: the hair cap over the top of the head.
    if style in ("ponytail", "long", "short", "beard", "bob"):
        if side:
            d = (f"M{cx - r * 1.02} {cy + r * 0.25} Q{cx - r * 1.1} {cy - r * 1.15} {cx + r * 0.1} {cy - r * 1.05} "
                 f"Q{cx + r * 1.05} {cy - r * 0.95} {cx + r * 1.02} {cy - r * 0.05} "
                 f"Q{cx + r * 0.55} {cy - r * 0.55} {cx + r * 0.05} {cy - r * 0.4} "
                 f"Q{cx - r * 0.35} {cy - r * 0.1} {cx - r * 0.55} {cy + r * 0.35} Z")
        else:
            d = (f"M{cx - r * 1.02} {cy + r * 0.2} Q{cx - r * 1.05} {cy - r * 1.1} {cx} {cy - r * 1.05} "
                 f"Q{cx + r * 1.05} {cy - r * 1.1} {cx + r * 1.02} {cy + r * 0.2} "
                 f"Q{cx + r * 0.6} {cy - r * 0.45} {cx} {cy - r * 0.35} Q{cx - r * 0.6} {cy - r * 0.45} {cx - r * 1.02} {cy + r * 0.2} Z")
        out.append(path(d, col))
        out.append(path(f"M{cx - r * 0.45} {cy - r * 0.8} Q{cx} {cy - r * 1.0} {cx + r * 0.4} {cy - r * 0.85}", "none",
                        shade(col, 0.35), 2))
    if style == "spiky":
        out.append(path(f"M{cx - r} {cy + r * 0.1} Q{cx - r * 0.6} {cy - r * 0.9} {cx + r * 0.2} {cy - r * 0.75} "
                        f"Q{cx + r * 0.9} {cy - r * 0.7} {cx + r} {cy} Q{cx + r * 0.4} {cy - r * 0.35} {cx - r * 0.2} "
                        f"{cy - r * 0.2} Z", col))
    if style == "beard":
        if side:
            out.append(path(f"M{cx + r * 0.05} {cy + r * 0.55} Q{cx + r * 0.6} {cy + r * 0.75} {cx + r * 1.0} {cy + r * 0.45} "
                            f"Q{cx + r * 0.95} {cy + r * 1.6} {cx + r * 0.35} {cy + r * 1.55} Q{cx - r * 0.05} {cy + r * 1.2} "
                            f"{cx + r * 0.05} {cy + r * 0.55} Z", col))
        else:
            out.append(path(f"M{cx - r * 0.8} {cy + r * 0.45} Q{cx} {cy + r * 0.75} {cx + r * 0.8} {cy + r * 0.45} "
                            f"Q{cx + r * 0.7} {cy + r * 1.5} {cx} {cy + r * 1.6} Q{cx - r * 0.7} {cy + r * 1.5} {cx - r * 0.8} "
                            f"{cy + r * 0.2} Z", col))
        out.append(path(f"M{cx + (r * 0.3 if side else -r * 0.35)} {cy + r * 0.55} q{r * 0.3} {r * 0.12} {r * 0.6} 0",
                        "none", lo, 1.6))
    return out


def head_hat(look, cx, cy, r, view):
    hat = look.get("hat")
    side = view == "side"
    if not hat:
        return []
    a, b = look.get("hat_col", C["gold"]), look.get("hat_col2", C["white"])
    if hat == "hardhat":
        out = [path(f"M{cx - r * 1.05} {cy - r * 0.2} Q{cx - r} {cy - r * 1.3} {cx} {cy - r * 1.3} Q{cx + r} {cy - r * 1.3} "
                    f"{cx + r * 1.05} {cy - r * 0.2} Z", a),
               rect(cx - r * 1.25, cy - r * 0.35, r * 2.5, r * 0.32, shade(a, -0.2), rx=2),
               line(cx, cy - r * 1.25, cx, cy - r * 0.4, shade(a, -0.3), 2)]
        lx = cx + r * 0.55 if side else cx
        out += [circle(lx, cy - r * 0.75, r * 0.28, b, sw=1.8), circle(lx, cy - r * 0.75, r * 0.12, C["white"], stroke=None)]
        return out
    if hat == "cap":
        vx = cx + r * 0.6 if side else cx
        return [path(f"M{cx - r * 1.02} {cy - r * 0.2} Q{cx - r * 0.95} {cy - r * 1.25} {cx} {cy - r * 1.2} "
                     f"Q{cx + r * 0.95} {cy - r * 1.25} {cx + r * 1.02} {cy - r * 0.2} Z", a),
                ellipse(vx + (r * 0.5 if side else 0), cy - r * 0.25, r * (0.75 if side else 0.9), r * 0.25, shade(a, -0.2)),
                circle(cx, cy - r * 1.18, r * 0.14, b, stroke=None)]
    if hat == "widebrim":
        return [ellipse(cx, cy - r * 0.55, r * 1.7, r * 0.55, a),
                path(f"M{cx - r * 0.85} {cy - r * 0.6} Q{cx - r * 0.8} {cy - r * 1.6} {cx} {cy - r * 1.6} "
                     f"Q{cx + r * 0.8} {cy - r * 1.6} {cx + r * 0.85} {cy - r * 0.6} Z", a),
                path(f"M{cx - r * 0.85} {cy - r * 0.75} Q{cx} {cy - r * 0.5} {cx + r * 0.85} {cy - r * 0.75} L{cx + r * 0.82} {cy - r * 0.98} "
                     f"Q{cx} {cy - r * 0.75} {cx - r * 0.82} {cy - r * 0.98} Z", b, sw=1.5)]
    if hat == "witch":
        tip_x = cx - r * 0.9 if side else cx + r * 0.5
        return [ellipse(cx, cy - r * 0.6, r * 1.55, r * 0.45, a),
                path(f"M{cx - r * 0.8} {cy - r * 0.7} Q{cx - r * 0.3} {cy - r * 1.6} {tip_x} {cy - r * 2.5} "
                     f"Q{cx + r * 0.4} {cy - r * 1.7} {cx + r * 0.8} {cy - r * 0.7} Z", a),
                path(f"M{cx - r * 0.8} {cy - r * 0.72} Q{cx} {cy - r * 0.5} {cx + r * 0.8} {cy - r * 0.72} L{cx + r * 0.72} {cy - r * 1.0} "
                     f"Q{cx} {cy - r * 0.8} {cx - r * 0.72} {cy - r * 1.0} Z", b, sw=1.5),
                poly(star_points(cx + r * 0.15, cy - r * 0.84, r * 0.22, r * 0.09), C["gold"], stroke=None)]
    if hat == "laurel":
        out = []
        for k in range(5):
            t = -0.9 + k * 0.45
            x, y = cx + r * 0.95 * math.sin(t), cy - r * 0.7 * math.cos(t) - r * 0.15
            out.append(ellipse(x, y, r * 0.22, r * 0.12, a, sw=1.2, extra=f'transform="rotate({fmt(math.degrees(t))} {fmt(x)} {fmt(y)})"'))
        return out
    if hat == "skullcap":
        return [path(f"M{cx - r * 0.55} {cy - r * 0.85} Q{cx} {cy - r * 1.25} {cx + r * 0.55} {cy - r * 0.85} Q{cx} {cy - r * 0.95} "
                     f"{cx - r * 0.55} {cy - r * 0.85} Z", a)]
    if hat == "goggles":
        gx = cx + r * 0.2 if side else cx
        return [path(f"M{cx - r * 1.0} {cy - r * 0.45} Q{cx} {cy - r * 0.8} {cx + r * 1.0} {cy - r * 0.45}", "none", OUT, 3.2),
                circle(gx - r * 0.35, cy - r * 0.62, r * 0.3, a, sw=2), circle(gx + r * 0.35, cy - r * 0.62, r * 0.3, a, sw=2),
                circle(gx - r * 0.4, cy - r * 0.68, r * 0.1, C["white"], stroke=None)]
    if hat == "robot":
        return [line(cx - r * 0.2, cy - r, cx - r * 0.35, cy - r * 1.55, OUT, 2.2),
                circle(cx - r * 0.35, cy - r * 1.6, r * 0.2, b, sw=1.6)]
    return []


def face(look, cx, cy, r, view, mood):
    out = []
    if look.get("robot"):
        vx0 = cx - r * 0.2 if view == "side" else cx - r * 0.75
        vw = r * 1.15 if view == "side" else r * 1.5
        lit = look.get("visor", C["cyan"])
        out += [rect(vx0, cy - r * 0.3, vw, r * 0.6, "#1a2040", rx=r * 0.28, sw=2)]
        if mood == "dead":
            out += [line(vx0 + 3, cy - 2, vx0 + vw - 3, cy + 2, C["red"], 2), line(vx0 + 3, cy + 2, vx0 + vw - 3, cy - 2, C["red"], 2)]
        elif mood == "sleep":
            out += [line(vx0 + 3, cy, vx0 + vw - 3, cy, lit, 1.6, 'opacity="0.5"')]
        else:
            out += [rect(vx0 + 2, cy - r * 0.15, vw - 4, r * 0.3, lit, rx=r * 0.15, stroke=None)]
        return out
    ex = [cx + r * 0.28, cx + r * 0.72] if view == "side" else [cx - r * 0.38, cx + r * 0.38]
    ey = cy + r * 0.12
    for x in ex:
        if mood == "dead":
            out += [line(x - 2, ey - 2, x + 2, ey + 2, OUT, 1.8), line(x - 2, ey + 2, x + 2, ey - 2, OUT, 1.8)]
        elif mood == "sleep":
            out.append(path(f"M{fmt(x - 2.6)} {fmt(ey)} q2.6 2.4 5.2 0", "none", OUT, 1.7))
        else:
            out += [ellipse(x, ey, r * 0.13, r * 0.19, OUT, stroke=None), circle(x + 0.6, ey - 1, r * 0.055, C["white"], stroke=None)]
        if look.get("glasses") and mood != "dead":
            out.append(circle(x, ey, r * 0.25, "none", stroke=look.get("glasses"), sw=1.7))
    if look.get("glasses") and mood != "dead":
        out.append(line(ex[0] + r * 0.25, ey, ex[1] - r * 0.25, ey, look["glasses"], 1.5))
    bx = cx + r * 0.85 if view == "side" else cx
    if view == "side":
        out.append(ellipse(bx, cy + r * 0.45, r * 0.16, r * 0.1, C["pink"], stroke=None, extra='opacity="0.55"'))
    else:
        out += [ellipse(cx - r * 0.6, cy + r * 0.45, r * 0.16, r * 0.1, C["pink"], stroke=None, extra='opacity="0.55"'),
                ellipse(cx + r * 0.6, cy + r * 0.45, r * 0.16, r * 0.1, C["pink"], stroke=None, extra='opacity="0.55"')]
    mx = cx + r * 0.55 if view == "side" else cx
    if mood == "dead":
        out.append(ellipse(mx, cy + r * 0.55, r * 0.14, r * 0.1, OUT, stroke=None))
    elif look.get("hair") != "beard":
        out.append(path(f"M{fmt(mx - 2)} {fmt(cy + r * 0.5)} q2 1.6 4 0", "none", OUT, 1.5))
    return out


def held_item(look, hx, hy):
    item = look.get("item")
    if item == "pickaxe":
        return [line(hx - 2, hy + 6, hx + 6, hy - 12, C["wood_lo"], 3.4), line(hx - 2, hy + 6, hx + 6, hy - 12, C["wood"], 1.6),
                path(f"M{hx - 3} {hy - 13} Q{hx + 6} {hy - 18} {hx + 15} {hy - 9} Q{hx + 6} {hy - 13} {hx - 3} {hy - 13} Z", C["steel"], sw=2)]
    if item == "wrench":
        return [group([rect(hx - 1.8, hy - 13, 3.6, 14, C["steel"], rx=1.5, sw=1.8), circle(hx, hy - 15, 4.2, C["steel"], sw=1.8),
                       rect(hx - 1.4, hy - 20, 2.8, 4, C["face_in"], stroke=None)], f"rotate(25 {hx} {hy})")]
    if item == "briefcase":
        return [rect(hx - 7, hy - 2, 14, 10, look.get("item_col", C["wood_lo"]), rx=2, sw=2), rect(hx - 3, hy - 5, 6, 3.5, "none", rx=1.5, sw=1.6),
                line(hx - 7, hy + 2, hx + 7, hy + 2, OUT, 1.2)]
    if item == "crossbow":
        return [group([rect(hx - 2, hy - 3, 15, 4, C["wood_lo"], rx=1.5, sw=1.8),
                       path(f"M{hx + 10} {hy - 10} Q{hx + 15} {hy - 1} {hx + 10} {hy + 8}", "none", OUT, 3),
                       path(f"M{hx + 10} {hy - 10} Q{hx + 15} {hy - 1} {hx + 10} {hy + 8}", "none", C["steel"], 1.4),
                       line(hx + 10, hy - 10, hx + 10, hy + 8, C["cream"], 1)], f"rotate(-10 {hx} {hy})")]
    if item == "flask":
        c = look.get("item_col", C["green"])
        return [rect(hx - 1.8, hy - 13, 3.6, 5, "#dfe9ff", sw=1.6), path(f"M{hx - 1.8} {hy - 8} L{hx - 6} {hy + 1} Q{hx} {hy + 4} {hx + 6} {hy + 1} L{hx + 1.8} {hy - 8} Z", "#dfe9ff", sw=1.8),
                path(f"M{hx - 4.6} {hy - 2} L{hx - 6} {hy + 1} Q{hx} {hy + 4} {hx + 6} {hy + 1} L{hx + 4.6} {hy - 2} Z", c, stroke=None),
                circle(hx + 1, hy - 14.5, 1.5, c, stroke=None)]
    if item == "bolt":
        c = look.get("item_col", "#ffe14d")
        b = [(hx + 3, hy - 20), (hx - 4, hy - 6), (hx + 1, hy - 6), (hx - 3, hy + 5), (hx + 7, hy - 10), (hx + 2, hy - 10), (hx + 6, hy - 20)]
        return [poly(b, c, sw=1.8)]
    if item == "cross":
        c = look.get("item_col", C["gold"])
        return [rect(hx - 1.6, hy - 14, 3.2, 17, c, rx=1, sw=1.6), rect(hx - 5.5, hy - 10, 11, 3.2, c, rx=1, sw=1.6)]
    if item == "wand":
        c = look.get("item_col", C["green"])
        return [line(hx - 2, hy + 4, hx + 6, hy - 12, C["wood_dk"], 3), poly(star_points(hx + 7, hy - 14, 5, 2), c, sw=1.4)]
    if item == "book":
        c = look.get("item_col", C["red"])
        return [rect(hx - 6, hy - 4, 11, 13, c, rx=1.5, sw=1.8), rect(hx + 2.5, hy - 3, 2, 11, C["cream"], stroke=None)]
    if item == "blaster":
        return [rect(hx - 3, hy - 4, 13, 7, C["steel_lo"], rx=2, sw=1.8), circle(hx + 10, hy - 0.5, 2.2, look.get("visor", C["cyan"]), stroke=None)]
    return []


def torso(look, view, x0=21, y0=41, w=22, h=22):
    top, robe = look["top"], look.get("robe")
    cx = x0 + w / 2
    out = []
    if robe:
        out.append(path(f"M{x0 + 1} {y0 + 2} Q{cx} {y0 - 2} {x0 + w - 1} {y0 + 2} L{x0 + w + 4} {y0 + h + 7} "
                        f"Q{cx} {y0 + h + 11} {x0 - 4} {y0 + h + 7} Z", top))
        out.append(path(f"M{cx} {y0 + 1} L{cx} {y0 + h + 8}", "none", shade(top, -0.25), 1.6))
    else:
        out.append(rect(x0, y0, w, h, top, rx=8))
        out.append(rect(x0 + 3, y0 + h - 6, w - 6, 4, look.get("bottom", top), rx=2, stroke=None))
    d = look.get("detail")
    if d == "tie":
        out += [poly([(cx, y0 + 2), (cx + 2.6, y0 + 5), (cx + 1.5, y0 + 15), (cx, y0 + 17), (cx - 1.5, y0 + 15), (cx - 2.6, y0 + 5)], look.get("detail_col", C["red"]), sw=1.4),
                poly([(cx - 6, y0 + 1), (cx, y0 + 4), (cx + 6, y0 + 1)], C["white"], sw=1.2)]
    elif d == "overalls":
        out += [rect(x0 + 4, y0 + 8, w - 8, h - 8, look.get("detail_col", C["iron"]), rx=3, sw=1.6),
                line(x0 + 6, y0 + 1, x0 + 6, y0 + 9, OUT, 2.2), line(x0 + w - 6, y0 + 1, x0 + w - 6, y0 + 9, OUT, 2.2),
                rect(cx - 3, y0 + 11, 6, 4, shade(look.get("detail_col", C["iron"]), 0.25), rx=1, sw=1.2)]
    elif d == "coat":
        out += [path(f"M{x0 + 2} {y0 + 3} L{cx - 2} {y0 + 10} L{cx - 3} {y0 + h - 1}", "none", shade(top, -0.3), 1.8),
                path(f"M{x0 + w - 2} {y0 + 3} L{cx + 2} {y0 + 10} L{cx + 3} {y0 + h - 1}", "none", shade(top, -0.3), 1.8),
                rect(cx - 2.5, y0 + 2, 5, 9, look.get("detail_col", C["cyan_lo"]), rx=1, stroke=None)]
    elif d == "collar":
        out += [rect(cx - 5, y0 + 0.5, 10, 4, C["white"], rx=1.5, sw=1.4), rect(cx - 1.3, y0 + 1, 2.6, 3, OUT, stroke=None)]
    elif d == "sash":
        out += [path(f"M{x0 + 2} {y0 + 2} L{x0 + w - 2} {y0 + h - 3}", "none", look.get("detail_col", C["gold"]), 4)]
    elif d == "scarf":
        out += [rect(x0 - 1, y0 - 1, w + 2, 6, look.get("detail_col", C["red"]), rx=3, sw=1.8),
                rect(x0 + 3, y0 + 3, 5, 10, look.get("detail_col", C["red"]), rx=2, sw=1.6)]
    elif d == "chestplate":
        out += [rect(x0 + 3, y0 + 3, w - 6, 10, shade(top, 0.25), rx=3, sw=1.6),
                s_circle(cx, y0 + 8, 2.5, look.get("visor", C["cyan"]))]
    elif d == "backpack" and view == "side":
        out.insert(0, rect(x0 - 6, y0 + 1, 10, 17, look.get("detail_col", "#d9484f"), rx=4))
        out.append(line(x0 + 4, y0 + 1, x0 + 8, y0 + 13, OUT, 2))
    if look.get("belt"):
        out.append(rect(x0 + 1, y0 + h - 9, w - 2, 3.5, look["belt"], stroke=None))
    return out


def s_circle(cx, cy, r, col):
    return circle(cx, cy, r, col, stroke=OUT, sw=1.2)


def limb(x, y, length, width, col, angle, end_col=None, end_r=None, foot=False):
    els = [rect(x - width / 2, y, width, length, col, rx=width / 2, sw=2.2)]
    if end_col:
        if foot:
            els.append(ellipse(x + 1.5, y + length, width * 0.75, width * 0.45, end_col, sw=2))
        else:
            els.append(circle(x, y + length, end_r or width * 0.55, end_col, sw=2))
    return group(els, f"rotate({fmt(angle)} {fmt(x)} {fmt(y)})")


POSES = {
    #        bob, lean, back leg, front leg, back arm, front arm
    "idle": (0, 0, 4, -4, 8, -8),
    "run_1": (-2.5, 7, 32, -34, -38, 36),
    "run_2": (-1, 7, -30, 30, 34, -40),
}


def character_body(look, pose):
    bob, lean, bl, fl, ba, fa = POSES[pose]
    skin = SKIN[look["skin"]]
    limb_col = look.get("bottom", look["top"])
    shoe = look.get("shoe", "#3a2f4f")
    sleeve = look.get("sleeve", look["top"])
    hx, hy = 32, 27 + bob
    r = 15.5
    back, front = [], []
    back.append(limb(25, 44 + bob, 12, 6.5, shade(sleeve, -0.2), ba, shade(skin, -0.15), 3.4))
    legs = [limb(28, 60 + bob * 0.5, 10, 7, shade(limb_col, -0.2), bl, shade(shoe, -0.15), foot=True),
            limb(36, 60 + bob * 0.5, 10, 7, limb_col, fl, shoe, foot=True)]
    body = torso(look, "side", y0=41 + bob)
    head = head_hair(look, hx, hy, r, "side", "back") + [circle(hx, hy, r, skin)]
    if look.get("robot"):
        head[-1] = rect(hx - r, hy - r, 2 * r, 2 * r * 0.95, SKIN["metal"], rx=r * 0.45)
        head += [rect(hx - r + 3, hy - r + 3, 2 * r - 6, 5, shade(SKIN["metal"], 0.3), rx=2.5, stroke=None),
                 circle(hx - r * 0.75, hy + r * 0.1, 2.6, look.get("hat_col2", C["iron"]), sw=1.5)]
    head += face(look, hx, hy, r, "side", "awake") + head_hair(look, hx, hy, r, "side", "front") + head_hat(look, hx, hy, r, "side")
    hand_x, hand_y = 39.5, 44 + bob
    a = math.radians(fa)
    hxp, hyp = hand_x - 12 * math.sin(a), hand_y + 12 * math.cos(a)
    front.append(limb(hand_x, hand_y, 12, 6.5, sleeve, fa, skin, 3.4))
    front += held_item(look, hxp, hyp)
    upper = group(body + head + front, f"rotate({fmt(lean)} 32 {fmt(62 + bob)})")
    return [shadow(32, 74, 14, 4), group(back, f"rotate({fmt(lean)} 32 {fmt(62 + bob)})")] + legs + [upper]


def character_dead(look):
    skin = SKIN[look["skin"]]
    r = 15.5
    hx, hy = 19, 55
    body = [rect(24, 49, 24, 20, look["top"], rx=8)]
    if look.get("robe"):
        body = [path("M24 48 L48 45 L58 68 L24 70 Z", look["top"])]
    limbs = [limb(44, 52, 11, 7, look.get("bottom", look["top"]), -100, look.get("shoe", "#3a2f4f"), foot=True),
             limb(44, 64, 11, 7, look.get("bottom", look["top"]), -80, look.get("shoe", "#3a2f4f"), foot=True),
             limb(30, 48, 11, 6.5, look.get("sleeve", look["top"]), 160, skin, 3.4),
             limb(30, 70, 11, 6.5, look.get("sleeve", look["top"]), 20, skin, 3.4)]
    head = head_hair(look, hx + 2, hy + 2, r, "front", "back") + [circle(hx + 2, hy + 2, r, skin)]
    if look.get("robot"):
        head[-1] = rect(hx + 2 - r, hy + 2 - r, 2 * r, 2 * r * 0.95, SKIN["metal"], rx=r * 0.45)
    head += face(look, hx + 2, hy + 2, r, "front", "dead") + head_hair(look, hx + 2, hy + 2, r, "front", "front")
    return [shadow(34, 66, 27, 9, 0.3)] + limbs + body + head


def character_sleep(look):
    """The sleeper on the bed canvas: head on the pillow, looking up, the blanket goes over it."""
    skin = SKIN[look["skin"]]
    r = 12.5
    hx, hy = 32, 31
    body = [rect(19, 40, 26, 44, look["top"], rx=10)]
    arms = [rect(15, 44, 7, 24, look.get("sleeve", look["top"]), rx=3.5, sw=2.2),
            rect(42, 44, 7, 24, look.get("sleeve", look["top"]), rx=3.5, sw=2.2)]
    head = head_hair(look, hx, hy, r, "front", "back") + [circle(hx, hy, r, skin)]
    if look.get("robot"):
        head[-1] = rect(hx - r, hy - r, 2 * r, 2 * r * 0.95, SKIN["metal"], rx=r * 0.45)
    head += face(look, hx, hy, r, "front", "sleep") + head_hair(look, hx, hy, r, "front", "front")
    hat = look.get("hat")
    if hat in ("hardhat", "cap", "skullcap", "laurel", "goggles", "robot"):
        head += head_hat(look, hx, hy, r, "front")
    elif hat:
        # Wide hats come off in bed: they rest on the headboard.
        head = [group(head_hat(look, 46, 22, 9, "front"), "rotate(18 46 14)")] + head
    return arms + body + head


CHARACTERS = {
    "student": [
        dict(skin="light", hair="ponytail", hair_col="#5a3a2a", top="#3b5bdb", bottom="#283593", sleeve="#f4f1ff",
             detail="backpack", detail_col="#e8485a", shoe="#2b2140", item="book", item_col="#e8485a"),
        dict(skin="light", hair="ponytail", hair_col="#e0a040", top="#e8485a", bottom="#6a2c91", sleeve="#e8485a",
             detail="scarf", detail_col="#ffd166", shoe="#3a2f4f", item="book", item_col="#6a2c91"),
    ],
    "miner": [
        dict(skin="tan", hair="short", hair_col="#3b2a20", top="#8d6e63", bottom="#5d4037", sleeve="#8d6e63",
             detail="overalls", detail_col="#4e6a9e", hat="hardhat", hat_col="#ffc93c", hat_col2="#fff3a0", item="pickaxe"),
        dict(skin="brown", hair="short", hair_col="#1d1410", top="#455a64", bottom="#2b3a42", sleeve="#455a64",
             detail="overalls", detail_col="#c0392b", hat="hardhat", hat_col="#e74c3c", hat_col2="#fff3a0", item="pickaxe"),
    ],
    "repairer": [
        dict(skin="light", hair="short", hair_col="#8a4b2a", top="#f08a24", bottom="#c0601a", sleeve="#f08a24",
             detail="overalls", detail_col="#2f6fb5", hat="cap", hat_col="#2f6fb5", hat_col2="#ffffff", item="wrench"),
        dict(skin="tan", hair="short", hair_col="#2a1d18", top="#3fa36b", bottom="#22774a", sleeve="#3fa36b",
             detail="overalls", detail_col="#f4d35e", hat="cap", hat_col="#f4d35e", hat_col2="#ffffff", item="wrench"),
    ],
    "manager": [
        dict(skin="light", hair="short", hair_col="#2b2b3a", top="#2d3a5e", bottom="#1f2842", sleeve="#2d3a5e",
             detail="tie", detail_col="#e2384d", glasses="#1a1a2a", item="briefcase", item_col="#6b3f1f"),
        dict(skin="tan", hair="short", hair_col="#c9c9d6", top="#ecebf5", bottom="#b9b8cc", sleeve="#ecebf5",
             detail="tie", detail_col="#9b5de5", glasses="#c9a227", item="briefcase", item_col="#2d2d3a"),
    ],
    "vampire_hunter": [
        dict(skin="light", hair="short", hair_col="#6b4a2b", top="#6b4a35", bottom="#3a2c24", sleeve="#6b4a35",
             detail="coat", detail_col="#b33a3a", belt="#2a1a12", hat="widebrim", hat_col="#3b2a20", hat_col2="#b33a3a",
             item="crossbow"),
        dict(skin="pale", hair="short", hair_col="#d9d9e6", top="#8e1533", bottom="#2b1420", sleeve="#8e1533",
             detail="coat", detail_col="#ffc93c", belt="#1a0d12", hat="widebrim", hat_col="#4b4b5e", hat_col2="#ffc93c",
             item="crossbow"),
    ],
    "scientist": [
        dict(skin="light", hair="spiky", hair_col="#eeeeff", top="#f4f6ff", bottom="#4b5a82", sleeve="#f4f6ff",
             detail="coat", detail_col="#5ce8ff", hat="goggles", hat_col="#5ce8ff", item="flask", item_col="#5fe07a"),
        dict(skin="tan", hair="spiky", hair_col="#ff6fb5", top="#3a3f5c", bottom="#22263a", sleeve="#3a3f5c",
             detail="coat", detail_col="#9bd34a", hat="goggles", hat_col="#9bd34a", item="flask", item_col="#ff6fb5"),
    ],
    "zues": [
        dict(skin="tan", hair="beard", hair_col="#f2f2f7", top="#f4f1ff", sleeve="#f4f1ff", robe=True,
             detail="sash", detail_col="#ffc93c", hat="laurel", hat_col="#ffc93c", item="bolt", shoe="#c08a3a"),
        dict(skin="tan", hair="beard", hair_col="#a9b4dc", top="#2b3a8a", sleeve="#2b3a8a", robe=True,
             detail="sash", detail_col="#5ce8ff", hat="laurel", hat_col="#c9f8ff", item="bolt", item_col="#5ce8ff",
             shoe="#1f2752"),
    ],
    "robot_cyborg": [
        dict(skin="light", robot=True, hair="none", hair_col="#000000", top="#7e8bab", bottom="#5e6a87", sleeve="#a9b6cf",
             detail="chestplate", visor="#5ce8ff", hat="robot", hat_col2="#e2384d", item="blaster", shoe="#434c66"),
        dict(skin="light", robot=True, hair="none", hair_col="#000000", top="#c9a227", bottom="#8e1533", sleeve="#e2384d",
             detail="chestplate", visor="#ffb347", hat="robot", hat_col2="#5fe07a", item="blaster", shoe="#5a1020"),
    ],
    "priest": [
        dict(skin="light", hair="short", hair_col="#8a7a6a", top="#23223a", sleeve="#23223a", robe=True, detail="collar",
             hat="skullcap", hat_col="#1a1a2a", item="cross", shoe="#1a1a2a"),
        dict(skin="brown", hair="short", hair_col="#1d1410", top="#f4f1ff", sleeve="#f4f1ff", robe=True, detail="sash",
             detail_col="#ffc93c", hat="skullcap", hat_col="#c9a227", item="cross", shoe="#8a7a6a"),
    ],
    "witch": [
        dict(skin="pale", hair="long", hair_col="#2b1d4a", top="#5b2a86", sleeve="#5b2a86", robe=True, detail="sash",
             detail_col="#5fe07a", hat="witch", hat_col="#3d1c63", hat_col2="#5fe07a", item="wand", item_col="#5fe07a",
             shoe="#1a1030"),
        dict(skin="light", hair="long", hair_col="#ff8a3c", top="#1f3b2a", sleeve="#1f3b2a", robe=True, detail="sash",
             detail_col="#ff8a3c", hat="witch", hat_col="#14261b", hat_col2="#ff8a3c", item="wand", item_col="#ffb347",
             shoe="#0f1a12"),
    ],
}


def draw_characters():
    for key, skins in CHARACTERS.items():
        for n, look in enumerate(skins, 1):
            base = f"character/{key}/skin_{n}"
            who = f"{key.replace('_', ' ')}, skin {n}"
            for pose in ("idle", "run_1", "run_2"):
                s = Svg(CH_W, CH_H)
                s.add(*character_body(look, pose))
                emit(f"{base}/{pose}", s, f"Character {who}: {pose.replace('_', ' ')} pose, facing right", CH_PIVOT)
            s = Svg(CH_W, CH_H)
            s.add(*character_dead(look))
            emit(f"{base}/die", s, f"Character {who}: knocked flat", CH_PIVOT)
            s = Svg(BED_W, BED_H)
            s.add(*character_sleep(look))
            emit(f"{base}/sleep", s, f"Character {who}: asleep, on the bed canvas between bed and blanket")
            s = Svg(96, 96)
            s.add(group(character_body(look, "idle")[1:], "translate(48 50) scale(2.1) translate(-32 -31)"))
            emit(f"icon/character/{key}/skin_{n}", s, f"Portrait of the {who}")


# ---------------------------------------------------------------------------------------------
# Monsters: 96 x 112, facing right (mirrored for left), pivot between the feet. Poses: idle,
# move_1, move_2 (two-frame walk), attack (the strike), die (collapsed, muted colours and no glow,
# so a fade reads cleanly).
# ---------------------------------------------------------------------------------------------
MO_W, MO_H = 96, 112
MO_PIVOT = (0.5, 8 / 112)

MO_POSES = {
    #          bob, lean, back leg, front leg, back arm, front arm, wing
    "idle": (0, 0, 5, -5, 10, -10, 0),
    "move_1": (-3, 5, 26, -26, -30, 28, -14),
    "move_2": (-1, 5, -24, 24, 28, -30, 10),
    "attack": (-2, 12, 18, -22, -60, -105, -22),
}


def mute(col):
    """The dying look: colours drained towards a cold grey."""
    h = col.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    y = 0.3 * r + 0.59 * g + 0.11 * b
    r, g, b = (int(0.35 * c + 0.65 * y * 0.8 + 0.65 * 18) for c in (r, g, b))
    return f"#{min(r, 255):02x}{min(g, 255):02x}{min(b + 14, 255):02x}"


def eye(x, y, r, col, mood, slit=False):
    if mood == "dead":
        return [line(x - r, y - r, x + r, y + r, OUT, 2), line(x - r, y + r, x + r, y - r, OUT, 2)]
    out = [ellipse(x, y, r * 1.1, r * 0.9, col, sw=1.6)]
    out.append(ellipse(x + r * 0.2, y, r * 0.25 if slit else r * 0.45, r * 0.7 if slit else r * 0.45, OUT, stroke=None))
    return out


def mo_head(m, hx, hy, mood, P):
    k = m["kind"]
    skin = P(m["skin"])
    ecol = P(m.get("eye", "#ff3348"))
    atk = mood == "attack"
    out = []
    if k == "dracula":
        out += [poly([(hx - 22, hy + 14), (hx - 26, hy - 12), (hx - 10, hy + 4)], P("#9c1b31")),
                poly([(hx + 20, hy + 16), (hx + 14, hy - 8), (hx + 4, hy + 8)], P("#9c1b31"))]
        out += [poly([(hx - 14, hy - 2), (hx - 24, hy - 10), (hx - 13, hy + 6)], skin, sw=2)]
        out += [circle(hx, hy, 17, skin)]
        out += [path(f"M{hx - 17} {hy + 2} Q{hx - 19} {hy - 20} {hx} {hy - 18} Q{hx + 17} {hy - 17} {hx + 17} {hy - 3} "
                     f"Q{hx + 10} {hy - 10} {hx + 5} {hy - 4} L{hx + 1} {hy - 12} L{hx - 4} {hy - 3} Q{hx - 11} {hy - 8} "
                     f"{hx - 13} {hy + 3} Z", P("#1b1626"))]
        out += eye(hx + 5, hy + 1, 2.8, ecol, mood) + eye(hx + 12, hy + 1, 2.5, ecol, mood)
        out += [path(f"M{hx + 3} {hy - 4} L{hx + 9} {hy - 2}", "none", OUT, 2), path(f"M{hx + 10} {hy - 2} L{hx + 15} {hy - 4}", "none", OUT, 2)]
        if atk:
            out += [ellipse(hx + 9, hy + 10, 5, 4, P("#5a0f1f"), sw=2), poly([(hx + 6, hy + 7), (hx + 7.5, hy + 12), (hx + 9, hy + 7)], C["white"], sw=1),
                    poly([(hx + 10, hy + 7), (hx + 11.5, hy + 12), (hx + 13, hy + 7)], C["white"], sw=1)]
        elif mood != "dead":
            out += [path(f"M{hx + 5} {hy + 9} Q{hx + 9} {hy + 11} {hx + 13} {hy + 8}", "none", OUT, 1.8),
                    poly([(hx + 7, hy + 9.5), (hx + 8, hy + 13), (hx + 9.2, hy + 10)], C["white"], sw=1)]
    elif k == "succubus":
        hair = P("#5a1e5e")
        out += [path(f"M{hx - 16} {hy - 6} Q{hx - 26} {hy + 20} {hx - 18} {hy + 34} Q{hx - 8} {hy + 24} {hx - 4} {hy + 8} Z", hair)]
        out += [circle(hx, hy, 16, skin)]
        out += [path(f"M{hx - 16} {hy + 4} Q{hx - 18} {hy - 18} {hx + 2} {hy - 17} Q{hx + 18} {hy - 15} {hx + 16} {hy} "
                     f"Q{hx + 6} {hy - 10} {hx - 4} {hy - 7} Q{hx - 10} {hy - 2} {hx - 12} {hy + 6} Z", hair)]
        out += [path(f"M{hx - 8} {hy - 14} Q{hx - 16} {hy - 30} {hx - 4} {hy - 34} Q{hx - 10} {hy - 26} {hx - 3} {hy - 16} Z", P("#2a1430")),
                path(f"M{hx + 5} {hy - 15} Q{hx + 2} {hy - 30} {hx + 14} {hy - 32} Q{hx + 7} {hy - 25} {hx + 10} {hy - 14} Z", P("#2a1430"))]
        out += eye(hx + 5, hy + 2, 2.6, P("#ffd23f"), mood, True) + eye(hx + 12, hy + 2, 2.3, P("#ffd23f"), mood, True)
        if atk:
            out.append(ellipse(hx + 9, hy + 10, 3.5, 3, P("#5a0f1f"), sw=1.8))
        elif mood != "dead":
            out.append(path(f"M{hx + 6} {hy + 9} Q{hx + 9} {hy + 11} {hx + 12} {hy + 9}", "none", P("#9c1b31"), 2))
    elif k == "bat":
        out += [poly([(hx - 14, hy - 6), (hx - 20, hy - 34), (hx - 2, hy - 14)], skin),
                poly([(hx - 12, hy - 10), (hx - 17, hy - 28), (hx - 6, hy - 14)], P("#c98a9a"), stroke=None),
                poly([(hx + 2, hy - 15), (hx + 14, hy - 38), (hx + 15, hy - 8)], skin),
                poly([(hx + 5, hy - 15), (hx + 13, hy - 32), (hx + 13, hy - 11)], P("#c98a9a"), stroke=None)]
        out += [circle(hx, hy, 17, skin), ellipse(hx + 13, hy + 5, 8, 6.5, P(shade(m["skin"], 0.2)), sw=2),
                ellipse(hx + 17, hy + 3, 2.4, 1.8, OUT, stroke=None)]
        out += [path(f"M{hx - 15} {hy - 6} Q{hx - 4} {hy - 14} {hx + 8} {hy - 10}", "none", P(shade(m["skin"], -0.3)), 2.4)]
        out += eye(hx + 3, hy - 2, 3, ecol, mood) + eye(hx + 10, hy - 3, 2.5, ecol, mood)
        if mood != "dead":
            jaw = 5 if atk else 2
            out += [path(f"M{hx + 6} {hy + 9} Q{hx + 12} {hy + 9 + jaw * 2} {hx + 19} {hy + 8}", P("#5a0f1f") if atk else "none", OUT, 2),
                    poly([(hx + 8, hy + 9), (hx + 9.5, hy + 14), (hx + 11, hy + 9.5)], C["white"], sw=1),
                    poly([(hx + 14, hy + 9.5), (hx + 15.5, hy + 14), (hx + 17, hy + 9)], C["white"], sw=1)]
    elif k == "wolf":
        fur, lo = skin, P(shade(m["skin"], -0.25))
        out += [poly([(hx - 12, hy - 8), (hx - 14, hy - 30), (hx + 1, hy - 14)], fur),
                poly([(hx - 10, hy - 12), (hx - 12, hy - 25), (hx - 3, hy - 15)], P("#c98a9a"), stroke=None),
                poly([(hx + 2, hy - 14), (hx + 6, hy - 34), (hx + 13, hy - 10)], fur)]
        out += [circle(hx, hy, 16, fur)]
        jaw = 8 if atk else 0
        out += [path(f"M{hx + 6} {hy - 4} L{hx + 27} {hy + 1} Q{hx + 29} {hy + 6} {hx + 25} {hy + 8} L{hx + 8} {hy + 10} Z", fur),
                path(f"M{hx + 8} {hy + 9} L{hx + 24} {hy + 9 + jaw * 0.5} Q{hx + 22} {hy + 14 + jaw} {hx + 10} {hy + 15} Z",
                     P(shade(m["skin"], 0.25))),
                ellipse(hx + 27, hy + 2, 3.2, 2.6, OUT, stroke=None)]
        if atk:
            out += [poly([(hx + 12, hy + 9), (hx + 13.5, hy + 13), (hx + 15, hy + 9)], C["white"], sw=1),
                    poly([(hx + 18, hy + 9), (hx + 19.5, hy + 13), (hx + 21, hy + 9)], C["white"], sw=1)]
        out += [path(f"M{hx - 14} {hy + 6} L{hx - 20} {hy + 12} L{hx - 12} {hy + 12} L{hx - 16} {hy + 18} L{hx - 6} {hy + 14} Z", lo)]
        out += eye(hx + 5, hy - 3, 2.8, P("#ffd23f"), mood) + [path(f"M{hx + 1} {hy - 8} L{hx + 10} {hy - 5}", "none", OUT, 2.2)]
    elif k == "bull":
        horn = P("#efe3c2")
        out += [path(f"M{hx - 10} {hy - 12} Q{hx - 30} {hy - 14} {hx - 28} {hy - 34} Q{hx - 22} {hy - 22} {hx - 6} {hy - 20} Z", horn),
                path(f"M{hx + 8} {hy - 14} Q{hx + 28} {hy - 18} {hx + 24} {hy - 38} Q{hx + 20} {hy - 24} {hx + 4} {hy - 22} Z", horn)]
        out += [poly([(hx - 17, hy - 6), (hx - 28, hy - 4), (hx - 18, hy + 3)], skin)]
        out += [ellipse(hx, hy, 19, 18, skin),
                ellipse(hx + 12, hy + 8, 11, 9, P("#d9a07a")),
                ellipse(hx + 10, hy + 7, 1.8, 2.2, OUT, stroke=None), ellipse(hx + 17, hy + 7, 1.8, 2.2, OUT, stroke=None),
                circle(hx + 13.5, hy + 13, 4, "none", stroke=P(C["gold"]), sw=2.2),
                path(f"M{hx - 10} {hy - 14} Q{hx} {hy - 22} {hx + 10} {hy - 14} Q{hx + 2} {hy - 10} {hx - 10} {hy - 14} Z", P(shade(m["skin"], -0.3)))]
        out += eye(hx + 2, hy - 3, 2.6, ecol, mood) + eye(hx + 11, hy - 4, 2.3, ecol, mood)
        out += [path(f"M{hx - 2} {hy - 8} L{hx + 6} {hy - 5}", "none", OUT, 2.4)]
        if atk:
            out += [path(f"M{hx + 24} {hy + 2} q6 -3 8 -8 M{hx + 24} {hy + 8} q7 0 10 -3", "none", P("#dfe9ff"), 2)]
    elif k == "medusa":
        snake = P("#4f9e45")
        for i, (a, l) in enumerate([(-150, 17), (-120, 19), (-90, 20), (-60, 19), (-30, 17), (-175, 15)]):
            ar = math.radians(a)
            x1, y1 = hx + 14 * math.cos(ar), hy + 14 * math.sin(ar)
            x2, y2 = hx + (14 + l) * math.cos(ar + 0.35), hy + (14 + l) * math.sin(ar + 0.35)
            mx, my = hx + (14 + l * 0.6) * math.cos(ar - 0.25), hy + (14 + l * 0.6) * math.sin(ar - 0.25)
            out += [path(f"M{fmt(x1)} {fmt(y1)} Q{fmt(mx)} {fmt(my)} {fmt(x2)} {fmt(y2)}", "none", OUT, 8),
                    path(f"M{fmt(x1)} {fmt(y1)} Q{fmt(mx)} {fmt(my)} {fmt(x2)} {fmt(y2)}", "none", snake, 4.5),
                    ellipse(x2, y2, 4.2, 3.2, snake, sw=1.8, extra=f'transform="rotate({fmt(a + 20)} {fmt(x2)} {fmt(y2)})"')]
            if mood != "dead":
                out.append(circle(x2 + 1, y2 - 0.5, 0.9, P("#ffd23f"), stroke=None))
        out += [circle(hx, hy, 16, skin),
                path(f"M{hx - 6} {hy + 8} q3 2 6 0 M{hx - 9} {hy + 2} q3 2 6 0", "none", P(shade(m["skin"], -0.25)), 1.4)]
        out += eye(hx + 5, hy + 1, 2.8, P("#ffd23f"), mood, True) + eye(hx + 12, hy + 1, 2.4, P("#ffd23f"), mood, True)
        if atk:
            out += [ellipse(hx + 9, hy + 9, 3.5, 3, P("#5a0f1f"), sw=1.8), path(f"M{hx + 11} {hy + 10} l6 2 l-2 2 m2 -2 l1 3", "none", P(C["red"]), 1.6)]
        elif mood != "dead":
            out.append(path(f"M{hx + 6} {hy + 9} Q{hx + 9} {hy + 10} {hx + 13} {hy + 8}", "none", OUT, 1.8))
    return out


def mo_wing(x, y, span, col, membrane, angle, flip=False):
    sx = -1 if flip else 1
    d = (f"M{x} {y} L{x - sx * span * 0.25} {y - span * 0.75} Q{x - sx * span * 0.55} {y - span * 0.55} {x - sx * span * 1.0} {y - span * 0.6} "
         f"Q{x - sx * span * 0.8} {y - span * 0.25} {x - sx * span * 0.95} {y + span * 0.05} Q{x - sx * span * 0.65} {y - span * 0.02} "
         f"{x - sx * span * 0.6} {y + span * 0.3} Q{x - sx * span * 0.35} {y + span * 0.08} {x} {y + span * 0.2} Z")
    ribs = "".join(f"M{x} {y} L{fmt(x - sx * span * px)} {fmt(y + span * py)} " for px, py in ((1.0, -0.6), (0.95, 0.05), (0.6, 0.3)))
    return group([path(d, membrane), path(ribs, "none", col, 2.2)], f"rotate({fmt(angle * sx)} {x} {y})")


def monster(m, pose):
    dead = pose == "die"
    P = mute if dead else (lambda c: c)
    bob, lean, bl, fl, ba, fa, wing = MO_POSES["idle" if dead else pose]
    k = m["kind"]
    skin, body, legc = P(m["skin"]), P(m["body"]), P(m.get("legs", m["body"]))
    big = 1.15 if k == "bull" else 1.0
    hip_y = 80 + bob * 0.5
    out = []
    # Behind the body: wings, cape, tail.
    back = []
    if k == "dracula":
        spread = 1.5 if pose == "attack" else (1.15 if pose.startswith("move") else 1.0)
        back.append(path(f"M38 52 Q{fmt(48 - 30 * spread)} 70 {fmt(44 - 26 * spread)} 100 Q48 104 {fmt(54 + 22 * spread)} 100 "
                         f"Q{fmt(62 + 22 * spread)} 70 60 52 Z", P("#1a1426")))
        back.append(path(f"M40 56 Q{fmt(48 - 24 * spread)} 72 {fmt(46 - 20 * spread)} 97 Q48 100 {fmt(52 + 16 * spread)} 97 "
                         f"Q{fmt(60 + 16 * spread)} 72 58 56 Z", P("#9c1b31"), stroke=None))
    if k in ("succubus", "bat"):
        span = 34 if k == "succubus" else 40
        memb = P("#8e3a8a") if k == "succubus" else P("#6f7a5e")
        bone = P("#3a1440") if k == "succubus" else P("#3c4431")
        back += [mo_wing(40, 56 + bob, span, bone, memb, wing, False), mo_wing(54, 54 + bob, span * 0.8, bone, shade(memb, -0.2) if not dead else memb, -wing, True)]
    if k == "succubus":
        back.append(path(f"M36 78 Q18 84 16 70 Q14 60 8 58", "none", OUT, 5.5))
        back.append(path(f"M36 78 Q18 84 16 70 Q14 60 8 58", "none", skin, 3))
        back.append(poly([(8, 58), (3, 52), (11, 51), (12, 60)], P("#5a1e5e"), sw=1.8))
    out.append(shadow(48, 104, 26, 6))
    out.append(group(back, f"rotate({fmt(lean)} 48 {fmt(hip_y)})"))
    # Legs, or Medusa's coiled tail.
    if k == "medusa":
        tail = P("#4f9e45")
        belly = P("#c7e39a")
        wig = {"idle": 0, "move_1": 5, "move_2": -5, "attack": 3}["idle" if dead else pose]
        out += [path(f"M36 70 Q30 92 50 98 Q78 104 86 90 Q{fmt(90 + wig)} 80 {fmt(78 + wig)} 78 Q70 80 72 88 Q66 92 56 88 Q46 84 60 70 Z", tail),
                path(f"M42 82 Q46 94 58 95 Q74 97 80 90", "none", belly, 3),
                path(f"M{fmt(78 + wig)} 78 Q{fmt(84 + wig)} 70 {fmt(80 + wig)} 64", "none", OUT, 6),
                path(f"M{fmt(78 + wig)} 78 Q{fmt(84 + wig)} 70 {fmt(80 + wig)} 64", "none", tail, 3.5)]
    else:
        lw = 11 * big
        shoe = P(m.get("feet", "#241c30"))
        out.append(limb(42, hip_y - 2, 20, lw, shade(legc, -0.2), bl, shade(shoe, -0.1), foot=True))
        out.append(limb(54, hip_y - 2, 20, lw, legc, fl, shoe, foot=True))
    # Torso, head and front arm lean together.
    up = []
    back_arm = limb(36, 55 + bob, 21, 9 * big, shade(P(m.get("sleeve", m["body"])), -0.2), ba, shade(skin, -0.15), 5)
    tw = 32 * big
    up.append(rect(48 - tw / 2, 50 + bob, tw, 32, body, rx=12))
    d = m.get("detail")
    if d == "vest":
        up += [poly([(42, 52 + bob), (48, 70 + bob), (54, 52 + bob)], P("#9c1b31"), sw=1.8), poly([(45, 52 + bob), (48, 58 + bob), (51, 52 + bob)], P(C["white"]), sw=1.2),
               circle(48, 64 + bob, 2, P(C["gold"]), sw=1)]
    elif d == "chest":
        up += [ellipse(48, 64 + bob, 11, 10, P(shade(m["body"], 0.3)), stroke=None), rect(32, 75 + bob, 32, 7, P("#4a3a6a"), rx=3, sw=2)]
    elif d == "belt":
        up += [rect(48 - tw / 2 + 1, 72 + bob, tw - 2, 6, P("#3b2418"), sw=2), rect(44, 71 + bob, 8, 8, P(C["gold"]), rx=1.5, sw=1.6),
               poly([(38, 78 + bob), (58, 78 + bob), (54, 90 + bob), (42, 90 + bob)], P("#9c1b31"))]
    elif d == "gold":
        up += [path(f"M36 {56 + bob} Q48 {66 + bob} 60 {56 + bob}", "none", P(C["gold"]), 5), circle(48, 62 + bob, 3, P("#e2384d"), sw=1.4)]
    elif d == "dress":
        up += [path(f"M34 {70 + bob} L62 {70 + bob} L66 {86 + bob} L30 {86 + bob} Z", body), line(36, 62 + bob, 60, 62 + bob, P(C["gold"]), 2)]
    elif d == "rag":
        up += [poly([(34, 74 + bob), (62, 74 + bob), (58, 88 + bob), (52, 82 + bob), (46, 90 + bob), (40, 82 + bob)], P("#5a4a3a"))]
    mood = "dead" if dead else ("attack" if pose == "attack" else "awake")
    head = mo_head(m, 50, 34 + bob, mood, P)
    ax, ay = 60, 55 + bob
    front_arm = [limb(ax, ay, 21, 9 * big, P(m.get("sleeve", m["body"])), fa, skin, 5.2)]
    a = math.radians(fa)
    hx, hy = ax - 21 * math.sin(a), ay + 21 * math.cos(a)
    if not dead and m.get("claws", True):
        for i in (-1, 0, 1):
            ang = a + math.pi / 2 + i * 0.45
            front_arm.append(line(hx + 4 * math.cos(ang), hy + 4 * math.sin(ang), hx + 9 * math.cos(ang), hy + 9 * math.sin(ang), OUT, 2.4))
            front_arm.append(line(hx + 4 * math.cos(ang), hy + 4 * math.sin(ang), hx + 8.5 * math.cos(ang), hy + 8.5 * math.sin(ang), P("#f4f1ff"), 1.1))
    if k == "bull":
        axe = [line(0, 8, 0, -30, P(C["wood_lo"]), 4), path("M0 -30 Q16 -36 18 -20 Q14 -14 0 -18 Z", P(C["steel"]), sw=2),
               path("M0 -30 Q-12 -34 -13 -22 Q-10 -18 0 -20 Z", P(C["steel_lo"]), sw=2)]
        rot = 75 if pose == "attack" else 150
        front_arm.append(group(axe, f"translate({fmt(hx)} {fmt(hy)}) rotate({rot})"))
    if pose == "attack" and not dead:
        front_arm.append(path(f"M{fmt(hx + 6)} {fmt(hy - 16)} Q{fmt(hx + 24)} {fmt(hy)} {fmt(hx + 8)} {fmt(hy + 20)}", "none", P("#ffffff"), 3, 'opacity="0.7"'))
    upper = [back_arm] + up + head + front_arm
    out.append(group(upper, f"rotate({fmt(lean)} 48 {fmt(hip_y)})"))
    if dead:
        return [shadow(48, 96, 40, 9, 0.28), group(out[1:], "translate(8 -6) scale(0.84) translate(50 0) rotate(-80 48 100)")]
    return out


MONSTERS = {
    "dracula": dict(kind="dracula", skin="#d5e0d8", body="#2a2438", legs="#1b1626", detail="vest", feet="#120e1a"),
    "succubus": dict(kind="succubus", skin="#e9a0c8", body="#6a2c91", legs="#e9a0c8", detail="dress", feet="#2a1430"),
    "baital_vampire": dict(kind="bat", skin="#8e9c7c", body="#6f7a5e", legs="#6f7a5e", detail="rag", eye="#ff4d3d",
                           feet="#3c4431"),
    "were_wolf": dict(kind="wolf", skin="#7d8aa6", body="#7d8aa6", legs="#4a3a6a", detail="chest", feet="#4f5a72"),
    "minotaurus": dict(kind="bull", skin="#8a4b32", body="#8a4b32", legs="#6b3622", detail="belt", feet="#2a1a12",
                       claws=False),
    "medusa": dict(kind="medusa", skin="#7cbf6a", body="#7cbf6a", detail="gold"),
}


def draw_monsters():
    for key, m in MONSTERS.items():
        for pose in ("idle", "move_1", "move_2", "attack", "die"):
            s = Svg(MO_W, MO_H)
            s.add(*monster(m, pose))
            emit(f"monster/{key}/{pose}", s, f"Monster {key.replace('_', ' ')}: {pose.replace('_', ' ')} pose, facing right",
                 MO_PIVOT)
        s = Svg(96, 96)
        s.add(group(monster(m, "idle")[1:], "translate(48 52) scale(1.45) translate(-48 -40)"))
        emit(f"icon/monster/{key}", s, f"Portrait of the monster {key.replace('_', ' ')}")


# ---------------------------------------------------------------------------------------------
# Bullets and effects: pivot at the centre. Effects are single frames the renderer scales, turns
# and fades; glows are soft-edged so they blend over anything.
# ---------------------------------------------------------------------------------------------
def burst(s, cx, cy, r_out, r_in, n, fill, core, rot=-90):
    return [s.glow(cx, cy, r_out * 1.2, fill, 0.6), poly(star_points(cx, cy, r_out, r_in, n, rot), fill, sw=2),
            poly(star_points(cx, cy, r_out * 0.55, r_in * 0.55, n, rot), core, stroke=None)]


def heart(cx, cy, r, fill, sw=2.2):
    return path(f"M{fmt(cx)} {fmt(cy + r * 0.9)} C{fmt(cx - r * 1.6)} {fmt(cy - r * 0.1)} {fmt(cx - r * 0.9)} {fmt(cy - r * 1.3)} "
                f"{fmt(cx)} {fmt(cy - r * 0.45)} C{fmt(cx + r * 0.9)} {fmt(cy - r * 1.3)} {fmt(cx + r * 1.6)} {fmt(cy - r * 0.1)} "
                f"{fmt(cx)} {fmt(cy + r * 0.9)} Z", fill, sw=sw)


def coin(cx, cy, r, sw=2.5):
    return [circle(cx, cy, r, C["gold"], sw=sw), circle(cx, cy, r * 0.72, "none", stroke=C["gold_lo"], sw=max(1.2, r * 0.12)),
            path(f"M{fmt(cx - r * 0.45)} {fmt(cy - r * 0.35)} A{fmt(r * 0.55)} {fmt(r * 0.55)} 0 0 1 {fmt(cx + r * 0.2)} {fmt(cy - r * 0.6)}",
                 "none", C["gold_hi"], max(1.5, r * 0.16)),
            poly(star_points(cx, cy + r * 0.05, r * 0.38, r * 0.16), C["gold_lo"], stroke=None)]


def gem(cx, cy, r, col="#4ad7ff", lo="#2a7de1", hi="#d6f7ff"):
    top = cy - r * 0.55
    return [poly([(cx - r, top), (cx - r * 0.55, cy - r), (cx + r * 0.55, cy - r), (cx + r, top), (cx, cy + r)], col, sw=2.5),
            poly([(cx - r, top), (cx + r, top), (cx, cy + r)], lo, stroke=None, extra='opacity="0.55"'),
            poly([(cx - r * 0.55, cy - r), (cx - r * 0.2, top), (cx + r * 0.2, top), (cx + r * 0.55, cy - r)], hi, stroke=None, extra='opacity="0.8"'),
            polyline([(cx - r, top), (cx + r, top)], OUT, 1.6)]


def bolt_shape(cx, cy, h, fill, sw=2.5):
    k = h / 40
    p_ = [(8, -20), (-8, 2), (1, 2), (-5, 20), (10, -4), (1, -4), (6, -20)]
    return poly([(cx + x * k, cy + y * k) for x, y in p_], fill, sw=sw)


def flame(cx, cy, h, outer="#ff7a2f", inner="#ffd23f"):
    w = h * 0.45
    return [path(f"M{fmt(cx)} {fmt(cy - h)} Q{fmt(cx + w * 1.3)} {fmt(cy - h * 0.35)} {fmt(cx + w)} {fmt(cy - h * 0.1)} "
                 f"A{fmt(w)} {fmt(w)} 0 0 1 {fmt(cx - w)} {fmt(cy - h * 0.1)} Q{fmt(cx - w * 1.2)} {fmt(cy - h * 0.5)} {fmt(cx)} {fmt(cy - h)} Z", outer, sw=2),
            path(f"M{fmt(cx)} {fmt(cy - h * 0.6)} Q{fmt(cx + w * 0.7)} {fmt(cy - h * 0.2)} {fmt(cx + w * 0.5)} {fmt(cy - h * 0.05)} "
                 f"A{fmt(w * 0.5)} {fmt(w * 0.5)} 0 0 1 {fmt(cx - w * 0.5)} {fmt(cy - h * 0.05)} Q{fmt(cx - w * 0.6)} {fmt(cy - h * 0.3)} {fmt(cx)} {fmt(cy - h * 0.6)} Z", inner, stroke=None)]


def puff(s, cx, cy, r, col, alpha=0.9):
    return [group([circle(cx - r * 0.5, cy + r * 0.1, r * 0.6, col, sw=2), circle(cx + r * 0.45, cy + r * 0.15, r * 0.55, col, sw=2),
                   circle(cx, cy - r * 0.3, r * 0.65, col, sw=2), circle(cx, cy + r * 0.2, r * 0.55, col, stroke=None),
                   circle(cx - r * 0.2, cy - r * 0.45, r * 0.2, shade(col, 0.4), stroke=None)], extra=f'opacity="{alpha}"')]


def draw_fx():
    def fx(name, w, h, title, build):
        s = Svg(w, h)
        s.add(*build(s))
        emit(name, s, title)

    fx("bullet/normal", 24, 24, "Turret bullet", lambda s: [s.glow(12, 12, 12, C["cyan"], 0.9), circle(12, 12, 5, C["cyan_hi"], stroke=C["cyan_lo"], sw=2), circle(10.5, 10.5, 1.6, C["white"], stroke=None)])
    fx("bullet/zeus", 32, 32, "Bullet of Zeus's skill: a ball of lightning", lambda s: [s.glow(16, 16, 16, "#ffe14d", 0.95), circle(16, 16, 7, "#fff3a0", stroke="#ffb800", sw=2), polyline([(6, 10), (12, 14), (9, 18), (15, 22)], C["white"], 1.8), polyline([(26, 8), (20, 13), (24, 17)], C["white"], 1.6)])
    fx("bullet/witch", 28, 28, "Bullet of the Witch's skill: a green hex orb", lambda s: [s.glow(14, 14, 14, C["green"], 0.9), circle(14, 14, 6.5, "#b6ff9e", stroke=C["green_lo"], sw=2), circle(12, 12, 2, C["white"], stroke=None), circle(22, 8, 2, C["green"], stroke=None), circle(6, 20, 1.6, C["green"], stroke=None)])
    # The later levels' bullets are pictures of their own (drawn at their own size, the turret does not
    # scale them): a charged orb trailing its glow behind it (bullets fly along +x).
    fx("bullet/normal_large", 48, 48, "Turret bullet of the later levels: a charged orb with its trail", lambda s: [
        s.glow(26, 24, 22, C["cyan"], 0.95),
        path("M3 24 Q13 16 26 15 L26 33 Q13 32 3 24 Z", C["cyan"], stroke=None, extra='opacity="0.55"'),
        circle(28, 24, 9.5, C["cyan"], stroke=C["cyan_lo"], sw=2.5), circle(28, 24, 5, C["cyan_hi"], stroke=None),
        circle(25.5, 21, 2.4, C["white"], stroke=None)])
    fx("bullet/witch_large", 48, 48, "The Witch's bullet of the later levels: a hex orb trailing green sparks", lambda s: [
        s.glow(26, 24, 22, C["green"], 0.95),
        path("M3 24 Q13 16 26 15 L26 33 Q13 32 3 24 Z", C["green"], stroke=None, extra='opacity="0.5"'),
        circle(28, 24, 9.5, "#b6ff9e", stroke=C["green_lo"], sw=2.5), circle(25.5, 21, 2.8, C["white"], stroke=None),
        circle(10, 17, 2.2, C["green"], stroke=None), circle(8, 30, 1.8, C["green"], stroke=None), circle(15, 34, 1.4, C["green"], stroke=None)])
    fx("bullet/poison_jug", 32, 32, "The Witch's poison jug, thrown from the door", lambda s: [
        path("M12 6 L20 6 L19 12 Q27 15 26 22 Q25 29 16 29 Q7 29 6 22 Q5 15 13 12 Z", "#dfe9ff"),
        path("M7.5 19 Q16 16 24.5 19 Q25 28 16 28 Q7 28 7.5 19 Z", C["green"], stroke=None),
        rect(11, 3, 10, 4, C["wood_lo"], rx=1.5, sw=1.8), circle(12, 21, 1.6, C["white"], stroke=None), circle(20, 24, 1.2, "#d6ffc9", stroke=None)])
    fx("effect/hit_spark", 48, 48, "Bullet hit spark", lambda s: burst(s, 24, 24, 20, 6, 6, C["cyan_hi"], C["white"]))
    fx("effect/explosion", 96, 96, "Explosion", lambda s: [s.glow(48, 48, 48, "#ff7a2f", 0.8)] + burst(s, 48, 48, 40, 22, 9, "#ff7a2f", "#ffd23f", -80) +
       [circle(48, 48, 12, "#fff3c4", stroke=None)] + puff(s, 22, 26, 10, "#4a4466", 0.8) + puff(s, 74, 70, 9, "#4a4466", 0.8))
    fx("effect/heal", 64, 64, "Healing sparkle", lambda s: [s.glow(32, 32, 30, C["green"], 0.6), rect(26, 12, 12, 40, C["green"], rx=3), rect(12, 26, 40, 12, C["green"], rx=3),
       rect(28, 14, 4, 36, "#b6ffc4", rx=1.5, stroke=None), poly(star_points(52, 12, 6, 2, 4), C["white"], stroke=None), poly(star_points(12, 50, 5, 1.6, 4), C["white"], stroke=None)])
    fx("effect/coin_pop", 64, 64, "A coin popping out", lambda s: [s.glow(32, 32, 30, C["gold_hi"], 0.6)] +
       [line(32 + 20 * math.cos(a), 32 + 20 * math.sin(a), 32 + 29 * math.cos(a), 32 + 29 * math.sin(a), C["gold_hi"], 3) for a in [i * math.pi / 4 for i in range(8)]] + coin(32, 32, 15))
    fx("effect/stun_stars", 64, 32, "Stun stars circling a head", lambda s: [ellipse(32, 18, 26, 8, "none", stroke="#ffe14d", sw=1.6, extra='opacity="0.6"'),
       poly(star_points(10, 18, 7, 3), "#ffe14d", sw=1.8), poly(star_points(32, 24, 8, 3.4), "#ffe14d", sw=1.8), poly(star_points(54, 14, 7, 3), "#ffe14d", sw=1.8)])
    fx("effect/level_up", 96, 96, "Level-up glow rising from an upgraded item", lambda s: [s.glow(48, 60, 44, C["gold_hi"], 0.55)] +
       [poly([(48 + dx - 4, 92), (48 + dx + 4, 92), (48 + dx * 0.6, 20 + abs(dx))], C["gold_hi"], stroke=None, extra='opacity="0.55"') for dx in (-30, -15, 0, 15, 30)] +
       [poly([(48, 14), (66, 36), (56, 36), (56, 52), (40, 52), (40, 36), (30, 36)], C["gold"], sw=2.5),
        poly(star_points(20, 30, 6, 2, 4), C["white"], stroke=None), poly(star_points(78, 44, 5, 1.6, 4), C["white"], stroke=None)])
    fx("effect/meteor", 64, 96, "Falling meteorite with its fiery trail (falls towards the bottom)", lambda s: [
        path("M32 86 Q6 40 20 2 Q30 30 44 2 Q58 40 32 86 Z", "#ff7a2f", stroke=None, extra='opacity="0.6"'),
        path("M32 84 Q16 50 26 14 Q32 38 38 14 Q48 50 32 84 Z", "#ffd23f", stroke=None, extra='opacity="0.8"'),
        s.glow(32, 72, 22, "#ff7a2f", 0.8), circle(32, 72, 15, "#6b4a3a"), circle(27, 68, 4, "#8a6450", stroke=None),
        circle(37, 76, 3, "#4a3228", stroke=None), path("M20 66 Q32 56 44 66", "none", "#ffb347", 2.5)])
    fx("effect/meteor_impact", 128, 96, "Meteorite impact: crater burst", lambda s: [s.glow(64, 56, 56, "#ff7a2f", 0.7), ellipse(64, 70, 46, 16, "#2a1a24", stroke=None, extra='opacity="0.6"')] +
       burst(s, 64, 52, 44, 20, 10, "#ff7a2f", "#ffd23f", -90) + puff(s, 26, 30, 14, "#4a4466", 0.85) + puff(s, 102, 32, 12, "#4a4466", 0.85) +
       [poly([(20, 76), (28, 66), (34, 80)], "#6b4a3a", sw=2), poly([(96, 80), (104, 66), (110, 78)], "#6b4a3a", sw=2)])
    fx("effect/smoke", 64, 64, "Grey smoke puff", lambda s: puff(s, 32, 34, 24, "#7d7a99"))
    fx("effect/smoke_orange", 64, 64, "Orange smoke puff", lambda s: puff(s, 32, 34, 24, "#ff9a4d"))
    fx("effect/aura", 96, 96, "Glow around a monster using a skill", lambda s: [s.glow(48, 48, 48, C["purple_hi"], 0.75), circle(48, 48, 40, "none", stroke=C["purple_hi"], sw=3, extra='opacity="0.7" stroke-dasharray="10 8"')])
    fx("effect/destroy", 96, 96, "An item smashed by a monster: debris", lambda s: puff(s, 48, 52, 26, "#6a6688", 0.85) +
       [poly([(20, 30), (30, 24), (28, 36)], C["iron"], sw=2), poly([(70, 22), (80, 30), (70, 34)], C["wood"], sw=2), poly([(74, 70), (86, 66), (80, 78)], C["iron_lo"], sw=2), poly([(14, 66), (24, 70), (16, 78)], C["wood_lo"], sw=2)])
    fx("effect/holy_water", 64, 64, "Holy water splash on a monster", lambda s: [s.glow(32, 32, 30, "#7fd4ff", 0.6)] +
       [path(f"M{fmt(32 + 20 * math.cos(a))} {fmt(32 + 20 * math.sin(a) - 6)} q-4 6 0 9 q4 -3 0 -9 Z", "#b9f1ff", sw=1.6) for a in [i * math.pi / 3 for i in range(6)]] +
       [circle(32, 32, 9, "#b9f1ff", stroke="#3a8dff", sw=2), rect(30.5, 24, 3, 16, C["gold"], stroke=None), rect(26, 28, 12, 3, C["gold"], stroke=None)])
    fx("effect/electric", 64, 64, "Electric arcs around a turret", lambda s: [s.glow(32, 32, 30, "#ffe14d", 0.45),
       polyline([(6, 30), (16, 22), (22, 34), (32, 18), (40, 32), (48, 22), (58, 30)], "#fff3a0", 2.5),
       polyline([(10, 46), (22, 40), (30, 50), (42, 40), (54, 48)], "#ffe14d", 2)])
    fx("effect/trap_snap", 64, 64, "A trap snapping shut on a monster", lambda s: burst(s, 32, 32, 24, 10, 8, C["steel_hi"], C["white"], -90) +
       [path("M10 40 Q32 20 54 40", "none", OUT, 5), path("M10 40 Q32 20 54 40", "none", C["steel"], 3)])
    fx("effect/stun_item", 64, 64, "Stun from the stun support item: a dizzy spiral", lambda s: [s.glow(32, 32, 30, "#ffe14d", 0.5),
       path("M32 32 m0 -3 a3 3 0 1 1 -3 3 a6 6 0 1 1 6 6 a9 9 0 1 1 -9 -9 a12 12 0 1 1 12 12 a15 15 0 1 1 -15 -15", "none", "#ffe14d", 3)])
    fx("effect/cross_shield", 96, 96, "A door made immune by the Cross: golden shield", lambda s: [s.glow(48, 48, 48, C["gold_hi"], 0.6),
       path("M48 10 L80 22 Q80 62 48 86 Q16 62 16 22 Z", C["gold"], sw=3, extra='fill-opacity="0.35"'),
       rect(44, 28, 8, 40, C["gold"], rx=2, sw=2), rect(34, 38, 28, 8, C["gold"], rx=2, sw=2)])
    fx("effect/door_shield", 96, 96, "The door-protect support item: a blue energy dome", lambda s: [s.glow(48, 52, 48, C["cyan"], 0.5),
       path("M8 70 A40 40 0 0 1 88 70 Z", C["cyan"], stroke=C["cyan_hi"], sw=3, extra='fill-opacity="0.25"'),
       path("M20 70 A28 28 0 0 1 48 42 M48 42 A28 28 0 0 1 76 70 M30 56 L66 56 M48 42 L48 70", "none", C["cyan_hi"], 1.6, 'opacity="0.6"')])
    fx("effect/frost", 64, 64, "Cold air of the air conditioner around a door", lambda s: [s.glow(32, 32, 30, "#bfe9ff", 0.55)] +
       [g for a in range(0, 180, 45) for g in [line(32 - 22 * math.cos(math.radians(a)), 32 - 22 * math.sin(math.radians(a)), 32 + 22 * math.cos(math.radians(a)), 32 + 22 * math.sin(math.radians(a)), "#dff6ff", 3)]] +
       [circle(32, 32, 5, "#ffffff", stroke="#8fd8ff", sw=2)])
    fx("effect/scare", 64, 64, "A scared turret: a ghostly fright", lambda s: [s.glow(32, 32, 30, C["purple"], 0.5),
       path("M16 52 L16 28 A16 16 0 0 1 48 28 L48 52 L42 46 L36 52 L30 46 L24 52 Z", "#e9e4ff"),
       ellipse(26, 30, 3, 4.5, OUT, stroke=None), ellipse(38, 30, 3, 4.5, OUT, stroke=None), ellipse(32, 41, 4, 5, OUT, stroke=None)])
    fx("effect/poison_burst", 96, 96, "The poison jug's burst", lambda s: [s.glow(48, 52, 46, C["green"], 0.6)] + puff(s, 48, 54, 30, "#7fe05a", 0.85) +
       [circle(20, 24, 5, C["green"], sw=2), circle(78, 28, 4, C["green"], sw=2), circle(70, 82, 3.5, C["green"], sw=2), circle(40, 38, 3, "#d6ffc9", stroke=None)])
    fx("effect/lightning", 48, 128, "Lightning striking a monster (strikes at the bottom)", lambda s: [s.glow(24, 112, 24, "#ffe14d", 0.8),
       poly([(30, 0), (12, 52), (24, 52), (10, 128), (38, 58), (26, 58), (40, 0)], "#fff3a0", stroke="#ffb800", sw=2.5)])
    fx("effect/burn", 64, 64, "A monster burning and losing health", lambda s: [s.glow(32, 44, 28, "#ff7a2f", 0.55)] + flame(22, 58, 34) + flame(40, 60, 42) + flame(31, 56, 24, "#ffd23f", "#fff3c4"))
    fx("effect/charm", 64, 64, "A charmed turret: hearts", lambda s: [s.glow(32, 32, 28, C["pink"], 0.55), heart(32, 34, 14, C["pink"]), heart(52, 14, 6, "#ffb3d9", 1.6), heart(12, 18, 5, "#ffb3d9", 1.6)])
    fx("effect/heart_fly", 32, 32, "The heart flying from a charming monster to a turret", lambda s: [s.glow(16, 16, 16, C["pink"], 0.6), heart(16, 17, 9, C["pink"])])
    fx("effect/money_x2", 64, 64, "Coin glow of the money x2 item over a bed", lambda s: [s.glow(32, 36, 30, C["gold_hi"], 0.6)] + coin(24, 38, 13) + coin(40, 30, 13))
    fx("effect/blood", 64, 48, "Blood of a killed occupant", lambda s: [ellipse(32, 26, 24, 14, C["red_lo"], sw=2), circle(10, 12, 4, C["red_lo"], sw=1.6), circle(56, 38, 3.5, C["red_lo"], sw=1.6), ellipse(26, 22, 8, 4, C["red"], stroke=None)])
    fx("effect/burn_door", 64, 64, "Fire on a burning door", lambda s: [s.glow(32, 40, 30, "#ff7a2f", 0.55)] + flame(14, 58, 30) + flame(32, 60, 44) + flame(50, 58, 32) + flame(32, 56, 22, "#ffd23f", "#fff3c4"))
    fx("effect/repair", 64, 64, "A door being repaired", lambda s: [s.glow(32, 32, 28, C["green"], 0.5),
       group([rect(28, 10, 8, 36, C["steel"], rx=3), circle(32, 12, 9, C["steel"]), rect(28.5, 2, 7, 9, C["green_lo"], stroke=None)], "rotate(40 32 32)"),
       poly(star_points(14, 14, 5, 1.8, 4), C["white"], stroke=None), poly(star_points(50, 50, 5, 1.8, 4), C["white"], stroke=None)])


# ---------------------------------------------------------------------------------------------
# Monster skills: the pictures a monster's own skills show on its body. Turrets that a skill stuns,
# scares or charms show the turret states above; these are the monster's side.
# ---------------------------------------------------------------------------------------------
MONSTER_W, MONSTER_H = 96, 112
MONSTER_PIVOT = (0.5, 8 / 112)


def drop(cx, cy, r, fill, sw=1.8):
    """A droplet pointing up, its round end at (cx, cy)."""
    return path(f"M{fmt(cx)} {fmt(cy - r * 2.2)} Q{fmt(cx + r * 1.2)} {fmt(cy - r * 0.6)} {fmt(cx + r)} {fmt(cy)} "
                f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(cx - r)} {fmt(cy)} Q{fmt(cx - r * 1.2)} {fmt(cy - r * 0.6)} {fmt(cx)} {fmt(cy - r * 2.2)} Z", fill, sw=sw)


def draw_skills():
    def fx(name, w, h, title, build, pivot=(0.5, 0.5)):
        s = Svg(w, h)
        s.add(*build(s))
        emit(name, s, title, pivot)

    # Skill I: blood drawn in from the door it strikes, swirling into the monster.
    fx("effect/life_drain", 64, 64, "Skill I: a monster draining life with its strike", lambda s: [s.glow(32, 32, 30, C["red"], 0.55),
       path("M8 40 Q18 14 32 30 Q44 44 56 20", "none", C["red_hi"], 3, 'opacity="0.7" stroke-dasharray="6 5"')] +
       [drop(14, 40, 5, C["red"]), drop(32, 34, 6.5, C["red"]), drop(52, 26, 4.5, C["red"]), circle(30.5, 30, 2, C["red_hi"], stroke=None)])
    # Skill L on the werewolf: a dark red mist rising round the body, and a red haze drawn over it.
    fx("effect/blood_mist", 64, 64, "Skill L: the werewolf's blood-red mist", lambda s: [s.glow(32, 34, 30, C["red_lo"], 0.6)] +
       puff(s, 32, 36, 20, C["red_lo"], 0.75) + [drop(16, 20, 3.5, C["red"], 1.4), drop(50, 16, 3, C["red"], 1.4)])
    fx("effect/blood_rage", MONSTER_W, MONSTER_H, "Skill L: the werewolf's red haze, drawn over its body", lambda s: [
        ellipse(48, 62, 40, 50, s.radial([(0, C["red"], 0.0), (0.6, C["red"], 0.18), (0.85, C["red_hi"], 0.42), (1, C["red"], 0)]), stroke=None),
        s.glow(48, 34, 16, C["red_hi"], 0.35)], MONSTER_PIVOT)


# ---------------------------------------------------------------------------------------------
# Icons: 96 x 96, pivot at the centre. Glyph icons (close, pause, sound...) are light shapes with
# the dark outline, so they read on every button colour; no icon holds text.
# ---------------------------------------------------------------------------------------------
GLYPH = "#f4f1ff"


def up_badge(x=74, y=72, r=15):
    return [circle(x, y, r, C["green"], sw=2.5),
            poly([(x, y - r * 0.62), (x + r * 0.6, y), (x + r * 0.25, y), (x + r * 0.25, y + r * 0.6), (x - r * 0.25, y + r * 0.6),
                  (x - r * 0.25, y), (x - r * 0.6, y)], C["white"], sw=1.6)]


def star_badge(x=74, y=72, r=15):
    return [circle(x, y, r, C["purple"], sw=2.5), poly(star_points(x, y + 1, r * 0.7, r * 0.3), C["gold"], sw=1.4)]


def sword(cx, cy, scale=1.0, rot=-45):
    k = scale
    return group([rect(-4 * k, -34 * k, 8 * k, 44 * k, C["steel_hi"], rx=2 * k), poly([(-4 * k, -34 * k), (0, -42 * k), (4 * k, -34 * k)], C["steel_hi"]),
                  line(0, -36 * k, 0, 6 * k, C["steel_lo"], 1.6), rect(-13 * k, 9 * k, 26 * k, 6 * k, C["gold"], rx=2 * k),
                  rect(-3.5 * k, 14 * k, 7 * k, 14 * k, C["wood_lo"], rx=2 * k), circle(0, 30 * k, 4.5 * k, C["gold"])],
                 f"translate({fmt(cx)} {fmt(cy)}) rotate({rot})")


def dice(cx, cy, r):
    out = [rect(cx - r, cy - r, 2 * r, 2 * r, C["white"], rx=r * 0.35, sw=2.5)]
    for dx, dy in ((-0.5, -0.5), (0.5, 0.5), (0, 0), (0.5, -0.5), (-0.5, 0.5)):
        out.append(circle(cx + dx * r, cy + dy * r, r * 0.16, C["red"], stroke=None))
    return out


def speaker(muted=False, waves=True):
    out = [poly([(18, 38), (32, 38), (50, 22), (50, 74), (32, 58), (18, 58)], GLYPH)]
    if muted:
        out += [line(60, 36, 82, 60, OUT, 9), line(82, 36, 60, 60, OUT, 9), line(60, 36, 82, 60, C["red"], 5), line(82, 36, 60, 60, C["red"], 5)]
    elif waves:
        out += [path("M60 36 Q68 48 60 60", "none", OUT, 8), path("M60 36 Q68 48 60 60", "none", GLYPH, 4.5),
                path("M70 26 Q84 48 70 70", "none", OUT, 8), path("M70 26 Q84 48 70 70", "none", GLYPH, 4.5)]
    return out


def off_slash():
    return [line(16, 16, 80, 80, OUT, 11), line(16, 16, 80, 80, C["red"], 6)]


def note():
    return [rect(34, 22, 7, 46, GLYPH, rx=2), rect(34, 18, 38, 10, GLYPH, rx=3, extra='transform="rotate(-8 53 23)"'), rect(65, 16, 7, 44, GLYPH, rx=2),
            ellipse(30, 68, 12, 9, GLYPH), ellipse(61, 62, 12, 9, GLYPH)]


def phone_buzz():
    return [rect(32, 16, 32, 64, GLYPH, rx=7), rect(37, 24, 22, 42, "#5a6aa8", rx=2, stroke=None), circle(48, 72, 3, OUT, stroke=None),
            path("M24 34 L18 40 L24 46 L18 52 L24 58", "none", OUT, 7), path("M24 34 L18 40 L24 46 L18 52 L24 58", "none", GLYPH, 3.5),
            path("M72 34 L78 40 L72 46 L78 52 L72 58", "none", OUT, 7), path("M72 34 L78 40 L72 46 L78 52 L72 58", "none", GLYPH, 3.5)]


def gear(cx, cy, r, fill):
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(rect(cx - r * 0.22, cy - r * 1.15, r * 0.44, r * 0.5, fill, rx=2, extra=f'transform="rotate({fmt(math.degrees(a))} {fmt(cx)} {fmt(cy)})"'))
    return teeth + [circle(cx, cy, r * 0.85, fill), circle(cx, cy, r * 0.35, "#5a6aa8")]


def draw_icons():
    def icon(name, title, build, w=96, h=96):
        s = Svg(w, h)
        s.add(*build(s))
        emit(name, s, title)

    icon("icon/coin", "Coin", lambda s: [s.glow(48, 48, 46, C["gold_hi"], 0.35)] + coin(48, 48, 34, 3))
    icon("icon/gem", "Gem: the premium currency", lambda s: [s.glow(48, 48, 46, "#7fe3ff", 0.35)] + gem(48, 50, 34))
    icon("icon/money", "Money: a stack of banknotes", lambda s: [rect(14, 40, 64, 36, "#2f8f57", rx=5, extra='transform="rotate(-8 46 58)"'),
         rect(18, 30, 64, 36, "#46b872", rx=5), rect(24, 36, 52, 24, "none", rx=3, stroke="#2f8f57", sw=2.5), circle(50, 48, 8, "#2f8f57", sw=2),
         path("M50 42 L50 54 M46 45 Q50 42 54 45 Q46 50 54 52", "none", "#b6ffc4", 2)])
    icon("icon/blood", "Blood drop", lambda s: [path("M48 12 C60 34 72 46 72 60 A24 24 0 0 1 24 60 C24 46 36 34 48 12 Z", C["red"], sw=3),
         ellipse(39, 58, 5, 9, C["red_hi"], stroke=None)])
    icon("icon/energy", "Energy", lambda s: [s.glow(48, 48, 44, C["cyan"], 0.45), bolt_shape(48, 48, 76, C["cyan"], 3),
         bolt_shape(46, 44, 40, C["cyan_hi"], 0)])
    icon("icon/playing_energy", "Playing energy: a charged battery", lambda s: [rect(16, 28, 60, 40, "#2a3148", rx=8, sw=3), rect(76, 40, 8, 16, "#2a3148", rx=2, sw=2.5),
         rect(22, 34, 48, 28, C["green"], rx=4, stroke=None), bolt_shape(46, 48, 36, C["white"], 2.2)])
    items = {
        "door_protect": ("Door protect: a shield over a door", lambda s: [s.glow(48, 48, 46, C["cyan"], 0.4),
                         path("M48 10 L82 22 Q82 62 48 88 Q14 62 14 22 Z", "#3f6fd1", sw=3), path("M48 18 L74 27 Q74 58 48 78 Z", "#5d8af0", stroke=None),
                         rect(32, 36, 32, 14, C["wood"], rx=2, sw=2.2), rect(52, 33, 6, 4, C["iron_lo"], rx=1, sw=1.4)]),
        "stun": ("Stun: dizzy stars", lambda s: [s.glow(48, 48, 44, "#ffe14d", 0.4), ellipse(48, 56, 36, 13, "none", stroke="#ffe14d", sw=3),
                 poly(star_points(22, 52, 13, 5.5), "#ffe14d"), poly(star_points(50, 30, 17, 7), "#ffe14d"), poly(star_points(76, 58, 12, 5), "#ffe14d")]),
        "speed_x2": ("Speed x2: double arrows", lambda s: [s.glow(48, 48, 44, C["cyan"], 0.35),
                     poly([(14, 22), (48, 48), (14, 74)], C["cyan"], sw=3), poly([(46, 22), (80, 48), (46, 74)], C["cyan"], sw=3),
                     poly([(20, 32), (36, 44), (20, 44)], C["cyan_hi"], stroke=None)]),
        "meteorite": ("Meteorite", lambda s: [path("M70 26 Q48 20 20 74 Q58 56 76 34 Z", "#ff7a2f", stroke=None, extra='opacity="0.7"'),
                      path("M72 30 Q52 30 30 68 Q60 54 74 38 Z", "#ffd23f", stroke=None, extra='opacity="0.8"'),
                      circle(66, 32, 18, "#6b4a3a", sw=3), circle(60, 28, 5, "#8a6450", stroke=None), circle(72, 38, 4, "#4a3228", stroke=None)]),
        "money_x2": ("Money x2: coins stacking up", lambda s: coin(36, 60, 20) + coin(52, 44, 20) + up_badge(76, 24, 16)),
    }
    for key, (title, build) in items.items():
        icon(f"icon/item/{key}", f"Support item: {title}", build)

    building = lambda fn: (lambda s: [group(fn(s), "translate(16 2)")])
    perks = {
        "door": ("More door health", lambda s: [group(door_slab(s, 2), "translate(48 44) scale(1.3) translate(-32 -32)")] + up_badge()),
        "increase_damage": ("More damage", lambda s: [sword(44, 52, 1.0)] + up_badge()),
        "increase_speed": ("Faster shots", lambda s: [s.glow(44, 44, 30, C["cyan"], 0.6), line(10, 30, 36, 30, C["cyan_hi"], 4), line(6, 46, 30, 46, C["cyan_hi"], 4),
                           line(12, 62, 36, 62, C["cyan_hi"], 4), circle(54, 46, 16, C["cyan"], stroke=C["cyan_lo"], sw=3), circle(50, 42, 5, C["white"], stroke=None)] + up_badge()),
        "repair_station": ("Repair station", building(repair_station)),
        "energy_tower": ("Energy tower", building(lambda s: energy_tower(s, 2))),
        "turret": ("More turrets", lambda s: [group(turret_base(s), "translate(12 14)"), group(turret_head(s, 2), "translate(12 14) rotate(-40 32 32)")] + up_badge()),
        "mirror": ("Mirror", building(mirror)),
        "random_turret": ("A free random turret", lambda s: [group(turret_base(s), "translate(4 4) scale(0.8)"), group(turret_head(s, 1), "translate(4 4) scale(0.8) rotate(-40 32 32)")] + dice(66, 64, 20)),
        "critical_damage": ("Critical hits", lambda s: [s.glow(48, 48, 40, C["red"], 0.5), circle(48, 48, 30, "none", stroke=C["red"], sw=5), circle(48, 48, 30, "none", stroke=OUT, sw=1.5),
                            line(48, 8, 48, 30, C["red"], 5), line(48, 66, 48, 88, C["red"], 5), line(8, 48, 30, 48, C["red"], 5), line(66, 48, 88, 48, C["red"], 5),
                            poly(star_points(48, 48, 14, 6, 8), "#ffd23f", sw=2)]),
        "garlic": ("Garlic", building(garlic)),
        "trap": ("Trap", lambda s: [group(trap(s), "translate(48 46) scale(1.45) translate(-32 -64)")]),
        "atm": ("ATM", building(atm)),
        "air_conditioner": ("Air conditioner", building(air_conditioner)),
        "cross": ("Cross", building(cross)),
        "lose_10_per_door_add_10_per_damage": ("Less door health, more damage", lambda s: [group(door_slab(s, 2), "translate(36 30) scale(0.95) translate(-32 -32)"),
                                               polyline([(20, 20), (30, 30), (24, 38), (36, 44)], C["red"], 3), sword(64, 58, 0.8)]),
        "holy_water": ("Holy water", building(holy_water)),
        "upgrade_free": ("A free upgrade: an arrow on a gift", lambda s: [rect(16, 44, 64, 40, C["red"], rx=5), rect(12, 34, 72, 14, C["red_hi"], rx=4), rect(42, 34, 12, 50, C["gold"], sw=2),
                         poly([(48, 6), (72, 30), (58, 30), (58, 40), (38, 40), (38, 30), (24, 30)], C["green"], sw=3)]),
    }
    for key, (title, build) in perks.items():
        icon(f"icon/perk/{key}", f"Perk icon: {title.lower()}", build)
    for key in ("student", "scientist", "miner", "vampire_hunter", "repairer", "manager"):
        look = CHARACTERS[key][0]
        icon(f"icon/perk/skill_2_{key}", f"Perk icon: the {key.replace('_', ' ')}'s second skill",
             lambda s, look=look: [group(character_body(look, "idle")[1:], "translate(44 48) scale(1.75) translate(-32 -31)")] + star_badge())

    tabs = {
        "basic": ("Basic items", lambda s: [group(turret_base(s), "translate(16 16)"), group(turret_head(s, 1), "translate(16 16) rotate(-40 32 32)")]),
        "mine": ("Mines", lambda s: [group(mine(s, "mine_gold"), "translate(16 0)"),
                                     group([line(0, 0, 30, -30, C["wood_lo"], 5), path("M22 -40 Q40 -36 42 -18 Q34 -30 22 -40 Z", C["steel"], sw=2.2)], "translate(8 80)")]),
        "high_tech": ("High tech: a glowing chip", lambda s: [s.glow(48, 48, 44, C["cyan"], 0.4), rect(24, 24, 48, 48, "#2a3148", rx=6, sw=3)] +
                      [rect(x, y, w, h, C["steel"], rx=1, sw=1.5) for k in range(4) for x, y, w, h in ((30 + k * 11, 14, 5, 10), (30 + k * 11, 72, 5, 10), (14, 30 + k * 11, 10, 5), (72, 30 + k * 11, 10, 5))] +
                      [rect(34, 34, 28, 28, C["cyan"], rx=3, sw=2), path("M40 48 L48 40 L56 48 L48 56 Z", C["cyan_hi"], stroke=None)]),
        "black_tech": ("Black tech: a dark atom", lambda s: [s.glow(48, 48, 44, C["purple"], 0.5),
                       ellipse(48, 48, 38, 13, "none", stroke=C["purple_hi"], sw=3.5), ellipse(48, 48, 38, 13, "none", stroke=C["purple_hi"], sw=3.5, extra='transform="rotate(60 48 48)"'),
                       ellipse(48, 48, 38, 13, "none", stroke=C["purple_hi"], sw=3.5, extra='transform="rotate(-60 48 48)"'), circle(48, 48, 10, "#2a1440", stroke=C["purple_hi"], sw=3)]),
        "factory": ("Factory: a gear and a chimney", lambda s: [rect(14, 44, 68, 38, "#4a5370", rx=3), poly([(14, 44), (30, 32), (30, 44), (46, 32), (46, 44)], "#4a5370"),
                    rect(60, 16, 12, 30, "#5e6a87", sw=2.5)] + puff(s, 70, 12, 8, "#9a97b6", 0.9) + gear(48, 64, 12, C["gold"])),
    }
    for key, (title, build) in tabs.items():
        icon(f"icon/tab/{key}", f"Build-panel tab: {title.lower()}", build)

    glyphs = {
        "close": ("Close", lambda s: [line(24, 24, 72, 72, OUT, 17), line(72, 24, 24, 72, OUT, 17), line(24, 24, 72, 72, GLYPH, 11), line(72, 24, 24, 72, GLYPH, 11)]),
        "back": ("Back", lambda s: [poly([(14, 48), (44, 20), (44, 36), (80, 36), (80, 60), (44, 60), (44, 76)], GLYPH, sw=3)]),
        "pause": ("Pause", lambda s: [rect(24, 18, 17, 60, GLYPH, rx=4, sw=3), rect(55, 18, 17, 60, GLYPH, rx=4, sw=3)]),
        "play": ("Play", lambda s: [poly([(28, 16), (78, 48), (28, 80)], GLYPH, sw=3)]),
        "settings": ("Settings", lambda s: gear(48, 48, 28, GLYPH)),
        "music": ("Music on", lambda s: note()),
        "music_off": ("Music off", lambda s: note() + off_slash()),
        "sound": ("Sound on", lambda s: speaker()),
        "sound_off": ("Sound off", lambda s: speaker(True)),
        "vibration": ("Vibration on", lambda s: phone_buzz()),
        "vibration_off": ("Vibration off", lambda s: phone_buzz() + off_slash()),
        "lock": ("Lock", lambda s: [path("M30 44 L30 32 A18 18 0 0 1 66 32 L66 44", "none", OUT, 13), path("M30 44 L30 32 A18 18 0 0 1 66 32 L66 44", "none", C["steel_hi"], 7),
                 rect(20, 42, 56, 42, C["gold"], rx=7, sw=3), circle(48, 60, 6, OUT, stroke=None), rect(45.5, 62, 5, 12, OUT, rx=2, stroke=None)]),
        "ads": ("Watch a video", lambda s: [rect(10, 20, 76, 56, C["red"], rx=12, sw=3), poly([(40, 34), (62, 48), (40, 62)], GLYPH, sw=2.5),
                rect(16, 24, 30, 5, C["red_hi"], rx=2.5, stroke=None)]),
        "star": ("Star", lambda s: [s.glow(48, 48, 44, C["gold_hi"], 0.3), poly(star_points(48, 51, 40, 17), C["gold"], sw=3), poly(star_points(44, 44, 14, 6), C["gold_hi"], stroke=None)]),
        "star_empty": ("Star not yet earned", lambda s: [poly(star_points(48, 51, 40, 17), "#3a3466", sw=3)]),
        "home": ("Home", lambda s: [poly([(48, 14), (86, 46), (74, 46), (74, 82), (22, 82), (22, 46), (10, 46)], GLYPH, sw=3), rect(40, 56, 16, 26, "#5a6aa8", rx=2, sw=2)]),
        "shop": ("Shop", lambda s: [path("M8 20 L22 20 L32 62 L74 62 L84 30 L26 30", "none", OUT, 10), path("M8 20 L22 20 L32 62 L74 62 L84 30 L26 30", "none", GLYPH, 5),
                 circle(36, 76, 7, GLYPH), circle(70, 76, 7, GLYPH)]),
        "quest": ("Daily quest: a scroll", lambda s: [rect(20, 16, 52, 66, C["cream"], rx=4, sw=3), rect(14, 10, 64, 12, "#d9c49a", rx=6, sw=3), rect(14, 76, 64, 12, "#d9c49a", rx=6, sw=3)] +
                  [line(30, y, 62, y, "#9a8a6a", 3) for y in (34, 46, 58)] + [path("M28 46 l5 5 l9 -10", "none", C["green_lo"], 4)]),
        "gift": ("Gift box", lambda s: [rect(16, 44, 64, 40, C["purple"], rx=5), rect(12, 32, 72, 14, C["purple_hi"], rx=4), rect(42, 32, 12, 52, C["gold"], sw=2),
                 path("M48 32 Q30 8 22 22 Q20 32 48 32 Q66 32 74 22 Q66 8 48 32 Z", C["gold"], sw=2.5)]),
        "plus": ("Plus", lambda s: [rect(38, 12, 20, 72, GLYPH, rx=5, sw=3), rect(12, 38, 72, 20, GLYPH, rx=5, sw=3), rect(40, 40, 16, 16, GLYPH, stroke=None)]),
        "check": ("Check", lambda s: [polyline([(16, 50), (38, 72), (80, 26)], OUT, 18), polyline([(16, 50), (38, 72), (80, 26)], C["green"], 11)]),
        "heart": ("Heart", lambda s: [heart(48, 50, 30, C["red"], 3), ellipse(34, 36, 6, 4, C["red_hi"], stroke=None)]),
        "clock": ("Clock", lambda s: [circle(48, 50, 34, GLYPH, sw=3), circle(48, 50, 27, "none", stroke="#b9b4d9", sw=2), line(48, 50, 48, 30, OUT, 5), line(48, 50, 62, 58, OUT, 5), circle(48, 50, 4, C["red"], sw=1.5),
                  rect(40, 8, 16, 10, GLYPH, rx=3, sw=2.5)]),
        "skull": ("Skull: dead", lambda s: [path("M20 44 A28 28 0 0 1 76 44 Q78 60 66 64 L66 78 L30 78 L30 64 Q18 60 20 44 Z", GLYPH, sw=3),
                  ellipse(36, 48, 7, 8, OUT, stroke=None), ellipse(60, 48, 7, 8, OUT, stroke=None), poly([(48, 56), (44, 64), (52, 64)], OUT, stroke=None),
                  line(40, 70, 40, 78, OUT, 2.5), line(48, 70, 48, 78, OUT, 2.5), line(56, 70, 56, 78, OUT, 2.5)]),
        "hand": ("Tutorial pointing hand (points up-left)", lambda s: [path("M30 12 Q38 8 40 16 L44 44 L50 40 Q58 38 60 46 L66 42 Q74 42 74 50 L80 48 Q88 50 86 60 L82 78 Q76 90 58 90 L46 90 Q36 88 30 76 L18 54 Q16 46 24 46 Q30 48 34 56 Z", C["white"], sw=3),
                 line(50, 48, 52, 62, "#b9b4d9", 2), line(64, 52, 64, 64, "#b9b4d9", 2)]),
        "remove": ("Remove an item: a bin", lambda s: [rect(22, 30, 52, 56, "#8a87a6", rx=5, sw=3), rect(16, 20, 64, 10, "#b9b4d9", rx=3, sw=3), rect(38, 12, 20, 9, "#b9b4d9", rx=3, sw=2.5)] +
                   [line(x, 40, x, 76, "#5e5b7a", 4) for x in (36, 48, 60)]),
        "upgrade": ("Upgrade", lambda s: [poly([(48, 8), (84, 46), (62, 46), (62, 86), (34, 86), (34, 46), (12, 46)], C["green"], sw=3), poly([(48, 16), (72, 42), (48, 42)], "#b6ffc4", stroke=None)]),
        "skill_repair": ("Skill: repair the door now", lambda s: [s.glow(48, 48, 44, C["green"], 0.4), group([rect(42, 22, 12, 56, C["steel"], rx=4, sw=3), circle(48, 22, 15, C["steel"], sw=3),
                         rect(42, 4, 12, 16, "#5a6aa8", stroke=None), circle(48, 80, 4, "#5a6aa8", stroke=None)], "rotate(40 48 48)")]),
        "info": ("More about this", lambda s: [circle(48, 48, 36, "#3f6fd1", sw=3), circle(48, 28, 6, GLYPH, stroke=None), rect(42, 40, 12, 34, GLYPH, rx=4, stroke=None)]),
    }
    for key, (title, build) in glyphs.items():
        icon(f"icon/{key}", f"Icon: {title}", build)

    markers = {
        "upgrade_arrow": (48, 48, "Bobbing marker: this item can be upgraded", lambda s: [s.glow(24, 24, 24, C["green"], 0.5),
                          poly([(24, 4), (44, 24), (32, 24), (32, 44), (16, 44), (16, 24), (4, 24)], C["green"], sw=2.5), poly([(24, 10), (36, 22), (24, 22)], "#b6ffc4", stroke=None)]),
        "build_plus": (48, 48, "Marker on a free build tile: something can be built", lambda s: [circle(24, 24, 20, C["cyan_lo"], sw=2.5), rect(20, 10, 8, 28, C["white"], rx=2.5, sw=2), rect(10, 20, 28, 8, C["white"], rx=2.5, sw=2),
                       rect(21, 21, 6, 6, C["white"], stroke=None)]),
        "pointer": (32, 40, "Pointer over the human's own body", lambda s: [s.glow(16, 16, 16, C["gold_hi"], 0.5), poly([(4, 6), (28, 6), (16, 34)], C["gold"], sw=2.5), poly([(8, 8), (18, 8), (15, 18)], C["gold_hi"], stroke=None)]),
        "owner": (32, 32, "Badge on the human's own items", lambda s: [circle(16, 16, 13, C["gold"], sw=2.2), poly(star_points(16, 17, 8, 3.5), C["white"], stroke=None)]),
        "you": (48, 48, "Marker for the human in the occupant list: a crown", lambda s: [poly([(6, 38), (6, 14), (16, 24), (24, 8), (32, 24), (42, 14), (42, 38)], C["gold"], sw=2.5),
                circle(24, 30, 4, C["red"], sw=1.5)]),
        "attacked": (48, 48, "Marker: this occupant is under attack (claw marks)", lambda s: [circle(24, 24, 21, C["red"], sw=2.5)] +
                     [line(14 + k * 8, 12, 10 + k * 8, 36, C["white"], 4) for k in range(3)]),
        "find_room": (48, 64, "Marker over the room to find (points down)", lambda s: [s.glow(24, 40, 24, C["green"], 0.5), poly([(24, 60), (46, 34), (32, 34), (32, 4), (16, 4), (16, 34), (2, 34)], C["green"], sw=2.5)]),
    }
    for key, (w, h, title, build) in markers.items():
        icon(f"marker/{key}", title, build, w, h)


# ---------------------------------------------------------------------------------------------
# Interface pieces. Panels, buttons, tabs, slots and bars are 9-slice: the index gives their
# margins [left, bottom, right, top] in pixels; corners stay as drawn, edges and the middle stretch.
# ---------------------------------------------------------------------------------------------
BUTTONS = {"green": ("#3fbf6b", "#23864a"), "blue": ("#3f7fe0", "#2752a6"), "red": ("#e2384d", "#9c1b31"),
           "orange": ("#ff9a2f", "#c0601a"), "purple": ("#9b5de5", "#6a37b0"), "grey": ("#8a87a6", "#5e5b7a")}


def piece(name, w, h, title, build, slice_=None, pivot=(0.5, 0.5)):
    """One interface picture: `build(svg)` answers its elements."""
    s = Svg(w, h)
    s.add(*build(s))
    emit(name, s, title, pivot, slice_)


def draw_ui():
    piece("ui/panel", 96, 96, "Panel: dark frame with a lit rim", lambda s: [
        rect(2, 2, 92, 92, "#1c1a3a", rx=20, sw=3), rect(7, 7, 82, 82, "#2a2756", rx=15, stroke="#4b4692", sw=2.5),
        rect(12, 10, 72, 6, "#3a3678", rx=3, stroke=None)], (28, 28, 28, 28))
    piece("ui/panel_inner", 64, 64, "Inset area inside a panel", lambda s: [
        rect(2, 2, 60, 60, "#17153a", rx=12, stroke="#0d0a1e", sw=2.5), rect(6, 50, 52, 8, "#211e4a", rx=4, stroke=None)], (18, 18, 18, 18))
    piece("ui/header", 160, 56, "Title ribbon of a panel", lambda s: [
        poly([(2, 14), (20, 14), (14, 30), (20, 46), (2, 46)], "#6a37b0", sw=2.5), poly([(158, 14), (140, 14), (146, 30), (140, 46), (158, 46)], "#6a37b0", sw=2.5),
        rect(14, 6, 132, 40, C["purple"], rx=10, sw=3), rect(20, 10, 120, 8, C["purple_hi"], rx=4, stroke=None),
        line(22, 40, 138, 40, C["gold"], 2.5)], (44, 18, 44, 18))
    for key, (face_col, lip) in BUTTONS.items():
        piece(f"ui/button_{key}", 128, 64, f"Button, {key}", lambda s, f=face_col, l=lip: [
            rect(2, 6, 124, 56, l, rx=18, sw=3), rect(2, 2, 124, 52, f, rx=18, sw=3),
            rect(12, 7, 104, 12, shade(f, 0.35), rx=6, stroke=None, extra='opacity="0.8"'),
            circle(18, 14, 3, C["white"], stroke=None, extra='opacity="0.8"')], (26, 26, 26, 24))
    piece("ui/button_round", 96, 96, "Round button of the heads-up display (skills, items)", lambda s: [
        circle(48, 50, 44, "#0d0a1e", stroke=None, extra='opacity="0.5"'), circle(48, 46, 42, "#2a2756", stroke=C["purple_hi"], sw=3.5),
        circle(48, 46, 34, "#1c1a3a", stroke="#4b4692", sw=2), path("M22 30 A32 32 0 0 1 70 22", "none", "#6d66c2", 3)])
    piece("ui/cooldown", 96, 96, "Dark disc laid over a round button while it cools down", lambda s: [
        circle(48, 46, 42, "#0d0a1e", stroke=None, extra='opacity="0.62"')])
    piece("ui/tab_on", 96, 56, "Panel tab, selected", lambda s: [
        path("M2 56 L2 16 Q2 4 14 4 L82 4 Q94 4 94 16 L94 56 Z", "#2a2756", stroke=C["gold"], sw=3),
        rect(10, 9, 76, 6, "#3a3678", rx=3, stroke=None)], (22, 8, 22, 20))
    piece("ui/tab_off", 96, 56, "Panel tab, not selected", lambda s: [
        path("M4 56 L4 20 Q4 10 14 10 L82 10 Q92 10 92 20 L92 56 Z", "#1c1a3a", stroke="#4b4692", sw=3)], (22, 8, 22, 20))
    piece("ui/slot", 80, 80, "Item slot of a panel list", lambda s: [
        rect(2, 2, 76, 76, "#3a3678", rx=14, sw=3), rect(6, 6, 68, 68, "#2a2756", rx=11, stroke=None),
        rect(9, 9, 62, 6, "#4b4692", rx=3, stroke=None)], (20, 20, 20, 20))
    piece("ui/slot_selected", 80, 80, "Item slot of a panel list, selected", lambda s: [
        rect(2, 2, 76, 76, C["gold"], rx=14, sw=3), rect(7, 7, 66, 66, "#2a2756", rx=10, stroke=None),
        rect(10, 10, 60, 6, "#4b4692", rx=3, stroke=None)], (20, 20, 20, 20))
    piece("ui/badge", 32, 32, "Attention badge", lambda s: [circle(16, 16, 13, C["red"], sw=2.5), ellipse(12, 11, 4, 2.6, C["red_hi"], stroke=None)])
    piece("ui/progress_bg", 64, 28, "Progress bar trough", lambda s: [rect(2, 2, 60, 24, "#17153a", rx=12, sw=2.5)], (14, 12, 14, 12))
    piece("ui/progress_fill", 64, 28, "Progress bar fill", lambda s: [rect(2, 2, 60, 24, C["green"], rx=12, sw=2.5),
          rect(8, 5, 48, 6, "#b6ffc4", rx=3, stroke=None, extra='opacity="0.7"')], (14, 12, 14, 12))
    bar_pivot = (0.0, 0.5)
    piece("bar/health_bg", 48, 12, "World health bar background (drawn from its left end)", lambda s: [rect(1, 1, 46, 10, "#17153a", rx=4, sw=2)], (5, 5, 5, 5), bar_pivot)
    for key, col in (("monster", C["red"]), ("door", C["green"]), ("energy", C["cyan"])):
        piece(f"bar/health_fill_{key}", 48, 12, f"World health bar fill for a {key}; scale its width by the health fraction from the left",
              lambda s, c=col: [rect(1, 1, 46, 10, c, rx=4, stroke=None), rect(3, 2.5, 42, 2.5, shade(c, 0.45), rx=1.2, stroke=None)], (5, 5, 5, 5), bar_pivot)
    piece("ui/joystick_base", 192, 192, "On-screen joystick: its base", lambda s: [
        circle(96, 96, 90, "#0d0a1e", stroke=None, extra='opacity="0.35"'), circle(96, 96, 84, "none", stroke="#8f88e0", sw=4, extra='opacity="0.8"'),
        circle(96, 96, 60, "none", stroke="#8f88e0", sw=2, extra='opacity="0.4" stroke-dasharray="8 10"')] +
        [poly([(96 + 72 * math.cos(a) + 9 * math.cos(a + 2.2), 96 + 72 * math.sin(a) + 9 * math.sin(a + 2.2)),
               (96 + 80 * math.cos(a), 96 + 80 * math.sin(a)),
               (96 + 72 * math.cos(a) + 9 * math.cos(a - 2.2), 96 + 72 * math.sin(a) + 9 * math.sin(a - 2.2))], "#c9c3ff", stroke=None, extra='opacity="0.8"')
         for a in (0, math.pi / 2, math.pi, 3 * math.pi / 2)])
    piece("ui/joystick_knob", 96, 96, "On-screen joystick: its knob", lambda s: [
        circle(48, 52, 40, "#0d0a1e", stroke=None, extra='opacity="0.4"'), circle(48, 48, 38, "#6d66c2", sw=3.5),
        circle(48, 48, 28, "#8f88e0", stroke=None), ellipse(40, 36, 14, 8, "#c9c3ff", stroke=None, extra='opacity="0.8"')])
    piece("ui/toggle_on", 96, 48, "Switch, on", lambda s: [rect(2, 4, 92, 40, C["green"], rx=20, sw=3), circle(72, 24, 16, C["white"], sw=2.5)])
    piece("ui/toggle_off", 96, 48, "Switch, off", lambda s: [rect(2, 4, 92, 40, "#5e5b7a", rx=20, sw=3), circle(24, 24, 16, "#c9c3ff", sw=2.5)])
    piece("ui/white", 8, 8, "Plain white square for tinted fills and dimming", lambda s: [rect(0, 0, 8, 8, "#ffffff", stroke=None)], (2, 2, 2, 2))
    piece("ui/shine", 192, 192, "Rays behind a reward", lambda s: [s.glow(96, 96, 96, C["gold_hi"], 0.7)] +
          [poly([(96, 96), (96 + 96 * math.cos(a - 0.12), 96 + 96 * math.sin(a - 0.12)), (96 + 96 * math.cos(a + 0.12), 96 + 96 * math.sin(a + 0.12))],
                C["gold_hi"], stroke=None, extra='opacity="0.35"') for a in [i * math.pi / 6 for i in range(12)]])
    piece("ui/frame_portrait", 96, 96, "Round frame laid over a portrait", lambda s: [
        circle(48, 48, 44, "none", stroke=OUT, sw=7), circle(48, 48, 44, "none", stroke=C["gold"], sw=4), circle(48, 48, 40, "none", stroke=C["gold_lo"], sw=1.5)])

    s = Svg(128, 128)
    sky = s.linear([(0, "#2a1f63", 1), (1, "#120e33", 1)])
    s.add(rect(4, 4, 120, 120, sky, rx=28, sw=4),
          s.glow(88, 34, 30, "#fff3c4", 0.5),
          path("M84 19 A16 16 0 1 0 104 38 A14 14 0 1 1 84 19 Z", "#fff3c4", stroke=None),
          circle(26, 26, 2, C["white"], stroke=None), circle(50, 16, 1.6, C["white"], stroke=None), circle(64, 40, 1.4, C["white"], stroke=None))
    s.add(group(bed_frame(s, BED_LOOKS[4]) + bed_blanket(s, BED_LOOKS[4]), "translate(64 80) rotate(90) scale(0.82) translate(-32 -48)"))
    s.add(group(character_sleep(CHARACTERS["student"][0])[2:], "translate(64 80) rotate(90) scale(0.82) translate(-32 -48)"))
    s.add(group(bed_blanket(s, BED_LOOKS[4]), "translate(64 80) rotate(90) scale(0.82) translate(-32 -48)"))
    s.add(s.glow(24, 106, 14, C["red"], 0.6), ellipse(19, 106, 3.2, 2, C["red_hi"], stroke=None), ellipse(29, 106, 3.2, 2, C["red_hi"], stroke=None))
    emit("app/icon", s, "The game's window icon: a sleeper under a moonlit sky")


# ---------------------------------------------------------------------------------------------
# Home screens: the night over the house, the figures that stand on the home screen, the level
# cards of the two lists, and the result banners. Backgrounds are built from pieces (a sky that
# stretches, a moon, the house, the hill) so every window shape keeps them whole.
# ---------------------------------------------------------------------------------------------
# Home figures: the pose scaled up with room around it for hats, snakes and wings that leave the
# match canvas; the pivot stays between the feet.
FIG_CH_SCALE, FIG_CH_W, FIG_CH_H, FIG_CH_X, FIG_CH_Y = 2.75, 200, 256, 12, 36
FIG_MO_SCALE, FIG_MO_W, FIG_MO_H, FIG_MO_X, FIG_MO_Y = 2.5, 300, 310, 30, 30


def home_window(x, y, w, h, lit=True):
    glass = "#ffd978" if lit else "#2a2452"
    out = [rect(x, y, w, h, glass, rx=3, sw=2.5)]
    if lit:
        out.append(rect(x + 3, y + 3, w - 6, h * 0.35, "#fff1c0", rx=2, stroke=None, extra='opacity="0.8"'))
    out += [line(x + w / 2, y + 1, x + w / 2, y + h - 1, OUT, 2), line(x + 1, y + h / 2, x + w - 1, y + h / 2, OUT, 2)]
    return out


def level_card(s, w, h, face, rim, hi, locked=False):
    out = [rect(3, 7, w - 6, h - 8, shade(face, -0.45), rx=22, sw=3),
           rect(3, 3, w - 6, h - 10, face, rx=22, stroke=rim, sw=3),
           rect(12, 10, w - 24, 10, hi, rx=5, stroke=None, extra='opacity="0.55"')]
    if locked:
        out.append(rect(3, 3, w - 6, h - 10, "#0d0a1e", rx=22, stroke=None, extra='opacity="0.35"'))
    return out


def title_banner(s, fill, lo, deco):
    w, h = 480, 136
    out = [poly([(4, 52), (70, 52), (54, 84), (70, 116), (4, 116)], lo, sw=3),
           poly([(w - 4, 52), (w - 70, 52), (w - 54, 84), (w - 70, 116), (w - 4, 116)], lo, sw=3),
           rect(40, 28, w - 80, 92, fill, rx=18, sw=3.5),
           rect(52, 36, w - 104, 14, shade(fill, 0.35), rx=7, stroke=None, extra='opacity="0.8"'),
           line(56, 106, w - 56, 106, C["gold"], 3)]
    return out + deco


def draw_home():
    def sky(s):
        fill = s.linear([(0, "#0b0824", 1), (0.55, "#1d1650", 1), (0.85, "#3a2a72", 1), (1, "#5a3f86", 1)])
        return [rect(0, 0, 32, 512, fill, stroke=None)]
    piece("home/sky", 32, 512, "Home sky: night deepening upwards (stretched over the whole screen)", sky)

    def moon(s):
        return [s.glow(96, 96, 96, "#fff3c4", 0.45), circle(96, 96, 54, "#f3e6c8", sw=3),
                circle(78, 80, 11, "#e0d0a8", stroke=None), circle(112, 112, 8, "#e0d0a8", stroke=None),
                circle(104, 74, 5, "#e0d0a8", stroke=None), path("M60 70 A46 46 0 0 1 118 54", "none", "#fffbe8", 4)]
    piece("home/moon", 192, 192, "The moon over the house", moon)
    piece("home/star", 16, 16, "A star of the home sky", lambda s: [s.glow(8, 8, 8, C["white"], 0.9),
          poly(star_points(8, 8, 6, 2, 4), C["white"], stroke=None)])

    def house(s):
        w, h = 640, 300
        out = [poly([(40, 300), (40, 120), (320, 20), (600, 120), (600, 300)], "#161236", sw=3.5),
               poly([(20, 126), (320, 10), (620, 126), (600, 134), (320, 34), (40, 134)], "#2c2459", sw=3),
               rect(470, 40, 44, 70, "#1c173f", sw=3), rect(464, 32, 56, 12, "#2c2459", sw=3),
               rect(40, 196, 560, 8, "#221c48", stroke=None)]
        for x in (90, 190, 390, 490):
            out += home_window(x, 140, 56, 46, lit=x != 390)
        for x in (90, 190, 390, 490):
            out += home_window(x, 224, 56, 46, lit=x in (190, 490))
        out += home_window(290, 70, 60, 50, lit=True)
        out += [rect(290, 224, 60, 76, C["wood_lo"], rx=4, sw=3), circle(338, 264, 3.5, C["gold"], sw=1.5)]
        for x, y, lit in ((90, 140, True), (190, 224, True), (490, 140, True), (490, 224, True), (190, 140, True), (290, 70, True)):
            out.append(s.glow(x + 28, y + 23, 40, "#ffd978", 0.25))
        return out
    piece("home/house", 640, 300, "The house of the home screen at night, a few bedrooms lit", house, pivot=(0.5, 0.0))

    def hill(s):
        return [rect(0, 18, 128, 78, "#120f2c", stroke=None),
                path("M0 24 Q32 6 64 18 Q96 30 128 14 L128 30 L0 30 Z", "#241d52", stroke=None),
                path("M0 24 Q32 6 64 18 Q96 30 128 14", "none", "#3b3278", 3)]
    piece("home/hill", 128, 96, "Dark hill the house stands on (stretched sideways)", hill, (8, 4, 8, 40))

    def pedestal(s):
        return [ellipse(128, 44, 118, 30, "#0d0a1e", stroke=None, extra='opacity="0.45"'),
                ellipse(128, 38, 112, 26, "#6a37b0", sw=3), ellipse(128, 34, 94, 18, "#8a5fd0", stroke=None),
                ellipse(128, 34, 70, 11, "none", stroke=C["gold"], sw=2.5, extra='opacity="0.9"')]
    piece("home/pedestal", 256, 80, "Round rug the home figure stands on", pedestal)

    for key, skins in CHARACTERS.items():
        for n, look in enumerate(skins, 1):
            s = Svg(FIG_CH_W, FIG_CH_H)
            s.add(group(character_body(look, "idle")[1:], f"translate({FIG_CH_X} {FIG_CH_Y}) scale({FIG_CH_SCALE})"))
            emit(f"home/figure/character/{key}/skin_{n}", s, f"Home figure of the {key.replace('_', ' ')}, skin {n}",
                 (0.5, (FIG_CH_H - FIG_CH_Y - 74 * FIG_CH_SCALE) / FIG_CH_H))
    for key, m in MONSTERS.items():
        s = Svg(FIG_MO_W, FIG_MO_H)
        s.add(group(monster(m, "idle")[1:], f"translate({FIG_MO_X} {FIG_MO_Y}) scale({FIG_MO_SCALE})"))
        emit(f"home/figure/monster/{key}", s, f"Home figure of the monster {key.replace('_', ' ')}",
             (0.5, (FIG_MO_H - FIG_MO_Y - 104 * FIG_MO_SCALE) / FIG_MO_H))

    piece("home/cell_story", 160, 160, "Story level card, unlocked",
          lambda s: level_card(s, 160, 160, "#3f6fd1", "#8fb4ff", "#a9c6ff"), (30, 30, 30, 30))
    piece("home/cell_story_done", 160, 160, "Story level card, cleared",
          lambda s: level_card(s, 160, 160, "#2f8f57", "#7fe0a0", "#b6ffc4"), (30, 30, 30, 30))
    piece("home/cell_story_locked", 160, 160, "Story level card, still locked",
          lambda s: level_card(s, 160, 160, "#3a3660", "#5e5b7a", "#5e5b7a", locked=True), (30, 30, 30, 30))
    piece("home/cell_challenge", 192, 128, "Challenge level card, unlocked",
          lambda s: level_card(s, 192, 128, "#6a37b0", "#c69bff", "#c69bff"), (30, 30, 30, 30))
    piece("home/cell_challenge_locked", 192, 128, "Challenge level card, still locked",
          lambda s: level_card(s, 192, 128, "#3a3660", "#5e5b7a", "#5e5b7a", locked=True), (30, 30, 30, 30))
    piece("home/cell_highlight", 160, 160, "Gold glow around the next level to play",
          lambda s: [rect(4, 4, 152, 152, "none", rx=26, stroke=C["gold"], sw=6),
                     rect(10, 10, 140, 140, "none", rx=22, stroke=C["gold_hi"], sw=2.5, extra='opacity="0.8"')], (34, 34, 34, 34))
    piece("home/lock", 96, 96, "Padlock of a locked level", lambda s: [
        path("M30 44 L30 32 A18 18 0 0 1 66 32 L66 44", "none", OUT, 12), path("M30 44 L30 32 A18 18 0 0 1 66 32 L66 44", "none", C["steel"], 7),
        rect(20, 42, 56, 44, C["gold"], rx=9, sw=3), rect(26, 48, 44, 8, C["gold_hi"], rx=4, stroke=None),
        circle(48, 64, 6, OUT, stroke=None), rect(45.5, 64, 5, 12, OUT, rx=2, stroke=None)])
    piece("home/bonus_mark", 128, 128, "First-clear bonus mark: a gold burst", lambda s: [
        s.glow(64, 64, 64, C["gold_hi"], 0.6), poly(star_points(64, 64, 56, 40, 12), C["gold"], sw=3),
        poly(star_points(64, 64, 36, 18, 5), C["white"], stroke=None)])

    piece("home/title_character_win", 480, 136, "Result banner: the sleepers won (no text; the screen writes the title)",
          lambda s: title_banner(s, "#2f8f57", "#1f6a3e", [s.glow(240, 30, 40, C["gold_hi"], 0.7),
                    poly(star_points(240, 28, 22, 9), C["gold"], sw=2.5), poly(star_points(190, 36, 12, 5), C["gold_hi"], sw=2),
                    poly(star_points(290, 36, 12, 5), C["gold_hi"], sw=2)]))
    piece("home/title_character_lose", 480, 136, "Result banner: the sleepers lost (no text)",
          lambda s: title_banner(s, "#9c1b31", "#6e1222", [circle(240, 30, 20, "#5e5b7a", sw=2.5),
                    path("M228 22 L236 30 M244 22 L252 30 M236 22 L228 30 M252 22 L244 30", "none", OUT, 3)]))
    piece("home/title_vampire_win", 480, 136, "Result banner: the monster won (no text)",
          lambda s: title_banner(s, "#6a37b0", "#4a2480", [s.glow(240, 30, 38, C["red"], 0.6),
                    path("M218 20 L226 44 L234 24 M246 24 L254 44 L262 20", C["white"], OUT, 2.5)]))
    piece("home/title_vampire_lose", 480, 136, "Result banner: the monster lost (no text)",
          lambda s: title_banner(s, "#434c66", "#2e3447", [circle(240, 30, 20, C["gold"], sw=2.5),
                    circle(234, 26, 4, C["gold_hi"], stroke=None)]))


# ---------------------------------------------------------------------------------------------
# Character screens: the home's characters button (a shirt on its hanger) and the paging arrows of
# the character info panel. The large and small pictures of every character and skin are the home
# figures and the portraits above; the tiles use the panel slots of the interface set.
# ---------------------------------------------------------------------------------------------
def draw_character_screens():
    def icon(name, title, build):
        s = Svg(96, 96)
        s.add(*build(s))
        emit(name, s, title)

    def wardrobe(s):
        hook = "M48 26 L48 18 A7 7 0 1 1 55 11"
        shirt = [(20, 40), (38, 30), (48, 36), (58, 30), (76, 40), (84, 56), (70, 62), (68, 84), (28, 84), (26, 62), (12, 56)]
        return [path(hook, "none", OUT, 8), path(hook, "none", C["steel_hi"], 4),
                poly([(14, 44), (48, 26), (82, 44)], "none", stroke=OUT, sw=8),
                poly([(14, 44), (48, 26), (82, 44)], "none", stroke=C["steel_hi"], sw=4),
                poly(shirt, C["purple"], sw=3),
                path("M38 30 Q48 44 58 30", C["purple_lo"], sw=2.5),
                line(48, 40, 48, 82, C["purple_lo"], 2.5),
                circle(48, 54, 2.6, C["gold"], sw=1.5), circle(48, 66, 2.6, C["gold"], sw=1.5),
                rect(28, 74, 40, 5, C["purple_hi"], rx=2.5, stroke=None, extra='opacity="0.6"')]
    icon("icon/wardrobe", "Characters button: a shirt on its hanger", wardrobe)

    def arrow(direction):
        def build(s):
            points = [(30, 48), (58, 20), (66, 28), (46, 48), (66, 68), (58, 76)]
            if direction == "right":
                points = [(96 - x, y) for x, y in points]
            return [poly(points, GLYPH, sw=3)]
        return build
    icon("icon/arrow_left", "Paging arrow: the previous one", arrow("left"))
    icon("icon/arrow_right", "Paging arrow: the next one", arrow("right"))


# ---------------------------------------------------------------------------------------------
# Shop, daily gift and lucky spin: the wheel (segment 0 centred at the top, the others clockwise, so
# a wheel turned by segment x 60 degrees counter-clockwise shows that segment under the pointer), its
# hub and pointer, the piles of gems and Money the offers and rewards show, and two icons.
# ---------------------------------------------------------------------------------------------
WHEEL_COLOURS = ("#6a37b0", "#3f6fd1", "#c0397a", "#2a9d8f", "#d9822b", "#2f8f57")


def wheel_point(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def wheel_face(s, cx, cy, r, segments=6, lights=True):
    out = [circle(cx, cy, r + r * 0.09, C["gold_lo"], sw=3), circle(cx, cy, r + r * 0.03, C["gold"], stroke=None)]
    step = 360 / segments
    for i in range(segments):
        a0, a1 = i * step - step / 2, i * step + step / 2
        x0, y0 = wheel_point(cx, cy, r, a0)
        x1, y1 = wheel_point(cx, cy, r, a1)
        col = WHEEL_COLOURS[i % len(WHEEL_COLOURS)]
        out.append(path(f"M{fmt(cx)} {fmt(cy)} L{fmt(x0)} {fmt(y0)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x1)} {fmt(y1)} Z", col, sw=2.5))
        hx0, hy0 = wheel_point(cx, cy, r * 0.94, a0 + 2)
        hx1, hy1 = wheel_point(cx, cy, r * 0.94, a1 - 2)
        out.append(path(f"M{fmt(hx0)} {fmt(hy0)} A{fmt(r * 0.94)} {fmt(r * 0.94)} 0 0 1 {fmt(hx1)} {fmt(hy1)}", "none",
                        shade(col, 0.35), max(2.0, r * 0.03), extra='opacity="0.8"'))
    for i in range(segments):
        x, y = wheel_point(cx, cy, r, i * step - step / 2)
        out.append(line(cx, cy, x, y, C["gold_hi"], max(2.0, r * 0.025)))
    if lights:
        for i in range(segments * 3):
            x, y = wheel_point(cx, cy, r + r * 0.06, i * step / 3)
            out.append(circle(x, y, r * 0.022, C["gold_hi"] if i % 2 else C["white"], sw=1.2))
    return out


def gem_pile(s):
    return [s.glow(64, 70, 62, "#7fe3ff", 0.35), ellipse(64, 104, 46, 10, "#0d0a1e", stroke=None, extra='opacity="0.35"')] + \
        gem(38, 84, 22, "#3fb6ff", "#2a6dd1") + gem(90, 84, 22, "#c69bff", "#6a37b0", "#f0e2ff") + gem(64, 62, 30) + \
        [poly(star_points(100, 36, 9, 3.5, 4), C["white"], stroke=None), poly(star_points(28, 50, 6, 2.5, 4), C["white"], stroke=None)]


def money_pile(s):
    def note(x, y, rot):
        return group([rect(0, 0, 70, 36, "#46b872", rx=5, sw=2.5), rect(6, 6, 58, 24, "none", rx=3, stroke="#2f8f57", sw=2.2),
                      circle(35, 18, 7, "#2f8f57", sw=1.8)], f"translate({fmt(x)} {fmt(y)}) rotate({rot} 35 18)")
    return [s.glow(64, 70, 62, C["gold_hi"], 0.3), ellipse(64, 108, 48, 10, "#0d0a1e", stroke=None, extra='opacity="0.35"'),
            note(14, 62, -10), note(40, 54, 8), note(26, 40, -4)] + coin(92, 90, 17) + coin(70, 100, 14)


def backpack(s):
    return [rect(24, 30, 48, 56, "#b8743a", rx=14, sw=3), path("M36 30 Q36 12 48 12 Q60 12 60 30", "none", OUT, 7),
            path("M36 30 Q36 12 48 12 Q60 12 60 30", "none", "#d99452", 3.5), rect(30, 54, 36, 24, "#8a5229", rx=6, sw=2.5),
            line(30, 62, 66, 62, OUT, 2), rect(44, 58, 8, 8, C["gold"], rx=2, sw=1.8), rect(30, 36, 36, 8, "#d99452", rx=4, stroke=None)]


def draw_shop():
    def piece(name, w, h, title, build, pivot=(0.5, 0.5)):
        s = Svg(w, h)
        s.add(*build(s))
        emit(name, s, title, pivot)

    piece("shop/wheel", 512, 512, "Lucky wheel: six coloured segments under a gold rim of lights (no text)",
          lambda s: [s.glow(256, 256, 256, C["gold_hi"], 0.25)] + wheel_face(s, 256, 256, 226))
    piece("shop/wheel_hub", 128, 128, "Lucky wheel hub: a gold cap with a star",
          lambda s: [circle(64, 64, 50, C["gold"], sw=3.5), circle(64, 64, 38, C["gold_lo"], stroke=None),
                     poly(star_points(64, 66, 28, 12), C["gold_hi"], sw=2.5), circle(52, 50, 8, C["white"], stroke=None, extra='opacity="0.6"')])
    piece("shop/wheel_pointer", 96, 112, "Lucky wheel pointer: a red pin pointing down at the winning segment",
          lambda s: [path("M48 106 L18 42 A32 32 0 1 1 78 42 Z", C["red"], sw=3.5), circle(48, 34, 14, C["gold"], sw=2.5),
                     path("M30 30 A20 20 0 0 1 44 14", "none", C["red_hi"], 4)])
    piece("shop/gem_pile", 128, 128, "A heap of gems (the free gems, gem rewards)", gem_pile)
    piece("shop/money_pile", 128, 128, "A pile of banknotes and coins (Money offers and rewards)", money_pile)
    piece("icon/wheel", 96, 96, "Lucky spin: a small wheel",
          lambda s: wheel_face(s, 48, 50, 34, lights=False) + [circle(48, 50, 8, C["gold"], sw=2),
                                                              path("M48 22 L40 6 L56 6 Z", C["red"], sw=2.2)])
    piece("icon/backpack", 96, 96, "Backpack: the buildables bought for a match", backpack)


# ---------------------------------------------------------------------------------------------
# The game's own cards: the frames of a tip card and of the banner, the tag they wear, the lit disc
# a tip's picture stands on, the lantern that marks a tip and the shield of the privacy screens.
# The tips' pictures themselves are the art set's icons of monsters and buildings.
# ---------------------------------------------------------------------------------------------
def draw_ads():
    piece("ads/card", 128, 128, "Tip card: a deep plum frame with a gold rim and lit corners", lambda s: [
        rect(2, 2, 124, 124, "#211640", rx=26, sw=3.5), rect(8, 8, 112, 112, "#2f1f5a", rx=21, stroke=C["gold"], sw=3),
        rect(14, 13, 100, 8, "#43307c", rx=4, stroke=None),
        poly(star_points(20, 20, 6, 2.5, 4), C["gold_hi"], stroke=None), poly(star_points(108, 20, 6, 2.5, 4), C["gold_hi"], stroke=None),
        poly(star_points(20, 108, 6, 2.5, 4), C["gold"], stroke=None), poly(star_points(108, 108, 6, 2.5, 4), C["gold"], stroke=None)],
        (36, 36, 36, 36))
    piece("ads/banner", 192, 64, "Banner strip at the foot of the screen, gold-rimmed", lambda s: [
        rect(2, 2, 188, 60, "#211640", rx=16, sw=3), rect(6, 6, 180, 52, "#2f1f5a", rx=12, stroke=C["gold_lo"], sw=2),
        rect(12, 10, 168, 6, "#43307c", rx=3, stroke=None)], (28, 24, 28, 24))
    piece("ads/tag", 160, 44, "Gold tag a card wears in its corner", lambda s: [
        poly([(2, 6), (150, 6), (158, 22), (150, 38), (2, 38)], C["gold"], sw=2.5),
        rect(8, 10, 132, 6, C["gold_hi"], rx=3, stroke=None, extra='opacity="0.8"')], (20, 14, 30, 14))
    piece("ads/tip_frame", 160, 160, "Lit disc a tip's picture stands on", lambda s: [
        s.glow(80, 80, 80, "#ffd978", 0.55), circle(80, 80, 62, "#2a2756", stroke=C["gold"], sw=4),
        circle(80, 80, 54, "#3a3678", stroke=None), path("M38 64 A44 44 0 0 1 96 34", "none", "#6d66c2", 4)])

    def lantern(s):
        return [s.glow(48, 54, 40, "#ffd978", 0.6),
                path("M36 22 Q48 8 60 22", "none", OUT, 5), path("M36 22 Q48 8 60 22", "none", C["iron_hi"], 2.5),
                rect(30, 22, 36, 8, C["iron"], rx=3, sw=2.5),
                rect(32, 30, 32, 42, "#ffd978", rx=6, sw=2.5), rect(36, 34, 10, 30, "#fff1c0", rx=4, stroke=None, extra='opacity="0.9"'),
                line(48, 31, 48, 71, C["iron_lo"], 2), rect(28, 72, 40, 9, C["iron"], rx=3, sw=2.5),
                ellipse(48, 54, 5, 8, C["gold_lo"], stroke=None)]
    piece("ads/lantern", 96, 96, "Lantern: the mark of a Bedlock tip", lantern)

    def shield(s):
        return [s.glow(48, 50, 40, C["cyan"], 0.35),
                path("M48 10 L78 22 L76 50 Q72 74 48 86 Q24 74 20 50 L18 22 Z", "#3f7fe0", sw=3),
                path("M48 18 L70 27 L68 49 Q65 67 48 77 Z", "#2752a6", stroke=None),
                circle(48, 44, 8, C["white"], sw=2.5), poly([(44, 48), (52, 48), (55, 64), (41, 64)], C["white"], sw=2.5)]
    piece("ads/privacy", 96, 96, "Shield with a keyhole: privacy, kept on this computer", shield)


def draw_hud():
    # The match's clock panel: a plain framed plate, no ribbon line, so the night label and the digits
    # sit on an even ground at every size.
    s = Svg(120, 64)
    s.add(rect(2, 4, 116, 58, "#0d0a1e", rx=16, stroke=None, extra='opacity="0.5"'),
          rect(2, 2, 116, 56, "#2a2756", rx=16, stroke=C["purple_hi"], sw=3),
          rect(8, 7, 104, 7, "#3a3678", rx=3.5, stroke=None))
    emit("ui/clock", s, "Clock panel of the heads-up display", (0.5, 0.5), (26, 22, 26, 22))
    # Laid over the whole screen while the player's door is attacked: a red glow along the edges only.
    s = Svg(96, 96)
    s.add(rect(3, 3, 90, 90, "none", rx=6, stroke=C["red"], sw=6, extra='opacity="0.85"'),
          rect(9, 9, 78, 78, "none", rx=6, stroke=C["red"], sw=6, extra='opacity="0.45"'),
          rect(15, 15, 66, 66, "none", rx=6, stroke=C["red"], sw=6, extra='opacity="0.2"'))
    emit("ui/warning_edge", s, "Red screen edge while the player's door is attacked", (0.5, 0.5), (24, 24, 24, 24))


def main():
    if os.path.isdir(SVG_DIR):
        shutil.rmtree(SVG_DIR)
    os.makedirs(SVG_DIR)
    draw_tiles()
    draw_beds()
    draw_doors()
    draw_turrets()
    draw_buildings()
    for name in ("draw_characters", "draw_monsters", "draw_fx", "draw_skills", "draw_icons", "draw_ui", "draw_home",
                 "draw_character_screens", "draw_shop", "draw_ads", "draw_hud"):
        fn = globals().get(name)
        if fn:
            fn()
    index = {"ppu": PPU, "sprites": SPRITES}
    with open(os.path.join(ART, "sprites.json"), "w", encoding="utf-8") as f:
        f.write("{\n \"ppu\": %d,\n \"sprites\": [\n" % PPU)
        f.write(",\n".join("  " + json.dumps(e, separators=(", ", ": ")) for e in SPRITES))
        f.write("\n ]\n}\n")
    print(f"draw_art: {len(SPRITES)} sprites")


if __name__ == "__main__":
    sys.exit(main())
