#!/usr/bin/env python3
"""Generates the pizza kitchen's station art (standard library only).

    tools/art/pizza_kitchen.py            write every picture and skeleton
    tools/art/pizza_kitchen.py --verify   write nothing; fail when a file
                                          differs from what it would write

Writes, under assets/sprites/pizza/:
  kitchen/   the counters, the dough shelf and balls, the rolling pin, the
             dough's skin, the pizza base per oven pass and its burn overlay,
             the sauce and cheese brushes, the peel (the pizza's board), the
             topping guide ring, the oven (its tunnel, the conveyor, a slat), the
             cutting board and wheel with its guides and cut line, the box and
             its closing frames, the folded box, the rack, the box spot, the
             booster button and its arrow
  bins/      one bin per ingredient: the crate and the ingredient in it
and under assets/data/skeletons/pizza/:
  dough.json           the dough: a ring of 16 bones whose fan mesh shows
                       the dough's skin; poses min, max and start
  ingredient_box.json  a bin with one skin per ingredient and the animations
                       empty, idle, pickup and drop
Pictures are at 100 px per world unit. The sauce and cheese pictures per
oven pass (pizza/<ingredient>_<pass>.svg) are kept as they are; the painted
layers read their pixels.
"""
import argparse
import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Canvas, P, dark, light, mix, poly, rounded_rect_path, smooth_closed, svg_text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites", "pizza")
SKELETONS = os.path.join(ROOT, "assets", "data", "skeletons", "pizza")

VERIFY = {"on": False, "differs": []}

WOOD = "#C68B59"
WOOD_DARK = "#8B5A2B"
WOOD_LIGHT = "#DDA677"
DOUGH = "#F3DDB0"
CARD = "#D2A76A"
STEEL = "#8E98A3"
BRICK = "#B5533B"
CREAM = "#FAEBD7"
OUT = 3


def write(path, text, written):
    written.append(os.path.normpath(path))
    if VERIFY["on"]:
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            VERIFY["differs"].append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def save(written, key, c, box, pivot=None):
    Canvas.reset_ids()
    write(os.path.join(SPRITES, key + ".svg"), svg_text(c, box=box, pivot=pivot), written)


# ---------------------------------------------------------------- counters and dough


def counter():
    c = Canvas()
    c.rect(4, 30, 392, 326, rx=18, fill=WOOD_DARK)
    c.rect(4, 4, 392, 40, rx=14, fill=WOOD, stroke=WOOD_DARK, sw=OUT)
    c.rect(24, 12, 200, 10, rx=5, fill=WOOD_LIGHT)
    for x in (60, 200, 340):
        c.rect(x - 40, 70, 80, 250, rx=12, fill=mix(WOOD_DARK, WOOD, 0.25), stroke=dark(WOOD_DARK, 0.2), sw=2)
        c.circle(x, 190, 7, fill=light(WOOD, 0.2))
    return c


def dough_table():
    c = Canvas()
    c.rect(6, 14, 868, 480, rx=36, fill=WOOD_DARK)
    c.rect(6, 6, 868, 470, rx=36, fill=WOOD, stroke=WOOD_DARK, sw=OUT)
    for y, w in ((90, 700), (200, 610), (320, 760), (410, 520)):
        c.stroke(P(("M", 440 - w / 2, y), ("Q", 440, y - 14, 440 + w / 2, y + 6)), "#B07A4B", 3)
    c.rect(40, 26, 340, 16, rx=8, fill=WOOD_LIGHT)
    rng = random.Random(7)
    for _ in range(26):  # flour dust
        x, y = rng.uniform(180, 700), rng.uniform(90, 400)
        c.ellipse(x, y, rng.uniform(10, 34), rng.uniform(6, 18), fill="#FFFFFF", opacity=rng.uniform(0.25, 0.5))
    return c


def shelf():
    c = Canvas()
    for x in (90, 870):
        c.path(poly([(x - 20, 40), (x + 20, 40), (x + 8, 110), (x - 8, 110)]), fill=STEEL, stroke=dark(STEEL), sw=2)
    c.rect(4, 20, 952, 34, rx=10, fill=WOOD, stroke=WOOD_DARK, sw=OUT)
    c.rect(20, 26, 400, 8, rx=4, fill=WOOD_LIGHT)
    return c


def dough_ball():
    c = Canvas()
    c.ellipse(50, 78, 40, 9, fill="#000000", opacity=0.15)
    c.ellipse(50, 48, 44, 36, fill=DOUGH, stroke=dark(DOUGH, 0.3), sw=OUT)
    c.ellipse(36, 34, 16, 9, fill=light(DOUGH, 0.6), rot=-18)
    c.circle(66, 58, 3, fill=dark(DOUGH, 0.12))
    c.circle(58, 66, 2, fill=dark(DOUGH, 0.12))
    return c


def rolling_pin():
    c = Canvas()
    for x in (6, 258):
        c.rect(x, 24, 56, 22, rx=11, fill=WOOD_DARK, stroke=dark(WOOD_DARK, 0.3), sw=2)
    c.rect(54, 6, 212, 58, rx=26, fill=WOOD_LIGHT, stroke=WOOD_DARK, sw=OUT)
    c.rect(76, 16, 150, 10, rx=5, fill=light(WOOD_LIGHT, 0.5))
    c.circle(34, 35, 4, fill=light(WOOD, 0.3))
    c.circle(286, 35, 4, fill=light(WOOD, 0.3))
    return c


def dough_skin():
    """The picture the dough's fan mesh shows (its setup bounds fill the square)."""
    c = Canvas()
    c.rect(0, 0, 200, 200, fill=DOUGH)
    c.circle(100, 100, 97, fill=mix(DOUGH, "#E6C48C", 0.55))
    c.circle(100, 100, 84, fill=DOUGH)
    c.ellipse(72, 64, 34, 14, fill=light(DOUGH, 0.55), rot=-25)
    rng = random.Random(3)
    for _ in range(22):
        c.circle(rng.uniform(40, 160), rng.uniform(40, 160), rng.uniform(1.5, 3.5), fill=dark(DOUGH, 0.1))
    return c


BASE_TONES = [
    ("#F3DDB0", "#E9CC94"),  # raw
    ("#EBBE72", "#D9A04F"),  # baked
    ("#D99A4C", "#B9772F"),  # well done
    ("#A9683A", "#7E4A26"),  # dark
]


def pizza_base(i):
    inner, crust = BASE_TONES[i]
    c = Canvas()
    c.circle(200, 200, 194, fill=crust, stroke=dark(crust, 0.35), sw=OUT)
    c.circle(200, 200, 172, fill=inner, stroke=mix(crust, inner, 0.5), sw=4)
    c.ellipse(136, 62, 56, 13, fill=light(crust, 0.45), rot=-22)
    rng = random.Random(11 + i)
    for _ in range(10 + 6 * i):  # oven blisters on the crust
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(178, 188)
        c.circle(200 + math.cos(a) * r, 200 + math.sin(a) * r, rng.uniform(3, 6), fill=dark(crust, 0.15 + 0.1 * i))
    if i >= 2:
        for _ in range(6 * (i - 1)):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(40, 160)
            c.circle(200 + math.cos(a) * r, 200 + math.sin(a) * r, rng.uniform(3, 7), fill=dark(inner, 0.25))
    return c


def pizza_burn():
    c = Canvas()
    c.circle(200, 200, 194, fill="#2E2420")
    rng = random.Random(5)
    for _ in range(18):
        a = rng.uniform(0, 2 * math.pi)
        r = rng.uniform(30, 165)
        c.circle(200 + math.cos(a) * r, 200 + math.sin(a) * r, rng.uniform(12, 28), fill="#120C0A", opacity=0.6)
    return c


def brush(spots):
    c = Canvas()
    for cx, cy, steps in spots:
        for r, o in steps:
            c.circle(cx, cy, r, fill="#FFFFFF", opacity=o)
    c.grow_box(0, 0, 100, 100)
    return c


def peel():
    c = Canvas()
    c.rect(210, 440, 60, 100, rx=24, fill=WOOD_DARK, stroke=dark(WOOD_DARK, 0.3), sw=OUT)
    c.circle(240, 515, 9, fill=dark(WOOD_DARK, 0.3))
    c.circle(240, 240, 232, fill=WOOD, stroke=WOOD_DARK, sw=OUT)
    c.circle(240, 240, 210, fill=mix(WOOD, WOOD_LIGHT, 0.35))
    c.ellipse(150, 70, 72, 15, fill=light(WOOD_LIGHT, 0.4), rot=-24)
    return c


def topping_ring():
    c = Canvas()
    n = 24
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + 2 * math.pi / n * 0.55
        r = 150
        c.stroke(P(("M", 160 + math.cos(a0) * r, 160 + math.sin(a0) * r),
                   ("Q", 160 + math.cos((a0 + a1) / 2) * r * 1.02, 160 + math.sin((a0 + a1) / 2) * r * 1.02,
                    160 + math.cos(a1) * r, 160 + math.sin(a1) * r)), "#FFFFFF", 6, opacity=0.85)
    for r in (60, 105):
        c.circle(160, 160, r, stroke="#FFFFFF", sw=3, opacity=0.45)
    c.grow_box(0, 0, 320, 320)
    return c


# ---------------------------------------------------------------- oven


def oven_front():
    """The oven's tunnel over the conveyor, seen from above, with a window in
    which the baking pizza shows."""
    c = Canvas()
    body = mix(BRICK, "#7A3324", 0.2)
    edge = dark(body, 0.35)
    c.path(rounded_rect_path(6, 380, 354, 474, 36), fill=dark(body, 0.25))
    # the frame round the window: four bands
    c.path(rounded_rect_path(6, 6, 354, 122, 36), fill=body, stroke=edge, sw=OUT)
    c.path(rounded_rect_path(6, 368, 354, 456, 36), fill=body, stroke=edge, sw=OUT)
    c.rect(6, 90, 44, 300, fill=body)
    c.rect(310, 90, 44, 300, fill=body)
    c.line(6, 90, 6, 400, edge, OUT)
    c.line(354, 90, 354, 400, edge, OUT)
    for row in range(2):
        for col in range(4):
            c.rect(26 + col * 78, 20 + row * 40, 64, 30, rx=8, fill=light(body, 0.1 + 0.05 * ((row + col) % 2)))
    c.rect(44, 114, 272, 262, rx=22, fill="#FF9A3C", opacity=0.22)
    c.rect(44, 114, 272, 262, rx=22, stroke=dark(STEEL, 0.2), sw=8)
    c.ellipse(180, 360, 120, 12, fill="#FFD36B", opacity=0.35)
    c.ellipse(120, 136, 60, 8, fill="#FFFFFF", opacity=0.4, rot=-6)
    c.circle(300, 420, 22, fill=STEEL, stroke=dark(STEEL), sw=OUT)
    c.line(300, 420, 312, 404, dark(STEEL, 0.5), 5)
    c.circle(60, 420, 14, fill="#F5C542", stroke=dark("#F5C542"), sw=OUT)
    c.ellipse(200, 16, 110, 6, fill=light(body, 0.4))
    return c


def rail():
    """The conveyor seen from above: a belt in a steel frame with rollers at both ends."""
    c = Canvas()
    c.rect(6, 6, 948, 428, rx=30, fill=mix(STEEL, "#4E565E", 0.35), stroke=dark(STEEL, 0.45), sw=OUT)
    c.rect(40, 30, 880, 380, rx=12, fill="#3F464D")
    for x in (22, 938):
        c.rect(x - 14, 26, 28, 388, rx=14, fill=STEEL, stroke=dark(STEEL), sw=OUT)
        c.rect(x - 6, 40, 6, 360, rx=3, fill=light(STEEL, 0.4))
    c.rect(40, 12, 600, 10, rx=5, fill=light(STEEL, 0.35))
    return c


def rail_slat():
    c = Canvas()
    c.rect(2, 2, 14, 366, rx=6, fill="#6B747D", stroke=dark("#6B747D", 0.3), sw=2)
    c.rect(5, 10, 4, 346, rx=2, fill=light("#6B747D", 0.35))
    return c


def button(pressed):
    c = Canvas()
    face = "#4CAF50" if not pressed else dark("#4CAF50", 0.15)
    dy = 6 if pressed else 0
    c.rect(6, 16, 148, 138, rx=34, fill=dark("#4CAF50", 0.4))
    c.rect(6, 6 + dy, 148, 134, rx=34, fill=face, stroke=dark("#4CAF50", 0.4), sw=OUT)
    c.rect(26, 18 + dy, 90, 14, rx=7, fill=light(face, 0.45))
    return c


def arrow():
    c = Canvas()
    c.path(poly([(50, 110), (10, 60), (35, 60), (35, 6), (65, 6), (65, 60), (90, 60)]), fill="#F2B705",
           stroke=dark("#F2B705", 0.4), sw=OUT)
    return c


# ---------------------------------------------------------------- cutting


def cut_board():
    c = Canvas()
    c.rect(226, 476, 56, 56, rx=20, fill=WOOD_DARK, stroke=dark(WOOD_DARK, 0.3), sw=OUT)
    c.circle(254, 504, 10, fill=dark(WOOD_DARK, 0.35))
    c.circle(254, 254, 248, fill=WOOD_LIGHT, stroke=WOOD_DARK, sw=OUT)
    for r in (210, 155, 100):
        c.circle(254, 254, r, stroke=mix(WOOD_LIGHT, WOOD, 0.6), sw=3)
    c.ellipse(164, 64, 74, 13, fill=light(WOOD_LIGHT, 0.5), rot=-20)
    return c


def wheel(held):
    c = Canvas()
    if held:
        c.rect(52, 110, 36, 150, rx=16, fill="#E04B3A", stroke=dark("#E04B3A"), sw=OUT)
        c.rect(60, 124, 8, 100, rx=4, fill=light("#E04B3A", 0.4))
        c.circle(70, 70, 64, fill="#D7DEE5", stroke=dark(STEEL, 0.3), sw=OUT)
        c.circle(70, 70, 44, stroke=STEEL, sw=3)
        c.circle(70, 70, 12, fill=STEEL, stroke=dark(STEEL), sw=OUT)
        c.ellipse(46, 46, 18, 8, fill="#FFFFFF", opacity=0.7, rot=-40)
    else:
        c.ellipse(130, 84, 120, 10, fill="#000000", opacity=0.15)
        c.rect(100, 40, 150, 34, rx=16, fill="#E04B3A", stroke=dark("#E04B3A"), sw=OUT)
        c.ellipse(60, 56, 54, 30, fill="#D7DEE5", stroke=dark(STEEL, 0.3), sw=OUT)
        c.ellipse(60, 56, 10, 6, fill=STEEL)
    return c


def cut_guide():
    c = Canvas()
    for i in range(13):
        x = 10 + i * 40
        c.rect(x, 2, 24, 8, rx=4, fill="#FFFFFF", opacity=0.85)
    c.grow_box(0, 0, 520, 12)
    return c


def cut_line():
    c = Canvas()
    c.rect(0, 3, 380, 8, rx=4, fill="#5A3214", opacity=0.75)
    c.rect(0, 4, 380, 2, fill="#FFF3D6", opacity=0.5)
    c.grow_box(0, 0, 380, 14)
    return c


def cut_support():
    c = Canvas()
    for a in (0, 45, 90, 135):
        r = math.radians(a)
        dx, dy = math.cos(r) * 230, math.sin(r) * 230
        for k in range(-5, 6):
            t0, t1 = (k - 0.3) / 5.5, (k + 0.3) / 5.5
            c.line(250 + dx * t0, 250 + dy * t0, 250 + dx * t1, 250 + dy * t1, "#FFFFFF", 6, opacity=0.5)
    c.grow_box(0, 0, 500, 500)
    return c


# ---------------------------------------------------------------- boxes

BOX_W = 460  # the box's square, with room above for the open lid
BOX_TOP = 220


def box_bottom(frame):
    c = Canvas()
    y0 = BOX_TOP
    c.rect(10, y0, BOX_W - 20, BOX_W - 20, rx=18, fill=CARD, stroke=dark(CARD, 0.4), sw=OUT)
    c.rect(30, y0 + 20, BOX_W - 60, BOX_W - 60, rx=12, fill=light(CARD, 0.25), stroke=dark(CARD, 0.15), sw=2)
    if frame > 0:  # the lid's shadow falls in as it closes
        c.rect(30, y0 + 20, BOX_W - 60, (BOX_W - 60) * 0.25 * frame, rx=12, fill="#000000", opacity=0.12)
    c.grow_box(0, 0, BOX_W, BOX_TOP + BOX_W)
    return c


def box_top(frame):
    """Frame 0: the lid stands open above the box; 3: closed."""
    c = Canvas()
    y0 = BOX_TOP
    w = BOX_W - 20
    if frame == 0:
        c.rect(10, y0 - 206, w, 212, rx=18, fill=dark(CARD, 0.06), stroke=dark(CARD, 0.4), sw=OUT)
        c.rect(34, y0 - 184, w - 48, 168, rx=12, fill=light(CARD, 0.2))
    elif frame in (1, 2):
        # the lid leaning over the box, foreshortened
        h = 120 if frame == 1 else 300
        top = y0 - 100 if frame == 1 else y0 + 40
        inset = 40 if frame == 1 else 16
        c.path(poly([(10 - inset * 0.2, top), (10 + w + inset * 0.2, top), (10 + w, top + h), (10, top + h)]),
               fill=CARD if frame == 2 else dark(CARD, 0.06), stroke=dark(CARD, 0.4), sw=OUT)
        c.rect(40, top + 16, w - 60, 12, rx=6, fill=light(CARD, 0.35))
    else:
        c.rect(6, y0 - 4, w + 8, w + 8, rx=20, fill=CARD, stroke=dark(CARD, 0.45), sw=OUT)
        c.rect(26, y0 + 12, w - 40, 14, rx=7, fill=light(CARD, 0.35))
        cx, cy = BOX_W / 2, y0 + w / 2
        c.circle(cx, cy, 110, fill="#E04B3A", stroke=dark("#E04B3A"), sw=OUT)
        c.circle(cx, cy, 84, fill=CREAM)
        for a in range(0, 360, 60):  # a pizza slice badge
            r = math.radians(a)
            c.circle(cx + math.cos(r) * 48, cy + math.sin(r) * 48, 12, fill="#E04B3A")
        c.circle(cx, cy, 16, fill="#F5C542")
    c.grow_box(0, 0, BOX_W, BOX_TOP + BOX_W)
    return c


def box_folded():
    c = Canvas()
    c.rect(6, 10, 488, 40, rx=10, fill=CARD, stroke=dark(CARD, 0.4), sw=OUT)
    c.rect(20, 18, 300, 6, rx=3, fill=light(CARD, 0.4))
    return c


def box_hand():
    c = Canvas()
    c.rect(10, 10, 380, 380, rx=18, fill=CARD, stroke=dark(CARD, 0.4), sw=OUT)
    c.line(10, 200, 390, 200, dark(CARD, 0.25), 3)
    c.rect(30, 30, 200, 12, rx=6, fill=light(CARD, 0.4))
    return c


def box_rack():
    c = Canvas()
    for x in (30, 570):
        c.rect(x - 12, 10, 24, 124, rx=10, fill=STEEL, stroke=dark(STEEL), sw=OUT)
    for y in (40, 104):
        c.rect(10, y, 580, 16, rx=8, fill=light(STEEL, 0.15), stroke=dark(STEEL), sw=OUT)
    return c


def box_spot():
    c = Canvas()
    n = 16
    s = 440
    for i in range(n):
        t0, t1 = i / n, (i + 0.55) / n
        for (ax, ay, bx, by) in ((20, 20, 20 + s, 20), (20 + s, 20, 20 + s, 20 + s), (20 + s, 20 + s, 20, 20 + s),
                                 (20, 20 + s, 20, 20)):
            c.line(ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1, ay + (by - ay) * t1, "#FFFFFF", 8,
                   opacity=0.8)
    c.grow_box(0, 0, 480, 480)
    return c


# ---------------------------------------------------------------- ingredient bins

SAUCE = "#D9432F"
CHEESE = "#F5C542"


def bin_back():
    c = Canvas()
    c.rect(6, 6, 108, 70, rx=14, fill=mix(STEEL, "#FFFFFF", 0.35), stroke=dark(STEEL, 0.4), sw=OUT)
    c.rect(16, 14, 88, 40, rx=10, fill=mix(STEEL, "#2A140A", 0.2))
    return c


def bin_front():
    c = Canvas()
    c.rect(4, 44, 112, 66, rx=14, fill=mix(STEEL, "#FFFFFF", 0.55), stroke=dark(STEEL, 0.4), sw=OUT)
    c.rect(16, 52, 60, 8, rx=4, fill="#FFFFFF", opacity=0.7)
    return c


def content(name):
    """The ingredient heaped in its bin (seen from the front, above the bin's lip)."""
    c = Canvas()
    rng = random.Random(sum(ord(ch) for ch in name))
    if name == "TomatoSauce":
        c.ellipse(60, 58, 48, 22, fill=SAUCE, stroke=dark(SAUCE), sw=OUT)
        c.ellipse(44, 50, 16, 6, fill=light(SAUCE, 0.4))
        c.line(88, 60, 104, 14, WOOD_DARK, 7)  # a ladle
        c.ellipse(84, 58, 14, 8, fill=STEEL, stroke=dark(STEEL), sw=2)
    elif name == "Mozzarella":
        for _ in range(26):
            x, y = rng.uniform(18, 102), rng.uniform(36, 70)
            c.rect(x - 10, y - 3, 20, 7, rx=3.5, fill=CHEESE if rng.random() < 0.6 else light(CHEESE, 0.45),
                   stroke=dark(CHEESE, 0.3), sw=1.5)
    else:
        pic = {"Pepperoni": ("#AC2F27", 13, "round"), "Sausage": ("#8A4A2C", 10, "round"),
               "Mushroom": ("#C9A98A", 12, "cap"), "EggPlant": ("#5B2C6F", 12, "round"),
               "Olive": ("#2E2A24", 9, "ring"), "Onion": ("#E9D8F0", 12, "ring"),
               "BellPepper": ("#4CAF50", 11, "ring")}[name]
        col, r, kind = pic
        spots = [(30, 56), (52, 48), (76, 54), (98, 50), (42, 66), (66, 68), (88, 64), (60, 40), (24, 44), (96, 40)]
        for x, y in spots:
            x += rng.uniform(-3, 3)
            y += rng.uniform(-3, 3)
            if kind == "ring":
                c.circle(x, y, r, fill=None, stroke=col, sw=6)
                c.circle(x, y, r, fill=None, stroke=dark(col, 0.4), sw=1.5)
            elif kind == "cap":
                c.path(P(("M", x - r, y + 3), ("Q", x, y - r * 1.4, x + r, y + 3), ("Z",)), fill=col,
                       stroke=dark(col, 0.35), sw=2)
                c.rect(x - 3, y + 2, 6, 8, rx=2, fill=light(col, 0.4))
            else:
                c.circle(x, y, r, fill=col, stroke=dark(col, 0.35), sw=2)
                c.circle(x - r * 0.3, y - r * 0.3, r * 0.3, fill=light(col, 0.35))
    c.grow_box(0, 0, 120, 80)
    return c


INGREDIENTS = ["TomatoSauce", "Mozzarella", "Pepperoni", "Sausage", "Mushroom", "EggPlant", "Olive", "Onion",
               "BellPepper"]


# ---------------------------------------------------------------- skeletons


def dough_skeleton():
    n = 16
    bones = [{"name": "root"}]
    ring = []
    maxpose = {}
    for i in range(n):
        a = 2 * math.pi * i / n
        name = "b%d" % i
        ring.append(name)
        bones.append({"name": name, "parent": "root", "x": round(math.cos(a) * 0.7, 4), "y": round(math.sin(a) * 0.7, 4)})
        maxpose[name] = {"x": round(math.cos(a) * 1.9, 4), "y": round(math.sin(a) * 1.9, 4)}
    return {
        "bones": bones,
        "slots": ["dough"],
        "skins": {"default": [{"slot": "dough", "sprite": "pizza/kitchen/dough_skin", "width": 1.4, "height": 1.4}]},
        "outline": {"bones": ring, "slot": "dough", "segments": 4},
        "animations": {
            "min": {"duration": 0.0},
            "start": {"duration": 1.2, "motion": [{"type": "pop", "amplitude": 0.0, "frequency": 1.0}]},
            "max": {"duration": 0.0, "bones": maxpose},
        },
    }


def box_skeleton():
    skins = {}
    for name in INGREDIENTS:
        skins[name] = [
            {"slot": "back", "sprite": "pizza/bins/bin_back", "y": 0.12, "width": 1.2, "height": 0.8},
            {"slot": "content", "sprite": "pizza/bins/" + name, "y": 0.1, "width": 1.2, "height": 0.8},
            {"slot": "front", "sprite": "pizza/bins/bin_front", "y": -0.18, "width": 1.2, "height": 1.14},
        ]
    return {
        "bones": [{"name": "root"}],
        "slots": ["back", "content", "front"],
        "defaultSkin": "TomatoSauce",
        "skins": skins,
        "animations": {
            "empty": {"duration": 0.0, "motion": [{"type": "fadeout", "slot": "content"}]},
            "idle": {"duration": 2.0, "motion": [{"type": "bob", "slot": "content", "amplitude": 0.01, "frequency": 0.5}]},
            "pickup": {"duration": 0.35, "motion": [{"type": "bob", "slot": "content", "amplitude": 0.16,
                                                     "frequency": 1.43},
                                                    {"type": "squash", "amplitude": 0.05, "frequency": 2.86}]},
            "drop": {"duration": 0.3, "motion": [{"type": "squash", "amplitude": 0.07, "frequency": 3.33}]},
        },
    }


def write_json(path, data, written):
    write(path, json.dumps(data, indent=1) + "\n", written)


# ---------------------------------------------------------------- all


def generate():
    w = []
    save(w, "kitchen/counter", counter(), (0, 0, 400, 360))
    save(w, "kitchen/dough_table", dough_table(), (0, 0, 880, 500))
    save(w, "kitchen/dough_shelf", shelf(), (0, 0, 960, 120), pivot=(480, 37))
    save(w, "kitchen/dough_ball", dough_ball(), (0, 0, 100, 90))
    save(w, "kitchen/rolling_pin", rolling_pin(), (0, 0, 320, 70))
    save(w, "kitchen/dough_skin", dough_skin(), (0, 0, 200, 200))
    for i in range(len(BASE_TONES)):
        save(w, "kitchen/pizza_base_%d" % i, pizza_base(i), (0, 0, 400, 400))
    save(w, "kitchen/pizza_burn", pizza_burn(), (0, 0, 400, 400))
    save(w, "kitchen/brush_sauce", brush([(50, 50, [(48, 0.22), (40, 0.3), (30, 0.45), (18, 0.6)])]), (0, 0, 100, 100))
    save(w, "kitchen/brush_cheese", brush([(38, 44, [(30, 0.35), (18, 0.5)]), (62, 58, [(30, 0.35), (18, 0.5)]),
                                           (56, 32, [(20, 0.4)]), (34, 68, [(18, 0.4)])]), (0, 0, 100, 100))
    save(w, "kitchen/peel", peel(), (0, 0, 480, 544), pivot=(240, 240))
    save(w, "kitchen/topping_ring", topping_ring(), (0, 0, 320, 320))
    save(w, "kitchen/oven_front", oven_front(), (0, 0, 360, 480))
    save(w, "kitchen/rail", rail(), (0, 0, 960, 440))
    save(w, "kitchen/rail_slat", rail_slat(), (0, 0, 18, 370))
    save(w, "kitchen/btn_booster", button(False), (0, 0, 160, 160))
    save(w, "kitchen/btn_booster_press", button(True), (0, 0, 160, 160))
    save(w, "kitchen/arrow", arrow(), (0, 0, 100, 116))
    save(w, "kitchen/cut_board", cut_board(), (0, 0, 508, 536), pivot=(254, 254))
    save(w, "kitchen/wheel_held", wheel(True), (0, 0, 140, 270), pivot=(70, 70))
    save(w, "kitchen/wheel_table", wheel(False), (0, 0, 260, 100))
    save(w, "kitchen/cut_guide", cut_guide(), (0, 0, 520, 12))
    save(w, "kitchen/cut_line", cut_line(), (0, 0, 380, 14), pivot=(0, 7))
    save(w, "kitchen/cut_support", cut_support(), (0, 0, 500, 500))
    box_box = (0, 0, BOX_W, BOX_TOP + BOX_W)
    box_pivot = (BOX_W / 2, BOX_TOP + (BOX_W - 20) / 2)
    for f in range(4):
        save(w, "kitchen/box_bottom_%d" % f, box_bottom(f), box_box, pivot=box_pivot)
        save(w, "kitchen/box_top_%d" % f, box_top(f), box_box, pivot=box_pivot)
    save(w, "kitchen/box_folded", box_folded(), (0, 0, 500, 60))
    save(w, "kitchen/box_hand", box_hand(), (0, 0, 400, 400))
    save(w, "kitchen/box_rack", box_rack(), (0, 0, 600, 140))
    save(w, "kitchen/box_spot", box_spot(), (0, 0, 480, 480))
    save(w, "bins/bin_back", bin_back(), (0, 0, 120, 80))
    save(w, "bins/bin_front", bin_front(), (0, 0, 120, 114))
    for name in INGREDIENTS:
        save(w, "bins/" + name, content(name), (0, 0, 120, 80))
    write_json(os.path.join(SKELETONS, "dough.json"), dough_skeleton(), w)
    write_json(os.path.join(SKELETONS, "ingredient_box.json"), box_skeleton(), w)
    return len(w)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--verify", action="store_true", help="compare the files with what would be written")
    args = ap.parse_args()
    VERIFY["on"] = args.verify
    n = generate()
    if args.verify:
        for p in VERIFY["differs"]:
            print("differs: " + p)
        if VERIFY["differs"]:
            print("run tools/art/pizza_kitchen.py to bring the art up to date")
            return 1
        print("all %d files are as generated" % n)
    else:
        print("wrote %d files" % n)
    return 0


if __name__ == "__main__":
    sys.exit(main())
