/*
 * Turns a cell's reward texts into a package, trades its price for that package, checks the shop
 * asset and keeps the free coin and gem counts. GetRewards fills a cache that SetPackageResource
 * can replace, and BuyItem takes its package from there. Validate stops at the first problem it
 * finds.
 */
#include "meta/shop/ShopData.h"

#include <memory>

#include "engine/Enum.h"
#include "engine/Json.h"

PackageResource ShopItem::GetRewards() {
  if (!rewardsBuilt) {
    rewards = PackageResource();
    // Texts that do not parse are skipped. The flag below is set even when nothing was added, so
    // later edits to rewardStrings have no effect.
    for (const std::string& line : rewardStrings)
      if (std::shared_ptr<GameResource> r = GameResource::GetResource(line)) rewards.AddResource(r);
    rewardsBuilt = true;
  }
  return rewards;
}

void ShopItem::SetPackageResource(PackageResource package) {
  // Without the flag the next GetRewards would overwrite this package from rewardStrings.
  rewards = std::move(package);
  rewardsBuilt = true;
}

std::shared_ptr<CommonResource> CommonShopItem::GetCost() const {
  // A costValue of 300 gives an amount of -300.
  return std::make_shared<CommonResource>(costType, -costValue);
}

void CommonShopItem::BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) {
  PackageResource cost;
  cost.AddResource(GetCost());
  PackageResource reward = GetRewards();
  // The callback holds copies and not this, so it does not depend on the item still existing.
  cost.ReceiveResource(resourceFrom, [reward, resourceFrom, actionComplete]() mutable {
    reward.ReceiveAndShow(resourceFrom);
    if (actionComplete) actionComplete();
  });
}

std::optional<std::string> DataShop::Validate(const DataShop& data) {
  auto check = [](const CommonShopItem& item, const std::string& where) -> std::optional<std::string> {
    if (item.costValue < 0) return where + ": costValue is negative";
    if (item.rewardStrings.empty()) return where + ": rewardStrings is empty";
    for (const std::string& line : item.rewardStrings)
      if (!GameResource::GetResource(line)) return where + ": reward '" + line + "' does not parse";
    return std::nullopt;
  };
  for (const auto& [key, item] : data.dicShopEnergy)
    if (auto e = check(item, "dicShopEnergy." + engine::EnumToString(key))) return e;
  for (const auto& [key, item] : data.dicShopCoin)
    if (auto e = check(item, "dicShopCoin." + engine::EnumToString(key))) return e;
  for (const auto& [key, items] : data.dicShopBooster)
    for (size_t i = 0; i < items.size(); ++i)
      if (auto e = check(items[i], "dicShopBooster." + engine::EnumToString(key) + "[" + std::to_string(i) + "]"))
        return e;
  return std::nullopt;
}

void ShopControllerCachedData::OnFreeCoin() {
  ++dailyFreeCoin;
  ++totalFreeCoin;
}

void ShopControllerCachedData::OnFreeGem() {
  ++dailyFreeGem;
  ++totalFreeGem;
}

void ShopController::OnNextDay() {
  // Only the daily counts restart; the totals keep growing.
  cachedData.dailyFreeCoin = 0;
  cachedData.dailyFreeGem = 0;
  OnValueChange();
}

JSON_RECORD_DEFINE(CommonShopItem, costType, costValue, itemName, rewardStrings)
JSON_RECORD_DEFINE(DataShop, dicShopEnergy, dicShopCoin, dicShopCoinIcon, dicShopBooster, dicShopBoosterIcon)
JSON_RECORD_DEFINE(ShopControllerCachedData, nextFreeCoin, nextFreeGem, dailyFreeCoin, dailyFreeGem, totalFreeCoin,
                   totalFreeGem)
