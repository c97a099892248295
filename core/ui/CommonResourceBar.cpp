/*
 * Keeps on-screen texts in step with the wallet and with energy. The resource bar holds the number
 * on display in currentValue; a wallet event either writes the balance straight into it or starts
 * a routine that waits if needed and then tweens it there. The energy bar prints its own two
 * fields on wallet events and refreshes the cooldown on each timer tick.
 */
#include "core/ui/CommonResourceBar.h"

#include "core/Helper.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiHooks.h"
#include "engine/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CommonResourceBar::Start() {
  walletListener_ = engine::Events::Listen(ON_PLAYER_HEARTH_UPDATE, [this] { UpdateResource(); });
  if (engine::ui::Image* icon = iconResource.Get())
    icon->SetSprite(UiData::Sprites().CommonSprite(EUIResourceResolution::x200, resourceType));
  UpdateResource();
}

void CommonResourceBar::OnEnable() {
  currentValue = UiHooks::Wallet().GetCommonResource(resourceType);
  ShowValue();
}

void CommonResourceBar::OnDisable() {
  // A count stopped halfway leaves currentValue between two balances; OnEnable corrects that by
  // reading the wallet again.
  animTween.Kill();
  StopAllRoutines();
}

void CommonResourceBar::ShowValue() {
  if (engine::ui::Text* t = txtValue.Get()) t->SetText(std::to_string(currentValue));
}

void CommonResourceBar::UpdateResource() {
  int64_t value = UiHooks::Wallet().GetCommonResource(resourceType);
  // The first update, made by Start, and updates on an inactive object skip the animation and
  // write the value directly.
  if (firstTime && gameObject()->activeInHierarchy()) {
    // Drops an update that is still waiting, so only the newest balance is counted to.
    delayCoroutine.Stop();
    delayCoroutine = StartRoutine(IEDelayUpdate(value));
    return;
  }
  currentValue = value;
  ShowValue();
  firstTime = true;
}

engine::Routine CommonResourceBar::IEDelayUpdate(int64_t value) {
  // Only a gain waits; a drop or an equal value goes on at once.
  if (currentValue < value) co_await engine::WaitRealSeconds(timeDelay);
  animTween.Kill();
  // Read after the wait, because an earlier tween may have moved the number meanwhile. The count
  // then continues from what is on display, without a jump.
  const int64_t from = currentValue;
  animTween = engine::Tweens::Float(0.0f, 1.0f, timeAnim,
                                    [this, from, value](float t) {
                                      // Going from 100 to 150 at t = 0.5 gives 100 + 25 = 125. The
                                      // cast cuts off fractions.
                                      currentValue = from + static_cast<int64_t>(static_cast<float>(value - from) * t);
                                      ShowValue();
                                    })
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([this, value] {
                    // Sets the exact balance, since a float cannot hold every large difference
                    // exactly.
                    currentValue = value;
                    ShowValue();
                  });
}

void CommonResourceBar::OnClick() {
  UIManager* manager = UIManager::Instance();
  // Fame has no shop page, so a click on its bar does nothing.
  if (!manager || resourceType == ECommonResource::Fame) return;
  IPopupShopIap* shop = manager->ShowPopupShopIAP();
  if (!shop) return;
  if (resourceType == ECommonResource::Coin) shop->ShowShopCoin();
  else shop->ShowShopGem();
}

void EnergyResourceBar::Start() {
  walletListener_ = engine::Events::Listen(CommonResourceBar::ON_PLAYER_HEARTH_UPDATE, [this] { OnEnergyChange(); });
  tickListener_ = engine::Events::Listen(UIManager::EVENT_TIMER_TICK, [this] { OnTick(); });
  OnEnergyChange();
  OnTick();
}

void EnergyResourceBar::OnEnergyChange() {
  if (engine::ui::Text* t = txtValue.Get())
    t->SetText(std::to_string(currentEnergy) + "/" + std::to_string(maxEnergy));
}

void EnergyResourceBar::OnTick() {
  engine::ui::Text* t = txtCooldown.Get();
  if (!t) return;
  if (currentEnergy >= maxEnergy) {
    t->SetText("");
    return;
  }
  // Both times are in UTC seconds, so the difference is the number of seconds left.
  int64_t left = UiHooks::Energy().GetNextFreeEnergy() - engine::Clock::UtcNowSeconds();
  t->SetText(Helper::TimeToString(static_cast<int>(left)));
}
