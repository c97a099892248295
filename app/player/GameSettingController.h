#pragma once
// The player's on/off settings (music, sound, vibration), saved under
// "game_setting". Every setting exists after loading; a missing one is on.
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "core/CoreEnums.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct GameSettingCachedData : IControllerCachedData {
  engine::OrderedMap<EGameSetting, bool> dicGameSetting;

  // Adds every setting it lacks as on, in enumeration order.
  void InitFirstTime() override;
  void OnNewData() override {}

  bool GetSetting(EGameSetting setting) const;

  JSON_RECORD_DECL(GameSettingCachedData)
};

class IGameSettingController {
 public:
  virtual ~IGameSettingController() = default;
  virtual bool GetSetting(EGameSetting setting) const = 0;
  virtual void ToggleSetting(EGameSetting setting) = 0;
};

class GameSettingController : public BaseLocalController<GameSettingCachedData>,
                              public IController<GameSettingController>,
                              public IGameSettingController {
 public:
  std::string KeyData() const override { return "game_setting"; }
  std::string KeyEvent() const override { return "EVENT_ON_GAME_SETTING_CHANGE"; }

  // Also lets the vibration functions read the vibration setting.
  void FirstTimeInit() override;

  bool GetSetting(EGameSetting setting) const override { return cachedData.GetSetting(setting); }
  // Flips the setting; deferred save and "EVENT_ON_GAME_SETTING_CHANGE".
  void ToggleSetting(EGameSetting setting) override;
};
