#pragma once
// The wallet: balances of every resource, saved under "player_resource".
// Every grant and payment goes through AddResource, which checks the whole
// list first and applies it all or not at all, then emits
// "ON_PLAYER_HEARTH_UPDATE". A new player starts with 100 coins.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "app/wallet/GameResource.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

// The saved wallet: four maps keyed by the type's member name.
struct PlayerResourceLocalData : IControllerCachedData {
  engine::OrderedMap<std::string, int> dicCommonResource;
  engine::OrderedMap<std::string, int> dicExpireableResource;
  engine::OrderedMap<std::string, bool> dicContentActiveResource;
  engine::OrderedMap<std::string, int> dicBoosterResource;

  void InitFirstTime() override {}
  // 100 coins, without check, analytics or event.
  void OnNewData() override;

  // Whether the wallet can take the entry: a counted balance may not go below
  // 0, content may be received once; no entry and virtual entries pass.
  bool CheckResource(const GameResource* resource) const;
  // Every entry passes; the costs of one counted type are summed before they
  // are compared with the balance. An empty list passes.
  bool CheckListResource(const ResourceList& lstResource) const;
  // Applies without any check, event or analytics (spending of coins and gems
  // is counted in the achievements).
  void AddResource(const ResourceList& lstResource);
  void AddResource(const GameResource* resource);

  int GetCommonResource(ECommonResource type) const;
  int GetExpireableResource(EExpireableResource type) const;
  // By the booster's number (see BoosterResource).
  int GetBoosterResource(int type) const;
  bool GetContentActive(EContentActiveResource type) const;

  JSON_RECORD_DECL(PlayerResourceLocalData)

 private:
  int StoredCount(const ItemResource* item) const;
};

class IPlayerResource {
 public:
  virtual ~IPlayerResource() = default;
  virtual bool CheckResource(const GameResource* resource) const = 0;
  virtual bool CheckListResource(const ResourceList& lstResource) const = 0;
  virtual void AddResource(const ResourceList& lstResource, EResourceFrom resourceFrom,
                           std::function<void()> actionSuccess, std::function<void()> actionError) = 0;
  virtual int GetCommonResource(ECommonResource type) const = 0;
  virtual int GetExpireableResource(EExpireableResource type) const = 0;
  virtual int GetBoosterResource(int type) const = 0;
  virtual bool GetContentActive(EContentActiveResource type) const = 0;
  template <typename E>
    requires std::is_enum_v<E>
  int GetBoosterResource(E type) const {
    return GetBoosterResource(static_cast<int>(type));
  }
};

struct EnergyConstant {
  int maxEnergy = 5;
  int timeRecoverEnergy = 300;
};

class PlayerResourceLocal : public BaseLocalController<PlayerResourceLocalData>,
                            public IController<PlayerResourceLocal>,
                            public IPlayerResource {
 public:
  std::string KeyData() const override { return "player_resource"; }
  std::string KeyEvent() const override { return "ON_PLAYER_HEARTH_UPDATE"; }

  bool CheckResource(const GameResource* resource) const override { return cachedData.CheckResource(resource); }
  bool CheckListResource(const ResourceList& lstResource) const override {
    return cachedData.CheckListResource(lstResource);
  }
  // The all-or-nothing change. On a shortfall: actionError, or without one the
  // "Not Enough Resources" notice; nothing changes, nothing is sent or emitted.
  // Otherwise: analytics ("booster_earn", "spend_gem"), every entry applied,
  // the change event, then actionSuccess.
  void AddResource(const ResourceList& lstResource, EResourceFrom resourceFrom, std::function<void()> actionSuccess,
                   std::function<void()> actionError) override;
  int GetCommonResource(ECommonResource type) const override { return cachedData.GetCommonResource(type); }
  int GetExpireableResource(EExpireableResource type) const override {
    return cachedData.GetExpireableResource(type);
  }
  using IPlayerResource::GetBoosterResource;
  int GetBoosterResource(int type) const override { return cachedData.GetBoosterResource(type); }
  bool GetContentActive(EContentActiveResource type) const override { return cachedData.GetContentActive(type); }

  EnergyConstant energyConstant;
  int64_t lastEnergy = 0;

 private:
  void LogResourceEvents(const ResourceList& lstResource, EResourceFrom resourceFrom) const;
};
