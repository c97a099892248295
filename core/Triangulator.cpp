#include "core/Triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector2;

namespace {

struct Node {
  int index;  // output index
  Vector2 p;
  int prev = -1, next = -1;
};

// Twice the signed area of (a, b, c): positive for a left turn.
float Orient(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// Inclusive test for a counter-clockwise triangle.
bool InTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  return Orient(a, b, p) >= 0.0f && Orient(b, c, p) >= 0.0f && Orient(c, a, p) >= 0.0f;
}

class Ring {
 public:
  std::vector<Node> nodes;

  // Adds a closed contour as a ring; returns a node of it, or -1 when it is too small.
  int AddContour(const std::vector<Vector2>& pts, int firstIndex, bool ccw) {
    const int n = static_cast<int>(pts.size());
    if (n < 3) return -1;
    const bool isCcw = Triangulator::SignedArea(pts) > 0.0f;
    const int start = static_cast<int>(nodes.size());
    for (int k = 0; k < n; ++k) {
      const int src = (isCcw == ccw) ? k : n - 1 - k;
      nodes.push_back({firstIndex + src, pts[static_cast<size_t>(src)]});
    }
    for (int k = 0; k < n; ++k) {
      nodes[static_cast<size_t>(start + k)].next = start + (k + 1) % n;
      nodes[static_cast<size_t>(start + k)].prev = start + (k + n - 1) % n;
    }
    return start;
  }

  Node& operator[](int i) { return nodes[static_cast<size_t>(i)]; }

  void Unlink(int i) {
    Node& n = (*this)[i];
    (*this)[n.prev].next = n.next;
    (*this)[n.next].prev = n.prev;
  }

  int Count(int start) {
    int c = 0, i = start;
    do { ++c; i = (*this)[i].next; } while (i != start);
    return c;
  }

  // Whether `p` lies in the interior angle at node i (of a counter-clockwise ring).
  bool LocallyInside(int i, Vector2 p) {
    Vector2 a = (*this)[(*this)[i].prev].p, b = (*this)[i].p, c = (*this)[(*this)[i].next].p;
    if (Orient(a, b, c) >= 0.0f) return Orient(a, b, p) > 0.0f && Orient(b, c, p) > 0.0f;
    return Orient(a, b, p) > 0.0f || Orient(b, c, p) > 0.0f;
  }

  // Joins the hole ring at `hole` into the ring at `outer` by a bridge edge.
  // Returns false when no part of the outer ring lies to the right of the hole.
  bool Bridge(int outer, int hole) {
    // The hole's rightmost vertex (lowest y among ties).
    int m = hole;
    for (int i = (*this)[hole].next; i != hole; i = (*this)[i].next) {
      const Vector2 q = (*this)[i].p, b = (*this)[m].p;
      if (q.x > b.x || (q.x == b.x && q.y < b.y)) m = i;
    }
    const Vector2 mp = (*this)[m].p;

    // The nearest outer edge that the ray to the right of m crosses.
    float bestX = std::numeric_limits<float>::infinity();
    int cand = -1;
    int i = outer;
    do {
      const int j = (*this)[i].next;
      const Vector2 a = (*this)[i].p, b = (*this)[j].p;
      if ((a.y <= mp.y && mp.y <= b.y) || (b.y <= mp.y && mp.y <= a.y)) {
        float x;
        int endpoint;
        if (a.y == b.y) {
          x = std::min(a.x, b.x);
          endpoint = a.x <= b.x ? i : j;
          if (x < mp.x) { x = std::max(a.x, b.x); endpoint = a.x <= b.x ? j : i; }
        } else {
          x = a.x + (mp.y - a.y) * (b.x - a.x) / (b.y - a.y);
          endpoint = a.x > b.x ? i : j;
          if (x == a.x && mp.y == a.y) endpoint = i;
          else if (x == b.x && mp.y == b.y) endpoint = j;
        }
        if (x >= mp.x && x < bestX) {
          bestX = x;
          cand = endpoint;
        }
      }
      i = j;
    } while (i != outer);
    if (cand < 0) return false;

    // A reflex vertex inside the triangle (m, hit, cand) would block the view
    // of cand; take the one closest in angle to the ray instead.
    const Vector2 hit{bestX, mp.y};
    const Vector2 cp = (*this)[cand].p;
    int best = cand;
    if (!(cp.x == hit.x && cp.y == hit.y)) {
      float bestTan = std::numeric_limits<float>::infinity();
      float bestDist = std::numeric_limits<float>::infinity();
      Vector2 t0 = mp, t1 = hit, t2 = cp;
      if (Orient(t0, t1, t2) < 0.0f) std::swap(t1, t2);
      i = outer;
      do {
        const Vector2 q = (*this)[i].p;
        if (i != cand && q.x >= mp.x && !(q.x == mp.x && q.y == mp.y) && InTriangle(t0, t1, t2, q)) {
          const float tan = std::fabs(q.y - mp.y) / std::max(q.x - mp.x, 1e-20f);
          const float dist = (q - mp).SqrMagnitude();
          if (LocallyInside(i, mp) && (tan < bestTan || (tan == bestTan && dist < bestDist))) {
            best = i;
            bestTan = tan;
            bestDist = dist;
          }
        }
        i = (*this)[i].next;
      } while (i != outer);
    }
    // Of several nodes at the same place (earlier bridges), take the one whose
    // interior angle holds the hole.
    const Vector2 bp = (*this)[best].p;
    i = outer;
    do {
      if ((*this)[i].p == bp && LocallyInside(i, mp)) { best = i; break; }
      i = (*this)[i].next;
    } while (i != outer);

    // Splice: best -> m ... (around the hole) ... m' -> best' -> best.next
    const Node bestCopy = (*this)[best], mCopy = (*this)[m];
    const int b2 = static_cast<int>(nodes.size());
    nodes.push_back(bestCopy);
    const int m2 = static_cast<int>(nodes.size());
    nodes.push_back(mCopy);
    const int bestNext = (*this)[best].next, mPrev = (*this)[m].prev;
    (*this)[best].next = m;
    (*this)[m].prev = best;
    (*this)[m2].prev = mPrev;
    (*this)[mPrev].next = m2;
    (*this)[m2].next = b2;
    (*this)[b2].prev = m2;
    (*this)[b2].next = bestNext;
    (*this)[bestNext].prev = b2;
    return true;
  }

  bool IsEar(int e) {
    const Node& en = (*this)[e];
    const Vector2 a = (*this)[en.prev].p, b = en.p, c = (*this)[en.next].p;
    if (Orient(a, b, c) <= 0.0f) return false;
    for (int i = (*this)[en.next].next; i != en.prev; i = (*this)[i].next) {
      const Vector2 q = (*this)[i].p;
      if (q == a || q == b || q == c) continue;
      if (InTriangle(a, b, c, q)) return false;
    }
    return true;
  }

  // Drops nodes that repeat their successor or lie on a straight line with
  // their neighbours. Returns a node still in the ring.
  int Filter(int start, int& count) {
    int i = start;
    int stable = 0;
    while (count > 2 && stable < count) {
      const Node& n = (*this)[i];
      const Vector2 a = (*this)[n.prev].p, c = (*this)[n.next].p;
      if (n.p == c || Orient(a, n.p, c) == 0.0f) {
        const int next = n.next;
        Unlink(i);
        --count;
        i = next;
        stable = 0;
      } else {
        i = n.next;
        ++stable;
      }
    }
    return i;
  }
};

}  // namespace

float Triangulator::SignedArea(const std::vector<Vector2>& contour) {
  float sum = 0.0f;
  const size_t n = contour.size();
  for (size_t k = 0; k < n; ++k) {
    const Vector2 a = contour[k], b = contour[(k + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum * 0.5f;
}

std::vector<int> Triangulator::Triangulate(const std::vector<std::vector<Vector2>>& contours) {
  std::vector<int> out;
  if (contours.empty()) return out;
  Ring ring;
  int first = 0;
  int outer = ring.AddContour(contours[0], first, true);
  if (outer < 0) return out;
  first += static_cast<int>(contours[0].size());

  struct Hole { int node; float maxX; };
  std::vector<Hole> holes;
  for (size_t h = 1; h < contours.size(); ++h) {
    const int node = ring.AddContour(contours[h], first, false);
    first += static_cast<int>(contours[h].size());
    if (node < 0) continue;
    float maxX = -std::numeric_limits<float>::infinity();
    for (const Vector2& p : contours[h]) maxX = std::max(maxX, p.x);
    holes.push_back({node, maxX});
  }
  // Rightmost holes first, so each bridge runs to the boundary or to a hole
  // already joined.
  std::stable_sort(holes.begin(), holes.end(), [](const Hole& a, const Hole& b) { return a.maxX > b.maxX; });
  for (const Hole& h : holes) ring.Bridge(outer, h.node);

  int count = ring.Count(outer);
  out.reserve(static_cast<size_t>(std::max(count - 2, 0)) * 3);
  int e = outer;
  int tried = 0;  // nodes looked at since the last clip
  bool filtered = false;
  while (count > 2) {
    if (tried >= count) {
      if (!filtered) {
        e = ring.Filter(e, count);
        filtered = true;
        tried = 0;
        continue;
      }
      // No ear left (self-intersecting input): clip a convex corner, or any.
      int pick = e;
      for (int k = 0, i = e; k < count; ++k, i = ring[i].next)
        if (Orient(ring[ring[i].prev].p, ring[i].p, ring[ring[i].next].p) > 0.0f) { pick = i; break; }
      e = pick;
    } else if (!ring.IsEar(e)) {
      e = ring[e].next;
      ++tried;
      continue;
    }
    const Node& n = ring[e];
    const Vector2 a = ring[n.prev].p, c = ring[n.next].p;
    if (Orient(a, n.p, c) > 0.0f) {
      out.push_back(ring[n.prev].index);
      out.push_back(n.index);
      out.push_back(ring[n.next].index);
    }
    const int next = n.next;
    ring.Unlink(e);
    --count;
    e = next;
    tried = 0;
    filtered = false;
  }
  return out;
}
