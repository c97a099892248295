#pragma once
// The lucky wheel's spins (key "lucky_wheel", change event "ON_LUCKY_SPIN"):
// a free spin every `NextFreeSpin` hours, otherwise one for a rewarded ad
// (placement FreeSpin, within the ad limits). Every spin, free or paid by an
// ad, restarts the wait.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "engine/OrderedMap.h"
#include "meta/LiveAds.h"
#include "meta/LuckyWheelCacheData.h"

// The wheel's slots (asset "DataLuckyWheel"): reward line -> relative weight,
// in slot order.
struct DataLuckyWheel {
  static constexpr const char* kAssetName = "DataLuckyWheel";
  engine::OrderedMap<std::string, float> dicRewards;
  JSON_RECORD_DECL(DataLuckyWheel)

  static std::optional<std::string> Validate(const DataLuckyWheel& d);
};

class ILuckyWheelController {
 public:
  virtual ~ILuckyWheelController() = default;
};

class LuckyWheelControllerLocal : public BaseLocalController<LuckyWheelCacheData>,
                                  public IController<LuckyWheelControllerLocal>,
                                  public ILuckyWheelController {
 public:
  static constexpr int NextFreeSpin = 8;

  std::string KeyData() const override { return "lucky_wheel"; }
  std::string KeyEvent() const override { return "ON_LUCKY_SPIN"; }

  // The free spin is due.
  bool FreeSpin() const;
  // The time left until the free spin.
  std::string GetNextFreeCountdown() const;
  // A free spin when due, else one after a rewarded ad (nothing when the ad
  // limit is reached or the ad is not earned). `actionComplete` runs first,
  // then the spin is counted.
  void SpinWheel(std::function<void()> actionComplete);

  void OnInitSuccess() override;
  void OnNextDay() override;

  RewardedAdRequest adsReward;

  // The slot a draw r in [0, total weight) lands on: the first whose weight
  // exceeds what is left of r (a draw at the total lands on the last slot);
  // -1 for no slots.
  static int PickSlot(const std::vector<float>& weights, float r);
  // A weighted pick with the engine's random source.
  static int PickSlot(const std::vector<float>& weights);
  // Where the wheel's position `current` ends after a spin onto slot `target`
  // of `slots`: one turn, `rollOffset` more, and the way to the target.
  static int RollEndIndex(int current, int slots, int rollOffset, int target) {
    return current + slots + slots * rollOffset + target - current % slots;
  }

 private:
  void CountSpin();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
