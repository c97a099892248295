#pragma once
// The coin and gem bars: they follow the wallet ("ON_PLAYER_HEARTH_UPDATE"),
// showing the balance at once the first time and whenever re-enabled, then
// counting up after a wait or down at once, on real time. A click opens the
// in-app shop at the bar's currency. The energy bar shows "current/max" and
// the time to the next free energy.
#include <cstdint>

#include "core/CoreEnums.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class CommonResourceBar : public engine::Component {
 public:
  static constexpr const char* ON_PLAYER_HEARTH_UPDATE = "ON_PLAYER_HEARTH_UPDATE";
  engine::Ref<engine::ui::Image> iconResource;
  engine::Ref<engine::ui::Text> txtValue;
  float timeDelay = 0.6f;
  float timeAnim = 0.8f;
  bool firstTime = false;
  int64_t currentValue = 0;
  engine::Tween animTween;
  engine::RoutineHandle delayCoroutine;
  ECommonResource resourceType = ECommonResource::Coin;

  void UpdateResource();
  void OnClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValue();
  engine::Routine IEDelayUpdate(int64_t value);
  engine::EventSubscription walletListener_;
};

class EnergyResourceBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtValue;
  engine::Ref<engine::ui::Text> txtCooldown;
  int64_t currentEnergy = 0;
  int64_t maxEnergy = 0;

  void OnEnergyChange();
  void OnTick();

 protected:
  void Start() override;

 private:
  engine::EventSubscription walletListener_;
  engine::EventSubscription tickListener_;
};
