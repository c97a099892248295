#pragma once
// An orthographic camera: it shows 2 x orthographicSize world units of height
// and aspect x that of width, centred on its object's position. The aspect
// follows the screen. Screen points are pixels with the origin bottom-left,
// y up; viewport points run 0..1.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera : public Component {
 public:
  // The camera on an active object tagged "MainCamera", else the first active
  // camera. The answer is kept until a camera is enabled, disabled or
  // destroyed, or a tag changes, so asking every frame costs no search.
  static Camera* main();

  float orthographicSize() const { return size_; }
  void SetOrthographicSize(float s) { size_ = s; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  float visibleHeight() const { return 2.0f * size_; }
  float visibleWidth() const { return visibleHeight() * aspect(); }
  // The world rectangle the camera shows.
  Rect visibleRect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z of the result: the camera's z + screen.z
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float size_ = 5.0f;
  Color background_{0.98f, 0.92f, 0.84f, 1};
};

}  // namespace engine
