/*
 * Connects the application frame to the core and the registries. RegisterAppLayer sets up the core
 * first, then the controllers, the configuration assets, the two adapters through which the core
 * reads assets and sound settings, and last the scenes and the popup bridge. The adapters let the
 * core use application data through its own interfaces, without including the application's
 * headers.
 */
#include "app/AppLayer.h"

#include <memory>

#include "app/data/ControllerRegistry.h"
#include "app/data/IController.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/quests/DataAchievement.h"
#include "app/quests/DataDailyQuest.h"
#include "app/services/AdsController.h"
#include "app/services/DataIAP.h"
#include "app/services/IAPControllerLocal.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameScenes.h"
#include "app/startup/UiBridge.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/CoreData.h"
#include "core/CoreHooks.h"
#include "core/CoreLayer.h"
#include "core/pooling/DataFx.h"
#include "core/sound/DataSoundEffect.h"

namespace {

// The controller is looked up at each question, so a setting the player changes takes effect at
// the next one, and creating this object needs no loaded settings.
class SettingsSound : public ISoundSettings {
 public:
  bool IsSoundOn() const override { return IController<GameSettingController>::Instance().GetSetting(EGameSetting::Sound); }
  bool IsMusicOn() const override { return IController<GameSettingController>::Instance().GetSetting(EGameSetting::Music); }
};

// Fetches from DataSystem only when asked, so installing this source loads neither asset.
class RegistryCoreAssets : public ICoreAssets {
 public:
  const DataSoundEffect& SoundEffect() override { return DataSystem::Get<DataSoundEffect>(); }
  const DataFx& AnimationEffect() override { return DataSystem::Get<DataFx>(); }
};

}  // namespace

void RegisterAppControllers() {
  ControllerRegistry::Register<TimerSystem>();
  ControllerRegistry::Register<PlayerResourceLocal>();
  ControllerRegistry::Register<GameSettingController>();
  ControllerRegistry::Register<PlayerInfoController>();
}

// Kept apart from the frame's own group, so either can be registered alone; RegisterAppLayer runs
// this one second.
void RegisterAppFeatureControllers() {
  ControllerRegistry::Register<AdsController>();
  ControllerRegistry::Register<AchievementController>();
  ControllerRegistry::Register<IAPControllerLocal>();
  ControllerRegistry::Register<DailyQuestControllerLocal>();
}

void RegisterAppLayer(engine::Runtime& rt) {
  RegisterCoreLayer(rt);
  RegisterAppControllers();
  RegisterAppFeatureControllers();
  DataSystem::RegisterAsset<DataAchievement>();
  DataSystem::RegisterAsset<DataDailyQuest>();
  DataSystem::RegisterAsset<DataIAP>();
  DataSystem::RegisterAsset<DataSoundEffect>();
  DataSystem::RegisterAsset<DataFx>();
  // The core's source reads the same two asset types that were registered just above.
  CoreData::SetSource(std::make_shared<RegistryCoreAssets>());
  CoreHooks::SetSoundSettings(std::make_shared<SettingsSound>());
  RegisterAppScenes(rt);
  RegisterUiBridge(rt);
}
