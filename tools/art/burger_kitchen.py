#!/usr/bin/env python3
"""Generates the burger kitchen's scene art (standard library only).

    tools/art/burger_kitchen.py            write every picture
    tools/art/burger_kitchen.py --verify   write nothing; fail when a file
                                           differs from what it would write

Writes, under assets/sprites/:
  burger/kitchen/   the tables, grills, sorting boards, friers and baskets,
                    take-away boxes, trash bin, finishing trays, cups, soda
                    machine, delivery bell and the kitchen's back wall
  burger/clock/     the cooking clock's rings, tick, flame and speed-up mark
  decor/<Spot>_<i>  the restaurant's decorations, three per decoration spot
                    (the counter is made of them; BoxChat_<i> is the speech
                    bubble's look)
  fx/smoke, hud/table_sort
Sizes are at 100 px per world unit; a station's picture matches the cells
the kitchen lays out on it (see burger/kitchen/BurgerKitchenBuilder.cpp).
"""
import argparse
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Canvas, P, dark, light, mix, poly, rounded_rect_path, smooth_closed, svg_text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

SW = 3.0
WOOD = "#C68B59"
WOOD_DARK = "#8B5A2B"
CREAM = "#FAEBD7"
STEEL = "#B9C2C8"
STEEL_DARK = "#6F7A82"
IRON = "#4E4A48"
IRON_DARK = "#2E2A28"
RED = "#E04B3A"
GREEN = "#4CAF50"
YELLOW = "#F5C542"
BLUE = "#3D8BD9"
INK = "#4A2C1A"

VERIFY = {"on": False, "bad": []}


def write(rel, text, written):
    path = os.path.join(SPRITES, rel + ".svg")
    written.append(rel)
    if VERIFY["on"]:
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    VERIFY["bad"].append(rel)
        except OSError:
            VERIFY["bad"].append(rel)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def box_svg(c, w, h, pivot=None):
    """The canvas in a w x h px box at the origin; pivot (fractions from the left
    and the bottom) when it is not the centre."""
    if pivot is None:
        return svg_text(c, box=(0, 0, w, h))
    return svg_text(c, box=(0, 0, w, h), pivot=(pivot[0] * w, h - pivot[1] * h))


def rrect(c, x, y, w, h, r, fill, stroke=None, sw=SW, opacity=None):
    c.path(rounded_rect_path(x, y, x + w, y + h, r), fill, stroke, sw, opacity=opacity)


def outlined_rrect(c, x, y, w, h, r, fill, sw=SW):
    rrect(c, x, y, w, h, r, fill, dark(fill), sw)


def highlight(c, x, y, w, h, r=None, opacity=0.55):
    rrect(c, x, y, w, h, r if r is not None else h / 2, "#FFFFFF", opacity=opacity)


# ---------------------------------------------------------------- kitchen


def table_top():
    """A tall kitchen counter top (10 x 13.8 units): wood with a steel front lip."""
    w, h = 1000, 1380
    c = Canvas()
    rrect(c, 4, 10, w - 8, h - 16, 36, WOOD, WOOD_DARK, 5)
    for i in range(1, 9):
        y = 10 + i * (h - 40) / 9
        c.line(30, y, w - 30, y, mix(WOOD, WOOD_DARK, 0.35), 4)
    rng = random.Random(7)
    for _ in range(26):
        x = rng.uniform(60, w - 160)
        y = rng.uniform(40, h - 60)
        c.line(x, y, x + rng.uniform(40, 120), y + rng.uniform(-2, 2), mix(WOOD, WOOD_DARK, 0.2), 3)
    rrect(c, 4, 4, w - 8, 34, 16, STEEL, STEEL_DARK, 4)
    highlight(c, 30, 10, w - 260, 10)
    return box_svg(c, w, h)


def back_wall():
    """Kitchen wall tiles (tiled, 2 x 2 units)."""
    w, h = 200, 200
    c = Canvas()
    c.rect(0, 0, w, h, 0, "#DCCFBF")
    for j in range(4):
        off = 50 if j % 2 else 0
        for i in range(-1, 3):
            x = i * 100 + off
            c.rect(x + 3, j * 50 + 3, 94, 44, 8, "#F4EDE3")
            c.rect(x + 10, j * 50 + 8, 40, 6, 3, "#FFFFFF", opacity=0.6)
    return box_svg(c, w, h)


def grill(name, cols, rows, sx, sy):
    w = int(cols * sx * 100 + 50)
    h = int(rows * sy * 100 + 70)
    c = Canvas()
    rrect(c, 4, 16, w - 8, h - 20, 30, IRON, IRON_DARK, 4)
    rrect(c, 20, 32, w - 40, h - 52, 20, IRON_DARK)
    for i in range(cols):
        for j in range(rows):
            cx = 25 + sx * 100 * (i + 0.5)
            cy = 42 + sy * 100 * (j + 0.5)
            hw, hh = sx * 50 - 12, sy * 50 - 14
            rrect(c, cx - hw, cy - hh, hw * 2, hh * 2, 16, "#3A3634", "#5A5654", 3)
            for k in range(4):
                y = cy - hh + (k + 0.5) * hh * 2 / 4
                c.line(cx - hw + 14, y, cx + hw - 14, y, "#6E6A68", 6)
    rrect(c, 30, 2, 90, 20, 9, RED, dark(RED), 2)
    highlight(c, 38, 5, 44, 6)
    return box_svg(c, w, h)


def sorting_board(cols, rows, sx, sy):
    w = int(cols * sx * 100 + 40)
    h = int(rows * sy * 100 + 40)
    c = Canvas()
    board = "#E9C89A"
    rrect(c, 4, 4, w - 8, h - 8, 30, board, dark(board, 0.25), 4)
    highlight(c, 30, 12, w * 0.5, 10, opacity=0.5)
    for i in range(cols):
        for j in range(rows):
            cx = 20 + sx * 100 * (i + 0.5)
            cy = 20 + sy * 100 * (j + 0.5)
            c.ellipse(cx, cy + 26, sx * 42, sy * 20, "#FFFFFF", "#D9C7AE", 3)
            c.ellipse(cx, cy + 26, sx * 30, sy * 13, "#F4EEE6")
    return box_svg(c, w, h)


def frier(n, spacing):
    w = int(n * spacing * 100 + 60)
    h = 190
    c = Canvas()
    rrect(c, 4, 30, w - 8, h - 34, 26, STEEL, STEEL_DARK, 4)
    highlight(c, 24, 38, w * 0.4, 8)
    for i in range(n):
        cx = 30 + spacing * 100 * (i + 0.5)
        rrect(c, cx - 60, 60, 120, 80, 18, "#6B5A3A", IRON_DARK, 3)
        c.ellipse(cx - 18, 86, 22, 7, "#E8B84F", opacity=0.7)
        c.ellipse(cx + 20, 110, 16, 5, "#E8B84F", opacity=0.5)
    c.circle(w - 36, 160, 12, RED, dark(RED), 2)
    return box_svg(c, w, h)


def frier_basket():
    w, h = 140, 100
    c = Canvas()
    rrect(c, 14, 20, 112, 70, 16, "#CFD6DB", STEEL_DARK, 3)
    for x in range(30, 120, 16):
        c.line(x, 24, x, 86, STEEL_DARK, 2)
    for y in range(36, 90, 16):
        c.line(18, y, 122, y, STEEL_DARK, 2)
    c.path(P(("M", 126, 40), ("L", 138, 12)), None, IRON_DARK, 8)
    return box_svg(c, w, h)


BOX_PAPER = "#F3E3C6"
BOX_RED = "#E2553A"


def box_lid():
    """The open lid behind a take-away box (1.9 x 1.5 units, the box's frame)."""
    w, h = 190, 150
    c = Canvas()
    c.path(poly([(24, 76), (14, 12), (176, 12), (166, 76)]), BOX_PAPER, dark(BOX_PAPER, 0.3), SW)
    c.path(poly([(30, 62), (24, 22), (166, 22), (160, 62)]), mix(BOX_PAPER, "#FFFFFF", 0.4))
    c.rect(60, 34, 70, 10, 5, BOX_RED, opacity=0.85)
    return box_svg(c, w, h)


def box_back():
    """The inside of the box, behind the burger."""
    w, h = 190, 150
    c = Canvas()
    rrect(c, 16, 70, 158, 70, 14, mix(BOX_PAPER, WOOD, 0.3), dark(BOX_PAPER, 0.3), SW)
    return box_svg(c, w, h)


def box_front():
    """The front of the box, which covers the burger's lower half."""
    w, h = 190, 150
    c = Canvas()
    c.path(poly([(10, 92), (180, 92), (166, 144), (24, 144)]), BOX_PAPER, dark(BOX_PAPER, 0.3), SW)
    c.rect(24, 108, 142, 14, 6, BOX_RED)
    c.circle(95, 115, 14, "#FFFFFF", dark(BOX_RED), 2)
    c.path(P(("M", 86, 117), ("Q", 95, 104, 104, 117), ("Z",)), "#E8A94F")
    highlight(c, 30, 96, 80, 6, opacity=0.6)
    return box_svg(c, w, h)


def box_closed():
    w, h = 190, 110
    c = Canvas()
    c.path(poly([(14, 30), (176, 30), (164, 100), (26, 100)]), BOX_PAPER, dark(BOX_PAPER, 0.3), SW)
    c.path(P(("M", 14, 30), ("Q", 95, -6, 176, 30), ("Z",)), light(BOX_PAPER, 0.2), dark(BOX_PAPER, 0.3), SW)
    c.rect(26, 58, 138, 12, 6, BOX_RED)
    c.circle(95, 64, 12, "#FFFFFF", dark(BOX_RED), 2)
    return box_svg(c, w, h)


def box_stack():
    w, h = 200, 190
    c = Canvas()
    for k in range(3):
        y = 110 - k * 40
        c.path(poly([(16, y), (184, y), (172, y + 66), (28, y + 66)]), mix(BOX_PAPER, WOOD, 0.08 * k),
               dark(BOX_PAPER, 0.3), SW)
        c.path(P(("M", 16, y), ("Q", 100, y - 30, 184, y), ("Z",)), light(BOX_PAPER, 0.2), dark(BOX_PAPER, 0.3), SW)
        c.rect(28, y + 26, 144, 10, 5, BOX_RED)
    return box_svg(c, w, h)


def trash_bin():
    w, h = 170, 200
    c = Canvas()
    body = "#5FA36A"
    c.path(poly([(26, 46), (144, 46), (132, 192), (38, 192)]), body, dark(body), SW)
    for x in (62, 85, 108):
        c.line(x, 66, x - (x - 85) * 0.15, 176, dark(body, 0.2), 6)
    rrect(c, 12, 28, 146, 24, 12, light(body, 0.15), dark(body), SW)
    rrect(c, 66, 10, 38, 22, 10, dark(body, 0.1), dark(body), SW)
    highlight(c, 40, 34, 60, 8)
    return box_svg(c, w, h)


def tray(delivery):
    w, h = 640, 340
    c = Canvas()
    col = "#D9703F" if not delivery else "#3D8BD9"
    rrect(c, 6, 16, w - 12, h - 24, 50, col, dark(col), 5)
    rrect(c, 30, 40, w - 60, h - 76, 36, light(col, 0.2))
    if delivery:
        rrect(c, 60, 60, w - 120, h - 116, 20, "#FFFFFF", opacity=0.85)
        for x in range(90, w - 90, 60):
            c.line(x, 70, x + 30, h - 70, "#E8D9C4", 4)
    rrect(c, 20, 6, 120, 20, 10, light(col, 0.35))
    return box_svg(c, w, h)


def cup(empty=True):
    w, h = 70, 90
    c = Canvas()
    c.path(poly([(8, 14), (62, 14), (54, 86), (16, 86)]), "#EAF4FA", "#9DB7C6", SW)
    c.path(poly([(16, 22), (24, 22), (22, 78), (19, 78)]), "#FFFFFF", opacity=0.8)
    rrect(c, 4, 8, 62, 10, 5, "#D7E6EE", "#9DB7C6", 2)
    return box_svg(c, w, h)


def glass_stack():
    w, h = 120, 160
    c = Canvas()
    for k in range(4):
        y = 64 - k * 14
        c.path(poly([(22, y), (98, y), (88, y + 92), (32, y + 92)]), mix("#EAF4FA", "#9DB7C6", 0.08 * k),
               "#9DB7C6", SW)
        rrect(c, 16, y - 6, 88, 10, 5, "#D7E6EE", "#9DB7C6", 2)
    c.path(poly([(34, 30), (42, 30), (40, 140), (37, 140)]), "#FFFFFF", opacity=0.7)
    return box_svg(c, w, h)


def soda_machine():
    w, h = 160, 220
    c = Canvas()
    body = RED
    rrect(c, 8, 6, 144, 208, 22, body, dark(body), 4)
    rrect(c, 22, 20, 116, 54, 14, "#FFFFFF")
    c.path(P(("M", 36, 58), ("Q", 58, 26, 80, 50), ("Q", 100, 70, 124, 36)), None, body, 7)
    rrect(c, 26, 90, 108, 110, 16, "#3A2C2A")
    rrect(c, 66, 86, 28, 26, 6, STEEL, STEEL_DARK, 2)
    rrect(c, 20, 196, 120, 12, 6, STEEL, STEEL_DARK, 2)
    highlight(c, 16, 12, 50, 8)
    return box_svg(c, w, h)


def bell():
    w, h = 140, 120
    c = Canvas()
    c.circle(70, 14, 9, YELLOW, dark(YELLOW), 3)
    c.path(P(("M", 18, 92), ("Q", 18, 24, 70, 22), ("Q", 122, 24, 122, 92), ("Z",)), YELLOW, dark(YELLOW), 4)
    c.ellipse(50, 50, 12, 20, "#FFF2C2", opacity=0.8)
    rrect(c, 6, 90, 128, 24, 11, WOOD_DARK, dark(WOOD_DARK), 3)
    return box_svg(c, w, h)


# ---------------------------------------------------------------- clock and fx


def clock_face():
    """The clock's face while the item is raw (0.7 units)."""
    c = Canvas()
    c.circle(35, 35, 31, "#FFFFFF", INK, 4)
    for k in range(4):
        a = math.radians(90 * k)
        c.line(35 + math.cos(a) * 22, 35 + math.sin(a) * 22, 35 + math.cos(a) * 27, 35 + math.sin(a) * 27, INK, 3)
    return box_svg(c, 70, 70)


def clock_pie(col):
    """The part of the face that fills (a radial fill of this picture)."""
    c = Canvas()
    c.circle(35, 35, 27, col)
    return box_svg(c, 70, 70)


def clock_hand():
    """The hand, turned by the fill about the face's centre."""
    c = Canvas()
    c.path(P(("M", 35, 37), ("L", 35, 12)), None, INK, 7)
    c.path(P(("M", 35, 37), ("L", 35, 12)), None, "#FFFFFF", 3)
    c.circle(35, 35, 5, INK)
    return box_svg(c, 70, 70)


def clock_fire():
    c = Canvas()
    c.path(smooth_closed([(35, 4), (52, 26), (58, 46), (48, 62), (22, 62), (12, 46), (18, 28), (28, 34)]),
           "#F28A2E", dark("#F28A2E"), 3)
    c.path(smooth_closed([(35, 28), (44, 42), (42, 56), (28, 56), (26, 44)]), YELLOW)
    return box_svg(c, 70, 70)


def speed_up():
    c = Canvas()
    c.circle(25, 25, 22, BLUE, dark(BLUE), 3)
    c.path(poly([(28, 6), (14, 28), (24, 28), (20, 44), (36, 20), (26, 20)]), YELLOW, dark(YELLOW), 2)
    return box_svg(c, 50, 50)


def smoke():
    c = Canvas()
    for x, y, r, o in ((40, 70, 22, 0.7), (58, 50, 18, 0.6), (44, 30, 14, 0.5), (62, 14, 10, 0.4)):
        c.circle(x, y, r, "#E2DEDA", "#B7B0AA", 2, opacity=o)
    return box_svg(c, 100, 100)


def table_sort_icon():
    c = Canvas()
    rrect(c, 14, 22, 72, 56, 14, "#E9C89A", dark("#E9C89A", 0.25), 3)
    c.ellipse(36, 44, 12, 6, "#FFFFFF", "#D9C7AE", 2)
    c.ellipse(64, 44, 12, 6, "#FFFFFF", "#D9C7AE", 2)
    c.ellipse(36, 62, 12, 6, "#FFFFFF", "#D9C7AE", 2)
    c.ellipse(64, 62, 12, 6, "#FFFFFF", "#D9C7AE", 2)
    return box_svg(c, 100, 100)


# ---------------------------------------------------------------- decorations
# The counter room is built from the decoration spots; each spot has three looks.

WALLS = [("#F6D9B8", "#F0CBA3", "stripes"), ("#DCEBD8", "#C6DDC0", "tiles"), ("#F3D6D6", "#E8BDBD", "dots")]
FLOORS = [("#C68B59", "#B57A4A", "planks"), ("#E8E0D4", "#9E948A", "checker"), ("#D9A066", "#C48A52", "herring")]


def decor_wall(i):
    w, h = 1300, 1300
    base, line, kind = WALLS[i]
    c = Canvas()
    c.rect(0, 0, w, h, 0, base)
    if kind == "stripes":
        for x in range(50, w, 130):
            c.rect(x, 0, 44, h, 0, line)
    elif kind == "tiles":
        for x in range(0, w, 100):
            for y in range(0, h, 100):
                rrect(c, x + 6, y + 6, 88, 88, 10, light(base, 0.25), line, 3)
    else:
        for x in range(40, w, 110):
            for y in range(40 + (x // 110 % 2) * 55, h, 110):
                c.circle(x, y, 12, line)
    c.rect(0, h - 60, w, 60, 0, WOOD_DARK)
    c.rect(0, h - 66, w, 10, 0, light(WOOD_DARK, 0.3))
    return box_svg(c, w, h)


def decor_floor(i):
    w, h = 1300, 800
    base, line, kind = FLOORS[i]
    c = Canvas()
    c.rect(0, 0, w, h, 0, base)
    if kind == "planks":
        for y in range(0, h, 80):
            c.line(0, y, w, y, line, 6)
            off = 160 if (y // 80) % 2 else 0
            for x in range(off, w, 320):
                c.line(x, y, x, y + 80, line, 4)
    elif kind == "checker":
        for x in range(0, w, 100):
            for y in range(0, h, 100):
                if (x // 100 + y // 100) % 2:
                    c.rect(x, y, 100, 100, 0, line)
    else:
        for x in range(-h, w, 90):
            c.line(x, 0, x + h, h, line, 8)
            c.line(x + h, 0, x, h, line, 3)
    c.rect(0, 0, w, 16, 0, dark(base, 0.2), opacity=0.5)
    return box_svg(c, w, h)


def decor_counter(i):
    w, h = 980, 640
    cols = [("#C68B59", "#8B5A2B"), ("#E04B3A", "#FAEBD7"), ("#3D8BD9", "#F5C542")]
    body, trim = cols[i]
    c = Canvas()
    rrect(c, 10, 60, w - 20, h - 64, 24, body, dark(body), 5)
    rrect(c, 0, 10, w, 66, 26, trim, dark(trim, 0.25), 5)
    highlight(c, 30, 20, w * 0.6, 12)
    for k in range(3):
        x = 60 + k * (w - 120) / 3
        rrect(c, x + 14, 120, (w - 120) / 3 - 28, h - 190, 24, light(body, 0.12), dark(body, 0.2), 4)
    if i == 1:
        for x in range(40, w - 40, 80):
            c.rect(x, 76, 40, 30, 0, "#FFFFFF", opacity=0.9)
    return box_svg(c, w, h)


def decor_door(i):
    w, h = 280, 560
    cols = ["#8B5A2B", "#4CAF50", "#3D8BD9"]
    col = cols[i]
    c = Canvas()
    rrect(c, 4, 4, w - 8, h - 4, 26, dark(col, 0.2), dark(col, 0.45), 4)
    rrect(c, 24, 24, w - 48, h - 30, 18, col, dark(col), 3)
    rrect(c, 50, 50, w - 100, 190, 16, "#9ED8F0", dark(col), 3)
    c.ellipse(100, 110, 26, 12, "#FFFFFF", opacity=0.8)
    rrect(c, 50, 280, w - 100, 200, 16, light(col, 0.15), dark(col), 3)
    c.circle(w - 56, 300, 12, YELLOW, dark(YELLOW), 3)
    if i == 2:
        rrect(c, 70, 380, w - 140, 44, 10, "#FFFFFF")
    return box_svg(c, w, h)


def decor_vendor(i):
    w, h = 240, 520
    cols = [RED, BLUE, "#7B5BA6"]
    col = cols[i]
    c = Canvas()
    rrect(c, 6, 6, w - 12, h - 12, 24, col, dark(col), 4)
    rrect(c, 24, 30, 130, 330, 14, "#2E3A46", dark(col), 3)
    rng = random.Random(40 + i)
    for row in range(4):
        for k in range(3):
            x, y = 34 + k * 40, 50 + row * 78
            can = rng.choice([RED, YELLOW, GREEN, "#F28A2E", "#FFFFFF"])
            rrect(c, x, y, 28, 52, 8, can, dark(can), 2)
    rrect(c, 168, 40, 50, 110, 10, "#FFFFFF", dark(col), 3)
    for k in range(3):
        c.circle(193, 178 + k * 36, 12, light(col, 0.4), dark(col), 2)
    rrect(c, 24, 390, w - 48, 70, 12, "#2E3A46")
    highlight(c, 20, 14, 90, 10)
    return box_svg(c, w, h)


def decor_counter_decor(i):
    w, h = 220, 260
    c = Canvas()
    if i == 0:  # a pot plant
        rrect(c, 60, 170, 100, 80, 16, "#D9703F", dark("#D9703F"), 3)
        for a in range(-60, 61, 30):
            x = 110 + math.sin(math.radians(a)) * 70
            y = 120 - math.cos(math.radians(a)) * 80
            c.path(smooth_closed([(110, 176), (x - 16, y + 20), (x, y - 10), (x + 16, y + 20)]), "#6DBE45",
                   dark("#6DBE45"), 3)
    elif i == 1:  # a cake stand
        rrect(c, 90, 200, 40, 56, 8, STEEL, STEEL_DARK, 3)
        c.ellipse(110, 200, 96, 16, "#FFFFFF", "#C9B8A4", 3)
        c.path(P(("M", 40, 196), ("L", 40, 120), ("Q", 110, 96, 180, 120), ("L", 180, 196), ("Z",)),
               "#F3B6C8", dark("#F3B6C8"), 3)
        c.ellipse(110, 120, 70, 14, "#FFFFFF", dark("#F3B6C8"), 3)
        c.circle(110, 96, 14, RED, dark(RED), 3)
    else:  # a candy jar
        c.path(smooth_closed([(60, 90), (160, 90), (180, 170), (160, 250), (60, 250), (40, 170)]), "#EAF4FA",
               "#9DB7C6", 3, opacity=0.95)
        rng = random.Random(9)
        for _ in range(16):
            c.circle(rng.uniform(70, 150), rng.uniform(150, 236), 12,
                     rng.choice([RED, YELLOW, GREEN, BLUE, "#F28A2E"]))
        rrect(c, 70, 70, 80, 26, 10, RED, dark(RED), 3)
    return box_svg(c, w, h, pivot=(0.5, 0.0))


def decor_table(i):
    w, h = 420, 300
    cols = ["#C68B59", "#FFFFFF", "#4CAF50"]
    col = cols[i]
    c = Canvas()
    rrect(c, 190, 90, 40, 200, 10, dark(WOOD_DARK, 0.1), dark(WOOD_DARK, 0.4), 3)
    rrect(c, 120, 270, 180, 24, 12, dark(WOOD_DARK, 0.1), dark(WOOD_DARK, 0.4), 3)
    c.ellipse(210, 70, 200, 50, col, dark(col, 0.3), 4)
    if i == 1:
        for k in range(6):
            c.ellipse(80 + k * 52, 74, 18, 10, RED, opacity=0.8)
    c.ellipse(170, 56, 90, 16, "#FFFFFF", opacity=0.35)
    return box_svg(c, w, h, pivot=(0.5, 0.0))


def decor_table_decor(i):
    w, h = 140, 180
    c = Canvas()
    if i == 0:  # a vase with a flower
        c.path(P(("M", 70, 90), ("L", 70, 20)), None, "#4E8F35", 5)
        for a in range(0, 360, 72):
            c.circle(70 + math.cos(math.radians(a)) * 16, 20 + math.sin(math.radians(a)) * 16, 12, "#F3B6C8",
                     dark("#F3B6C8"), 2)
        c.circle(70, 20, 9, YELLOW)
        c.path(smooth_closed([(50, 90), (90, 90), (100, 140), (86, 176), (54, 176), (40, 140)]), BLUE, dark(BLUE), 3)
    elif i == 1:  # a candle
        rrect(c, 52, 70, 36, 100, 10, CREAM, dark(CREAM, 0.3), 3)
        c.path(smooth_closed([(70, 24), (82, 48), (76, 64), (64, 64), (58, 48)]), "#F28A2E", dark("#F28A2E"), 2)
        rrect(c, 36, 164, 68, 14, 7, YELLOW, dark(YELLOW), 2)
    else:  # a napkin holder
        rrect(c, 26, 110, 88, 66, 12, STEEL, STEEL_DARK, 3)
        for k in range(4):
            c.path(poly([(36 + k * 16, 118), (44 + k * 16, 60), (60 + k * 16, 60), (52 + k * 16, 118)]), "#FFFFFF",
                   "#D9CFC4", 2)
    return box_svg(c, w, h, pivot=(0.5, 0.0))


def decor_lamp(i):
    w, h = 240, 300
    cols = [YELLOW, "#E8A94F", "#FFFFFF"]
    col = cols[i]
    c = Canvas()
    c.line(120, 0, 120, 130, IRON, 6)
    if i == 2:
        c.circle(120, 190, 70, "#FFF8E0", dark("#FFF8E0", 0.2), 4)
        c.circle(120, 190, 40, "#FFFFFF")
    else:
        c.path(P(("M", 40, 230), ("Q", 40, 130, 120, 126), ("Q", 200, 130, 200, 230), ("Z",)), col, dark(col), 4)
        c.ellipse(120, 234, 44, 16, "#FFF2C2")
        c.ellipse(90, 180, 12, 24, "#FFFFFF", opacity=0.6)
    return box_svg(c, w, h, pivot=(0.5, 1.0))


def decor_drop(i):
    w, h = 1300, 220
    c = Canvas()
    if i == 0:  # bunting
        c.path(P(("M", 0, 30), ("Q", 650, 110, 1300, 30)), None, INK, 4)
        cols = [RED, YELLOW, GREEN, BLUE]
        for k in range(14):
            x = 40 + k * 90
            y = 30 + 80 * math.sin(math.pi * x / 1300) * 0.9
            col = cols[k % 4]
            c.path(poly([(x - 34, y), (x + 34, y), (x, y + 80)]), col, dark(col), 3)
    elif i == 1:  # a garland of lights
        c.path(P(("M", 0, 40), ("Q", 325, 140, 650, 40), ("Q", 975, 140, 1300, 40)), None, "#4E8F35", 6)
        for k in range(20):
            x = 30 + k * 64
            seg = (x % 650) / 650.0
            y = 40 + 100 * 4 * seg * (1 - seg) * 0.75
            col = [YELLOW, RED, BLUE, GREEN][k % 4]
            c.ellipse(x, y + 22, 14, 20, col, dark(col), 2)
    else:  # a striped awning
        for k in range(13):
            col = RED if k % 2 == 0 else "#FFFFFF"
            c.path(P(("M", k * 100, 0), ("L", k * 100 + 100, 0), ("L", k * 100 + 100, 120),
                     ("Q", k * 100 + 50, 170, k * 100, 120), ("Z",)), col, dark(RED, 0.2), 3)
    return box_svg(c, w, h, pivot=(0.5, 1.0))


def decor_frame(i, right):
    w, h = 260, 300
    c = Canvas()
    frame = [WOOD_DARK, YELLOW, "#FFFFFF"][i]
    if i == 2 and right:  # a menu board
        rrect(c, 10, 10, w - 20, h - 20, 20, "#3A3A3A", WOOD_DARK, 12)
        for k in range(5):
            c.line(50, 70 + k * 40, w - 50 - (k % 2) * 40, 70 + k * 40, CREAM, 8)
        return box_svg(c, w, h)
    rrect(c, 10, 10, w - 20, h - 20, 16, frame, dark(frame, 0.35), 5)
    rrect(c, 36, 36, w - 72, h - 72, 8, "#9ED8F0")
    if right:  # a burger poster
        c.ellipse(130, 130, 70, 40, "#E8A94F", dark("#E8A94F"), 3)
        rrect(c, 60, 160, 140, 24, 10, "#6B3E26")
        rrect(c, 56, 150, 148, 14, 7, "#6DBE45")
        c.path(P(("M", 60, 186), ("L", 200, 186), ("Q", 200, 220, 130, 222), ("Q", 60, 220, 60, 186), ("Z",)),
               "#E8A94F", dark("#E8A94F"), 3)
    else:  # a landscape
        c.path(poly([(36, 226), (110, 120), (170, 190), (200, 160), (224, 226)]), "#6DBE45", dark("#6DBE45"), 3)
        c.circle(180, 90, 22, YELLOW)
    if i == 1:
        for x, y in ((20, 20), (w - 20, 20), (20, h - 20), (w - 20, h - 20)):
            c.circle(x, y, 10, "#FFFFFF", dark(YELLOW), 2)
    return box_svg(c, w, h)


def decor_floor_plant(i, right):
    w, h = 240, 420
    c = Canvas()
    pot = ["#D9703F", "#FFFFFF", "#3D8BD9"][i]
    rrect(c, 60, 300, 120, 112, 20, pot, dark(pot), 4)
    leaf = "#6DBE45" if i != 2 else "#4E8F35"
    if i == 1:  # a cactus
        rrect(c, 96, 120, 48, 190, 24, leaf, dark(leaf), 4)
        rrect(c, 52, 170, 36, 80, 18, leaf, dark(leaf), 4)
        rrect(c, 152, 150, 36, 90, 18, leaf, dark(leaf), 4)
    else:
        for k in range(7):
            a = -70 + k * 23 + (8 if right else 0)
            x = 120 + math.sin(math.radians(a)) * 100
            y = 300 - math.cos(math.radians(a)) * 230
            c.path(smooth_closed([(120, 304), (x - 22, y + 40), (x, y), (x + 22, y + 40)]), leaf, dark(leaf), 3)
    return box_svg(c, w, h, pivot=(0.5, 0.0))


BUBBLES = [("#FFFFFF", "#E2C7A8"), ("#FFF6D8", "#E8B84F"), ("#E4F1FB", "#8DB8DA")]


def decor_boxchat(i):
    """The speech bubble (a UI picture, 700 x 360 px)."""
    fill, edge = BUBBLES[i]
    c = Canvas()
    shape = ("M40 14 H660 Q690 14 690 44 V262 Q690 292 660 292 H170 L96 350 L110 292 H40 Q10 292 10 262 V44 "
             "Q10 14 40 14 Z")
    c.path(shape, "#C9A27E", opacity=0.45)
    c.items[-1] = c.items[-1].replace("/>", ' transform="translate(0 8)"/>')
    c.path(shape.replace("14", "10").replace("292", "288").replace("350", "346"), fill, edge, 5)
    if i == 1:
        for x in range(60, 660, 80):
            c.circle(x, 28, 6, edge, opacity=0.6)
    if i == 2:
        c.path(P(("M", 40, 250), ("L", 660, 250)), None, edge, 3, opacity=0.5)
    return box_svg(c, 700, 360)


DECOR = {
    "Wall": decor_wall,
    "Floor": decor_floor,
    "CellingDrop": decor_drop,
    "Door": decor_door,
    "Counter": decor_counter,
    "VendorMachine": decor_vendor,
    "CounterDecor": decor_counter_decor,
    "Table": decor_table,
    "CellingLamp": decor_lamp,
    "FloorLeft": lambda i: decor_floor_plant(i, False),
    "FloorRight": lambda i: decor_floor_plant(i, True),
    "WallLeft": lambda i: decor_frame(i, False),
    "WallRight": lambda i: decor_frame(i, True),
    "TableDecor": decor_table_decor,
    "BoxChat": decor_boxchat,
}

# name: (columns, rows, spacing x, spacing y); BurgerKitchenBuilder.cpp uses the same cells.
GRILLS = {"grill4": (2, 2, 1.8, 1.6), "grill6": (3, 2, 1.6, 1.6), "grill9": (3, 3, 1.6, 1.45)}
SORTING = {"sorting4_cooking": (2, 2, 1.9, 1.7), "sorting4": (2, 2, 2.0, 1.8), "sorting6": (3, 2, 1.9, 1.8),
           "sorting9": (3, 3, 1.9, 1.6)}
FRIERS = {"frier1": (1, 1.5), "frier2": (2, 1.5), "frier3": (3, 1.4)}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--verify", action="store_true", help="compare the files with what would be written")
    args = ap.parse_args()
    VERIFY["on"] = args.verify
    Canvas.reset_ids()
    written = []
    k = "burger/kitchen/"
    write(k + "table_top", table_top(), written)
    write(k + "back_wall", back_wall(), written)
    for name, (cx, cy, sx, sy) in GRILLS.items():
        write(k + name, grill(name, cx, cy, sx, sy), written)
    for name, (cx, cy, sx, sy) in SORTING.items():
        write(k + name, sorting_board(cx, cy, sx, sy), written)
    for name, (n, sp) in FRIERS.items():
        write(k + name, frier(n, sp), written)
    write(k + "frier_basket", frier_basket(), written)
    write(k + "box_lid", box_lid(), written)
    write(k + "box_back", box_back(), written)
    write(k + "box_front", box_front(), written)
    write(k + "box_closed", box_closed(), written)
    write(k + "box_stack", box_stack(), written)
    write(k + "trash_bin", trash_bin(), written)
    write(k + "tray_cooking", tray(False), written)
    write(k + "tray_delevery", tray(True), written)
    write(k + "glass_empty", cup(), written)
    write(k + "glass_stack", glass_stack(), written)
    write(k + "soda_machine", soda_machine(), written)
    write(k + "bell", bell(), written)
    write("burger/clock/fill_uncooked", clock_face(), written)
    write("burger/clock/fill_cooked", clock_pie("#6DBE45"), written)
    write("burger/clock/fill_burnt", clock_pie("#E04B3A"), written)
    write("burger/clock/tick", clock_hand(), written)
    write("burger/clock/fire", clock_fire(), written)
    write("burger/clock/speed_up", speed_up(), written)
    write("fx/smoke", smoke(), written)
    write("hud/table_sort", table_sort_icon(), written)
    for spot, fn in DECOR.items():
        for i in range(3):
            write("decor/%s_%d" % (spot, i), fn(i), written)
    if VERIFY["on"]:
        if VERIFY["bad"]:
            print("differs from the generator: " + ", ".join(VERIFY["bad"]))
            return 1
        print("%d pictures match" % len(written))
        return 0
    print("wrote %d pictures" % len(written))
    return 0


if __name__ == "__main__":
    sys.exit(main())
