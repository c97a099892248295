/*
 * Chooses the file paths for the local platform services, installs those services, then registers
 * the game's layers on the runtime. Shipped data is looked up under the runtime's asset root,
 * while event logs, saved state and the remote override get paths only when a data folder is
 * given. The services go in first, so a layer can already find them while it registers.
 */
#include "game/GameComposition.h"

#include <memory>

#include "app/AppLayer.h"
#include "burger/BurgerLayer.h"
#include "engine/Assets.h"
#include "engine/Runtime.h"
#include "gameplay/GameplayLayer.h"
#include "meta/MetaLayer.h"
#include "pizza/PizzaLayer.h"
#include "platform/Services.h"

void ComposeGame(engine::Runtime& rt, const CompositionOptions& options) {
  platform::LocalAnalytics::Options ao;
  ao.remoteDefaults = rt.assets().Root() / "data" / "remote_config.json";
  // Without a data folder both paths keep the defaults of Options; the shipped remote values above
  // are set either way.
  if (options.dataDir) {
    ao.eventsFile = *options.dataDir / "analytics.jsonl";
    ao.remoteOverride = *options.dataDir / "remote_config.json";
  }
  platform::Services::SetAnalytics(std::make_shared<platform::LocalAnalytics>(ao));

  platform::LocalAttribution::Options attribution;
  platform::LocalStore::Options store;
  store.catalogueFile = rt.assets().Root() / "data" / "StoreCatalogue.json";
  if (options.dataDir) {
    attribution.eventsFile = *options.dataDir / "attribution.jsonl";
    store.stateFile = *options.dataDir / "store_state.json";
  }
  platform::Services::SetAttribution(std::make_shared<platform::LocalAttribution>(attribution));
  platform::Services::SetStore(std::make_shared<platform::LocalStore>(store));
  platform::Services::SetAds(std::make_shared<platform::LocalAdService>(platform::LocalAdService::Options{}));

  // Lowest layer first: a higher layer's scenes replace the shells the
  // application frame registers under the same names.
  RegisterAppLayer(rt);
  RegisterGameplayLayer(rt);
  RegisterBurgerLayer(rt);
  RegisterPizzaLayer(rt);
  RegisterMetaLayer(rt);
}
