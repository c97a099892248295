#pragma once
// Shop cells priced in a common resource: `ShopItem` holds the rewards (built
// once from their reward lines), `CommonShopItem` buys them: the price is paid
// first, all or nothing, and only then are the rewards received and shown.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/wallet/CommonPurchaseItem.h"
#include "app/wallet/PackageResource.h"
#include "engine/JsonFwd.h"

class ShopItem : public CommonPurchaseItem {
 public:
  std::string itemName;
  std::vector<std::string> rewardStrings;  // "Kind|Type|Amount"

  virtual ~ShopItem() = default;
  virtual void BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) = 0;
  // The rewards, built from rewardStrings on first use and kept.
  virtual PackageResource GetRewards();
  virtual void SetPackageResource(PackageResource package);

 protected:
  std::optional<PackageResource> rewards;
};

class CommonShopItem : public ShopItem {
 public:
  // The price as a cost: a CommonResource of costType with -costValue.
  virtual std::shared_ptr<GameResource> GetCost() const;
  // Pays the price (a shortfall shows "Not Enough Resources" and changes
  // nothing), then receives and shows the rewards and runs actionComplete.
  void BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) override;

  JSON_RECORD_DECL(CommonShopItem)
};
