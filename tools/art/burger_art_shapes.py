"""Drawing of the burger kitchen's ingredients, one function family per
kind of food. Every drawing works in pixels at 100 px per world unit.

Two views exist per ingredient:
  layer(state)  the piece as it lies in a burger stack, seen from the front
                (also what sits on the grill or in the frier basket). Its
                origin is the middle of the layer's stacking band: the band
                runs from y = -t/2 to y = +t/2 (SVG y points down), where t
                is the layer's height in the stack. The picture covers at
                least the whole band so stacked layers leave no gaps; frills,
                drips and domes may reach outside it.
  piece(state)  the piece on its own, from above or three-quarter, for the
                finger, the trays and the icons.

States: "raw", "cooked", "burned", or None for food that is never cooked.
Raw, cooked and burned differ in colour and in shape detail: raw food is
smooth or speckled, cooked food carries grill marks (fried food a crumb
crust), burned food is cracked and smokes.
"""
import math
import random

from svgkit import (Canvas, P, dark, light, mix, poly, smooth_closed, smooth_open, rounded_rect_path,
                    wobbly_ellipse, bumpy_ellipse, ellipse_chord)

SW = 3.0  # outline width of full-size art

SMOKE = "#8F8A87"
SMOKE_LIGHT = "#E2DEDA"
EMBER = "#C4582C"
ASH = "#6E625C"


def rng_for(name, state=None):
    return random.Random("%s/%s" % (name, state))


def pick(state, raw, cooked, burned):
    return {"raw": raw, "cooked": cooked, "burned": burned, None: cooked}[state]


# ---------------------------------------------------------------- shared details


def outlined_union(c, draw_shapes, fill, outline, sw=SW):
    """Several shapes read as one: every outline first, then every fill on top."""
    draw_shapes(c, None, outline, sw * 2)
    draw_shapes(c, fill, None, 0)


def smoke_curl(c, x, y, s=1.0):
    """Two curls of smoke rising from (x, y)."""
    def curl(x, y, k):
        return P(("M", x, y), ("C", x + 9 * k, y - 8 * k, x - 10 * k, y - 17 * k, x, y - 26 * k),
                 ("C", x + 9 * k, y - 34 * k, x + 4 * k, y - 44 * k, x - 5 * k, y - 41 * k))
    for dx, dy, k in ((0, 0, s), (13 * s, 4 * s, 0.68 * s)):
        d = curl(x + dx, y + dy, k)
        c.stroke(d, SMOKE, 6.5 * k, opacity=0.95)
        c.stroke(d, SMOKE_LIGHT, 2.6 * k)


def grill_marks_band(c, x0, x1, y0, y1, n, col, sw=4.0, slant=6.0):
    """Diagonal char lines across a front band."""
    if n <= 0:
        return
    step = (x1 - x0) / n
    for i in range(n):
        x = x0 + step * (i + 0.5)
        c.line(x + slant / 2, y0, x - slant / 2, y1, col, sw)


def grill_marks_ellipse(c, cx, cy, rx, ry, n, col, sw=5.0, slope=0.55, margin=0.8):
    """Parallel char lines across an elliptic top face."""
    for i in range(n):
        x = cx - rx + 2 * rx * (i + 0.5) / n
        ch = ellipse_chord(cx, cy, rx, ry, x, slope, margin)
        if ch:
            (ax, ay), (bx, by) = ch
            c.line(ax, ay, bx, by, col, sw)


def cracks(c, rng, x0, x1, y0, y1, n, col=EMBER, sw=2.0):
    """Short zigzag cracks inside a box."""
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        pts = [(x, y)]
        for _ in range(3):
            x += rng.uniform(4, 9) * rng.choice((-1, 1))
            y += rng.uniform(-5, 5)
            x = min(max(x, x0), x1)
            y = min(max(y, y0), y1)
            pts.append((x, y))
        c.path(poly(pts, closed=False), None, col, sw, "round", "round")


def specks(c, rng, inside, n, col, r0, r1, opacity=None):
    """n dots placed by rejection inside(x, y) -> bool over its box."""
    box, test = inside
    placed = 0
    tries = 0
    while placed < n and tries < n * 40:
        tries += 1
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        if test(x, y):
            c.circle(x, y, rng.uniform(r0, r1), col, opacity=opacity)
            placed += 1


def in_ellipse(cx, cy, rx, ry):
    return ((cx - rx, cy - ry, cx + rx, cy + ry),
            lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1)


def in_box(x0, y0, x1, y1):
    return ((x0, y0, x1, y1), lambda x, y: True)


def sparkle(c, x, y, r, col="#FFF4B8", outline="#E0A21E"):
    """A four-point star: the mark of a premium ingredient."""
    k = r * 0.28
    pts = [(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k), (x, y + r), (x - k, y + k), (x - r, y), (x - k, y - k)]
    c.path(poly(pts), col, outline, 1.6)


def gold_flakes(c, rng, inside, n, size=4.0):
    box, test = inside
    placed = 0
    while placed < n:
        x = rng.uniform(box[0], box[2])
        y = rng.uniform(box[1], box[3])
        if not test(x, y):
            continue
        s = size * rng.uniform(0.8, 1.2)
        pts = [(x, y - s), (x + s * 0.7, y), (x, y + s), (x - s * 0.7, y)]
        c.path(poly(pts), "#FFD54A", "#B8860B", 1.2)
        placed += 1


def crown(c, x, y, w, col="#F5C542", outline="#A87A12"):
    """A small crown emblem (premium packaging)."""
    h = w * 0.62
    pts = [(x - w / 2, y + h / 2), (x - w / 2, y - h / 4), (x - w / 4, y + h / 10), (x, y - h / 2),
           (x + w / 4, y + h / 10), (x + w / 2, y - h / 4), (x + w / 2, y + h / 2)]
    c.path(poly(pts), col, outline, 1.8)


# ---------------------------------------------------------------- buns

BUN = {
    "plain": {
        "raw": ("#F4E2BC", "#EBD2A0"), "cooked": ("#F2BD63", "#D9953E"), "burned": ("#5A3A26", "#2E1E15"),
        "cut": {"raw": "#F9EED4", "cooked": "#D48E3E", "burned": "#22160F"},
        "seed": {"raw": "#FFF8E8", "cooked": "#FFF3D6", "burned": "#8C7A68"},
        "shine": {"raw": "#FBF0D8", "cooked": "#F8D697", "burned": "#6E4C36"},
        "mark": "#8A5424",
    },
    "black": {
        "raw": ("#85807B", "#6C6763"), "cooked": ("#403B38", "#1E1C1B"), "burned": ("#2B1812", "#120A07"),
        "cut": {"raw": "#A09A94", "cooked": "#5C534C", "burned": "#1A0E0A"},
        "seed": {"raw": "#DCD6CC", "cooked": "#F7F2E8", "burned": "#5E524A"},
        "shine": {"raw": "#9D9893", "cooked": "#D9B45A", "burned": "#3E2A22"},  # gold sheen on the cooked bun
        "mark": "#0E0C0B",
    },
}


def bun_top_layer(state, t, kind="plain", name="BurgerBunTop"):
    pal = BUN[kind]
    rng = rng_for(name, state)
    c = Canvas()
    hb = t / 2
    bottom = hb + 2
    top = -hb - 30
    w = 82
    top_col, bot_col = pal[state]
    outline = dark(bot_col, 0.38) if state != "burned" else "#0A0503"
    body = P(("M", -w, bottom - 9), ("C", -w, top + 14, -w * 0.58, top, 0, top), ("C", w * 0.58, top, w, top + 14, w, bottom - 9),
             ("Q", w, bottom, w - 9, bottom), ("L", -w + 9, bottom), ("Q", -w, bottom, -w, bottom - 9), ("Z",))
    c.path(body, c.gradient(top_col, bot_col), outline, SW)
    # the cut face along the bottom
    cut = P(("M", -w + 2, bottom - 8), ("L", w - 2, bottom - 8), ("Q", w - 2, bottom - 1.5, w - 9, bottom - 1.5),
            ("L", -w + 9, bottom - 1.5), ("Q", -w + 2, bottom - 1.5, -w + 2, bottom - 8), ("Z",))
    c.path(cut, pal["cut"][state])
    if state == "cooked":
        for i in range(8):
            x = -w + 16 + i * (2 * w - 32) / 7
            c.line(x + 2.5, bottom - 7, x - 2.5, bottom - 2.5, pal["mark"], 3)
    # highlight
    c.stroke(P(("M", -w * 0.62, top + 17), ("Q", -w * 0.3, top + 4, w * 0.12, top + 5)), pal["shine"][state], 7)
    seeds = [(-44, top + 26), (-16, top + 12), (14, top + 20), (42, top + 14), (58, top + 31), (-30, top + 40),
             (2, top + 36), (30, top + 42), (-60, top + 40)]
    for i, (x, y) in enumerate(seeds):
        c.ellipse(x, y, 4.6, 2.6, pal["seed"][state], dark(pal["seed"][state], 0.25), 1.0, rot=(-25 + 17 * i) % 50 - 25)
    if state == "burned":
        cracks(c, rng, -w + 14, w - 14, top + 10, bottom - 14, 6)
        smoke_curl(c, w - 22, top + 4)
    return c


def bun_bottom_layer(state, t, kind="plain", name="BurgerBunBottom"):
    pal = BUN[kind]
    rng = rng_for(name, state)
    c = Canvas()
    hb = t / 2
    top = -hb - 3
    bottom = hb + 4
    w = 82
    top_col, bot_col = pal[state]
    outline = dark(bot_col, 0.38) if state != "burned" else "#0A0503"
    body = P(("M", -w + 3, top), ("L", w - 3, top), ("Q", w + 2, top, w + 1, top + 6), ("Q", w - 4, bottom - 2, w - 26, bottom),
             ("L", -w + 26, bottom), ("Q", -w + 4, bottom - 2, -w - 1, top + 6), ("Q", -w - 2, top, -w + 3, top), ("Z",))
    c.path(body, c.gradient(top_col, bot_col), outline, SW)
    cut = P(("M", -w + 4, top + 1.5), ("L", w - 4, top + 1.5), ("Q", w - 0.5, top + 1.5, w - 0.8, top + 7.5),
            ("L", -w + 0.8, top + 7.5), ("Q", -w + 0.5, top + 1.5, -w + 4, top + 1.5), ("Z",))
    c.path(cut, pal["cut"][state])
    if state == "cooked":
        for i in range(8):
            x = -w + 14 + i * (2 * w - 28) / 7
            c.line(x + 2.5, top + 2.5, x - 2.5, top + 6.5, pal["mark"], 3)
    c.rect(-w * 0.62, top + 12, w * 0.8, 5, 2.5, pal["shine"][state])
    if state == "burned":
        cracks(c, rng, -w + 20, w - 20, top + 11, bottom - 4, 4)
        smoke_curl(c, w - 12, top - 2, 0.9)
    return c


def bun_pair_piece(state, t_top, t_bottom, kind="plain", name="BurgerBun"):
    """A whole bun, opened: the top half over the bottom half."""
    c = Canvas()
    c.add(bun_bottom_layer(state, t_bottom, kind, name + "Bottom"), 0, 26)
    c.add(bun_top_layer(state, t_top, kind, name + "Top"), 0, -22)
    return c


def bun_closed_piece(state, t_top, t_bottom, kind="plain", name="BurgerBun"):
    """A closed bun: the top half resting on the bottom half."""
    c = Canvas()
    c.add(bun_bottom_layer(state, t_bottom, kind, name + "Bottom"), 0, t_bottom / 2)
    c.add(bun_top_layer(state, t_top, kind, name + "Top"), 0, -t_top / 2)
    return c


# ---------------------------------------------------------------- meat patties

BEEF = {"raw": ("#C0605A", "#E9A39A"), "cooked": ("#6B3E26", "#8A5638"), "burned": ("#2E2420", "#4A3A33")}


def _patty_band(c, state, name, t, w, body_col, hi_col, rng, gold=False):
    hb = t / 2
    y0, y1 = -hb - 3, hb + 3
    outline = dark(body_col, 0.4) if state != "burned" else "#0E0906"
    if state == "raw":
        # ground meat: a lumpy edge and fat specks
        pts = []
        n = 14
        for i in range(n + 1):
            pts.append((-w + 2 * w * i / n, y0 + rng.uniform(-1.6, 1.6)))
        right = [(w + 2, y0 + 6), (w + 3, (y0 + y1) / 2), (w + 2, y1 - 6)]
        bottom = [(w - 2 * w * i / n, y1 + rng.uniform(-1.4, 1.4)) for i in range(n + 1)]
        left = [(-w - 2, y1 - 6), (-w - 3, (y0 + y1) / 2), (-w - 2, y0 + 6)]
        c.path(smooth_closed(pts + right + bottom + left), body_col, outline, SW)
        specks(c, rng, in_box(-w + 6, y0 + 4, w - 6, y1 - 4), 20, "#F3C4BC", 1.4, 2.6)
        specks(c, rng, in_box(-w + 6, y0 + 4, w - 6, y1 - 4), 8, dark(body_col, 0.2), 1.2, 2.0)
    elif state == "cooked":
        c.path(rounded_rect_path(-w, y0, w, y1, hb + 3), body_col, outline, SW)
        c.path(rounded_rect_path(-w + 4, y1 - 8, w - 4, y1 - 2, 4), dark(body_col, 0.22))
        grill_marks_band(c, -w + 10, w - 10, y0 + 4, y1 - 5, 5, dark(body_col, 0.55), 4.2, 8)
        c.rect(-w * 0.78, y0 + 3.5, w * 0.7, 4.5, 2.2, hi_col)
    else:
        pts = [(-w + 6, y0 + 1), (-w * 0.4, y0 - 1), (-w * 0.1, y0 + 2), (w * 0.35, y0), (w - 6, y0 + 2),
               (w + 1, (y0 + y1) / 2), (w - 8, y1), (w * 0.2, y1 + 1), (-w * 0.3, y1 - 1), (-w + 4, y1), (-w - 1, (y0 + y1) / 2)]
        c.path(smooth_closed(pts), body_col, outline, SW)
        cracks(c, rng, -w + 10, w - 10, y0 + 5, y1 - 5, 6)
        specks(c, rng, in_box(-w + 8, y0 + 4, w - 8, y1 - 4), 8, ASH, 1.2, 2.2)
    if gold:
        # the premium patty: a golden seam and flakes
        c.path(rounded_rect_path(-w + 5, y0 + 2.5, w - 5, y1 - 2.5, hb), None,
               "#F2C230" if state != "burned" else "#8A6E2A", 2.2)
        gold_flakes(c, rng, in_box(-w + 14, y0 + 6, w - 14, y1 - 6), 5 if state != "burned" else 2, 3.6)
        if state != "burned":
            sparkle(c, w - 14, y0 - 4, 9)
    if state == "burned":
        smoke_curl(c, w - 18, y0 - 2)


def beef_layer(state, t, name="BeefPatty", gold=False):
    c = Canvas()
    body, hi = BEEF[state]
    _patty_band(c, state, name, t, 75, body, hi, rng_for(name, state), gold)
    return c


def _disc_piece(c, state, rng, body_col, hi_col, rx=56, ry=42, depth=10, lumpy=False, marks=True):
    outline = dark(body_col, 0.4) if state != "burned" else "#0E0906"
    side = dark(body_col, 0.18)
    if lumpy:
        pts = wobbly_ellipse(0, depth, rx, ry, 20, 0.05, rng)
        c.path(smooth_closed(pts), side, outline, SW)
        pts = wobbly_ellipse(0, 0, rx, ry, 20, 0.05, rng)
        c.path(smooth_closed(pts), body_col, outline, SW)
    else:
        c.ellipse(0, depth, rx, ry, side, outline, SW)
        c.path(P(("M", -rx, depth), ("L", -rx, 0), ("L", rx, 0), ("L", rx, depth), ("Z",)), side)
        c.line(-rx, 0, -rx, depth, outline, SW)
        c.line(rx, 0, rx, depth, outline, SW)
        c.ellipse(0, 0, rx, ry, body_col, outline, SW)
    if state == "cooked" and marks:
        grill_marks_ellipse(c, 0, 0, rx, ry, 4, dark(body_col, 0.55), 6)
    if state == "burned":
        cracks(c, rng, -rx * 0.6, rx * 0.6, -ry * 0.6, ry * 0.6, 7, sw=2.4)
    return outline


def beef_piece(state, name="BeefPatty", gold=False):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    body, hi = BEEF[state]
    _disc_piece(c, state, rng, body, hi, lumpy=(state == "raw"))
    if state == "raw":
        specks(c, rng, in_ellipse(0, 0, 46, 32), 26, "#F3C4BC", 1.6, 3.0)
    elif state == "cooked":
        c.path(P(("M", -34, -24), ("Q", -14, -34, 12, -33)), None, hi, 5)
    if gold:
        c.ellipse(0, 0, 50, 36, None, "#F2C230" if state != "burned" else "#8A6E2A", 2.4)
        gold_flakes(c, rng, in_ellipse(0, 0, 40, 28), 7 if state != "burned" else 3, 4.5)
        if state != "burned":
            sparkle(c, 44, -36, 12)
    if state == "burned":
        smoke_curl(c, 30, -30, 1.1)
    return c


# ---------------------------------------------------------------- fried patties and fillets

FRIED = {
    "FishPatty": {"raw": "#F1E3C0", "cooked": "#E2A241", "burned": "#3A2A1F", "shape": "rect"},
    "FriedChicken": {"raw": "#F3DCB6", "cooked": "#D98A2B", "burned": "#35241A", "shape": "blob"},
    "CrimsonChicken": {"raw": "#E9A394", "cooked": "#B8261C", "burned": "#2E1512", "shape": "blob"},
    "HashBrown": {"raw": "#F3E6B6", "cooked": "#E6A83E", "burned": "#3A2A1B", "shape": "oval"},
}


def _crumb_outline(rng, x0, y0, x1, y1, r, n, amp):
    """A rounded box whose edge is bumpy like a breadcrumb crust."""
    pts = []
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    for i in range(n):
        a = 2 * math.pi * i / n
        # superellipse for a rounded box
        ca, sa = math.cos(a), math.sin(a)
        ex = cx + (w / 2) * math.copysign(abs(ca) ** 0.5, ca)
        ey = cy + (h / 2) * math.copysign(abs(sa) ** 0.5, sa)
        k = rng.uniform(-amp, amp)
        pts.append((ex + ca * k, ey + sa * k))
    return pts


def fried_layer(state, t, name):
    spec = FRIED[name]
    rng = rng_for(name, state)
    col = spec[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    c = Canvas()
    hb = t / 2
    y0, y1 = -hb - 3, hb + 3
    w = {"rect": 72, "blob": 74, "oval": 70}[spec["shape"]]
    if name == "HashBrown":
        # a side that is mostly served on its own: a plump oval
        y0, y1 = -hb - 9, hb + 5
    if spec["shape"] == "blob":
        # a chicken fillet: wider at one end, craggy crust
        base = [(-w, y0 + 8), (-w * 0.6, y0 - 3), (-w * 0.1, y0 + 1), (w * 0.4, y0 - 4), (w, y0 + 4), (w + 2, y1 - 6),
                (w * 0.5, y1 + 2), (-w * 0.2, y1), (-w * 0.7, y1 + 2), (-w - 2, y1 - 4)]
    else:
        base = None
    amp = pick(state, 0.6, 2.2, 1.4)
    if base:
        pts = []
        for i in range(len(base)):
            ax, ay = base[i]
            bx, by = base[(i + 1) % len(base)]
            for k in range(4):
                f = k / 4
                pts.append((ax + (bx - ax) * f + rng.uniform(-amp, amp), ay + (by - ay) * f + rng.uniform(-amp, amp)))
    else:
        r = hb + 3 if spec["shape"] == "oval" else 8
        pts = _crumb_outline(rng, -w, y0, w, y1, r, 40, amp)
    c.path(smooth_closed(pts), col, outline, SW)
    if state == "raw":
        specks(c, rng, in_box(-w + 8, y0 + 4, w - 8, y1 - 4), 14, light(col, 0.6), 1.2, 2.2)
    elif state == "cooked":
        specks(c, rng, in_box(-w + 8, y0 + 5, w - 8, y1 - 4), 22, dark(col, 0.28), 1.4, 2.6)
        specks(c, rng, in_box(-w + 8, y0 + 4, w - 8, y1 - 6), 10, light(col, 0.4), 1.2, 2.0)
        c.rect(-w * 0.72, y0 + 3.5, w * 0.6, 4, 2, light(col, 0.35))
    else:
        cracks(c, rng, -w + 10, w - 10, y0 + 5, y1 - 5, 5)
    if name == "HashBrown":
        for i in range(9):
            x = -w + 14 + i * (2 * w - 28) / 8
            c.line(x - 4, y0 + 5 + (i % 2) * 3, x + 4, y1 - 5 - (i % 3), dark(col, 0.3) if state != "burned" else ASH, 1.8)
    if name == "CrimsonChicken":
        specks(c, rng, in_box(-w + 8, y0 + 4, w - 8, y1 - 4), 10, "#F5C542" if state != "burned" else "#7A5A2A", 1.2, 2.0)
        if state != "burned":
            _chili(c, w - 22, y0 - 2, 0.55, -20)
    if state == "burned":
        smoke_curl(c, w - 18, y0 - 2)
    return c


def fried_piece(state, name):
    spec = FRIED[name]
    rng = rng_for(name, "piece" + str(state))
    col = spec[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    c = Canvas()
    amp = pick(state, 1.0, 3.5, 2.0)
    if spec["shape"] == "rect":
        pts = _crumb_outline(rng, -52, -36, 52, 36, 10, 44, amp)
    elif spec["shape"] == "oval":
        pts = _crumb_outline(rng, -56, -34, 56, 34, 30, 44, amp)
        pts = [(x * 0.98, y) for x, y in wobbly_ellipse(0, 0, 56, 36, 36, 0.04 * amp / 2, rng)]
    else:
        base = wobbly_ellipse(0, 0, 58, 38, 36, 0.04, rng)
        pts = [(x + (6 if x > 0 else 0), y * (1.12 if x > 0 else 0.9)) for x, y in base]
        pts = [(x + rng.uniform(-amp, amp), y + rng.uniform(-amp, amp)) for x, y in pts]
    c.path(smooth_closed(pts), col, outline, SW)
    box = in_ellipse(0, 0, 44, 26)
    if state == "raw":
        specks(c, rng, box, 18, light(col, 0.6), 1.4, 2.6)
    elif state == "cooked":
        specks(c, rng, box, 34, dark(col, 0.28), 1.6, 3.0)
        specks(c, rng, box, 14, light(col, 0.4), 1.4, 2.4)
        c.path(P(("M", -36, -20), ("Q", -16, -30, 8, -28)), None, light(col, 0.35), 5)
    else:
        cracks(c, rng, -36, 36, -22, 22, 7, sw=2.4)
    if name == "HashBrown":
        for i in range(12):
            x = rng.uniform(-40, 40)
            y = rng.uniform(-22, 22)
            c.line(x - 7, y - 2, x + 7, y + 2, dark(col, 0.3) if state != "burned" else ASH, 2)
    if name == "CrimsonChicken":
        specks(c, rng, box, 14, "#F5C542" if state != "burned" else "#7A5A2A", 1.4, 2.4)
        if state != "burned":
            _chili(c, 40, -32, 0.8, -30)
    if name == "FishPatty" and state != "burned":
        # a little fish mark pressed into the crust
        c.path(P(("M", -14, 0), ("Q", 0, -10, 14, 0), ("Q", 0, 10, -14, 0), ("Z",)), None, dark(col, 0.3), 2.4)
        c.path(poly([(14, 0), (22, -7), (22, 7)]), None, dark(col, 0.3), 2.4)
    if state == "burned":
        smoke_curl(c, 34, -30, 1.1)
    return c


def _chili(c, x, y, s, rot):
    k = Canvas()
    k.path(P(("M", -20, -4), ("Q", 0, -10, 22, 2), ("Q", 26, 6, 20, 8), ("Q", 0, 6, -20, 4), ("Z",)), "#E0302A", "#8E1C16", 2.4)
    k.path(P(("M", -20, 0), ("Q", -28, -2, -30, -10)), None, "#4E8A2E", 4)
    k.stroke(P(("M", -8, -4), ("Q", 4, -7, 14, -2)), "#F57A6A", 2.6)
    c.add(k, x, y, s, rot)


# ---------------------------------------------------------------- shrimp

SHRIMP = {"raw": "#F1E4C4", "cooked": "#E9A340", "burned": "#3A281C"}
TAIL = {"raw": "#C9A39A", "cooked": "#E2553A", "burned": "#4A1E16"}


def _tempura(c, state, rng, x, y, length, thick, rot=0.0, tail_right=True):
    """A battered shrimp lying on its side: a round head end tapering to a red tail fan."""
    col = SHRIMP[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    k = Canvas()
    half = length / 2
    # tail fan at +x
    tx = half - 4
    tail = P(("M", tx - 6, -thick * 0.12), ("Q", tx + 8, -thick * 0.75, tx + 16, -thick * 0.55), ("Q", tx + 10, 0, tx + 17, thick * 0.5),
             ("Q", tx + 6, thick * 0.62, tx - 6, thick * 0.14), ("Z",))
    k.path(tail, TAIL[state], dark(TAIL[state], 0.4), 2.4)
    k.line(tx + 2, 0, tx + 12, -thick * 0.3, dark(TAIL[state], 0.25), 1.6)
    k.line(tx + 2, 0, tx + 12, thick * 0.28, dark(TAIL[state], 0.25), 1.6)
    amp = pick(state, 0.5, 2.0, 1.2)
    n = 14
    top, bot = [], []
    for i in range(n + 1):
        u = i / n
        px = -half + length * 0.92 * u
        h = thick / 2 * (1 - 0.62 * u ** 1.4)
        bend = -thick * 0.22 * math.sin(u * math.pi)
        top.append((px, bend - h + rng.uniform(-amp, amp)))
        bot.append((px, bend + h + rng.uniform(-amp, amp)))
    head = [(-half - thick * 0.32, 0)]
    pts = head + top + list(reversed(bot))
    k.path(smooth_closed(pts), col, outline, SW)
    if state == "cooked":
        specks(k, rng, in_box(-half + 6, -thick * 0.3, half - 14, thick * 0.25), int(length / 7), dark(col, 0.3), 1.3, 2.2)
        specks(k, rng, in_box(-half + 6, -thick * 0.35, half - 20, thick * 0.2), int(length / 12), light(col, 0.45), 1.2, 2.0)
        k.path(P(("M", -half + 4, -thick * 0.3), ("Q", -half * 0.2, -thick * 0.58, half * 0.4, -thick * 0.42)), None,
               light(col, 0.4), 3)
    elif state == "raw":
        specks(k, rng, in_box(-half + 6, -thick * 0.3, half - 14, thick * 0.25), int(length / 10), light(col, 0.6), 1.2, 2.0)
    else:
        cracks(k, rng, -half + 8, half - 18, -thick * 0.25, thick * 0.2, 3, sw=1.8)
    c.add(k, x, y, 1 if tail_right else -1, rot, sy=1)


def shrimp_layer(state, t, name="Shrimp"):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    _tempura(c, state, rng, -12, -3, 118, hb * 2 + 6, 0, tail_right=False)
    _tempura(c, state, rng, 12, 3, 118, hb * 2 + 6, 0, tail_right=True)
    if state == "burned":
        smoke_curl(c, 56, -hb - 8)
    return c


def shrimp_piece(state, name="Shrimp"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    _tempura(c, state, rng, -4, 0, 128, 34, -28)
    if state == "burned":
        smoke_curl(c, 30, -40, 1.1)
    return c


def _nugget(c, state, rng, x, y, r, tail=True):
    col = SHRIMP[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    if tail:
        a = rng.uniform(-0.6, 0.6) - math.pi / 2
        tx, ty = x + math.cos(a) * r * 1.05, y + math.sin(a) * r * 1.05
        c.path(poly([(tx, ty), (tx + math.cos(a - 0.6) * r * 0.8, ty + math.sin(a - 0.6) * r * 0.8),
                     (tx + math.cos(a + 0.6) * r * 0.8, ty + math.sin(a + 0.6) * r * 0.8)]),
               TAIL[state], dark(TAIL[state], 0.35), 1.8)
    pts = wobbly_ellipse(x, y, r, r * 0.9, 10, 0.12 if state == "cooked" else 0.05, rng)
    c.path(smooth_closed(pts), col, outline, 2.6)
    if state == "cooked":
        c.circle(x - r * 0.3, y - r * 0.3, r * 0.18, light(col, 0.45))
        c.circle(x + r * 0.25, y + r * 0.2, r * 0.14, dark(col, 0.3))


def popcorn_layer(state, t, name="PopcornShrimps"):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    spots = [(-56, 2, 13), (-30, -2, 14), (-4, 3, 13), (22, -1, 14), (48, 3, 13), (-42, -14, 11), (-14, -15, 12),
             (12, -14, 11), (36, -15, 12), (60, -8, 10)]
    for x, y, r in spots:
        _nugget(c, state, rng, x, y + hb - 6, r, tail=rng.random() < 0.6)
    c.grow_box(-75, -hb - 3, 75, hb + 3)
    if state == "burned":
        smoke_curl(c, 58, -hb - 16)
    return c


def popcorn_piece(state, name="PopcornShrimps"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    spots = [(-30, 14, 17), (0, 18, 18), (30, 14, 17), (-16, -10, 16), (16, -12, 17), (0, -34, 15), (-40, -12, 13),
             (42, -12, 13)]
    for x, y, r in spots:
        _nugget(c, state, rng, x, y, r, tail=rng.random() < 0.7)
    sparkle(c, 46, -38, 10) if state != "burned" else smoke_curl(c, 32, -44, 1.0)
    return c


# ---------------------------------------------------------------- pulled pork and ribs

PORK = {"raw": ("#D98A80", "#F2B7AE"), "cooked": ("#9A3A1C", "#D0683A"), "burned": ("#2D1B15", "#4D352B")}


def pork_layer(state, t, name="PulledPork"):
    c = Canvas()
    rng = rng_for(name, state)
    body, strand = PORK[state]
    outline = dark(body, 0.42) if state != "burned" else "#0E0906"
    hb = t / 2
    y0, y1 = -hb - 4, hb + 3
    # a heap of shreds: a ragged top edge with strands sticking out
    pts = [(-74, y1 - 3), (-76, y0 + 8)]
    for i in range(13):
        x = -68 + i * 11.3
        pts.append((x, y0 + (rng.uniform(-6, -2) if i % 2 else rng.uniform(1, 4))))
    pts += [(76, y0 + 8), (74, y1 - 3), (40, y1 + 1), (0, y1 - 1), (-40, y1 + 1)]
    for i in range(5):
        x = -56 + i * 28 + rng.uniform(-4, 4)
        c.stroke(P(("M", x, y0 + 4), ("Q", x + 4, y0 - 6, x + 10, y0 - 7)), outline, 5)
        c.stroke(P(("M", x, y0 + 4), ("Q", x + 4, y0 - 6, x + 10, y0 - 7)), strand, 2.4)
    c.path(smooth_closed(pts), body, outline, SW)
    for i in range(16):
        x = rng.uniform(-62, 62)
        y = rng.uniform(y0 + 5, y1 - 4)
        ln = rng.uniform(10, 18)
        c.stroke(P(("M", x - ln / 2, y), ("Q", x, y - 4, x + ln / 2, y + 1)), strand if i % 3 else dark(body, 0.25), 2.4)
    if state == "cooked":
        grill_marks_band(c, -60, 60, y0 + 4, y1 - 4, 4, dark(body, 0.55), 3.6, 8)
        c.rect(-52, y0 + 3, 40, 3.5, 1.7, light(strand, 0.25))
    elif state == "burned":
        cracks(c, rng, -60, 60, y0 + 5, y1 - 5, 5)
        smoke_curl(c, 56, y0 - 2)
    return c


def pork_piece(state, name="PulledPork"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    body, strand = PORK[state]
    outline = dark(body, 0.42) if state != "burned" else "#0E0906"
    pts = wobbly_ellipse(0, 4, 56, 34, 22, 0.1, rng)
    pts = [(x, y if y > 4 else 4 + (y - 4) * 1.2) for x, y in pts]
    c.path(smooth_closed(pts), body, outline, SW)
    for i in range(26):
        x = rng.uniform(-42, 42)
        y = rng.uniform(-26, 26)
        if (x / 46) ** 2 + (y / 30) ** 2 > 1:
            continue
        ln = rng.uniform(12, 22)
        a = rng.uniform(-0.6, 0.6)
        c.stroke(P(("M", x - math.cos(a) * ln / 2, y - math.sin(a) * ln / 2), ("Q", x, y - 5,
                   x + math.cos(a) * ln / 2, y + math.sin(a) * ln / 2)), strand if i % 3 else dark(body, 0.25), 2.8)
    if state == "cooked":
        grill_marks_ellipse(c, 0, 4, 56, 34, 3, dark(body, 0.55), 5)
    elif state == "burned":
        cracks(c, rng, -34, 34, -18, 22, 6)
        smoke_curl(c, 32, -26, 1.1)
    return c


RIBS = {"raw": "#C9706A", "cooked": "#8E2E1A", "burned": "#2B1A14"}
BONE = {"raw": "#F5EBDA", "cooked": "#F1E2C6", "burned": "#8A7D70"}


def ribs_layer(state, t, name="PorkRibs"):
    c = Canvas()
    rng = rng_for(name, state)
    col = RIBS[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    hb = t / 2
    y0, y1 = -hb - 3, hb + 3
    # bone ends poke out above the rack
    for i in range(6):
        x = -55 + i * 22
        c.rect(x - 4.5, y0 - 8, 9, 14, 4.5, BONE[state], dark(BONE[state], 0.4), 2.2)
        c.circle(x, y0 - 7, 4.2, light(BONE[state], 0.3))
    c.path(rounded_rect_path(-76, y0, 76, y1, 12), col, outline, SW)
    for i in range(5):
        x = -44 + i * 22
        c.line(x, y0 + 4, x, y1 - 4, dark(col, 0.35), 2.2)
    if state == "cooked":
        grill_marks_band(c, -70, 70, y0 + 4, y1 - 4, 6, dark(col, 0.6), 3.6, 10)
        c.rect(-62, y0 + 3.5, 60, 4, 2, light(col, 0.3))
    elif state == "raw":
        specks(c, rng, in_box(-68, y0 + 4, 68, y1 - 4), 14, "#F1C2BA", 1.2, 2.2)
    else:
        cracks(c, rng, -66, 66, y0 + 4, y1 - 4, 6)
        smoke_curl(c, 60, y0 - 8)
    return c


def ribs_piece(state, name="PorkRibs"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    col = RIBS[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    for i in range(5):
        y = -28 + i * 14
        c.rect(-64, y - 4.5, 128, 9, 4.5, BONE[state], dark(BONE[state], 0.4), 2.2)
        c.circle(-63, y, 5.5, light(BONE[state], 0.2), dark(BONE[state], 0.4), 2)
        c.circle(63, y, 5.5, light(BONE[state], 0.2), dark(BONE[state], 0.4), 2)
    c.path(rounded_rect_path(-50, -38, 50, 38, 16), col, outline, SW)
    for i in range(4):
        y = -21 + i * 14
        c.line(-42, y, 42, y, dark(col, 0.35), 2.4)
    if state == "cooked":
        grill_marks_band(c, -44, 44, -32, 32, 4, dark(col, 0.6), 4.5, 18)
        c.path(P(("M", -38, -30), ("Q", -20, -35, 0, -34)), None, light(col, 0.35), 4)
    elif state == "raw":
        specks(c, rng, in_box(-42, -30, 42, 30), 18, "#F1C2BA", 1.4, 2.6)
    else:
        cracks(c, rng, -40, 40, -28, 28, 6)
        smoke_curl(c, 36, -40, 1.1)
    return c


# ---------------------------------------------------------------- sausages and bacon

SAUSAGE = {"raw": ("#E7A096", "#F6C9C1"), "cooked": ("#A8492B", "#D07A52"), "burned": ("#2E1C16", "#4D362C")}


def _sausage(c, state, x, y, w, h, rot=0):
    body, hi = SAUSAGE[state]
    outline = dark(body, 0.42) if state != "burned" else "#0E0906"
    k = Canvas()
    k.path(rounded_rect_path(-w / 2, -h / 2, w / 2, h / 2, h / 2), body, outline, SW)
    k.path(P(("M", -w / 2 - 1, 0), ("L", -w / 2 - 5, -3), ("L", -w / 2 - 5, 3), ("Z",)), outline, outline, 1.5)
    k.path(P(("M", w / 2 + 1, 0), ("L", w / 2 + 5, -3), ("L", w / 2 + 5, 3), ("Z",)), outline, outline, 1.5)
    if state == "cooked":
        grill_marks_band(k, -w / 2 + 6, w / 2 - 6, -h / 2 + 3, h / 2 - 3, 3, dark(body, 0.55), 3.6, 8)
    k.rect(-w / 2 + h / 2, -h / 2 + 3, w * 0.45, 3.5, 1.7, hi)
    c.add(k, x, y, 1, rot)


def sausage_layer(state, t, name="MiniSausage"):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    _sausage(c, state, -36, 1, 70, hb * 2 + 6)
    _sausage(c, state, 36, 0, 70, hb * 2 + 6)
    if state == "burned":
        cracks(c, rng, -64, 64, -hb, hb, 4)
        smoke_curl(c, 60, -hb - 4)
    return c


def sausage_piece(state, name="MiniSausage"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    _sausage(c, state, 0, -16, 96, 26, -8)
    _sausage(c, state, 4, 16, 96, 26, -8)
    if state == "burned":
        cracks(c, rng, -40, 40, -20, 20, 4)
        smoke_curl(c, 40, -34, 1.0)
    return c


BACON = {"raw": ("#E8868A", "#FBE3DA"), "cooked": ("#A83A22", "#E8B07A"), "burned": ("#2E1B15", "#5A4536")}


def _bacon_strip(c, state, rng, x0, x1, yc, h, amp, waves):
    meat, fat = BACON[state]
    outline = dark(meat, 0.42) if state != "burned" else "#0E0906"
    n = 24
    top, bot, mid = [], [], []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = yc + math.sin(i / n * waves * 2 * math.pi) * amp
        top.append((x, y - h / 2))
        bot.append((x, y + h / 2))
        mid.append((x, y + h * 0.08))
    c.path(smooth_open(top) + " " + smooth_open(list(reversed(bot))).replace("M", "L", 1) + " Z", meat, outline, SW)
    c.stroke(smooth_open(mid), fat, h * 0.22)
    c.stroke(smooth_open([(x, y - h * 0.28) for x, y in mid]), fat, h * 0.1, opacity=0.8)
    if state == "cooked":
        for i in range(5):
            j = 3 + i * 4
            x, y = mid[j]
            c.line(x + 2, y - h / 2 + 2, x - 2, y + h / 2 - 2, dark(meat, 0.55), 3)
    elif state == "burned":
        cracks(c, rng, x0 + 10, x1 - 10, yc - h / 3, yc + h / 3, 3)


def bacon_layer(state, t, name="BaconStrip"):
    c = Canvas()
    rng = rng_for(name, state)
    amp = pick(state, 2.5, 5, 4)
    _bacon_strip(c, state, rng, -76, 76, 0, max(14, t + 8), amp, 2.5 if state == "raw" else 3.5)
    if state == "burned":
        smoke_curl(c, 62, -12)
    return c


def bacon_piece(state, name="BaconStrip"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    k = Canvas()
    amp = pick(state, 3, 6, 5)
    _bacon_strip(k, state, rng, -60, 60, -13, 20, amp, 2 if state == "raw" else 3)
    _bacon_strip(k, state, rng, -60, 60, 13, 20, amp, 2 if state == "raw" else 3)
    c.add(k, 0, 0, 1, -14)
    if state == "burned":
        smoke_curl(c, 40, -36, 1.0)
    return c


def _enoki_tuft(c, state, x, y, s=1.0, rot=0.0):
    """A tuft of enoki: thin stems with little round caps, fanning up from (x, y)."""
    stem = pick(state, "#FAF4E6", "#F3DDB0", "#6A5648")
    cap = pick(state, "#F1E5C8", "#E0B36A", "#3A2A20")
    k = Canvas()
    tips = []
    for i in range(6):
        a = math.radians(-60 + i * 24)
        tips.append((math.sin(a) * 16, -30 + abs(math.sin(a)) * 6))
    for tx, ty in tips:
        k.line(0, 4, tx, ty, dark(stem, 0.35), 4.4)
    for tx, ty in tips:
        k.line(0, 4, tx, ty, stem, 2.4)
    for tx, ty in tips:
        k.ellipse(tx, ty, 3.6, 3.0, cap, dark(cap, 0.35), 1.2)
    c.add(k, x, y, s, rot)


def enoki_layer(state, t, name="EnokiBaconStrip"):
    """The bacon strip with tufts of enoki tucked in: bacon first, the twist on top."""
    c = Canvas()
    rng = rng_for(name, state)
    for x, r in ((-46, -14), (2, 6), (48, 16)):
        _enoki_tuft(c, state, x, -2, 0.8, r)
    amp = pick(state, 2.5, 5, 4)
    _bacon_strip(c, state, rng, -76, 76, 0, max(14, t + 8), amp, 2.5 if state == "raw" else 3.5)
    if state == "burned":
        smoke_curl(c, 62, -14)
    else:
        sparkle(c, 70, -16, 8)
    return c


def enoki_piece(state, name="EnokiBaconStrip"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    k = Canvas()
    amp = pick(state, 3, 6, 5)
    for x, r in ((-34, -16), (8, 4), (44, 18)):
        _enoki_tuft(k, state, x, -20, 1.1, r)
    _bacon_strip(k, state, rng, -60, 60, -13, 20, amp, 2 if state == "raw" else 3)
    _bacon_strip(k, state, rng, -60, 60, 13, 20, amp, 2 if state == "raw" else 3)
    c.add(k, 0, 0, 1, -14)
    if state == "burned":
        smoke_curl(c, 40, -40, 1.0)
    else:
        sparkle(c, 52, -40, 11)
    return c


# ---------------------------------------------------------------- grilled toppings

MUSH = {"raw": ("#EAD9BF", "#B59A74"), "cooked": ("#95643E", "#5E3A22"), "burned": ("#2E2018", "#15100C")}


def _mushroom_slice(c, state, x, y, s, rot, sy=1.0):
    flesh, edge = MUSH[state]
    outline = dark(edge, 0.25)
    k = Canvas()
    cap = P(("M", -24, 2), ("C", -26, -16, -12, -22, 0, -22), ("C", 12, -22, 26, -16, 24, 2), ("Q", 24, 6, 18, 6),
            ("L", 8, 6), ("L", 8, 18), ("Q", 8, 22, 4, 22), ("L", -4, 22), ("Q", -8, 22, -8, 18), ("L", -8, 6),
            ("L", -18, 6), ("Q", -24, 6, -24, 2), ("Z",))
    k.path(cap, flesh, outline, SW)
    k.stroke(P(("M", -19, 0), ("C", -19, -12, -9, -16, 0, -16), ("C", 9, -16, 19, -12, 19, 0)), edge, 2.2)
    if state == "cooked":
        k.line(-10, -14, -14, 2, dark(flesh, 0.55), 3.4)
        k.line(4, -16, 0, 4, dark(flesh, 0.55), 3.4)
        k.line(16, -10, 12, 3, dark(flesh, 0.55), 3.4)
    c.add(k, x, y, s, rot, sy=s * sy)


def mushroom_layer(state, t, name="Mushroom"):
    c = Canvas()
    rng = rng_for(name, state)
    for i, (x, r) in enumerate(((-48, -8), (0, 5), (48, -4))):
        _mushroom_slice(c, state, x, 0, 1.2, r, 0.5)
    c.grow_box(-75, -t / 2 - 3, 75, t / 2 + 3)
    if state == "burned":
        cracks(c, rng, -60, 60, -6, 4, 3)
        smoke_curl(c, 60, -12)
    return c


def mushroom_piece(state, name="Mushroom"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    _mushroom_slice(c, state, -18, 6, 1.7, -12)
    _mushroom_slice(c, state, 22, -2, 1.7, 10)
    if state == "burned":
        cracks(c, rng, -30, 30, -20, 10, 4)
        smoke_curl(c, 40, -40, 1.0)
    return c


PINE = {"raw": ("#F9D548", "#FCEB9A", "#C9A227"), "cooked": ("#E3A33A", "#F2C768", "#9A6A1E"),
        "burned": ("#3A2A18", "#5A4428", "#140C06")}


def pineapple_layer(state, t, name="Pineapple"):
    c = Canvas()
    rng = rng_for(name, state)
    body, core, rind = PINE[state]
    hb = t / 2
    ry = hb + 6
    c.ellipse(0, 0, 74, ry, body, dark(rind, 0.2), SW)
    c.ellipse(0, 0, 66, ry - 3, None, rind, 2)
    c.ellipse(0, -1, 18, 4, core, dark(rind, 0.1), 2)
    for i in range(10):
        a = 2 * math.pi * i / 10
        c.line(math.cos(a) * 24, math.sin(a) * 5.5 - 1, math.cos(a) * 56, math.sin(a) * (ry - 5) - 1, light(body, 0.3), 1.6)
    if state == "cooked":
        grill_marks_band(c, -58, 58, -ry + 3, ry - 3, 5, dark(body, 0.55), 3.4, 6)
    elif state == "burned":
        cracks(c, rng, -56, 56, -ry + 4, ry - 4, 4)
        smoke_curl(c, 58, -ry - 2)
    return c


def pineapple_piece(state, name="Pineapple"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    body, core, rind = PINE[state]
    c.circle(0, 0, 48, body, dark(rind, 0.2), SW)
    c.circle(0, 0, 42, None, rind, 2.4)
    for i in range(12):
        a = 2 * math.pi * i / 12
        c.line(math.cos(a) * 17, math.sin(a) * 17, math.cos(a) * 38, math.sin(a) * 38, light(body, 0.3), 2)
    c.circle(0, 0, 12, core, dark(rind, 0.1), 2.4)
    if state == "cooked":
        grill_marks_ellipse(c, 0, 0, 48, 48, 4, dark(body, 0.55), 5, 0.6, 0.85)
    elif state == "burned":
        cracks(c, rng, -30, 30, -30, 30, 6)
        smoke_curl(c, 34, -36, 1.0)
    return c


EGG_WHITE = {"raw": "#F1EEE6", "cooked": "#FFFFFF", "burned": "#8A6A48"}
EGG_EDGE = {"raw": "#CFCAC0", "cooked": "#E0A04A", "burned": "#3A2414"}
YOLK = {"raw": "#FFB62E", "cooked": "#F59A1B", "burned": "#8A4A10"}


def egg_layer(state, t, name="FriedEgg"):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    white = EGG_WHITE[state]
    pts = wobbly_ellipse(0, 1, 78, hb + 5, 22, 0.05 if state != "raw" else 0.02, rng)
    c.path(smooth_closed(pts), white, dark(EGG_EDGE[state], 0.2), SW)
    if state != "raw":
        inner = [(x * 0.93, y * 0.72 + 0.3) for x, y in pts]
        c.path(smooth_closed(inner), None, EGG_EDGE[state], 2.4)
    yolk = YOLK[state]
    ry = pick(state, 14, 12, 10)
    c.ellipse(8, -hb - 4, 22, ry, yolk, dark(yolk, 0.35), SW)
    c.ellipse(2, -hb - 9, 7, 3.5, light(yolk, 0.55 if state == "raw" else 0.4))
    if state == "raw":
        c.ellipse(-36, -1, 14, 2.4, "#FFFFFF", opacity=0.9)
    if state == "burned":
        cracks(c, rng, -60, 60, -2, 4, 3)
        smoke_curl(c, 60, -hb - 6)
    return c


def egg_piece(state, name="FriedEgg"):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    white = EGG_WHITE[state]
    pts = wobbly_ellipse(0, 0, 54, 44, 18, 0.08 if state != "raw" else 0.05, rng)
    c.path(smooth_closed(pts), white, dark(EGG_EDGE[state], 0.2), SW)
    if state != "raw":
        c.path(smooth_closed([(x * 0.9, y * 0.9) for x, y in pts]), None, EGG_EDGE[state], 3.4)
    yolk = YOLK[state]
    r = pick(state, 19, 16, 14)
    c.circle(6, -4, r, yolk, dark(yolk, 0.35), SW)
    c.ellipse(0, -10, 6, 4, light(yolk, 0.5))
    if state == "raw":
        c.ellipse(-26, 18, 12, 4, "#FFFFFF", opacity=0.9, rot=-20)
    if state == "burned":
        cracks(c, rng, -36, 36, -30, 30, 5)
        smoke_curl(c, 34, -36, 1.0)
    return c


# ---------------------------------------------------------------- fried sides

FRY = {"raw": ("#F5E6B8", "#C9B07A"), "cooked": ("#F4B53F", "#B9791E"), "burned": ("#3B2A1C", "#120A06")}


def _fry_stick(c, state, x, y, w, h, rot, crinkle=False, imperial=False):
    body, edge = FRY[state]
    if imperial and state == "cooked":
        body = "#E9A23B"
    k = Canvas()
    if crinkle:
        pts = []
        n = 6
        for i in range(n + 1):
            pts.append((-w / 2 - (2 if i % 2 else 0), -h / 2 + h * i / n))
        for i in range(n + 1):
            pts.append((w / 2 + (2 if i % 2 else 0), h / 2 - h * i / n))
        k.path(poly(pts), body, edge, 2.4)
    else:
        k.path(rounded_rect_path(-w / 2, -h / 2, w / 2, h / 2, 3), body, edge, 2.4)
    k.rect(-w / 2 + 2, -h / 2 + 3, 2.5, h * 0.55, 1.2, light(body, 0.4))
    if state == "cooked":
        k.rect(-w / 2 + 1, -h / 2 + 1, w - 2, 5, 2.5, dark(body, 0.18))
    if state == "burned":
        k.rect(-w / 2 + 1, -h / 2 + 1, w - 2, 8, 3, "#0A0504")
    c.add(k, x, y, 1, rot)


def fries_layer(state, t, name="FrenchFries", imperial=False):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    n = 9 if imperial else 12
    w = 14 if imperial else 10
    for i in range(n):
        x = -62 + 124 * i / (n - 1) + rng.uniform(-3, 3)
        rot = rng.uniform(-28, 28)
        h = rng.uniform(40, 52)
        _fry_stick(c, state, x, hb + 4 - h / 2 + 6, w, h, rot, crinkle=imperial, imperial=imperial)
    # a row lying across keeps the band filled
    for i in range(5):
        x = -52 + i * 26
        _fry_stick(c, state, x, hb - 2, w, 44, 90 + rng.uniform(-8, 8), crinkle=imperial, imperial=imperial)
    if state == "cooked":
        specks(c, rng, in_box(-60, -hb - 18, 60, hb), 16, "#FFFFFF", 1.0, 1.6)
        if imperial:
            specks(c, rng, in_box(-60, -hb - 16, 60, hb), 12, "#4E8A2E", 1.2, 2.0)
            gold_flakes(c, rng, in_box(-56, -hb - 14, 56, hb - 2), 4, 3.4)
    if state == "burned":
        smoke_curl(c, 58, -hb - 24)
    return c


def fries_piece(state, name="FrenchFries", imperial=False):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    n = 7 if imperial else 9
    w = 16 if imperial else 12
    for i in range(n):
        x = -44 + 88 * i / (n - 1)
        _fry_stick(c, state, x + rng.uniform(-3, 3), rng.uniform(-6, 6), w, rng.uniform(70, 90), rng.uniform(-35, 35),
                   crinkle=imperial, imperial=imperial)
    if state == "cooked":
        specks(c, rng, in_box(-44, -30, 44, 30), 18, "#FFFFFF", 1.2, 2.0)
        if imperial:
            specks(c, rng, in_box(-44, -30, 44, 30), 14, "#4E8A2E", 1.4, 2.4)
    if state == "burned":
        smoke_curl(c, 34, -46, 1.0)
    return c


def fries_carton(name="FrenchFries", imperial=False):
    """Fries in their carton: the served side dish."""
    c = Canvas()
    rng = rng_for(name, "carton")
    for i in range(9):
        x = -30 + 60 * i / 8
        _fry_stick(c, "cooked", x, -22 + rng.uniform(-6, 6), 14 if imperial else 11, 62, rng.uniform(-18, 18),
                   crinkle=imperial, imperial=imperial)
    col = "#6B3FA0" if imperial else "#E04B3A"
    body = P(("M", -42, -18), ("Q", 0, -8, 42, -18), ("L", 32, 44), ("Q", 30, 50, 24, 50), ("L", -24, 50),
             ("Q", -30, 50, -32, 44), ("Z",))
    c.path(body, c.gradient(light(col, 0.1), dark(col, 0.12)), dark(col, 0.4), SW)
    c.path(P(("M", -39, -4), ("Q", 0, 5, 39, -4)), None, light(col, 0.45), 5)
    if imperial:
        crown(c, 0, 24, 30)
    else:
        c.path(rounded_rect_path(-30, 16, 30, 30, 7), "#FFF3D6", dark(col, 0.3), 2)
        for x in (-16, 0, 16):
            c.circle(x, 23, 3, col)
    return c


ONION_RING = {"raw": "#F1E2BC", "cooked": "#E3A23E", "burned": "#3A2A1C"}


def _ring(c, state, rng, x, y, rx, ry, thick, rot=0, col=None):
    col = col or ONION_RING[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    k = Canvas()
    k.ellipse(0, 0, rx, ry, None, outline, thick + SW * 2)
    k.ellipse(0, 0, rx, ry, None, col, thick)
    if state == "cooked":
        for i in range(10):
            a = 2 * math.pi * i / 10 + rng.uniform(0, 0.3)
            k.circle(math.cos(a) * rx, math.sin(a) * ry, 1.6, dark(col, 0.3))
        k.path(P(("M", -rx * 0.7, -ry * 0.75), ("Q", 0, -ry * 1.05, rx * 0.5, -ry * 0.85)), None, light(col, 0.45), 2.6)
    elif state == "raw":
        for i in range(6):
            a = 2 * math.pi * i / 6
            k.circle(math.cos(a) * rx, math.sin(a) * ry, 1.4, light(col, 0.6))
    c.add(k, x, y, 1, rot)


def rings_layer(state, t, name="OnionRings", calamari=False):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    col = "#F4EBD2" if (calamari and state == "raw") else ("#EDC070" if calamari and state == "cooked" else None)
    if calamari:
        for i, x in enumerate((-54, -18, 18, 54)):
            _ring(c, state, rng, x, -2 + (i % 2) * 3, 18, 12, 6, rng.uniform(-12, 12), col)
        if state != "burned":
            _lemon_wedge(c, 66, -hb - 12, 0.7)
    else:
        for i, x in enumerate((-48, 0, 48)):
            _ring(c, state, rng, x, -3 + (i % 2) * 3, 26, 14, 10, rng.uniform(-10, 10))
    c.grow_box(-75, -hb - 3, 75, hb + 3)
    if state == "burned":
        smoke_curl(c, 60, -hb - 14)
    return c


def rings_piece(state, name="OnionRings", calamari=False):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    col = "#F4EBD2" if (calamari and state == "raw") else ("#EDC070" if calamari and state == "cooked" else None)
    if calamari:
        for x, y in ((-24, -16), (20, -20), (-18, 20), (24, 16)):
            _ring(c, state, rng, x, y, 22, 20, 7, 0, col)
        if state != "burned":
            _lemon_wedge(c, 40, -40, 1.0)
    else:
        _ring(c, state, rng, -16, 8, 32, 28, 13)
        _ring(c, state, rng, 20, -12, 30, 26, 13)
    if state == "burned":
        smoke_curl(c, 34, -40, 1.0)
    return c


def _lemon_wedge(c, x, y, s):
    k = Canvas()
    k.path(P(("M", -20, 0), ("Q", 0, 22, 20, 0), ("Z",)), "#FBE26A", "#C9A227", 2.4)
    k.path(P(("M", -20, 0), ("L", 20, 0)), None, "#F7F1C0", 3)
    for a in (-0.9, 0, 0.9):
        k.line(0, 1, math.sin(a) * 14, 2 + math.cos(a) * 12, "#F7F1C0", 1.6)
    c.add(k, x, y, s, -20)


STICK = {"raw": "#F1E3BD", "cooked": "#E09A3A", "burned": "#35261A"}


def _stick(c, state, rng, x, y, w, h, rot, ooze=False):
    col = STICK[state]
    outline = dark(col, 0.42) if state != "burned" else "#0E0906"
    k = Canvas()
    k.path(rounded_rect_path(-w / 2, -h / 2, w / 2, h / 2, h / 2.4), col, outline, SW)
    if state == "cooked":
        specks(k, rng, in_box(-w / 2 + 5, -h / 2 + 3, w / 2 - 5, h / 2 - 3), int(w / 5), dark(col, 0.3), 1.2, 2.0)
        k.rect(-w / 2 + 6, -h / 2 + 3, w * 0.5, 3, 1.5, light(col, 0.4))
    elif state == "raw":
        specks(k, rng, in_box(-w / 2 + 5, -h / 2 + 3, w / 2 - 5, h / 2 - 3), int(w / 8), light(col, 0.6), 1.0, 1.8)
    if ooze and state != "burned":
        k.path(P(("M", w / 2 - 4, -h / 4), ("Q", w / 2 + 12, -h / 3, w / 2 + 14, h / 8), ("Q", w / 2 + 10, h / 2 + 6,
                  w / 2 - 3, h / 4), ("Z",)), "#FFFDF5", "#D8D0BE", 2)
    c.add(k, x, y, 1, rot)


def sticks_layer(state, t, name="MozzarellaSticks", burrata=False):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    if burrata:
        _stick(c, state, rng, -34, 2, 72, 24, -4, ooze=True)
        _stick(c, state, rng, 36, 0, 70, 24, 5)
        if state != "burned":
            _basil(c, 6, -hb - 10, 0.8)
    else:
        _stick(c, state, rng, -36, 4, 68, 17, -2)
        _stick(c, state, rng, 34, 4, 68, 17, 2)
        _stick(c, state, rng, 0, -10, 66, 17, 0)
        if state != "burned":
            c.path(P(("M", 33, -14), ("Q", 44, -18, 52, -12), ("Q", 46, -12, 36, -8), ("Z",)), "#FFFDF5", "#D8D0BE", 1.6)
    c.grow_box(-75, -hb - 3, 75, hb + 3)
    if state == "burned":
        smoke_curl(c, 58, -hb - 12)
    return c


def sticks_piece(state, name="MozzarellaSticks", burrata=False):
    c = Canvas()
    rng = rng_for(name, "piece" + str(state))
    if burrata:
        _stick(c, state, rng, -6, -16, 96, 30, -18, ooze=True)
        _stick(c, state, rng, 6, 22, 96, 30, -18)
        if state != "burned":
            _basil(c, 38, -36, 1.1)
    else:
        for i in range(3):
            _stick(c, state, rng, -8 + i * 8, -26 + i * 26, 96, 22, -18, ooze=(i == 1))
    if state == "burned":
        smoke_curl(c, 40, -44, 1.0)
    return c


def _basil(c, x, y, s):
    k = Canvas()
    k.path(P(("M", -18, 0), ("Q", -4, -14, 18, -2), ("Q", 2, 12, -18, 0), ("Z",)), "#3E9A3A", "#236B22", 2.2)
    k.stroke(P(("M", -16, 0), ("Q", 0, -2, 14, -2)), "#7CC870", 1.8)
    c.add(k, x, y, s, -10)


def paper_boat(content, name):
    """A paper boat holding a side dish: the served side dish."""
    c = Canvas()
    c.add(content, 0, -14, 0.72)
    body = P(("M", -56, -4), ("L", 56, -4), ("L", 44, 36), ("Q", 42, 42, 36, 42), ("L", -36, 42), ("Q", -42, 42, -44, 36),
             ("Z",))
    c.path(body, c.gradient("#FFFDF7", "#EDE3CF"), "#B8A888", SW)
    for i in range(5):
        x = -40 + i * 20
        c.path(rounded_rect_path(x - 5, 2, x + 5, 36, 3), "#E04B3A", opacity=0.85)
    c.line(-54, -4, 54, -4, "#FFFFFF", 3)
    return c


# ---------------------------------------------------------------- cheese and greens


def cheese_layer(state, t, name="Cheese", moose=False):
    c = Canvas()
    rng = rng_for(name, state)
    hb = t / 2
    col, outline = ("#F7F0DA", "#C9B98C") if moose else ("#F5C542", "#C99A1E")
    y0 = -hb - 3
    y1 = hb + 1
    drips = [(-48, 15), (2, 18), (50, 13)] if not moose else [(-40, 14), (24, 17)]
    pts = [(-79, y0), (79, y0), (80, y1)]
    for x, dy in reversed(drips):
        pts += [(x + 12, y1), (x + 4, y1 + dy), (x - 4, y1 + dy), (x - 12, y1)]
    pts += [(-80, y1)]
    d = P(("M", -79, y0), ("L", 79, y0), ("Q", 81, y0, 80, y1))
    cmds = [("M", -77, y0), ("L", 77, y0), ("Q", 81, y0, 80, y1 - 1)]
    for x, dy in reversed(drips):
        cmds += [("L", x + 12, y1), ("Q", x + 7, y1 + 1, x + 5, y1 + dy - 4), ("Q", x, y1 + dy + 3, x - 5, y1 + dy - 4),
                 ("Q", x - 7, y1 + 1, x - 12, y1)]
    cmds += [("L", -80, y1 - 1), ("Q", -81, y0, -77, y0), ("Z",)]
    c.path(P(*cmds), col, outline, SW)
    c.rect(-66, y0 + 1.5, 56, 3, 1.5, light(col, 0.4))
    if moose:
        for x, y, r in ((-60, 1, 3), (-20, 0, 2.5), (30, 1, 3), (62, 0, 2.2), (24, 14, 2.6), (-40, 9, 2.2)):
            c.ellipse(x, y, r * 1.4, r, "#E6D9AE")
        sparkle(c, 72, y0 - 6, 8)
    return c


def cheese_piece(state, name="Cheese", moose=False):
    c = Canvas()
    rng = rng_for(name, "piece")
    col, outline = ("#F7F0DA", "#C9B98C") if moose else ("#F5C542", "#C99A1E")
    k = Canvas()
    k.path(rounded_rect_path(-42, -42, 42, 42, 7), col, outline, SW)
    k.path(rounded_rect_path(-38, -38, 38, -32, 3), light(col, 0.4))
    if moose:
        for x, y, r in ((-18, -12, 8), (16, 10, 10), (22, -22, 5), (-20, 22, 6), (2, -2, 4)):
            k.circle(x, y, r, "#E6D9AE", dark("#E6D9AE", 0.15), 1.6)
    c.add(k, 0, 0, 1, -8)
    c.add(k, 0, 0, 1, 0) if False else None
    if moose:
        sparkle(c, 44, -44, 11)
    return c


LETTUCE = ("#6DBE45", "#3F8A2A", "#A5DC7A")


def lettuce_layer(state, t, name="Lettuce"):
    c = Canvas()
    col, outline, vein = LETTUCE
    hb = t / 2
    y0, y1 = -hb - 3, hb + 2
    cmds = [("M", -84, y0 + 2)]
    n = 7
    for i in range(n):
        xa = -84 + 168 * i / n
        xb = -84 + 168 * (i + 1) / n
        cmds.append(("Q", (xa + xb) / 2, y0 - 4, xb, y0 + 1))
    m = 9
    cmds.append(("L", 84, y1))
    for i in range(m):
        xa = 84 - 168 * i / m
        xb = 84 - 168 * (i + 1) / m
        cmds.append(("Q", (xa + xb) / 2, y1 + 12, xb, y1))
    cmds.append(("Z",))
    c.path(P(*cmds), col, outline, SW)
    for i in range(m):
        x = 84 - 168 * (i + 0.5) / m
        c.stroke(P(("M", x, y0 + 3), ("L", x + 1, y1 + 6)), vein, 2)
    c.stroke(P(("M", -70, y0 + 3), ("Q", -20, y0 + 6, 40, y0 + 2)), light(col, 0.4), 3)
    return c


def lettuce_piece(state, name="Lettuce"):
    c = Canvas()
    col, outline, vein = LETTUCE
    pts = bumpy_ellipse(0, 0, 54, 42, 11, 0.09)
    c.path(smooth_closed(pts), col, outline, SW)
    c.stroke(P(("M", -40, 26), ("Q", 0, 4, 42, -28)), vein, 4)
    for f in (0.25, 0.45, 0.65):
        x = -40 + 82 * f
        y = 26 - 54 * f
        c.stroke(P(("M", x, y), ("Q", x - 14, y - 10, x - 22, y - 24)), vein, 2.4)
        c.stroke(P(("M", x, y), ("Q", x + 12, y + 8, x + 24, y + 18)), vein, 2.4)
    c.path(P(("M", -34, -20), ("Q", -22, -32, -6, -34)), None, light(col, 0.45), 4)
    return c


def _shred_heap_layer(c, rng, t, base, outline, shreds, count=22):
    hb = t / 2
    y0, y1 = -hb - 5, hb + 4
    pts = [(-76, y1 - 2), (-78, y0 + 5)]
    for i in range(8):
        pts.append((-62 + i * 18, y0 + rng.uniform(-3, 2)))
    pts += [(78, y0 + 5), (76, y1 - 2), (30, y1 + 2), (-30, y1 + 2)]
    c.path(smooth_closed(pts), base, outline, SW)
    for i in range(count):
        x = rng.uniform(-66, 66)
        y = rng.uniform(y0 + 3, y1 - 3)
        ln = rng.uniform(9, 16)
        a = rng.uniform(-0.5, 0.5)
        col = shreds[i % len(shreds)]
        c.stroke(P(("M", x - math.cos(a) * ln / 2, y - math.sin(a) * ln / 2), ("Q", x, y - 3,
                   x + math.cos(a) * ln / 2, y + math.sin(a) * ln / 2)), col, 2.4)


def _shred_heap_piece(c, rng, base, outline, shreds, count=36):
    pts = wobbly_ellipse(0, 2, 56, 38, 24, 0.08, rng)
    c.path(smooth_closed(pts), base, outline, SW)
    for i in range(count):
        x = rng.uniform(-44, 44)
        y = rng.uniform(-28, 30)
        if (x / 48) ** 2 + ((y - 2) / 32) ** 2 > 1:
            continue
        ln = rng.uniform(12, 20)
        a = rng.uniform(-1.2, 1.2)
        col = shreds[i % len(shreds)]
        c.stroke(P(("M", x - math.cos(a) * ln / 2, y - math.sin(a) * ln / 2), ("Q", x + 3, y - 4,
                   x + math.cos(a) * ln / 2, y + math.sin(a) * ln / 2)), col, 3)


def cabbage_layer(state, t, name="RedCabbage"):
    c = Canvas()
    _shred_heap_layer(c, rng_for(name), t, "#8E3B8E", "#5A1F5C", ["#C98AD0", "#EBD3EE", "#6E2A70"], 26)
    return c


def cabbage_piece(state, name="RedCabbage"):
    c = Canvas()
    _shred_heap_piece(c, rng_for(name, "piece"), "#8E3B8E", "#5A1F5C", ["#C98AD0", "#EBD3EE", "#6E2A70"])
    return c


def coleslaw_layer(state, t, name="Coleslaw"):
    c = Canvas()
    _shred_heap_layer(c, rng_for(name), t, "#F4EEDC", "#B9AE8E", ["#9BCB5A", "#F29A3A", "#A55AB0", "#FFFFFF"], 26)
    return c


def coleslaw_piece(state, name="Coleslaw"):
    c = Canvas()
    _shred_heap_piece(c, rng_for(name, "piece"), "#F4EEDC", "#B9AE8E", ["#9BCB5A", "#F29A3A", "#A55AB0", "#FFFFFF"])
    return c


def _tomato_slice_side(c, x, y, rx, ry, skin, flesh, seed, royal=False):
    outline = dark(skin, 0.35)
    if royal:
        pts = bumpy_ellipse(x, y, rx, ry, 9, 0.06)
        c.path(smooth_closed(pts), skin, outline, SW)
    else:
        c.ellipse(x, y, rx, ry, skin, outline, SW)
    c.ellipse(x, y - 1, rx - 6, ry - 3.5, flesh)
    for k in (-0.5, 0, 0.5):
        c.ellipse(x + k * rx * 1.05, y - 1, rx * 0.16, ry * 0.38, seed)
        c.circle(x + k * rx * 1.05 - 1.5, y - 1.5, 1.2, dark(seed, 0.25))
    c.ellipse(x - rx * 0.45, y - ry * 0.55, rx * 0.25, 1.6, light(skin, 0.5))


def tomato_layer(state, t, name="Tomato", royal=False):
    c = Canvas()
    hb = t / 2
    ry = hb + 5
    if royal:
        skin, flesh, seed = "#B81D2E", "#E0485A", "#F5C542"
        _tomato_slice_side(c, -36, 0, 42, ry, skin, flesh, seed, True)
        _tomato_slice_side(c, 36, 1, 42, ry, skin, flesh, seed, True)
        sparkle(c, 70, -ry - 4, 8)
    else:
        skin, flesh, seed = "#E04B3A", "#F27A62", "#FBD7A0"
        _tomato_slice_side(c, -36, 0, 40, ry, skin, flesh, seed)
        _tomato_slice_side(c, 36, 1, 40, ry, skin, flesh, seed)
    return c


def tomato_piece(state, name="Tomato", royal=False):
    c = Canvas()
    skin, flesh, seed = ("#B81D2E", "#E0485A", "#F5C542") if royal else ("#E04B3A", "#F27A62", "#FBD7A0")
    outline = dark(skin, 0.35)
    if royal:
        c.path(smooth_closed(bumpy_ellipse(0, 0, 48, 48, 10, 0.06)), skin, outline, SW)
    else:
        c.circle(0, 0, 48, skin, outline, SW)
    c.circle(0, 0, 40, flesh)
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        cx, cy = math.cos(a) * 22, math.sin(a) * 22
        c.ellipse(cx, cy, 9, 12, seed, rot=math.degrees(a) + 90)
        c.circle(cx, cy, 2, dark(seed, 0.3))
        c.line(0, 0, math.cos(a) * 40, math.sin(a) * 40, light(flesh, 0.2), 3)
    c.circle(0, 0, 7, light(flesh, 0.35))
    c.path(P(("M", -34, -22), ("Q", -24, -36, -8, -40)), None, light(skin, 0.5), 4)
    if royal:
        # the royal tomato keeps its little leaf crown
        for a in (-50, -20, 10, 40):
            r = math.radians(a - 90)
            c.path(P(("M", 30, -34), ("Q", 30 + math.cos(r) * 10, -34 + math.sin(r) * 10 - 4,
                      30 + math.cos(r) * 18, -34 + math.sin(r) * 18)), None, "#3E8A2E", 4)
        sparkle(c, -42, -40, 11)
    return c


def _ring_slices_layer(c, t, n, rx, skin, skin_outline, flesh, inner=None, seeds=None, spikes=False, width=150, jitter=0):
    hb = t / 2
    ry = hb + 4
    for i in range(n):
        x = -width / 2 + rx + (width - 2 * rx) * i / max(1, n - 1)
        y = (i % 2) * 1.5
        if spikes:
            for k in range(9):
                a = math.pi * (k + 0.5) / 9
                sx, sy = x + math.cos(a) * rx, y - math.sin(a) * ry
                c.path(poly([(sx - 2.5, sy), (sx + math.cos(a) * 6, sy - math.sin(a) * 6), (sx + 2.5, sy)]), skin,
                       skin_outline, 1.4)
        c.ellipse(x, y, rx, ry, skin, skin_outline, SW)
        c.ellipse(x, y - 0.5, rx - 4.5, ry - 2.8, flesh)
        if inner:
            c.ellipse(x, y - 0.5, rx * 0.45, ry * 0.45, inner)
        if seeds:
            for k in range(6):
                a = 2 * math.pi * k / 6
                c.circle(x + math.cos(a) * rx * 0.32, y - 0.5 + math.sin(a) * ry * 0.3, 1.2, seeds)


def onion_layer(state, t, name="Onion"):
    c = Canvas()
    hb = t / 2
    for i, x in enumerate((-50, -6, 40)):
        for rx, col, w in ((34, "#8E4F9C", 9), (34, "#F5ECF5", 4.5), (22, "#8E4F9C", 7), (22, "#F5ECF5", 3.5)):
            c.ellipse(x, (i % 2) * 1.5, rx, hb + 3 - (34 - rx) * 0.12, None, col, w)
    c.grow_box(-75, -hb - 3, 75, hb + 3)
    return c


def onion_piece(state, name="Onion"):
    c = Canvas()
    for r, col, w in ((46, "#8E4F9C", 10), (46, "#F5ECF5", 5), (33, "#B98AC4", 8), (33, "#F5ECF5", 4), (20, "#B98AC4", 7),
                      (20, "#F5ECF5", 3.5)):
        c.circle(-4, 4, r, None, col, w)
    return c


def pickles_layer(state, t, name="Pickles"):
    c = Canvas()
    hb = t / 2
    ry = hb + 4
    for i, x in enumerate((-54, -18, 18, 54)):
        pts = bumpy_ellipse(x, (i % 2) * 1.5, 19, ry, 7, 0.08)
        c.path(smooth_closed(pts), "#5E8E2E", "#355A18", SW)
        c.ellipse(x, (i % 2) * 1.5 - 0.5, 14, ry - 3, "#A8C860")
        for k in range(5):
            a = 2 * math.pi * k / 5
            c.circle(x + math.cos(a) * 7, (i % 2) * 1.5 + math.sin(a) * 2, 1.3, "#E8F0C0")
    return c


def pickles_piece(state, name="Pickles"):
    c = Canvas()
    for x, y in ((-20, 12), (22, -14)):
        c.path(smooth_closed(bumpy_ellipse(x, y, 34, 32, 10, 0.06)), "#5E8E2E", "#355A18", SW)
        c.circle(x, y, 27, "#A8C860")
        for k in range(7):
            a = 2 * math.pi * k / 7
            c.ellipse(x + math.cos(a) * 14, y + math.sin(a) * 14, 2.4, 3.6, "#E8F0C0", rot=math.degrees(a))
        c.path(P(("M", x - 20, y - 12), ("Q", x - 12, y - 22, x, y - 24)), None, "#CDE39A", 3)
    return c


def cucumber_layer(state, t, name="Cucumber"):
    c = Canvas()
    _ring_slices_layer(c, t, 3, 27, "#3E7A2E", "#24501A", "#C5E39A", "#E4F2C8", "#9CC26A")
    return c


def cucumber_piece(state, name="Cucumber"):
    c = Canvas()
    for x, y in ((-18, 10), (20, -12)):
        c.circle(x, y, 36, "#3E7A2E", "#24501A", SW)
        c.circle(x, y, 31, "#C5E39A")
        c.circle(x, y, 15, "#E4F2C8")
        for k in range(6):
            a = 2 * math.pi * k / 6
            c.ellipse(x + math.cos(a) * 10, y + math.sin(a) * 10, 2.2, 3.6, "#9CC26A", rot=math.degrees(a) + 90)
    return c


def horned_layer(state, t, name="HornedCucumber"):
    c = Canvas()
    _ring_slices_layer(c, t, 3, 26, "#F0962A", "#A85A12", "#8CC84B", None, "#F7F3D6", spikes=True)
    sparkle(c, 72, -t / 2 - 10, 8)
    return c


def horned_piece(state, name="HornedCucumber"):
    c = Canvas()
    x, y = 0, 4
    for k in range(14):
        a = 2 * math.pi * k / 14
        sx, sy = x + math.cos(a) * 44, y + math.sin(a) * 44
        c.path(poly([(sx - math.sin(a) * 5, sy + math.cos(a) * 5), (sx + math.cos(a) * 11, sy + math.sin(a) * 11),
                     (sx + math.sin(a) * 5, sy - math.cos(a) * 5)]), "#F0962A", "#A85A12", 2)
    c.circle(x, y, 44, "#F0962A", "#A85A12", SW)
    c.circle(x, y, 38, "#8CC84B")
    for k in range(10):
        a = 2 * math.pi * k / 10
        c.ellipse(x + math.cos(a) * 22, y + math.sin(a) * 22, 4, 6, "#F7F3D6", "#C9C79A", 1.2, rot=math.degrees(a) + 90)
    c.circle(x, y, 10, "#B5DE7A")
    sparkle(c, 44, -44, 11)
    return c


def avocado_layer(state, t, name="Avocado"):
    c = Canvas()
    hb = t / 2
    for i, x in enumerate((-50, -16, 18, 52)):
        k = Canvas()
        k.path(P(("M", -24, -4), ("Q", 0, -hb - 10, 24, -4), ("Q", 26, hb + 2, 0, hb + 4), ("Q", -26, hb + 2, -24, -4), ("Z",)),
               "#D5E38E", "#3E6B2A", SW)
        k.path(P(("M", -22, 2), ("Q", 0, hb + 8, 22, 2)), None, "#3E6B2A", 4)
        k.path(P(("M", -16, -4), ("Q", 0, -hb - 3, 16, -4)), None, "#EFF5C4", 2.4)
        c.add(k, x, (i % 2) * 1.5, 1, -6 + (i % 2) * 12)
    c.grow_box(-75, -hb - 3, 75, hb + 3)
    return c


def avocado_piece(state, name="Avocado"):
    c = Canvas()
    body = P(("M", 0, -50), ("C", 22, -50, 28, -22, 38, 4), ("C", 48, 34, 26, 50, 0, 50), ("C", -26, 50, -48, 34, -38, 4),
             ("C", -28, -22, -22, -50, 0, -50), ("Z",))
    c.path(body, "#3E6B2A", "#24401A", SW)
    inner = P(("M", 0, -42), ("C", 17, -42, 22, -18, 31, 5), ("C", 39, 28, 21, 42, 0, 42), ("C", -21, 42, -39, 28, -31, 5),
              ("C", -22, -18, -17, -42, 0, -42), ("Z",))
    c.path(inner, c.gradient("#E6F0A4", "#B5D266"))
    c.circle(0, 14, 17, "#8A5A34", "#5A3A20", SW)
    c.ellipse(-5, 8, 5, 3.5, "#B07C50")
    return c


OLIVE = ("#8A9A3A", "#4E5A18", "#D9412E", "#B9C86A")


def olive_layer(state, t, name="Olive"):
    c = Canvas()
    hb = t / 2
    body, outline, pimento, shine = OLIVE
    for i, x in enumerate((-60, -30, 0, 30, 60)):
        y = (i % 2) * 2 - 0.5
        c.ellipse(x, y, 14, hb + 4, body, outline, SW)
        c.ellipse(x, y, 6, 2.8, pimento)
        c.ellipse(x - 6, y - 3, 3, 1.2, shine)
    return c


def olive_piece(state, name="Olive"):
    c = Canvas()
    body, outline, pimento, shine = OLIVE
    for x, y in ((-26, 14), (24, 18), (0, -20)):
        c.ellipse(x, y, 24, 20, body, outline, SW)
        c.ellipse(x, y, 9, 7, pimento, dark(pimento, 0.35), 1.6)
        c.ellipse(x - 10, y - 9, 6, 3, shine)
    return c


JALA = ("#4E9A2E", "#2A5E16", "#EEF3D2", "#2F6A1C", "#F5E9B0")


def jalapeno_layer(state, t, name="Jalapeno"):
    c = Canvas()
    hb = t / 2
    skin, outline, pith, hollow, seed = JALA
    for i, x in enumerate((-56, -20, 16, 52)):
        y = (i % 2) * 1.5
        c.ellipse(x, y, 18, hb + 4, skin, outline, SW)
        c.ellipse(x, y - 0.5, 12, hb + 1.5, pith)
        c.ellipse(x, y - 0.5, 7, hb - 0.5, hollow)
        for k in range(4):
            c.circle(x - 5 + k * 3.4, y - 0.5 + (k % 2) * 2 - 1, 1.3, seed)
    return c


def _jalapeno_ring(c, x, y, r):
    skin, outline, pith, hollow, seed = JALA
    c.circle(x, y, r, skin, outline, SW)
    c.circle(x, y, r * 0.7, pith)
    c.circle(x, y, r * 0.42, hollow)
    for k in range(5):
        a = 2 * math.pi * k / 5
        c.ellipse(x + math.cos(a) * r * 0.56, y + math.sin(a) * r * 0.56, 2, 3, seed, "#C9B97A", 1, rot=math.degrees(a))


def jalapeno_piece(state, name="Jalapeno"):
    c = Canvas()
    skin, outline, pith, hollow, seed = JALA
    # a whole pepper behind two rings
    pepper = P(("M", -40, -30), ("Q", -10, -46, 30, -30), ("Q", 52, -20, 48, -4), ("Q", 40, -16, 20, -14), ("Q", -14, -12, -40, -18),
               ("Q", -46, -24, -40, -30), ("Z",))
    c.path(pepper, skin, outline, SW)
    c.path(P(("M", -40, -24), ("Q", -52, -30, -50, -44)), None, "#6E8A2E", 5)
    c.stroke(P(("M", -28, -30), ("Q", 0, -40, 28, -28)), light(skin, 0.45), 3)
    _jalapeno_ring(c, -18, 20, 24)
    _jalapeno_ring(c, 26, 18, 22)
    return c


# ---------------------------------------------------------------- sauces

SAUCES = {
    "Ketchup": {"col": "#D9302C", "cap": "#D9302C", "wave": "smooth", "label": "tomato"},
    "Mayonnaise": {"col": "#FFF6DC", "cap": "#F2F2F2", "wave": "tight", "label": "egg"},
    "Mustard": {"col": "#E8B92E", "cap": "#E8B92E", "wave": "zigzag", "label": "seeds"},
    "BBQSauce": {"col": "#7A3B1E", "cap": "#3A2418", "wave": "wide", "label": "grill"},
    "CheeseSauce": {"col": "#F4A93A", "cap": "#F5C542", "wave": "blob", "label": "cheese"},
    "HotSauce": {"col": "#E2461F", "cap": "#2E2A28", "wave": "flame", "label": "chili", "bottle": "tall"},
    "BlackPepperSauce": {"col": "#4A3526", "cap": "#1E1A18", "wave": "smooth", "label": "pepper", "specks": "#0E0A08"},
    "TruffleMayo": {"col": "#EFE4C6", "cap": "#D9B45A", "wave": "tight", "label": "truffle", "specks": "#2E2420",
                    "bottle": "jar"},
}


def sauce_layer(name, t):
    spec = SAUCES[name]
    col = spec["col"]
    outline = dark(col, 0.4) if name not in ("Mayonnaise", "TruffleMayo") else "#C9B98C"
    rng = rng_for(name)
    c = Canvas()
    wave = spec["wave"]
    pts = []
    n = 28
    for i in range(n + 1):
        x = -70 + 140 * i / n
        u = i / n
        if wave == "smooth":
            y = math.sin(u * 3 * 2 * math.pi) * 3
        elif wave == "tight":
            y = math.sin(u * 6 * 2 * math.pi) * 2.4
        elif wave == "zigzag":
            y = (2.5 if i % 2 else -2.5)
        elif wave == "wide":
            y = math.sin(u * 2 * 2 * math.pi) * 4
        elif wave == "blob":
            y = math.sin(u * 2.5 * 2 * math.pi) * 2
        else:
            y = math.sin(u * 4 * 2 * math.pi) * 3
        pts.append((x, y - 1))
    d = poly(pts, closed=False) if wave == "zigzag" else smooth_open(pts)
    thick = 11 if wave == "blob" else 8
    c.stroke(d, outline, thick + 5)
    drips = [(-46, 10), (-6, 14), (34, 9), (58, 12)] if wave != "blob" else [(-40, 12), (10, 16), (48, 11)]
    for x, ln in drips:
        w = 4.5 if wave != "blob" else 6
        if wave == "flame":
            dd = P(("M", x - w, 0), ("Q", x - w, ln * 0.6, x, ln + 2), ("Q", x + w, ln * 0.5, x + w, 0), ("Z",))
        else:
            dd = P(("M", x - w, 0), ("L", x - w, ln - w), ("Q", x - w, ln + w, x, ln + w), ("Q", x + w, ln + w, x + w, ln - w),
                   ("L", x + w, 0), ("Z",))
        c.path(dd, col, outline, 2.5)
    c.stroke(d, col, thick)
    c.stroke(P(("M", -60, -3), ("Q", -40, -6, -20, -3)), light(col, 0.45), 2)
    if "specks" in spec:
        for i in range(12):
            x = -64 + i * 11.5 + rng.uniform(-3, 3)
            c.circle(x, rng.uniform(-3, 2), 1.5, spec["specks"])
    if name == "HotSauce":
        for x in (-30, 20, 50):
            c.circle(x, -1, 1.4, "#7A1A0E")
    c.grow_box(-72, -t / 2 - 3, 72, t / 2 + 3)
    return c


def _label_symbol(c, label, x, y, s=1.0):
    if label == "tomato":
        c.circle(x, y + 1, 8 * s, "#E04B3A", "#A5332A", 1.6)
        c.path(poly([(x - 5 * s, y - 6 * s), (x, y - 3 * s), (x + 5 * s, y - 6 * s), (x, y - 9 * s)]), "#4E9A2E")
    elif label == "egg":
        c.ellipse(x, y, 9 * s, 7 * s, "#FFFFFF", "#C9B98C", 1.4)
        c.circle(x + 1, y, 3.6 * s, "#F5B82E")
    elif label == "seeds":
        for dx, dy in ((-4, -3), (3, -4), (-2, 3), (5, 2), (0, 0)):
            c.circle(x + dx * s, y + dy * s, 2.2 * s, "#C99A1E", "#8A6A12", 0.8)
    elif label == "grill":
        for k in (-4, 0, 4):
            c.line(x - 7 * s, y + k * s, x + 7 * s, y + k * s, "#3A2418", 2)
        c.path(P(("M", x - 3 * s, y - 8 * s), ("Q", x + 2 * s, y - 12 * s, x, y - 15 * s)), None, "#8F8A87", 1.6)
    elif label == "cheese":
        c.path(poly([(x - 8 * s, y + 5 * s), (x + 8 * s, y + 5 * s), (x + 8 * s, y - 3 * s), (x - 8 * s, y - 7 * s)]), "#F5C542",
               "#C99A1E", 1.4)
        c.circle(x + 2 * s, y + 1 * s, 1.8 * s, "#D9A92E")
    elif label == "chili":
        _chili(c, x, y, 0.36 * s, -25)
    elif label == "pepper":
        for dx, dy in ((-4, -2), (3, -3), (-1, 3), (5, 3)):
            c.circle(x + dx * s, y + dy * s, 2.6 * s, "#1E1A18", "#000000", 0.6)
    elif label == "truffle":
        c.path(smooth_closed(bumpy_ellipse(x, y, 8 * s, 7 * s, 7, 0.12)), "#3A2A22", "#1A120E", 1.2)
        c.circle(x - 2 * s, y - 2 * s, 1.4 * s, "#6E5A4E")


def sauce_bottle(name):
    spec = SAUCES[name]
    col = spec["col"]
    body_outline = dark(col, 0.42) if name not in ("Mayonnaise", "TruffleMayo") else "#B9A980"
    cap = spec["cap"]
    kind = spec.get("bottle", "squeeze")
    c = Canvas()
    if kind == "jar":
        c.path(rounded_rect_path(-30, -24, 30, 40, 12), c.gradient(light(col, 0.3), col), body_outline, SW)
        c.path(rounded_rect_path(-33, -38, 33, -20, 6), cap, dark(cap, 0.4), SW)
        c.rect(-26, -34, 24, 4, 2, light(cap, 0.45))
        c.path(rounded_rect_path(-22, -4, 22, 26, 8), "#FFFFFF", "#D8CDB6", 2)
        _label_symbol(c, spec["label"], 0, 11, 1.2)
        crown(c, 0, -48, 20)
        c.rect(-24, -16, 5, 50, 2.5, "#FFFFFF", opacity=0.5)
        return c
    if kind == "tall":
        c.path(P(("M", -8, -52), ("L", 8, -52), ("L", 8, -30), ("Q", 22, -22, 22, -6), ("L", 22, 44), ("Q", 22, 50, 16, 50),
                 ("L", -16, 50), ("Q", -22, 50, -22, 44), ("L", -22, -6), ("Q", -22, -22, -8, -30), ("Z",)),
               c.gradient(light(col, 0.15), dark(col, 0.1)), body_outline, SW)
        c.path(rounded_rect_path(-10, -66, 10, -48, 4), cap, dark(cap, 0.5), SW)
        c.path(rounded_rect_path(-17, 2, 17, 34, 6), "#FFFFFF", "#D8CDB6", 2)
        _label_symbol(c, spec["label"], 0, 18, 1.1)
        c.rect(-17, -10, 5, 50, 2.5, "#FFFFFF", opacity=0.45)
        return c
    # a squeeze bottle: body, cap, nozzle
    c.path(P(("M", 0, -68), ("L", 4, -50), ("L", -4, -50), ("Z",)), cap, dark(cap, 0.45), 2.4)
    c.path(rounded_rect_path(-16, -52, 16, -34, 5), cap, dark(cap, 0.45), SW)
    c.path(P(("M", -22, -30), ("Q", -24, -38, -14, -38), ("L", 14, -38), ("Q", 24, -38, 22, -30), ("L", 26, 40),
             ("Q", 26, 52, 14, 52), ("L", -14, 52), ("Q", -26, 52, -26, 40), ("Z",)),
           c.gradient(light(col, 0.12), dark(col, 0.1)), body_outline, SW)
    c.path(rounded_rect_path(-19, -2, 19, 32, 7), "#FFFFFF", "#D8CDB6", 2)
    _label_symbol(c, spec["label"], 0, 15, 1.2)
    c.rect(-20, -28, 5, 66, 2.5, "#FFFFFF", opacity=0.45)
    return c


def sauce_holder(name):
    """The sauce's source on the table: its bottle standing in a holder."""
    c = Canvas()
    c.ellipse(0, 48, 44, 12, "#8E99A4", "#5E6873", SW)
    c.add(sauce_bottle(name), 0, -6, 0.95)
    c.path(P(("M", -40, 30), ("L", 40, 30), ("L", 36, 54), ("Q", 35, 60, 28, 60), ("L", -28, 60), ("Q", -35, 60, -36, 54),
             ("Z",)), c.gradient("#C9D2DA", "#9AA6B2"), "#5E6873", SW)
    c.rect(-34, 35, 40, 4, 2, "#E6ECF1")
    return c


def sauce_dollop(name):
    """A dollop of the sauce: its finished look on its own."""
    spec = SAUCES[name]
    col = spec["col"]
    outline = dark(col, 0.4) if name not in ("Mayonnaise", "TruffleMayo") else "#B9A980"
    c = Canvas()
    c.path(P(("M", -46, 26), ("Q", -48, 6, -26, 4), ("Q", -28, -16, -6, -18), ("Q", -2, -40, 12, -46), ("Q", 8, -26, 20, -18),
             ("Q", 40, -14, 30, 4), ("Q", 50, 8, 46, 26), ("Q", 44, 34, 34, 34), ("L", -36, 34), ("Q", -46, 34, -46, 26), ("Z",)),
           col, outline, SW)
    c.path(P(("M", -30, 12), ("Q", -16, 2, 0, 4)), None, light(col, 0.5), 5)
    c.path(P(("M", -12, -6), ("Q", 0, -14, 8, -12)), None, light(col, 0.5), 4)
    rng = rng_for(name, "dollop")
    if "specks" in spec:
        specks(c, rng, in_box(-36, -8, 36, 28), 14, spec["specks"], 1.6, 2.6)
    return c


# ---------------------------------------------------------------- drinks

DRINKS = {
    "Coca": {"top": "#8A4A2E", "bottom": "#3E1A10", "straw": "#E04B3A", "extra": "foam"},
    "Soda": {"top": "#C8F08A", "bottom": "#7CC84A", "straw": "#3FA34D", "extra": "lime"},
    "OrangeSoda": {"top": "#FFC25A", "bottom": "#F07E14", "straw": "#F5A623", "extra": "orange"},
}


def drink_glass(name):
    spec = DRINKS[name]
    c = Canvas()
    top_y, bot_y = -58, 58
    tw, bw = 44, 33
    # straw behind the front of the glass
    c.path(rounded_rect_path(-3.5, -92, 3.5, 10, 3.5), spec["straw"], dark(spec["straw"], 0.4), 2.2)
    c.add(_straw_bend(spec["straw"]), 0, 0)
    glass = P(("M", -tw, top_y), ("L", tw, top_y), ("L", bw, bot_y - 6), ("Q", bw - 1, bot_y, bw - 8, bot_y),
              ("L", -bw + 8, bot_y), ("Q", -bw + 1, bot_y, -bw, bot_y - 6), ("Z",))
    c.path(glass, c.gradient("#F4FBFF", "#CFE3EE", 0, 0, 1, 0), "#8FAFC2", SW)
    fy = top_y + 16
    fw = tw - (tw - bw) * (fy - top_y) / (bot_y - top_y) - 4
    drink = P(("M", -fw, fy), ("L", fw, fy), ("L", bw - 4, bot_y - 8), ("Q", bw - 5, bot_y - 4, bw - 10, bot_y - 4),
              ("L", -bw + 10, bot_y - 4), ("Q", -bw + 5, bot_y - 4, -bw + 4, bot_y - 8), ("Z",))
    c.path(drink, c.gradient(spec["top"], spec["bottom"]))
    # ice and bubbles
    c.path(rounded_rect_path(-26, fy + 4, -6, fy + 22, 4), "#FFFFFF", "#D6E6EE", 1.6, opacity=0.75)
    c.path(rounded_rect_path(4, fy + 8, 22, fy + 25, 4), "#FFFFFF", "#D6E6EE", 1.6, opacity=0.7)
    for x, y, r in ((-14, 30, 3), (10, 38, 2.4), (-4, 14, 2), (18, 16, 2.6), (-20, 44, 2)):
        c.circle(x, y, r, "#FFFFFF", opacity=0.7)
    if spec["extra"] == "foam":
        c.path(P(("M", -fw, fy), ("Q", -fw + 8, fy - 7, -fw + 16, fy - 2), ("Q", -6, fy - 9, 4, fy - 3), ("Q", 14, fy - 9, 22, fy - 3),
                 ("Q", fw - 6, fy - 8, fw, fy), ("L", fw - 1, fy + 5), ("L", -fw + 1, fy + 5), ("Z",)), "#E9C9A0", "#B48A5E", 1.8)
    elif spec["extra"] == "lime":
        _fruit_wheel(c, -tw + 4, top_y + 2, 18, "#7CC84A", "#D8F0A8", "#3E7A2E")
    else:
        _fruit_wheel(c, -tw + 4, top_y + 2, 18, "#F5A623", "#FFE0A0", "#C9761A")
    c.line(-tw + 2, top_y, tw - 2, top_y, "#FFFFFF", 2)
    c.rect(-tw + 10, top_y + 8, 6, 84, 3, "#FFFFFF", opacity=0.55)
    return c


def _straw_bend(col):
    k = Canvas()
    k.path(P(("M", 0, -90), ("L", 18, -104)), None, dark(col, 0.4), 9.4)
    k.path(P(("M", 0, -90), ("L", 18, -104)), None, col, 5)
    k.line(-2, -70, 2, -72, "#FFFFFF", 2)
    return k


def _fruit_wheel(c, x, y, r, rind, flesh, outline):
    """A fruit wheel sitting on the rim (half of it shows)."""
    c.circle(x, y, r, rind, outline, 2.4)
    c.circle(x, y, r - 3.5, flesh)
    for k in range(8):
        a = 2 * math.pi * k / 8
        c.line(x, y, x + math.cos(a) * (r - 4), y + math.sin(a) * (r - 4), rind, 1.6)
    c.circle(x, y, 2.2, rind)


def coaster_glass(name):
    """The drink for unlock rows: its glass on a coaster."""
    c = Canvas()
    c.ellipse(0, 60, 52, 10, "#C68B59", "#8B5A2B", SW)
    c.add(drink_glass(name), 0, 0, 0.95)
    return c


# ---------------------------------------------------------------- containers


def ingredient_tray(pieces):
    """A steel tray seen from the front, holding the given canvases."""
    c = Canvas()
    c.path(rounded_rect_path(-74, -34, 74, 40, 16), "#C6CFD8", "#66727E", SW)
    c.path(rounded_rect_path(-66, -28, 66, 30, 12), "#E3E8ED")
    for piece, x, y, s, rot in pieces:
        c.add(piece, x, y, s, rot)
    front = P(("M", -76, 8), ("L", 76, 8), ("L", 72, 46), ("Q", 71, 54, 62, 54), ("L", -62, 54), ("Q", -71, 54, -72, 46),
              ("Z",))
    c.path(front, c.gradient("#D5DDE4", "#A3AFBA"), "#66727E", SW)
    c.rect(-62, 14, 70, 5, 2.5, "#F0F4F7")
    return c


def basket(pieces):
    """A bread basket (for buns)."""
    c = Canvas()
    c.path(rounded_rect_path(-74, -30, 74, 40, 16), "#D9A066", "#8B5A2B", SW)
    for piece, x, y, s, rot in pieces:
        c.add(piece, x, y, s, rot)
    front = P(("M", -76, 6), ("L", 76, 6), ("L", 70, 46), ("Q", 68, 54, 60, 54), ("L", -60, 54), ("Q", -68, 54, -70, 46),
              ("Z",))
    c.path(front, c.gradient("#D9A066", "#B9793E"), "#8B5A2B", SW)
    for y in (18, 30, 42):
        c.line(-66, y, 66, y, "#A86E3A", 2.4)
    for i in range(9):
        x = -60 + i * 15
        c.line(x, 8, x - 2, 52, "#A86E3A", 2)
    c.line(-70, 8, 70, 8, "#F0C58E", 3)
    return c
