"""Small SVG canvas for the game's flat art: shapes with soft darker
outlines, one highlight, two-stop gradients, grouped copies with a
transform. Keeps a conservative bounding box of everything drawn so a
sprite's view box can be fitted to its content.

Only what SDL2_image's SVG reader draws is written: paths, rects,
circles, ellipses, solid fills, strokes, opacity, linear gradients and
group transforms. No text, filters, clip paths or style sheets.
"""
import math
import re

INF = float("inf")

# ---------------------------------------------------------------- colours


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02X" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(ra, rb)])


OUTLINE_TINT = "#2A140A"  # outlines are the fill pulled towards a warm near-black


def dark(c, t=0.32):
    return mix(c, OUTLINE_TINT, t)


def light(c, t=0.35):
    return mix(c, "#FFFFFF", t)


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# ---------------------------------------------------------------- paths


def P(*cmds):
    """Path text from commands: P(('M', x, y), ('Q', cx, cy, x, y), ('Z',))."""
    out = []
    for c in cmds:
        out.append(c[0] + " ".join(fmt(v) for v in c[1:]))
    return " ".join(out)


_NUM = re.compile(r"-?\d*\.?\d+(?:e-?\d+)?")


def path_points(d):
    """Coordinate pairs of an absolute path (M L Q C T S Z only)."""
    nums = [float(n) for n in _NUM.findall(d)]
    return list(zip(nums[0::2], nums[1::2]))


def poly(points, closed=True):
    cmds = [("M",) + tuple(points[0])] + [("L",) + tuple(p) for p in points[1:]]
    if closed:
        cmds.append(("Z",))
    return P(*cmds)


def smooth_closed(points, tension=0.5):
    """A closed smooth path through points (quadratic curves through midpoints)."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    cmds = [("M",) + mids[-1]]
    for i in range(n):
        cmds.append(("Q", points[i][0], points[i][1], mids[i][0], mids[i][1]))
    cmds.append(("Z",))
    return P(*cmds)


def smooth_open(points):
    """An open smooth path through the first and last point."""
    if len(points) < 3:
        return poly(points, closed=False)
    cmds = [("M",) + tuple(points[0])]
    for i in range(1, len(points) - 1):
        mx = (points[i][0] + points[i + 1][0]) / 2
        my = (points[i][1] + points[i + 1][1]) / 2
        if i == len(points) - 2:
            mx, my = points[-1]
        cmds.append(("Q", points[i][0], points[i][1], mx, my))
    return P(*cmds)


def rounded_rect_path(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    return P(("M", x0 + r, y0), ("L", x1 - r, y0), ("Q", x1, y0, x1, y0 + r), ("L", x1, y1 - r),
             ("Q", x1, y1, x1 - r, y1), ("L", x0 + r, y1), ("Q", x0, y1, x0, y1 - r), ("L", x0, y0 + r),
             ("Q", x0, y0, x0 + r, y0), ("Z",))


def wobbly_ellipse(cx, cy, rx, ry, n, amp, rng, phase=0.0):
    """Points round an ellipse with a little random wobble (ground meat, leaves)."""
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + rng.uniform(-amp, amp)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def bumpy_ellipse(cx, cy, rx, ry, n, amp, phase=0.0):
    """Scalloped outline: n bumps of relative size amp."""
    pts = []
    for i in range(2 * n):
        a = phase + math.pi * i / n
        k = 1 + (amp if i % 2 == 0 else -amp * 0.3)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def ellipse_chord(cx, cy, rx, ry, x0, slope, margin=0.82):
    """The part of the line x = x0 + slope * (y - cy) inside a shrunken ellipse."""
    rx, ry = rx * margin, ry * margin
    # ((x0 - cx + slope*s)/rx)^2 + (s/ry)^2 = 1 with s = y - cy
    u = x0 - cx
    a = (slope / rx) ** 2 + (1 / ry) ** 2
    b = 2 * u * slope / rx ** 2
    c = (u / rx) ** 2 - 1
    disc = b * b - 4 * a * c
    if disc <= 0:
        return None
    s0 = (-b - math.sqrt(disc)) / (2 * a)
    s1 = (-b + math.sqrt(disc)) / (2 * a)
    return (x0 + slope * s0, cy + s0), (x0 + slope * s1, cy + s1)


# ---------------------------------------------------------------- canvas


class Canvas:
    """Shapes in drawing order with a bounding box (stroke included)."""

    _grad_counter = [0]

    def __init__(self):
        self.items = []
        self.defs = []
        self.bb = [INF, INF, -INF, -INF]

    @classmethod
    def reset_ids(cls):
        cls._grad_counter[0] = 0

    # -- bounding box
    def _grow(self, x, y, m=0.0):
        b = self.bb
        b[0] = min(b[0], x - m)
        b[1] = min(b[1], y - m)
        b[2] = max(b[2], x + m)
        b[3] = max(b[3], y + m)

    def grow_box(self, x0, y0, x1, y1):
        self._grow(x0, y0)
        self._grow(x1, y1)

    @staticmethod
    def _paint(fill, stroke, sw, cap, join, opacity, extra):
        a = ['fill="%s"' % (fill or "none")]
        if stroke:
            a.append('stroke="%s" stroke-width="%s"' % (stroke, fmt(sw)))
            if join:
                a.append('stroke-linejoin="%s"' % join)
            if cap:
                a.append('stroke-linecap="%s"' % cap)
        if opacity is not None and opacity < 1:
            a.append('opacity="%s"' % fmt(opacity))
        if extra:
            a.append(extra)
        return " ".join(a)

    # -- shapes
    def path(self, d, fill=None, stroke=None, sw=3, cap="round", join="round", opacity=None):
        for x, y in path_points(d):
            self._grow(x, y, sw / 2 if stroke else 0)
        self.items.append('<path d="%s" %s/>' % (d, self._paint(fill, stroke, sw, cap, join, opacity, None)))

    def line(self, x0, y0, x1, y1, stroke, sw=3, opacity=None):
        self.path(P(("M", x0, y0), ("L", x1, y1)), None, stroke, sw, "round", None, opacity)

    def stroke(self, d, stroke, sw=3, opacity=None):
        self.path(d, None, stroke, sw, "round", "round", opacity)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=3, opacity=None, rot=0.0):
        m = sw / 2 if stroke else 0
        r = max(rx, ry) if rot else None
        if rot:
            self._grow(cx - r, cy - r, m)
            self._grow(cx + r, cy + r, m)
            extra = 'transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy))
        else:
            self._grow(cx - rx, cy - ry, m)
            self._grow(cx + rx, cy + ry, m)
            extra = None
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), self._paint(fill, stroke, sw, None, None, opacity, extra)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=3, opacity=None):
        m = sw / 2 if stroke else 0
        self._grow(cx - r, cy - r, m)
        self._grow(cx + r, cy + r, m)
        self.items.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            fmt(cx), fmt(cy), fmt(r), self._paint(fill, stroke, sw, None, None, opacity, None)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=3, opacity=None):
        m = sw / 2 if stroke else 0
        self._grow(x, y, m)
        self._grow(x + w, y + h, m)
        r = ' rx="%s"' % fmt(rx) if rx else ""
        self.items.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), r, self._paint(fill, stroke, sw, None, None, opacity, None)))

    def gradient(self, top, bottom, x1=0, y1=0, x2=0, y2=1):
        """A two-stop linear gradient (object bounding box); returns the fill value."""
        Canvas._grad_counter[0] += 1
        gid = "g%d" % Canvas._grad_counter[0]
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), top, bottom))
        return "url(#%s)" % gid

    # -- composition
    def add(self, other, tx=0.0, ty=0.0, s=1.0, rot=0.0, sy=None, opacity=None):
        """Draws another canvas here, scaled by s (sy), rotated (degrees), then moved."""
        if not other.items:
            return
        sy = s if sy is None else sy
        x0, y0, x1, y1 = other.bb
        ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
            px, py = x * s, y * sy
            self._grow(tx + px * ca - py * sa, ty + px * sa + py * ca)
        parts = []
        if tx or ty:
            parts.append("translate(%s %s)" % (fmt(tx), fmt(ty)))
        if rot:
            parts.append("rotate(%s)" % fmt(rot))
        if s != 1 or sy != s:
            parts.append("scale(%s %s)" % (fmt(s), fmt(sy)) if sy != s else "scale(%s)" % fmt(s))
        attrs = ' transform="%s"' % " ".join(parts) if parts else ""
        if opacity is not None and opacity < 1:
            attrs += ' opacity="%s"' % fmt(opacity)
        self.defs.extend(other.defs)
        self.items.append("<g%s>%s</g>" % (attrs, "".join(other.items)))

    def width(self):
        return self.bb[2] - self.bb[0]

    def height(self):
        return self.bb[3] - self.bb[1]


def svg_text(c, box=None, pivot=None, pad=1.0):
    """The file text of a canvas. box = (x0, y0, x1, y1) in canvas units (default
    its content plus pad); pivot = (x, y) canvas point that becomes data-pivot."""
    if box is None:
        x0, y0, x1, y1 = c.bb
        box = (math.floor(x0 - pad), math.floor(y0 - pad), math.ceil(x1 + pad), math.ceil(y1 + pad))
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s"' % (
        fmt(w), fmt(h), fmt(x0), fmt(y0), fmt(w), fmt(h))
    if pivot is not None:
        px = (pivot[0] - x0) / w
        py = (y1 - pivot[1]) / h  # pivot y counts from the bottom
        head += ' data-pivot="%s %s"' % ("%.4f" % px, "%.4f" % py)
    out = [head + ">"]
    if c.defs:
        out.append("<defs>" + "".join(c.defs) + "</defs>")
    out.extend(c.items)
    out.append("</svg>")
    return "\n".join(out) + "\n"
