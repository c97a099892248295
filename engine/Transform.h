#pragma once
// Position, rotation (Euler degrees) and scale of a game object relative to
// its parent; world values follow the parent chain.
#include <cstring>

#include "engine/Math.h"

namespace engine {

class GameObject;

// Column-major affine 4x4 matrix, enough for 2D scenes with 3D rotations.
struct Matrix4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Matrix4 TRS(Vector3 t, Vector3 eulerDeg, Vector3 s);
  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4 InverseAffine() const;
};

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { Set(localPosition_, p); }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { Set(localEuler_, e); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { Set(localScale_, s); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  // World rotation as Euler angles; exact for rotations about z only.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 e);
  Vector3 lossyScale() const;

  // Kept until this transform's local values or an ancestor's change, or
  // its object is re-parented.
  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
  Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return WorldToLocal().MultiplyPoint(p); }

  void Translate(Vector3 d) { SetPosition(position() + d); }

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  // The world matrices of this transform and everything below it are made
  // afresh when next asked for (the parent changed).
  void ParentChanged() { Invalidate(); }

 private:
  // Bit-for-bit, so that a value equal to the old one but for the sign of a
  // zero still changes the matrix.
  void Set(Vector3& field, Vector3 v) {
    if (std::memcmp(&field, &v, sizeof v) == 0) return;
    field = v;
    Invalidate();
  }
  void Invalidate() {
    if (worldValid_) InvalidateTree();
  }
  void InvalidateTree();

  GameObject* owner_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  // An invalid matrix has no valid one below it: whoever makes a matrix
  // makes its parent's first.
  mutable bool worldValid_ = false;
  mutable Matrix4 world_;
};

}  // namespace engine
