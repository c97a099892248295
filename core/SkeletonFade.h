#pragma once
// What a fade needs of a skeletal animation: its colour alpha, the alpha of
// all its slots, and the component that owns it (fades die with it).
namespace engine {
class Component;
}

class ISkeletonFade {
 public:
  virtual ~ISkeletonFade() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
  // Sets the alpha of every slot's colour.
  virtual void SetSlotsAlpha(float alpha) = 0;
  // The component the skeleton lives on: a fade's tween is bound to it and
  // dies with it. Without one the skeleton must outlive its fades.
  virtual engine::Component* FadeOwner() = 0;
};
