#pragma once
// The store's cells priced in coins or gems (asset "DataShop": energy, coin
// and booster cells with their icons), the shop item that pays its cost and
// grants its rewards, and the shop controller (key "shop_data") whose only
// use is the amounts of the store's free coin and gem cells.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppEnums.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "app/wallet/CommonPurchaseItem.h"
#include "app/wallet/PackageResource.h"
#include "burger/BurgerEnums.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

enum class EShopEnergy : int {
  ShopEnergy1 = 0,
  ShopEnergy2 = 1,
  ShopEnergy3 = 2,
};

enum class EShopCoin : int {
  ShopCoin1 = 0,
  ShopCoin2 = 1,
  ShopCoin3 = 2,
};

// The store's three tabs.
enum class EShopTab : int {
  Currency = 0,
  Offer = 1,
  Booster = 2,
};

// A cell sold for a price: its rewards are built from their texts on first use.
struct ShopItem : CommonPurchaseItem {
  std::string itemName;
  std::vector<std::string> rewardStrings;  // "Kind|Type|Amount"

  virtual ~ShopItem() = default;
  virtual void BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) = 0;
  virtual PackageResource GetRewards();
  virtual void SetPackageResource(PackageResource package);

 protected:
  PackageResource rewards;
  bool rewardsBuilt = false;
};

struct CommonShopItem : ShopItem {
  // The price as a negative amount.
  virtual std::shared_ptr<CommonResource> GetCost() const;
  // Pays the cost, all or nothing; only when paid the rewards are received
  // and shown and actionComplete runs. A shortfall shows the wallet's notice.
  void BuyItem(std::function<void()> actionComplete, EResourceFrom resourceFrom) override;

  JSON_RECORD_DECL(CommonShopItem)
};

struct DataShop {
  static constexpr const char* kAssetName = "DataShop";

  engine::OrderedMap<EShopEnergy, CommonShopItem> dicShopEnergy;
  engine::OrderedMap<EShopCoin, CommonShopItem> dicShopCoin;
  engine::OrderedMap<EShopCoin, std::string> dicShopCoinIcon;
  engine::OrderedMap<EBooster, std::vector<CommonShopItem>> dicShopBooster;
  engine::OrderedMap<EBooster, std::vector<std::string>> dicShopBoosterIcon;

  // Every cell has a cost of at least 0 and a reward that parses.
  static std::optional<std::string> Validate(const DataShop& data);

  JSON_RECORD_DECL(DataShop)
};

// The free cells' amounts.
struct ShopConstant {
  int freeCoinValue = 150;
  int freeGemValue = 10;
};

struct ShopControllerCachedData : IControllerCachedData {
  int64_t nextFreeCoin = 0;
  int64_t nextFreeGem = 0;
  int32_t dailyFreeCoin = 0;
  int32_t dailyFreeGem = 0;
  int32_t totalFreeCoin = 0;
  int32_t totalFreeGem = 0;

  void InitFirstTime() override {}
  void OnNewData() override {}
  void OnFreeCoin();
  void OnFreeGem();

  JSON_RECORD_DECL(ShopControllerCachedData)
};

class IShopController {
 public:
  virtual ~IShopController() = default;
};

// Not part of the start-up: its record is never loaded or saved; the store
// reads only the two free amounts.
class ShopController : public BaseLocalController<ShopControllerCachedData>,
                       public IController<ShopController>,
                       public IShopController {
 public:
  std::string KeyData() const override { return "shop_data"; }
  std::string KeyEvent() const override { return "EVENT_ON_SHOP_ITEM_UPDATE"; }
  // Zeroes the two daily counts.
  void OnNextDay() override;

  int FreeCoinValue() const { return shopConstant.freeCoinValue; }
  int FreeGemValue() const { return shopConstant.freeGemValue; }

 private:
  ShopConstant shopConstant;
};
