#pragma once
// What the wallet, the settings and the player info call elsewhere, behind
// small interfaces kept in the current runtime's services (engine/Services.h).
//
// AppServices: pieces of this layer and the layers below. Nothing registers
// them: each accessor reaches the piece itself, and tests register a fake with
// the Set... calls.
//  - analytics events (the game manager's LogEventByParameters; nothing
//    without a game manager);
//  - the "Not Enough Resources" notice (the popup manager's ShowDialog);
//  - the reward popup of a received package (the popup manager's pending action);
//  - the achievement counters (AchievementController, once it has loaded;
//    0 and nothing counted before).
//
// AppHooks: the upward hooks, what a higher layer registers in the current
// runtime (silent defaults until then; nullptr restores the default):
//  - the order counter of the running kitchen;
//  - the boosters the wallet counts (numbers, names, texts and icons) and the
//    ingredients the achievements count, which the kitchen that owns them
//    registers (RegisterBurgerLayer); none by default.
#include <memory>
#include <optional>
#include <string>

#include "app/services/FirebaseManager.h"
#include "core/EnumVocabulary.h"

class PackageResource;

class IAnalyticsEvents {
 public:
  virtual ~IAnalyticsEvents() = default;
  virtual void LogEventByParameters(const std::string& eventName, const EventParameters& parameters) = 0;
};

class INoticeDialog {
 public:
  virtual ~INoticeDialog() = default;
  virtual void ShowDialog(const std::string& text) = 0;
};

class IRewardPopup {
 public:
  virtual ~IRewardPopup() = default;
  // Shows the package in the reward popup now, or once the popups are ready.
  virtual void ShowPopupReward(const PackageResource& package) = 0;
};

// The achievement progress that the wallet and the player info count and read.
class IProgressCounter {
 public:
  virtual ~IProgressCounter() = default;
  // Adds the amount paid (positive) to the coin or gem spending progress.
  virtual void CountSpendCoin(int amountPaid) = 0;
  virtual void CountSpendGem(int amountPaid) = 0;
  // The number of completed days (0 for a new player).
  virtual int GetDayCompleted() const = 0;
  // The total play-time counter.
  virtual int GetTotalTimePlay() const = 0;
  // The number of orders of all completed days.
  virtual int GetOrderId() const = 0;
};

class IRunningKitchen {
 public:
  virtual ~IRunningKitchen() = default;
  // The running kitchen's order counter; nullopt outside the kitchen.
  virtual std::optional<int> CurrentOrderId() const = 0;
};

// The boosters as the wallet knows them, by number: their member names (the
// wallet's saved data, reward lines and analytics use these) and what the
// player is shown of them.
class IBoosterKinds {
 public:
  virtual ~IBoosterKinds() = default;
  virtual const EnumVocabulary& Boosters() const = 0;
  // The booster's name and description as shown to the player.
  virtual std::string GetBoosterName(int booster) const = 0;
  virtual std::string GetBoosterDesc(int booster) const = 0;
  // The booster's icon (a sprite key, the same at every resolution); none by default.
  virtual std::string GetBoosterIcon(int) const { return ""; }
};

class AppServices {
 public:
  static IAnalyticsEvents& Analytics();
  static void SetAnalytics(std::shared_ptr<IAnalyticsEvents> fake);
  static INoticeDialog& Notice();
  static void SetNotice(std::shared_ptr<INoticeDialog> fake);
  static IRewardPopup& RewardPopup();
  static void SetRewardPopup(std::shared_ptr<IRewardPopup> fake);
  static IProgressCounter& Progress();
  static void SetProgress(std::shared_ptr<IProgressCounter> fake);
  // AchievementController's load reports here that it answers from now on.
  static void SetProgressReady();
};

class AppHooks {
 public:
  static IRunningKitchen& Kitchen();
  static void SetKitchen(std::shared_ptr<IRunningKitchen> hook);
  // The owning layer's vocabularies, registered in every runtime like its
  // data controllers (nullptr restores the default). The default knows no
  // booster.
  static IBoosterKinds& Boosters();
  static void SetBoosters(std::shared_ptr<IBoosterKinds> hook);
  // The ingredients with achievement counters and ladders; none by default.
  static const EnumVocabulary& AchievementIngredients();
  static void SetAchievementIngredients(std::shared_ptr<const EnumVocabulary> ingredients);
};
