#!/usr/bin/env python3
"""Writes the shop's sprites: the book (covers, pages, ribbon, arrows, menu
cards and icons), the store's cells (coin piles, gem packs, booster packs,
sale tag), the kitchen upgrade icons and the decoration shop's icons (each
restaurant picture of assets/sprites/decor centred on a square; run it again
after the restaurant's pictures change).

    tools/art/shop_art.py        (writes assets/sprites/shop, burger/upgrades and decor/*_icon)
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHOP = os.path.join(ROOT, "assets", "sprites", "shop")
UPGRADES = os.path.join(ROOT, "assets", "sprites", "burger", "upgrades")

OUTLINE = "#4A2C1A"
CREAM = "#FAEBD7"
PAPER = "#FFF6E6"
RED = "#E04B3A"
RED_DARK = "#8E2A1F"
GOLD = "#F5C542"
GOLD_DARK = "#B8860B"
GREEN = "#4CAF50"
BLUE = "#3D8BD9"
WOOD = "#C68B59"
WOOD_DARK = "#8B5A2B"
GEM = "#4FC3F7"
GEM_DARK = "#1E7FB8"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "</svg>\n")


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def rect(x, y, w, h, r, fill, stroke=OUTLINE, sw=4, extra=""):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{sw}"{extra}/>\n')


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=4):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>\n'


def path(d, fill, stroke=OUTLINE, sw=4, extra=""):
    return (f'  <path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>\n')


def coin(cx, cy, r):
    return circle(cx, cy, r, GOLD, GOLD_DARK, max(2, r // 8)) + circle(cx, cy, r * 0.62, "#FFD95A", GOLD_DARK, max(2, r // 14)) + \
        f'  <ellipse cx="{cx - r * 0.3}" cy="{cy - r * 0.35}" rx="{r * 0.22}" ry="{r * 0.12}" fill="#FFF3B0"/>\n'


def gem(cx, cy, s, fill=GEM, dark=GEM_DARK):
    d = (f"M{cx - s} {cy - s * 0.3} L{cx - s * 0.5} {cy - s} L{cx + s * 0.5} {cy - s} L{cx + s} {cy - s * 0.3} "
         f"L{cx} {cy + s} Z")
    shine = f"M{cx - s * 0.5} {cy - s * 0.3} L{cx} {cy + s * 0.8} L{cx - s} {cy - s * 0.3} Z"
    return path(d, fill, dark, max(2, s // 10)) + path(shine, "#B3E5FC", "none", 0) + \
        path(f"M{cx - s} {cy - s * 0.3} H{cx + s}", "none", dark, max(2, s // 14))


# ---- the book

def book():
    w, h = 960, 1520
    body = rect(6, 6, w - 12, h - 12, 36, "#A8392C", RED_DARK, 8)
    body += rect(6, 6, 70, h - 12, 20, RED_DARK, RED_DARK, 4)
    body += rect(110, 60, w - 170, h - 120, 26, "none", "#F2C48D", 6, ' stroke-dasharray="18 14"')
    for cx, cy in ((150, 100), (w - 90, 100), (150, h - 100), (w - 90, h - 100)):
        body += circle(cx, cy, 22, GOLD, GOLD_DARK, 4)
    body += path(f"M90 40 Q 500 0 {w - 40} 60", "none", "#C95B4B", 10, ' opacity="0.6"')
    write(SHOP, "book_cover", svg(w, h, body))
    write(SHOP, "book_cover_inner", svg(90, h, rect(4, 6, 82, h - 12, 18, RED_DARK, OUTLINE, 4)))
    pw, ph = 930, 1480
    page = rect(4, 4, pw - 8, ph - 8, 24, PAPER, "#C9B89A", 5)
    page += path(f"M{pw - 30} 40 V{ph - 40}", "none", "#EAD9BB", 6)
    page += rect(4, 4, 30, ph - 8, 10, "#EFDFC3", "none", 0)
    write(SHOP, "book_page", svg(pw, ph, page))
    edges = rect(4, 4, 62, ph - 8, 12, "#EFDFC3", "#C9B89A", 4)
    for x in (18, 32, 46):
        edges += path(f"M{x} 20 V{ph - 20}", "none", "#D8C4A2", 3)
    write(SHOP, "book_page_left", svg(70, ph, edges))
    ribbon = path("M20 20 H600 L580 60 L600 100 H20 L40 60 Z", RED, RED_DARK, 5)
    ribbon += path("M60 34 H560", "none", "#F07A6A", 6)
    write(SHOP, "ribbon", svg(620, 120, ribbon))
    for name, d in (("arrow_left", "M66 32 L38 55 L66 78"), ("arrow_right", "M44 32 L72 55 L44 78")):
        write(SHOP, name, svg(110, 110, circle(55, 55, 48, GOLD, GOLD_DARK, 5) + path(d, "none", OUTLINE, 10)))
    write(SHOP, "button_back", svg(130, 130, circle(65, 65, 58, BLUE, "#1F5E9E", 6) +
                                   path("M74 38 L46 65 L74 92", "none", "#FFFFFF", 12)))
    card = rect(6, 12, 748, 232, 40, "#E4CFB0", "none", 0) + rect(6, 6, 748, 226, 40, CREAM, OUTLINE, 5)
    card += rect(22, 20, 716, 40, 20, "#FFFFFF", "none", 0, ' opacity="0.5"')
    write(SHOP, "menu_entry", svg(760, 250, card))
    write(SHOP, "lock", svg(70, 80, path("M20 36 V24 A15 15 0 0 1 50 24 V36", "none", "#7A7A7A", 7) +
                            rect(10, 34, 50, 40, 8, "#9E9E9E", "#5E5E5E", 4) + circle(35, 52, 5, "#5E5E5E", "none", 0)))
    write(SHOP, "cell_glow", svg(190, 190, circle(95, 95, 88, "#FFF1C9", "#F2D79B", 4)))
    write(SHOP, "sale_tag", svg(120, 80, path("M6 10 H100 L114 40 L100 70 H6 Z", RED, RED_DARK, 4) +
                                 circle(96, 40, 6, "#FFFFFF", RED_DARK, 2)))
    # Menu icons.
    ing = circle(95, 110, 56, RED, RED_DARK, 5) + path("M95 54 q -20 -20 -34 -6 q 16 4 34 6 q 18 -2 34 -6 q -14 -14 -34 6", "#6DBE45", "#3E7D22", 4)
    ing += f'  <ellipse cx="75" cy="92" rx="14" ry="9" fill="#F59A8C"/>\n'
    write(SHOP, "menu_ingredient", svg(190, 190, ing))
    upg = rect(36, 70, 118, 84, 16, "#B0BEC5", "#546E7A", 5) + path("M50 70 V44 H140 V70", "none", "#546E7A", 6)
    upg += path("M60 96 H130 M60 120 H130", "none", "#78909C", 6) + path("M95 26 L103 40 L118 42 L107 52 L110 67 L95 59 L80 67 L83 52 L72 42 L87 40 Z", GOLD, GOLD_DARK, 4)
    write(SHOP, "menu_upgrade", svg(190, 190, upg))
    dec = path("M55 150 H135 L124 104 H66 Z", WOOD, WOOD_DARK, 5) + path("M95 104 V70", "none", "#3E7D22", 6)
    dec += circle(95, 58, 30, "#6DBE45", "#3E7D22", 5) + circle(70, 80, 20, "#81C784", "#3E7D22", 4) + circle(120, 80, 20, "#81C784", "#3E7D22", 4)
    write(SHOP, "menu_decoration", svg(190, 190, dec))


# ---- the store's cells

def store():
    for i, n in enumerate((3, 6, 10), start=1):
        body = ""
        rows = [(95, 140), (70, 118), (120, 118), (95, 96), (58, 140), (132, 140), (82, 74), (108, 74), (45, 118), (145, 118)]
        for cx, cy in reversed(rows[:n]):
            body += coin(cx, cy, 26)
        write(SHOP, f"coin_pile_{i}", svg(190, 190, body))
    for i in range(1, 6):
        body = ""
        if i >= 3:
            body += path("M30 120 H160 L148 175 H42 Z", WOOD if i < 5 else "#7E57C2", WOOD_DARK if i < 5 else "#4527A0", 5)
        positions = [(95, 95)] if i == 1 else [(75, 100), (115, 100)] if i == 2 else [(60, 95), (95, 80), (130, 95)]
        if i >= 4:
            positions += [(78, 60), (112, 60)]
        for cx, cy in positions:
            body += gem(cx, cy, 30 if i < 3 else 24)
        write(SHOP, f"gem_pack_{i}", svg(190, 190, body))
    colors = [("#66BB6A", "#2E7D32"), ("#42A5F5", "#1565C0"), ("#FFA726", "#E65100"), ("#AB47BC", "#6A1B9A")]
    for i, (fill, dark) in enumerate(colors, start=1):
        body = rect(30, 60, 130, 110, 18, fill, dark, 5) + rect(86, 60, 18, 110, 4, GOLD, GOLD_DARK, 3)
        body += path("M95 60 q -40 -40 -46 -8 q 10 10 46 8 q 36 2 46 -8 q -6 -32 -46 8", GOLD, GOLD_DARK, 4)
        for k in range(i):
            body += f'  <circle cx="{50 + k * 14}" cy="150" r="5" fill="#FFFFFF"/>\n'
        write(SHOP, f"booster_pack_{i}", svg(190, 190, body))


# ---- kitchen upgrade icons

def upgrades():
    def frier(n):
        b = rect(30, 100, 130, 70, 14, "#B0BEC5", "#546E7A", 5)
        for k in range(n):
            x = 48 + k * (96 // max(1, n))
            b += rect(x, 70, 34, 46, 6, "none", "#37474F", 5) + path(f"M{x + 17} 70 V40", "none", "#37474F", 6)
        return b + rect(40, 110, 110, 20, 8, GOLD, GOLD_DARK, 3)

    def grill(cells):
        b = rect(28, 40, 134, 120, 16, "#455A64", "#263238", 5)
        step = 110 / cells
        for k in range(1, cells):
            b += path(f"M{40 + k * step} 50 V150", "none", "#90A4AE", 5)
            b += path(f"M38 {50 + k * (100 / cells)} H152", "none", "#90A4AE", 5)
        return b

    def counter(cells):
        b = rect(24, 60, 142, 90, 14, WOOD, WOOD_DARK, 5)
        for k in range(cells):
            b += rect(34 + k * (124 / cells), 74, 124 / cells - 8, 58, 8, PAPER, "#C9B89A", 3)
        return b

    icons = {
        "FirstFrier": frier(1),
        "ExtraFrier": frier(2),
        "ExtraFrier2": frier(3),
        "ExtraGrillSlot1": grill(3),
        "ExtraGrillSlot2": grill(4),
        "ExtraSortingSlot1": counter(3),
        "ExtraSortingSlot2": counter(4),
        "FasterCooking": circle(95, 100, 62, PAPER, OUTLINE, 6) + path("M95 100 V58 M95 100 L124 116", "none", OUTLINE, 8) +
        path("M30 40 L50 60 M20 70 L44 78", "none", "#FF7043", 8),
        "NoBurnMode": circle(95, 100, 62, "#E3F2FD", "#1565C0", 6) +
        path("M95 50 q 30 30 14 60 q -6 -16 -14 -18 q 4 30 -20 40 q -24 -30 6 -82", "#FF7043", "#BF360C", 5) +
        path("M50 55 L140 145", "none", "#C62828", 12),
        "RelaxingCustomer": circle(95, 100, 62, "#FFE0B2", "#E65100", 6) + path("M65 92 q 10 -10 20 0 M105 92 q 10 -10 20 0", "none", OUTLINE, 6) +
        path("M66 122 q 29 24 58 0", "none", OUTLINE, 7),
        "CheatMeal": rect(30, 70, 130, 90, 18, "#FFF176", "#F9A825", 5) + coin(95, 72, 32) + path("M60 130 H130", "none", "#F9A825", 6),
        "ExtraTips": path("M40 150 H150 L140 90 H50 Z", "#90A4AE", "#455A64", 5) + coin(80, 72, 26) + coin(112, 62, 26),
        # the kitchen's unlock popups (dicUnlockItem)
        "SodaMachine": rect(45, 20, 100, 150, 16, RED, "#A6392B", 5) + rect(57, 32, 76, 36, 10, "#FFFFFF", "none", 0) +
        path("M64 58 q 14 -20 30 -6 q 14 12 30 -10", "none", RED, 6) + rect(60, 84, 70, 74, 10, "#3A2C2A", "none", 0) +
        rect(84, 80, 22, 20, 5, "#B9C2C8", "#6F7A82", 3),
        "Fryer": frier(1),
    }
    for name, body in icons.items():
        write(UPGRADES, f"{name}_icon", svg(190, 190, body))


# ---- decoration shop icons: each restaurant picture centred on a square

DECOR = os.path.join(ROOT, "assets", "sprites", "decor")


def decor_icons():
    import re
    if not os.path.isdir(DECOR):
        return
    for name in sorted(os.listdir(DECOR)):
        if not name.endswith(".svg") or name.endswith("_icon.svg"):
            continue
        with open(os.path.join(DECOR, name)) as f:
            text = f.read()
        head = re.search(r'<svg[^>]*width="([0-9.]+)"[^>]*height="([0-9.]+)"[^>]*>', text)
        if not head:
            continue
        w, h = float(head.group(1)), float(head.group(2))
        inner = text[head.end():text.rindex("</svg>")]
        size = max(w, h)
        body = f'  <g transform="translate({(size - w) / 2:g} {(size - h) / 2:g})">\n{inner}  </g>\n'
        out = svg(f"{size:g}", f"{size:g}", body)
        with open(os.path.join(DECOR, name[:-4] + "_icon.svg"), "w") as f:
            f.write(out)


if __name__ == "__main__":
    book()
    store()
    upgrades()
    decor_icons()
