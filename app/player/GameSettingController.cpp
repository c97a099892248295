/*
 * Fills in missing settings as on, flips them on request and lets the vibration functions query
 * the current value through a small adapter.
 */
#include "app/player/GameSettingController.h"

#include "core/DeviceServices.h"
#include "core/Helper.h"
#include "engine/JsonRecord.h"
#include "engine/Runtime.h"

namespace {
// The vibration functions read the current run's setting through this.
class VibrationSetting : public IVibrationSetting {
 public:
  bool IsVibrationOn() const override {
    // Without a runtime there is no controller slot to look in, so vibration counts as off.
    if (!engine::Runtime::CurrentOrNull()) return false;
    return IController<GameSettingController>::Instance().GetSetting(EGameSetting::Vibration);
  }
};
}  // namespace

void GameSettingCachedData::InitFirstTime() {
  for (EGameSetting setting : Helper::GetListEnum<EGameSetting>())
    if (!dicGameSetting.contains(setting)) dicGameSetting[setting] = true;
}

bool GameSettingCachedData::GetSetting(EGameSetting setting) const {
  const bool* v = dicGameSetting.TryGet(setting);
  return v ? *v : true;
}

void GameSettingController::FirstTimeInit() {
  BaseLocalController::FirstTimeInit();
  DeviceServices::SetVibrationSetting(std::make_shared<VibrationSetting>());
}

void GameSettingController::ToggleSetting(EGameSetting setting) {
  // The right side is evaluated before the index inserts an entry, so a missing setting reads as
  // true and is stored as false.
  cachedData.dicGameSetting[setting] = !cachedData.GetSetting(setting);
  OnValueChange();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(GameSettingCachedData, dicGameSetting)
