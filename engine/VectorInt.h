/*
 * Holds exact cell coordinates that can key both ordered and hashed containers, and lets the 2D
 * cell pass wherever a float Vector2 is wanted.
 */
#pragma once
// Integer vectors for grid cells.
#include <cstddef>
#include <functional>

#include "engine/Math.h"

namespace engine {

struct Vector2Int {
  int x = 0, y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
  Vector2Int& operator+=(Vector2Int o) { x += o.x; y += o.y; return *this; }
  constexpr bool operator==(const Vector2Int&) const = default;
  // Row-major order (y, then x), so cells can key ordered maps.
  constexpr bool operator<(const Vector2Int& o) const { return y != o.y ? y < o.y : x < o.x; }
  // A float holds whole numbers exactly up to 16777216; larger coordinates may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  static constexpr Vector2Int zero() { return {0, 0}; }
};

struct Vector3Int {
  int x = 0, y = 0, z = 0;
  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  size_t operator()(const engine::Vector2Int& v) const noexcept {
    // x takes the high 32 bits and y the low ones. y is made unsigned first, or a negative y would
    // sign-extend over x. Cell (1, -1) gives 0x00000001FFFFFFFF.
    return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned int>(v.y));
  }
};
