#include "app/AppHooks.h"

#include "engine/HookSlot.h"

namespace {

class NoAnalytics : public IAnalyticsEvents {
 public:
  void LogEventByParameters(const std::string&, const EventParameters&) override {}
};

class NoNotice : public INoticeDialog {
 public:
  void ShowDialog(const std::string&) override {}
};

class NoRewardPopup : public IRewardPopup {
 public:
  void ShowPopupReward(const PackageResource&) override {}
};

class NoProgress : public IProgressCounter {
 public:
  void CountSpendCoin(int) override {}
  void CountSpendGem(int) override {}
  int GetDayCompleted() const override { return 0; }
  int GetTotalTimePlay() const override { return 0; }
  int GetOrderId() const override { return 0; }
};

class NoKitchen : public IRunningKitchen {
 public:
  std::optional<int> CurrentOrderId() const override { return std::nullopt; }
};

class NoBoosters : public IBoosterKinds {
 public:
  const EnumVocabulary& Boosters() const override { return none_; }
  std::string GetBoosterName(int booster) const override { return none_.Name(booster); }
  std::string GetBoosterDesc(int) const override { return ""; }

 private:
  EnumVocabulary none_;
};

template <typename I, typename Default>
using Slot = engine::HookSlot<I, Default>;

Slot<IAnalyticsEvents, NoAnalytics> g_analytics;
Slot<INoticeDialog, NoNotice> g_notice;
Slot<IRewardPopup, NoRewardPopup> g_reward;
Slot<IProgressCounter, NoProgress> g_progress;
Slot<IRunningKitchen, NoKitchen> g_kitchen;
Slot<IBoosterKinds, NoBoosters> g_boosters;
std::shared_ptr<const EnumVocabulary> g_ingredients;

}  // namespace

IAnalyticsEvents& AppHooks::Analytics() { return g_analytics.Get(); }
void AppHooks::SetAnalytics(std::shared_ptr<IAnalyticsEvents> hook) { g_analytics.hook = std::move(hook); }
INoticeDialog& AppHooks::Notice() { return g_notice.Get(); }
void AppHooks::SetNotice(std::shared_ptr<INoticeDialog> hook) { g_notice.hook = std::move(hook); }
IRewardPopup& AppHooks::RewardPopup() { return g_reward.Get(); }
void AppHooks::SetRewardPopup(std::shared_ptr<IRewardPopup> hook) { g_reward.hook = std::move(hook); }
IProgressCounter& AppHooks::Progress() { return g_progress.Get(); }
void AppHooks::SetProgress(std::shared_ptr<IProgressCounter> hook) { g_progress.hook = std::move(hook); }
IRunningKitchen& AppHooks::Kitchen() { return g_kitchen.Get(); }
void AppHooks::SetKitchen(std::shared_ptr<IRunningKitchen> hook) { g_kitchen.hook = std::move(hook); }
IBoosterKinds& AppHooks::Boosters() { return g_boosters.Get(); }
void AppHooks::SetBoosters(std::shared_ptr<IBoosterKinds> hook) { g_boosters.hook = std::move(hook); }
const EnumVocabulary& AppHooks::AchievementIngredients() {
  static const EnumVocabulary none;
  return g_ingredients ? *g_ingredients : none;
}
void AppHooks::SetAchievementIngredients(std::shared_ptr<const EnumVocabulary> ingredients) {
  g_ingredients = std::move(ingredients);
}

void AppHooks::Reset() {
  g_analytics.hook.reset();
  g_notice.hook.reset();
  g_reward.hook.reset();
  g_progress.hook.reset();
  g_kitchen.hook.reset();
}
