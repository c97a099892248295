/*
 * Wires the game together at start-up by handing concrete controllers, assets and local platform
 * services to registries that the other layers read. ComposeGame does it in one pass: controllers
 * and asset types first, then the core's hooks, the platform services, and last the scenes and the
 * UI bridge.
 */
#include "meta/GameComposition.h"

#include "app/AppControllers.h"
#include "app/AppFeatureControllers.h"
#include "app/DataAchievement.h"
#include "app/DataDailyQuest.h"
#include "app/DataIAP.h"
#include "app/DataSystem.h"
#include "app/GameScenes.h"
#include "app/UiBridge.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "app/GameSettingController.h"
#include "burger/BurgerControllers.h"
#include "core/CoreData.h"
#include "core/CoreHooks.h"
#include "core/CoreTemplates.h"
#include "core/pooling/DataFx.h"
#include "core/sound/DataSoundEffect.h"
#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "meta/MetaControllers.h"
#include "platform/Services.h"

namespace {

// Lets the core read the sound switches without knowing the settings controller. Each call asks
// the controller anew, so a changed setting counts from the next query.
class SettingsSound : public ISoundSettings {
 public:
  bool IsSoundOn() const override { return IController<GameSettingController>::Instance().GetSetting(EGameSetting::Sound); }
  bool IsMusicOn() const override { return IController<GameSettingController>::Instance().GetSetting(EGameSetting::Music); }
};

// Lets the core reach its two assets through an interface. The lookup happens at each call and not
// when the source is installed.
class RegistryCoreAssets : public ICoreAssets {
 public:
  const DataSoundEffect& SoundEffect() override { return DataSystem::Get<DataSoundEffect>(); }
  const DataFx& AnimationEffect() override { return DataSystem::Get<DataFx>(); }
};

}  // namespace

void ComposeGame(engine::Runtime& rt, const CompositionOptions& options) {
  RegisterAppControllers();
  RegisterAppFeatureControllers();
  RegisterBurgerControllers();
  RegisterMetaControllers();
  RegisterGameplayAssets();
  // The kitchen scenes are still shells without a kitchen loop, so the scene
  // flow does not wait for one yet (RegisterKitchenStartup comes with them).
  RegisterKitchenLoopState();
  DataSystem::RegisterAsset<DataAchievement>();
  DataSystem::RegisterAsset<DataDailyQuest>();
  DataSystem::RegisterAsset<DataIAP>();
  DataSystem::RegisterAsset<DataBurgerIngredient>();
  DataSystem::RegisterAsset<DataBurgerDecoration>();
  DataSystem::RegisterAsset<DataSoundEffect>();
  DataSystem::RegisterAsset<DataFx>();
  // From here on the core's asset and sound queries go to the two adapters above, which rely on
  // the assets and controllers registered earlier.
  CoreData::SetSource(std::make_shared<RegistryCoreAssets>());
  CoreHooks::SetSoundSettings(std::make_shared<SettingsSound>());
  CoreTemplates::Register();

  platform::LocalAnalytics::Options ao;
  // The defaults are read from the game's own assets, while files that are written or that
  // override them belong in the data directory. Without a data directory those paths keep the
  // default of the options.
  ao.remoteDefaults = rt.assets().Root() / "data" / "remote_config.json";
  if (options.dataDir) {
    ao.eventsFile = *options.dataDir / "analytics.jsonl";
    ao.remoteOverride = *options.dataDir / "remote_config.json";
  }
  platform::Services::SetAnalytics(std::make_shared<platform::LocalAnalytics>(ao));

  platform::LocalAttribution::Options attribution;
  platform::LocalStore::Options store;
  // The catalogue comes with the assets; only the store's state file depends on the data
  // directory.
  store.catalogueFile = rt.assets().Root() / "data" / "StoreCatalogue.json";
  if (options.dataDir) {
    attribution.eventsFile = *options.dataDir / "attribution.jsonl";
    store.stateFile = *options.dataDir / "store_state.json";
  }
  platform::Services::SetAttribution(std::make_shared<platform::LocalAttribution>(attribution));
  platform::Services::SetStore(std::make_shared<platform::LocalStore>(store));
  platform::Services::SetAds(std::make_shared<platform::LocalAdService>(platform::LocalAdService::Options{}));

  // Scenes come last, when the controllers, assets and services they may ask for are in place.
  RegisterAppScenes(rt);
  RegisterUiBridge(rt);
}
