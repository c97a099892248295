/*
 * Shows one shared text banner and hides it by tap, by timer or by a direct call. Each of these
 * ways ends in HideBaner, which stops the timer, hides the box and runs the collected hide
 * actions. ShowBaner may be called while a banner is up: text and position are replaced, but the
 * earlier actions stay queued.
 */
#include "pizza/UIBaner.h"

#include <utility>

#include "core/ui/UiStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Quelt {

void UIBaner::ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position,
                        float timeAutoHide, std::function<void()> onHide) {
  // Appended, not replaced: two shows followed by one hide run both actions, in the order of the
  // calls. An empty action is stored too and skipped on hiding.
  actionOnHide.push_back(std::move(onHide));
  canTapHide = tapToHide;
  gameObject()->SetActive(true);
  if (engine::ui::Image* box = boxBaner.Get()) {
    auto* rect = engine::ui::RectTransform::Of(box->gameObject());
    switch (position) {
      case EBanerPosition::Top: rect->SetAnchoredPosition({0, topY}); break;
      case EBanerPosition::Middle: rect->SetAnchoredPosition({0, middleY}); break;
      case EBanerPosition::Bottom: rect->SetAnchoredPosition({0, bottomY}); break;
    }
    box->gameObject()->SetActive(true);
  }
  if (engine::ui::Text* label = txtBaner.Get()) label->SetText(text);
  if (anim) {
    if (engine::ui::CanvasGroup* group = canvasGroup.Get()) {
      // A fade still running from an earlier show would go on writing the same alpha.
      fade_.Kill();
      group->SetAlpha(0.0f);
      fade_ = engine::ui::UiTweens::Fade(*group, 1.0f, kFadeInTime).SetTarget(this);
    }
  }
  if (timeAutoHide > 0.0f) {
    // The new timer replaces the old one. A 2 s banner followed after 1 s by a 5 s banner hides 6
    // s after the first call, not at 2 s.
    StopAllRoutines();
    StartRoutine(IEAutoHide(timeAutoHide));
  }
}

engine::Routine UIBaner::IEAutoHide(float seconds) {
  co_await engine::WaitSeconds(seconds);
  HideBaner();
}

void UIBaner::HideBaner() {
  // After a tap the timer is still pending and would otherwise hide a banner shown later.
  StopAllRoutines();
  if (engine::ui::Image* box = boxBaner.Get()) box->gameObject()->SetActive(false);
  // Taken out first: an action may show a new banner with its own action.
  std::vector<std::function<void()>> actions = std::move(actionOnHide);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  actionOnHide.clear();
  engine::Ref<UIBaner> self(this);
  for (auto& action : actions) {
    if (action) action();
    // An action may destroy the banner; the remaining actions are then dropped.
    if (!self) return;
  }
}

void UIBaner::OnClick() {
  if (canTapHide) HideBaner();
}

// Also false while the box is switched on under an inactive parent.
bool UIBaner::IsActive() const {
  const engine::ui::Image* box = boxBaner.Get();
  return box && box->gameObject()->activeInHierarchy();
}

void UIBaner::OnDestroy() {
  fade_.Kill();
  Singleton<UIBaner>::OnDestroy();
}

UIBaner* BuildUIBaner(engine::GameObject* parent) {
  engine::ui::RectTransform* root = UiStyle::MakeStretched("UIBaner", parent);
  auto* baner = root->gameObject()->AddComponent<UIBaner>();
  engine::ui::Image* box = UiStyle::MakePanel("BoxBaner", root->gameObject(), {0, 0}, {920, 260});
  auto* group = box->gameObject()->AddComponent<engine::ui::CanvasGroup>();
  auto* button = box->gameObject()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(box);
  engine::Ref<UIBaner> self(baner);
  // The click handler holds a reference it can test, so a click after the banner's destruction
  // does nothing.
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  engine::ui::Text* text = UiStyle::MakeText("TxtBaner", box->gameObject(), {0, 0}, {840, 210}, 46);
  text->SetRichText(true);
  baner->boxBaner = engine::Ref<engine::ui::Image>(box);
  baner->canvasGroup = engine::Ref<engine::ui::CanvasGroup>(group);
  baner->txtBaner = engine::Ref<engine::ui::Text>(text);
  // Only the box starts hidden, so IsActive is false until the first ShowBaner.
  box->gameObject()->SetActive(false);
  return baner;
}

}  // namespace Quelt
