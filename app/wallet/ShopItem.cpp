/*
 * Turns reward lines into a package once and sells it by chaining two wallet calls, the second
 * started from the first one's success callback.
 */
#include "app/wallet/ShopItem.h"

#include "engine/JsonRecord.h"

PackageResource ShopItem::GetRewards() {
  // SetPackageResource fills the same optional, so after it the lines are not parsed here.
  if (!rewards) {
    PackageResource package;
    for (const std::string& line : rewardStrings)
      if (auto r = GameResource::GetResource(line)) package.AddResource(std::move(r));
    rewards = std::move(package);
  }
  return *rewards;
}

void ShopItem::SetPackageResource(PackageResource package) { rewards = std::move(package); }

std::shared_ptr<GameResource> CommonShopItem::GetCost() const {
  return std::make_shared<CommonResource>(costType, -costValue);
}

void CommonShopItem::BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) {
  PackageResource cost;
  cost.AddResource(GetCost());
  PackageResource reward = GetRewards();
  // No error callback is given, so a shortfall ends in the wallet's notice and the rewards are not
  // received.
  cost.ReceiveResource(resourceFrom, [reward, resourceFrom, actionComplete = std::move(actionComplete)]() mutable {
    reward.ReceiveAndShow(resourceFrom, std::move(actionComplete));
  });
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(CommonShopItem, costType, costValue, itemName, rewardStrings)
