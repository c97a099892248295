#include "core/ui/UIBase.h"

#include "core/ui/UIManager.h"
#include "core/ui/UiAnimator.h"
#include "core/ui/UiHooks.h"
#include "engine/ui/Button.h"

void UIBase::Show() {
  if (engine::GameObject* hack = hackObj.Get()) hack->SetActive(UiHooks::GameManager().HackMode());
  if (engine::GameObject* block = blockPanel.Get()) block->SetActive(true);
  gameObject()->SetActive(true);
  IKitchenPause& kitchen = UiHooks::Kitchen();
  if (kitchen.Exists() && !activeOnNormalTimeScale) kitchen.Pause();
  if (UIManager* manager = UIManager::Instance()) manager->AddOpen(this);
  // One close listener however often the popup is shown while open.
  if (engine::ui::Button* close = buttonClose.Get(); close && closeListener_ == 0)
    closeListener_ = close->onClick.AddListener([this] { Hide(); });
  gameObject()->SetAsLastSibling();
  if (!gameObject()->activeInHierarchy()) return;
  // A show during the close keeps the popup open. Every show has its own
  // opening: each ends with OnShowComplete 0.5 s after its show.
  closing_.Stop();
  StartRoutine(IEShow());
}

engine::Routine UIBase::IEShow() {
  co_await engine::WaitRealSeconds(kOpenBlockTime);
  if (engine::GameObject* block = blockPanel.Get()) block->SetActive(false);
  OnShowComplete();
}

void UIBase::Hide() {
  if (UIManager* manager = UIManager::Instance()) manager->Close(this);
  if (engine::GameObject* block = blockPanel.Get()) block->SetActive(true);
  if (!gameObject()->activeInHierarchy()) return;
  // The openings run on until the popup is deactivated (the disable step).
  closing_.Stop();
  closing_ = StartRoutine(IEClose());
}

engine::Routine UIBase::IEClose() {
  if (UiAnimator* anim = animatorUI.Get()) {
    anim->Play("Close");
    co_await engine::WaitRealSeconds(kCloseAnimTime);
  }
  gameObject()->SetActive(false);
  AfterHideAction();
}

bool UIBase::IsOpen() const {
  UIManager* manager = UIManager::Instance();
  return gameObject()->activeSelf() && (!manager || manager->IsOpen(this));
}

void UIBase::Dispose() {
  if (engine::ui::Button* close = buttonClose.Get()) close->onClick.RemoveAllListeners();
  closeListener_ = 0;
}

void UIBase::OnDisable() {
  StopAllRoutines();
  Dispose();
}
