#include "app/AppHooks.h"

#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Services.h"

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

engine::Services& Registry() { return engine::Services::Current(); }

}  // namespace

IAnalyticsEvents& AppHooks::Analytics() { return Registry().Get<IAnalyticsEvents, NoAnalytics>(); }
void AppHooks::SetAnalytics(std::shared_ptr<IAnalyticsEvents> hook) { Registry().Set<IAnalyticsEvents>(std::move(hook)); }
INoticeDialog& AppHooks::Notice() { return Registry().Get<INoticeDialog, NoNotice>(); }
void AppHooks::SetNotice(std::shared_ptr<INoticeDialog> hook) { Registry().Set<INoticeDialog>(std::move(hook)); }
IRewardPopup& AppHooks::RewardPopup() { return Registry().Get<IRewardPopup, NoRewardPopup>(); }
void AppHooks::SetRewardPopup(std::shared_ptr<IRewardPopup> hook) { Registry().Set<IRewardPopup>(std::move(hook)); }
IProgressCounter& AppHooks::Progress() { return Registry().Get<IProgressCounter, NoProgress>(); }
void AppHooks::SetProgress(std::shared_ptr<IProgressCounter> hook) { Registry().Set<IProgressCounter>(std::move(hook)); }
IRunningKitchen& AppHooks::Kitchen() { return Registry().Get<IRunningKitchen, NoKitchen>(); }
void AppHooks::SetKitchen(std::shared_ptr<IRunningKitchen> hook) { Registry().Set<IRunningKitchen>(std::move(hook)); }
IBoosterTexts& AppHooks::BoosterTexts() { return Registry().Get<IBoosterTexts, TranslatedBoosterTexts>(); }
void AppHooks::SetBoosterTexts(std::shared_ptr<IBoosterTexts> hook) { Registry().Set<IBoosterTexts>(std::move(hook)); }

