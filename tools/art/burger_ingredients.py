#!/usr/bin/env python3
"""Generates the burger kitchen's ingredient art (standard library only).

    tools/art/burger_ingredients.py            write every picture
    tools/art/burger_ingredients.py --check F  also compare with the ingredient
                                               asset F (sprite keys, skins and
                                               layer heights)
    tools/art/burger_ingredients.py --verify   write nothing; fail when a file
                                               differs from what it would write

Writes, under assets/sprites/burger/:
  ingredients/<Name>_onhand.svg    the piece that follows the finger (raw for
                                   grill and frier food; bottle, glass)
  ingredients/<Name>_finished.svg  the finished layer at icon size (pivot on
                                   the layer's middle, so icons stack like the
                                   burger); served side dishes and drinks
  ingredients/<Name>_preview.svg   a square icon of the finished piece
  ingredients/<Name>_tray.svg      the ingredient's tray on the table
  skins/<Skin>.svg                 a layer of a burger and a cooking item, one
                                   per skin name (<Name>_raw|_cooked|_burned
                                   or <Name>); the pivot is the middle of the
                                   layer's stacking band
  dish/MainDish|SideDish|Drink.svg the dish kinds
and assets/data/skeletons/burger/ingredient.json, the skeleton whose skins
attach those pictures (the landing animation and the mesh baker draw it).
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean when tests run the generator
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import burger_art_shapes as S  # noqa: E402
from svgkit import Canvas, svg_text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites", "burger")
SKELETON = os.path.join(ROOT, "assets", "data", "skeletons", "burger", "ingredient.json")

STATES = ("raw", "cooked", "burned")

# name: (kind, layer height in world units, layer drawing, piece drawing)
#  kind: "cook" (grill or frier: raw/cooked/burned skins), "fresh" and "sauce"
#  (one skin), "side" (cooked in the frier, served in a carton or boat),
#  "drink" (no skin), "bun" (the whole bun: no skin of its own)


def L(fn, *a, **k):
    return lambda state, t: fn(state, t, *a, **k)


def Pc(fn, *a, **k):
    return lambda state: fn(state, *a, **k)


INGREDIENTS = {
    "BurgerBun": ("bun", None, None, None),
    "BurgerBunTop": ("cook", 0.34, L(S.bun_top_layer, "plain", "BurgerBunTop"), None),
    "BurgerBunBottom": ("cook", 0.26, L(S.bun_bottom_layer, "plain", "BurgerBunBottom"), None),
    "BeefPatty": ("cook", 0.24, L(S.beef_layer, "BeefPatty"), Pc(S.beef_piece, "BeefPatty")),
    "Shrimp": ("cook", 0.22, L(S.shrimp_layer), Pc(S.shrimp_piece)),
    "PulledPork": ("cook", 0.22, L(S.pork_layer), Pc(S.pork_piece)),
    "MiniSausage": ("cook", 0.16, L(S.sausage_layer), Pc(S.sausage_piece)),
    "BaconStrip": ("cook", 0.08, L(S.bacon_layer), Pc(S.bacon_piece)),
    "Mushroom": ("cook", 0.08, L(S.mushroom_layer), Pc(S.mushroom_piece)),
    "Pineapple": ("cook", 0.08, L(S.pineapple_layer), Pc(S.pineapple_piece)),
    "Jalapeno": ("fresh", 0.05, L(S.jalapeno_layer), Pc(S.jalapeno_piece)),
    "FriedEgg": ("cook", 0.08, L(S.egg_layer), Pc(S.egg_piece)),
    "FrenchFries": ("side", 0.2, L(S.fries_layer, "FrenchFries"), Pc(S.fries_piece, "FrenchFries")),
    "FriedChicken": ("cook", 0.24, L(S.fried_layer, "FriedChicken"), Pc(S.fried_piece, "FriedChicken")),
    "FishPatty": ("cook", 0.2, L(S.fried_layer, "FishPatty"), Pc(S.fried_piece, "FishPatty")),
    "OnionRings": ("side", 0.14, L(S.rings_layer, "OnionRings"), Pc(S.rings_piece, "OnionRings")),
    "MozzarellaSticks": ("side", 0.14, L(S.sticks_layer, "MozzarellaSticks"), Pc(S.sticks_piece, "MozzarellaSticks")),
    "HashBrown": ("side", 0.14, L(S.fried_layer, "HashBrown"), Pc(S.fried_piece, "HashBrown")),
    "Cheese": ("fresh", 0.05, L(S.cheese_layer), Pc(S.cheese_piece)),
    "Lettuce": ("fresh", 0.07, L(S.lettuce_layer), Pc(S.lettuce_piece)),
    "Tomato": ("fresh", 0.08, L(S.tomato_layer), Pc(S.tomato_piece)),
    "Onion": ("fresh", 0.06, L(S.onion_layer), Pc(S.onion_piece)),
    "Pickles": ("fresh", 0.05, L(S.pickles_layer), Pc(S.pickles_piece)),
    "Cucumber": ("fresh", 0.06, L(S.cucumber_layer), Pc(S.cucumber_piece)),
    "Avocado": ("fresh", 0.08, L(S.avocado_layer), Pc(S.avocado_piece)),
    "Olive": ("fresh", 0.05, L(S.olive_layer), Pc(S.olive_piece)),
    "Coleslaw": ("fresh", 0.08, L(S.coleslaw_layer), Pc(S.coleslaw_piece)),
    "RedCabbage": ("fresh", 0.07, L(S.cabbage_layer), Pc(S.cabbage_piece)),
    "Coca": ("drink", None, None, None),
    "Soda": ("drink", None, None, None),
    "OrangeSoda": ("drink", None, None, None),
    "Ketchup": ("sauce", 0.03, None, None),
    "Mayonnaise": ("sauce", 0.03, None, None),
    "Mustard": ("sauce", 0.03, None, None),
    "BBQSauce": ("sauce", 0.03, None, None),
    "CheeseSauce": ("sauce", 0.03, None, None),
    "HotSauce": ("sauce", 0.03, None, None),
    "BlackPepperSauce": ("sauce", 0.03, None, None),
    "TruffleMayo": ("sauce", 0.03, None, None),
    "PorkRibs": ("cook", 0.24, L(S.ribs_layer), Pc(S.ribs_piece)),
    "CalamariRings": ("side", 0.14, L(S.rings_layer, "CalamariRings", calamari=True),
                      Pc(S.rings_piece, "CalamariRings", calamari=True)),
    "PopcornShrimps": ("cook", 0.22, L(S.popcorn_layer), Pc(S.popcorn_piece)),
    "MooseCheese": ("fresh", 0.06, L(S.cheese_layer, "MooseCheese", moose=True), Pc(S.cheese_piece, "MooseCheese", moose=True)),
    "RoyalTomato": ("fresh", 0.09, L(S.tomato_layer, "RoyalTomato", royal=True), Pc(S.tomato_piece, "RoyalTomato", royal=True)),
    "HornedCucumber": ("fresh", 0.07, L(S.horned_layer), Pc(S.horned_piece)),
    "ImperialFries": ("side", 0.2, L(S.fries_layer, "ImperialFries", imperial=True),
                      Pc(S.fries_piece, "ImperialFries", imperial=True)),
    "CrimsonChicken": ("cook", 0.26, L(S.fried_layer, "CrimsonChicken"), Pc(S.fried_piece, "CrimsonChicken")),
    "BurrataSticks": ("side", 0.15, L(S.sticks_layer, "BurrataSticks", burrata=True),
                      Pc(S.sticks_piece, "BurrataSticks", burrata=True)),
    "BlackBurgerBun": ("bun", None, None, None),
    "BlackBurgerBunTop": ("cook", 0.34, L(S.bun_top_layer, "black", "BlackBurgerBunTop"), None),
    "BlackBurgerBunBottom": ("cook", 0.26, L(S.bun_bottom_layer, "black", "BlackBurgerBunBottom"), None),
    "GoldBeefPatty": ("cook", 0.25, L(S.beef_layer, "GoldBeefPatty", gold=True), Pc(S.beef_piece, "GoldBeefPatty", gold=True)),
    "EnokiBaconStrip": ("cook", 0.09, L(S.enoki_layer), Pc(S.enoki_piece)),
}

BUN_HALVES = {"BurgerBun": ("BurgerBunTop", "BurgerBunBottom", "plain"),
              "BlackBurgerBun": ("BlackBurgerBunTop", "BlackBurgerBunBottom", "black")}

ICON_SCALE = 0.6  # a finished icon is its layer at this scale (about one world unit wide)


def thickness_px(name):
    return INGREDIENTS[name][1] * 100


def bun_kind(name):
    for whole, (top, bottom, kind) in BUN_HALVES.items():
        if name in (whole, top, bottom):
            return whole, top, bottom, kind
    return None


def layer(name, state):
    kind, t, fn, _ = INGREDIENTS[name]
    if kind == "sauce":
        return S.sauce_layer(name, t * 100)
    return fn(state, t * 100)


def skin_names(name):
    """Skin name -> state of the picture, as the ingredient asset names them."""
    kind = INGREDIENTS[name][0]
    if kind in ("cook", "side"):
        return {"%s_%s" % (name, s): s for s in STATES}
    if kind in ("fresh", "sauce"):
        return {name: None}
    return {}


def piece(name, state):
    """The piece alone (three-quarter or top view)."""
    kind, t, _, fn = INGREDIENTS[name]
    b = bun_kind(name)
    if b:
        whole, top, bottom, k = b
        if name == whole:
            return S.bun_pair_piece(state, thickness_px(top), thickness_px(bottom), k, whole)
        return layer(name, state)
    if kind == "sauce":
        return S.sauce_bottle(name)
    if kind == "drink":
        return S.drink_glass(name)
    return fn(state)


def served(name):
    """A side dish as served (carton or paper boat), a drink in its glass."""
    kind = INGREDIENTS[name][0]
    if kind == "drink":
        return S.drink_glass(name)
    if name in ("FrenchFries", "ImperialFries"):
        return S.fries_carton(name, imperial=(name == "ImperialFries"))
    return S.paper_boat(piece(name, "cooked"), name)


def fitted(c, bw, bh, cx=0.0, cy=0.0):
    """c scaled to fit bw x bh, centred on (cx, cy)."""
    s = min(bw / c.width(), bh / c.height())
    out = Canvas()
    mx = (c.bb[0] + c.bb[2]) / 2
    my = (c.bb[1] + c.bb[3]) / 2
    out.add(c, cx - mx * s, cy - my * s, s)
    return out


def finished_state(name):
    return "cooked" if INGREDIENTS[name][0] in ("cook", "side") else None


def raw_state(name):
    return "raw" if INGREDIENTS[name][0] in ("cook", "side") else None


# ---------------------------------------------------------------- the views


def view_skin(name, state):
    c = layer(name, state)
    return svg_text(c, pivot=(0, 0))


def view_onhand(name):
    kind = INGREDIENTS[name][0]
    if kind == "drink":
        return svg_text(fitted(S.drink_glass(name), 110, 150))
    if kind == "sauce":
        return svg_text(fitted(S.sauce_bottle(name), 90, 140))
    b = bun_kind(name)
    if b and name == b[0]:
        return svg_text(fitted(piece(name, "raw"), 130, 130))
    return svg_text(fitted(piece(name, raw_state(name)), 130, 110))


def view_finished(name):
    kind = INGREDIENTS[name][0]
    if kind in ("drink", "side"):
        return svg_text(fitted(served(name), 96, 96))
    b = bun_kind(name)
    if b and name == b[0]:
        whole, top, bottom, k = b
        c = Canvas()
        c.add(S.bun_closed_piece("cooked", thickness_px(top), thickness_px(bottom), k, whole), 0, 0, ICON_SCALE)
        return svg_text(c)
    c = Canvas()
    c.add(layer(name, finished_state(name)), 0, 0, ICON_SCALE)
    return svg_text(c, pivot=(0, 0))


def view_preview(name):
    kind = INGREDIENTS[name][0]
    if kind in ("drink", "side"):
        c = served(name)
    elif kind == "sauce":
        c = S.sauce_bottle(name)
    else:
        b = bun_kind(name)
        if b and name == b[0]:
            whole, top, bottom, k = b
            c = S.bun_closed_piece("cooked", thickness_px(top), thickness_px(bottom), k, whole)
        else:
            c = piece(name, finished_state(name))
    return svg_text(fitted(c, 90, 90, 50, 50), box=(0, 0, 100, 100))


def view_tray(name):
    kind = INGREDIENTS[name][0]
    if kind == "sauce":
        return svg_text(fitted(S.sauce_holder(name), 130, 150))
    if kind == "drink":
        return svg_text(fitted(S.coaster_glass(name), 120, 150))
    b = bun_kind(name)
    if b:
        whole, top, bottom, k = b
        bun = S.bun_closed_piece("raw", thickness_px(top), thickness_px(bottom), k, whole)
        c = S.basket([(bun, -36, -4, 0.46, -6), (bun, 36, -6, 0.46, 6), (bun, 0, -18, 0.46, 0)])
        return svg_text(c)
    p = piece(name, raw_state(name))
    s = min(62 / p.width(), 52 / p.height())
    c = S.ingredient_tray([(p, -34, -6, s, -8), (p, 34, -8, s, 8), (p, 0, -16, s, 0)])
    return svg_text(c)


def burger_icon():
    stack = [("BurgerBunBottom", "cooked"), ("BeefPatty", "cooked"), ("Cheese", None), ("Lettuce", None),
             ("BurgerBunTop", "cooked")]
    return stacked(stack)


def stacked(stack):
    """Layers drawn at their stacking anchors (SVG y grows down)."""
    c = Canvas()
    y = 0.0
    for i, (name, state) in enumerate(stack):
        t = thickness_px(name)
        if i > 0:
            y -= t / 2
        c.add(layer(name, state), 0, y)
        y -= t / 2
    return c


def view_dish(dish):
    if dish == "MainDish":
        c = burger_icon()
    elif dish == "SideDish":
        c = S.fries_carton()
    else:
        c = S.drink_glass("Coca")
    return svg_text(fitted(c, 90, 90, 50, 50), box=(0, 0, 100, 100))


# ---------------------------------------------------------------- output


VERIFY = {"on": False, "differs": []}


def write(path, text, written):
    written.add(os.path.normpath(path))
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


def skeleton_skin(key, text):
    """An attachment that puts the picture's pivot on the bone."""
    import re
    w = float(re.search(r'width="([\d.]+)"', text).group(1))
    h = float(re.search(r'height="([\d.]+)"', text).group(1))
    px, py = (float(v) for v in re.search(r'data-pivot="([\d.]+) ([\d.]+)"', text).groups())
    return {"slot": "piece", "sprite": key, "x": round((0.5 - px) * w / 100, 4), "y": round((0.5 - py) * h / 100, 4),
            "width": round(w / 100, 4), "height": round(h / 100, 4)}


def generate():
    written = set()
    skins = {}
    for name in INGREDIENTS:
        Canvas.reset_ids()
        base = os.path.join(SPRITES, "ingredients", name)
        write(base + "_onhand.svg", view_onhand(name), written)
        write(base + "_finished.svg", view_finished(name), written)
        write(base + "_preview.svg", view_preview(name), written)
        write(base + "_tray.svg", view_tray(name), written)
        for skin, state in skin_names(name).items():
            text = view_skin(name, state)
            write(os.path.join(SPRITES, "skins", skin + ".svg"), text, written)
            skins[skin] = [skeleton_skin("burger/skins/" + skin, text)]
    for dish in ("MainDish", "SideDish", "Drink"):
        write(os.path.join(SPRITES, "dish", dish + ".svg"), view_dish(dish), written)
    # pictures of keys that no longer exist go
    for folder in ("ingredients", "skins", "dish"):
        d = os.path.join(SPRITES, folder)
        for f in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            p = os.path.normpath(os.path.join(d, f))
            if f.endswith(".svg") and p not in written:
                if VERIFY["on"]:
                    VERIFY["differs"].append(os.path.relpath(p, ROOT) + " (no longer generated)")
                else:
                    os.remove(p)
    skeleton = {
        "bones": [{"name": "root"}],
        "slots": ["piece"],
        "defaultSkin": next(iter(skins)),
        "skins": skins,
        "animations": {
            "idle": {"duration": 1.0},
            "drop": {"duration": 0.25, "motion": [{"type": "squash", "amplitude": 0.2, "frequency": 2}]},
            "flip": {"duration": 0.4, "motion": [{"type": "flip"}]},
        },
    }
    out = ["{"]
    keys = list(skeleton)
    for i, k in enumerate(keys):
        sep = "," if i < len(keys) - 1 else ""
        if k == "skins":
            out.append('  "skins": {')
            items = list(skins.items())
            for j, (sk, att) in enumerate(items):
                out.append("    %s: %s%s" % (json.dumps(sk), json.dumps(att), "," if j < len(items) - 1 else ""))
            out.append("  }%s" % sep)
        else:
            out.append("  %s: %s%s" % (json.dumps(k), json.dumps(skeleton[k]), sep))
    out.append("}")
    write(SKELETON, "\n".join(out) + "\n", written)
    return len(written)


def check(data_path):
    """Compares the ingredient asset's keys, skins and heights with the art."""
    with open(data_path, encoding="utf-8") as f:
        data = json.load(f)
    problems = []
    for table in ("dicOnHandSprite", "dicFinishedIcon", "dicPreviewIcon", "dicTraySprite", "dicDishIcon"):
        for ing, key in data.get(table, {}).items():
            if not os.path.exists(os.path.join(ROOT, "assets", "sprites", key + ".svg")):
                problems.append("%s[%s]: no picture for '%s'" % (table, ing, key))
    for ing, sides in data.get("dicIngredientSpineSkin", {}).items():
        for side, states in sides.items():
            for state, skin in states.items():
                if not os.path.exists(os.path.join(SPRITES, "skins", skin + ".svg")):
                    problems.append("dicIngredientSpineSkin[%s][%s][%s]: no picture for skin '%s'" % (ing, side, state, skin))
    for ing, h in data.get("dicIngredientLayerOffset", {}).items():
        if ing in INGREDIENTS and INGREDIENTS[ing][1] is not None and abs(INGREDIENTS[ing][1] - h) > 1e-6:
            problems.append("dicIngredientLayerOffset[%s]: the art is drawn for %s, the asset says %s" % (
                ing, INGREDIENTS[ing][1], h))
    for ing in data.get("dicBurgerIngredientConfig", {}):
        if ing not in INGREDIENTS:
            problems.append("%s: the asset has it, the art does not" % ing)
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--check", metavar="ASSET", help="compare with this DataBurgerIngredient.json")
    ap.add_argument("--verify", action="store_true", help="compare the files with what would be written")
    args = ap.parse_args()
    VERIFY["on"] = args.verify
    n = generate()
    if args.verify:
        for p in VERIFY["differs"]:
            print("differs: " + p)
        if VERIFY["differs"]:
            print("run tools/art/burger_ingredients.py to bring the art up to date")
            return 1
        print("all %d files are as generated" % n)
    else:
        print("wrote %d files (pictures under %s, and the skeleton)" % (n, os.path.relpath(SPRITES, ROOT)))
    if args.check:
        problems = check(args.check)
        for p in problems:
            print("check: " + p)
        if problems:
            return 1
        print("check: every key, skin and layer height of %s has its picture" % args.check)
    return 0


if __name__ == "__main__":
    sys.exit(main())
