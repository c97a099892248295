#include "app/backend/HTTPMessages.h"

#include "app/services/DataIAP.h"
#include "app/startup/DataSystem.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {
const EIAPPackType* PackOf(const TelegramPurchaseData& p) {
  const EIAPPackType* type = DataSystem::Get<DataIAP>().dicId.TryGet(p.shopId.value_or(std::string()));
  if (!type) engine::Log::Error("Purchase \"" + p.id.value_or("") + "\": unknown shop id \"" + p.shopId.value_or("") + "\"");
  return type;
}
}  // namespace

bool TelegramPurchaseData::ValidPack() const {
  return DataSystem::Get<DataIAP>().dicId.contains(shopId.value_or(std::string()));
}

std::string TelegramPurchaseData::GetPackName() const {
  const EIAPPackType* type = PackOf(*this);
  if (!type) return {};
  return Helper::GetI2Translation(engine::EnumToString(*type) + "_name");
}

PackageResource TelegramPurchaseData::GetRewards() const {
  PackageResource package;
  const EIAPPackType* type = PackOf(*this);
  if (!type) return package;
  const IAPConfig* config = DataSystem::Get<DataIAP>().dicConfigs.TryGet(*type);
  if (!config) {
    engine::Log::Error("Purchase \"" + id.value_or("") + "\": pack " + engine::EnumToString(*type) + " has no configuration");
    return package;
  }
  ResourceList rewards;
  for (const std::string& text : config->lstReward) rewards.push_back(GameResource::GetResource(text));
  return PackageResource(std::move(rewards));
}
