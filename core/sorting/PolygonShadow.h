#pragma once
// A shadow mesh built from a polygon outline (the shape a 2D polygon collider
// holds, in local points): the object moves to the world origin for a frame,
// the outline becomes its mesh with the object's rotation and scale applied,
// and a frame later it moves back to its old x and y at z 0.
#include <vector>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PolygonShadow : public engine::Component {
 public:
  engine::Material shadowMaterial;       // authored
  std::vector<engine::Vector2> polygon;  // the outline (either winding; concave allowed)
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Vector2 cachedPos;

  void GenerateMesh();
  engine::Routine IEGenShadhow();

 protected:
  void Start() override;
};
