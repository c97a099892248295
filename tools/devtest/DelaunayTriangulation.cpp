/*
 * Builds a Delaunay triangulation by adding the points one at a time to a mesh that starts as one
 * huge outer triangle. Each new point removes the triangles whose circumcircle holds it and is
 * then joined to the rim of the hole they leave. Triangles refer to points by index, and the three
 * outer corners sit after the real points so that they can be told apart and dropped at the end.
 */
#include "tools/devtest/DelaunayTriangulation.h"

#include <algorithm>
#include <map>

namespace {

struct P {
  double x, y;
};

struct Tri {
  int a, b, c;
  double cx, cy, r2;
};

double Orient(P a, P b, P c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// The three points must not lie on one line: d is twice the value of Orient, so a flat triple
// would divide by zero. For (0,0), (1,0), (0,1), d is 2, the centre is (0.5, 0.5) and r2 is 0.5.
Tri Make(const std::vector<P>& pts, int a, int b, int c) {
  if (Orient(pts[a], pts[b], pts[c]) < 0) std::swap(b, c);
  const P A = pts[a], B = pts[b], C = pts[c];
  const double d = 2 * (A.x * (B.y - C.y) + B.x * (C.y - A.y) + C.x * (A.y - B.y));
  const double a2 = A.x * A.x + A.y * A.y, b2 = B.x * B.x + B.y * B.y, c2 = C.x * C.x + C.y * C.y;
  const double cx = (a2 * (B.y - C.y) + b2 * (C.y - A.y) + c2 * (A.y - B.y)) / d;
  const double cy = (a2 * (C.x - B.x) + b2 * (A.x - C.x) + c2 * (B.x - A.x)) / d;
  return {a, b, c, cx, cy, (A.x - cx) * (A.x - cx) + (A.y - cy) * (A.y - cy)};
}

}  // namespace

Triangulation TriangulatePoints(const PointPolygon& polygon) {
  Triangulation out;
  out.vertices = polygon.points;
  const int n = static_cast<int>(polygon.points.size());
  if (n < 3) return out;

  std::vector<P> pts;
  pts.reserve(static_cast<size_t>(n) + 3);
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& v : polygon.points) {
    pts.push_back({v.x, v.y});
    minX = std::min(minX, static_cast<double>(v.x)); maxX = std::max(maxX, static_cast<double>(v.x));
    minY = std::min(minY, static_cast<double>(v.y)); maxY = std::max(maxY, static_cast<double>(v.y));
  }
  const double span = std::max({maxX - minX, maxY - minY, 1.0}) * 1e4;
  const double mx = (minX + maxX) / 2, my = (minY + maxY) / 2;
  pts.push_back({mx - 2 * span, my - span});
  pts.push_back({mx + 2 * span, my - span});
  pts.push_back({mx, my + 2 * span});

  std::vector<Tri> tris{Make(pts, n, n + 1, n + 2)};
  std::map<std::pair<double, double>, int> seen;
  for (int i = 0; i < n; ++i) {
    // A repeated point stays in vertices, but no triangle uses its index.
    if (!seen.emplace(std::make_pair(pts[i].x, pts[i].y), i).second) continue;
    const P p = pts[i];
    std::map<std::pair<int, int>, int> edges;  // undirected edge -> use count
    std::vector<std::pair<int, int>> order;
    std::vector<Tri> keep;
    for (const Tri& t : tris) {
      const double dx = p.x - t.cx, dy = p.y - t.cy;
      // The slightly shrunk radius keeps a triangle when the point is on its circle, as with the
      // fourth corner of a square.
      if (dx * dx + dy * dy < t.r2 * (1 - 1e-12)) {
        for (auto [u, v] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
          auto key = std::minmax(u, v);
          if (edges[key]++ == 0) order.push_back({u, v});
        }
      } else {
        keep.push_back(t);
      }
    }
    // An edge counted twice lay between two removed triangles; one counted once is on the rim. A
    // rim edge in line with the point is skipped, since Make cannot take a flat triple.
    for (auto [u, v] : order)
      if (edges[std::minmax(u, v)] == 1 && Orient(pts[u], pts[v], p) != 0) keep.push_back(Make(pts, u, v, i));
    tris.swap(keep);
  }
  for (const Tri& t : tris) {
    if (t.a >= n || t.b >= n || t.c >= n) continue;
    out.triangles.push_back(t.a);
    out.triangles.push_back(t.b);
    out.triangles.push_back(t.c);
  }
  return out;
}
