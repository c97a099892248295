/*
 * Provides the matrix arithmetic and the transform hierarchy built on it. A transform stores only
 * local position, angles and scale; its world matrix is computed on demand from the parent's and
 * cached until InvalidateTree clears it. World positions go through the parent's matrix, whereas
 * world angles and scale are combined directly from the local values up the chain.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/Object.h"

namespace engine {

// Builds the matrix that scales first, then rotates, then translates. With angles (0, 90, 0) the x
// axis (1, 0, 0) turns to (0, 0, -1).
Matrix4 Matrix4::TRS(Vector3 t, Vector3 e, Vector3 s) {
  // Rotation order z, then x, then y (R = Ry * Rx * Rz).
  const float rx = e.x * mathf::Deg2Rad, ry = e.y * mathf::Deg2Rad, rz = e.z * mathf::Deg2Rad;
  const float cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
  const float cz = std::cos(rz), sz = std::sin(rz);
  // Rows of R.
  float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
  float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
  float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
  Matrix4 out;
  // Storage is by column: the element at a row and column is m[column * 4 + row]. Each column of R
  // is multiplied by the scale of its own axis, and the translation fills the last column.
  out.m[0] = r00 * s.x; out.m[1] = r10 * s.x; out.m[2] = r20 * s.x; out.m[3] = 0;
  out.m[4] = r01 * s.y; out.m[5] = r11 * s.y; out.m[6] = r21 * s.y; out.m[7] = 0;
  out.m[8] = r02 * s.z; out.m[9] = r12 * s.z; out.m[10] = r22 * s.z; out.m[11] = 0;
  out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
  return out;
}

// The product applies `o` first and this matrix second, so a world matrix is parent times local.
Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

// Treats p as having w = 1 and ignores the bottom row, so it suits affine matrices only.
Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Leaves out the translation, as directions and offsets do not depend on where the origin is.
Vector3 Matrix4::MultiplyVector(Vector3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4 Matrix4::InverseAffine() const {
  // Invert the 3x3 part, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Matrix4 r;
  // A uniform scale of 0.0001 has a determinant of about 1e-12, right at this limit.
  if (std::fabs(det) < 1e-12f) return r;  // degenerate (zero scale): identity
  float inv = 1.0f / det;
  float i00 = (e * i - f * h) * inv, i01 = (c * h - b * i) * inv, i02 = (b * f - c * e) * inv;
  float i10 = (f * g - d * i) * inv, i11 = (a * i - c * g) * inv, i12 = (c * d - a * f) * inv;
  float i20 = (d * h - e * g) * inv, i21 = (b * g - a * h) * inv, i22 = (a * e - b * d) * inv;
  r.m[0] = i00; r.m[4] = i01; r.m[8] = i02;
  r.m[1] = i10; r.m[5] = i11; r.m[9] = i12;
  r.m[2] = i20; r.m[6] = i21; r.m[10] = i22;
  const float tx = m[12], ty = m[13], tz = m[14];
  // The inverse must undo the translation after unscaling: for scale 2 and translation x = 4 the
  // new x is -(0.5 * 4) = -2, so 6 maps to 3 - 2 = 1, and 1 maps forward to 6 again.
  r.m[12] = -(i00 * tx + i01 * ty + i02 * tz);
  r.m[13] = -(i10 * tx + i11 * ty + i12 * tz);
  r.m[14] = -(i20 * tx + i21 * ty + i22 * tz);
  return r;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

// The recursion also fills the cache of each ancestor that was out of date.
const Matrix4& Transform::LocalToWorld() const {
  if (!worldValid_) {
    const Matrix4 local = Matrix4::TRS(localPosition_, localEuler_, localScale_);
    const Transform* p = parent();
    world_ = p ? p->LocalToWorld() * local : local;
    worldValid_ = true;
  }
  return world_;
}

void Transform::InvalidateTree() {
  worldValid_ = false;
  // The children's world matrices were built from this one, so they have to be recomputed as well.
  for (const auto& ch : owner_->children()) ch->transform().Invalidate();
}

// Its own rotation and scale play no part, because they act around this very point.
Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 pos) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

// Adds angles per component and does not wrap them: 200 under a parent at 200 reads 400.
// SetEulerAngles subtracts the same sum, so with a parent at 30, setting 50 stores 20 locally.
Vector3 Transform::eulerAngles() const {
  Vector3 e = localEuler_;
  for (const Transform* p = parent(); p; p = p->parent()) e = e + p->localEuler_;
  return e;
}

void Transform::SetEulerAngles(Vector3 e) {
  Vector3 base{};
  for (const Transform* p = parent(); p; p = p->parent()) base = base + p->localEuler_;
  SetLocalEulerAngles(e - base);
}

// Multiplies the scales up the chain and ignores rotation: x scale 3 under a parent with 2 gives
// 6, however either is turned.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

}  // namespace engine
