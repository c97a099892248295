#pragma once
// An animated circle with an icon that marks a station during a kitchen's
// tutorial. It belongs to one step at a time and stays hidden for a step the
// tutorial has already completed.
#include <memory>
#include <string>

#include "core/SkeletonFade.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Math.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

// The tutorial's progress by step number (the burger kitchen's EBurgerTutorial).
class ITutorialSteps {
 public:
  virtual ~ITutorialSteps() = default;
  virtual bool GetTutComplete(int step) const = 0;
  virtual void SetTutComplete(int step) = 0;
};

class TutCircle : public engine::Component {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the icon

  // The running kitchen's tutorial progress, registered through its manager
  // (GameplayManager::RegisterTutorialSteps; none: no step is complete).
  static void SetSteps(std::shared_ptr<ITutorialSteps> steps);
  // The registered progress, or nullptr.
  static ITutorialSteps* Steps();
  // Takes `steps` back if they are still the ones registered.
  static void RemoveSteps(const ITutorialSteps* steps);

  void ActiveTut(int tutorial, engine::Vector2 position, const std::string& visual,
                 SortingOrderOverride* targetSortingOrder, engine::GameObject* parent);
  void DeactiveTut() { FadeOut(); }
  void CompleteTut(int tutorial);
  void SetVisual(const std::string& sprite);
  void FadeIn();
  void FadeOut();

  int CurrentTut() const { return currentTut; }
  static constexpr float kFadeTime = 0.2f;

 protected:
  void Start() override;

 private:
  class Fade : public ISkeletonFade {
   public:
    explicit Fade(TutCircle* owner) : owner_(owner) {}
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    void SetSlotsAlpha(float alpha) override;
    engine::Component* FadeOwner() override { return owner_; }

   private:
    TutCircle* owner_;
  };
  void FadeIcon(float to, bool hideAtEnd);

  float fixedAlpha = 0.75f;
  int currentTut = -1;
  Fade fade_{this};
};
