#include "app/AppHooks.h"

#include "engine/HookSlot.h"
#include "core/Helper.h"
#include "engine/Enum.h"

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

class TranslatedBoosterTexts : public IBoosterTexts {
 public:
  std::string GetBoosterDesc(EBooster booster) const override {
    return Helper::GetI2Translation(engine::EnumToString(booster) + "_burger_booster_desc");
  }
};

template <typename I, typename Default>
using Slot = engine::HookSlot<I, Default>;

Slot<IAnalyticsEvents, NoAnalytics> g_analytics;
Slot<INoticeDialog, NoNotice> g_notice;
Slot<IRewardPopup, NoRewardPopup> g_reward;
Slot<IProgressCounter, NoProgress> g_progress;
Slot<IRunningKitchen, NoKitchen> g_kitchen;
Slot<IBoosterTexts, TranslatedBoosterTexts> g_boosterTexts;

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
IBoosterTexts& AppHooks::BoosterTexts() { return g_boosterTexts.Get(); }
void AppHooks::SetBoosterTexts(std::shared_ptr<IBoosterTexts> hook) { g_boosterTexts.hook = std::move(hook); }

void AppHooks::Reset() {
  g_analytics.hook.reset();
  g_notice.hook.reset();
  g_reward.hook.reset();
  g_progress.hook.reset();
  g_kitchen.hook.reset();
  g_boosterTexts.hook.reset();
}
