/*
 * Keeps the configuration assets in the current runtime's services and empties them on request.
 */
#include "app/startup/ConfigAsset.h"

#include "engine/Services.h"

namespace config_asset_detail {
Store& CurrentStore() { return engine::Services::Current().Get<Store>(); }
}  // namespace config_asset_detail

void ResetConfigAssets() { config_asset_detail::CurrentStore().entries.clear(); }
