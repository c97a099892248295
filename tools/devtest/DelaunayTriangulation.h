#pragma once
// Delaunay triangulation of a point set (Bowyer-Watson), covering the convex
// hull; what the triangulation test runs on its random points.
#include <vector>

#include "engine/Math.h"

struct PointPolygon {
  std::vector<engine::Vector2> points;
  void Add(engine::Vector2 p) { points.push_back(p); }
};

struct Triangulation {
  std::vector<engine::Vector2> vertices;  // the polygon's points
  std::vector<int> triangles;             // counter-clockwise, three per triangle
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// Repeated points are used once; fewer than three distinct, or all on one
// line, gives no triangle.
Triangulation TriangulatePoints(const PointPolygon& polygon);
