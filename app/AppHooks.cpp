#include "app/AppHooks.h"

#include "app/quests/AchievementController.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/RewardPopup.h"
#include "core/ui/UIManager.h"
#include "engine/Services.h"

namespace {

// The game manager's analytics, when there is a game manager.
class GameManagerAnalytics : public IAnalyticsEvents {
 public:
  void LogEventByParameters(const std::string& name, const EventParameters& parameters) override {
    // The manager is looked up at each call, so one that appears or goes away later is respected;
    // without one the event is dropped.
    if (GameManager* gm = GameManager::Instance()) gm->LogEventByParameters(name, parameters);
  }
};

class PopupNotice : public INoticeDialog {
 public:
  void ShowDialog(const std::string& text) override {
    if (UIManager* ui = UIManager::Instance()) ui->ShowDialog(text);
  }
};

// Queued with the popup manager until the screen is ready.
class PopupReward : public IRewardPopup {
 public:
  void ShowPopupReward(const PackageResource& package) override {
    UIManager* ui = UIManager::Instance();
    // With no popup manager there is no queue to hold the reward, so the popup is dropped rather
    // than deferred.
    if (!ui) return;
    // The queued action may run after the caller's package is gone, so it carries its own copy
    // instead of a reference.
    PackageResource copy = package;
    ui->PendingAction([copy] { Popups::ShowPopupReward(copy); });
  }
};

// Stands in until the achievements have loaded: spending reported in that time is not counted or
// replayed later, and the readers get 0.
class NoProgress : public IProgressCounter {
 public:
  void CountSpendCoin(int) override {}
  void CountSpendGem(int) override {}
  int GetDayCompleted() const override { return 0; }
  int GetTotalTimePlay() const override { return 0; }
  int GetOrderId() const override { return 0; }
};

// What the wallet and the player info read and count, answered by the
// current run's achievements.
class AchievementProgress : public IProgressCounter {
 public:
  // The amount is passed on as given, so the caller supplies a positive number: paying 50 coins
  // arrives here as 50, not -50.
  void CountSpendCoin(int amountPaid) override { Get().UpdateProgress(EQuestAction::SpendCoin, amountPaid, false); }
  void CountSpendGem(int amountPaid) override { Get().UpdateProgress(EQuestAction::SpendGem, amountPaid, false); }
  int GetDayCompleted() const override { return Get().GetProgress(EQuestAction::DayCompleted); }
  int GetTotalTimePlay() const override { return Get().GetProgress(EQuestAction::TotalTimePlay); }
  int GetOrderId() const override { return Get().GetOrderId(); }

 private:
  static AchievementController& Get() { return IController<AchievementController>::Instance(); }
};

// Set once the achievements of this run have loaded.
struct ProgressReady {
  // Kept in the services rather than in a static, so the flag belongs to one runtime and a new one
  // starts again at false.
  bool ready = false;
};

class NoKitchen : public IRunningKitchen {
 public:
  std::optional<int> CurrentOrderId() const override { return std::nullopt; }
};

// An empty vocabulary stands for "no boosters", so callers can walk Boosters() without a null
// check.
class NoBoosters : public IBoosterKinds {
 public:
  const EnumVocabulary& Boosters() const override { return none_; }
  std::string GetBoosterName(int booster) const override { return none_.Name(booster); }
  std::string GetBoosterDesc(int) const override { return ""; }

 private:
  EnumVocabulary none_;
};

// The ingredients with achievements; none until the kitchen registers its own.
struct AchievementIngredientsSlot {
  std::shared_ptr<const EnumVocabulary> registered;
  EnumVocabulary none;
};

engine::Services& Registry() { return engine::Services::Current(); }

}  // namespace

IAnalyticsEvents& AppServices::Analytics() { return Registry().Get<IAnalyticsEvents, GameManagerAnalytics>(); }
void AppServices::SetAnalytics(std::shared_ptr<IAnalyticsEvents> fake) { Registry().Set<IAnalyticsEvents>(std::move(fake)); }
INoticeDialog& AppServices::Notice() { return Registry().Get<INoticeDialog, PopupNotice>(); }
void AppServices::SetNotice(std::shared_ptr<INoticeDialog> fake) { Registry().Set<INoticeDialog>(std::move(fake)); }
IRewardPopup& AppServices::RewardPopup() { return Registry().Get<IRewardPopup, PopupReward>(); }
void AppServices::SetRewardPopup(std::shared_ptr<IRewardPopup> fake) { Registry().Set<IRewardPopup>(std::move(fake)); }
IProgressCounter& AppServices::Progress() {
  // A registered counter wins even when the achievements are ready. Find is used instead of Get
  // with a default because the fallback depends on the flag below.
  if (IProgressCounter* fake = Registry().Find<IProgressCounter>()) return *fake;
  // Callers should ask again instead of keeping the reference: one taken before SetProgressReady
  // remains the NoProgress object.
  if (Registry().Get<ProgressReady>().ready) return Registry().Get<AchievementProgress>();
  return Registry().Get<NoProgress>();
}
void AppServices::SetProgress(std::shared_ptr<IProgressCounter> fake) { Registry().Set<IProgressCounter>(std::move(fake)); }
void AppServices::SetProgressReady() { Registry().Get<ProgressReady>().ready = true; }
IRunningKitchen& AppHooks::Kitchen() { return Registry().Get<IRunningKitchen, NoKitchen>(); }
void AppHooks::SetKitchen(std::shared_ptr<IRunningKitchen> hook) { Registry().Set<IRunningKitchen>(std::move(hook)); }
IBoosterKinds& AppHooks::Boosters() { return Registry().Get<IBoosterKinds, NoBoosters>(); }
void AppHooks::SetBoosters(std::shared_ptr<IBoosterKinds> hook) { Registry().Set<IBoosterKinds>(std::move(hook)); }
const EnumVocabulary& AppHooks::AchievementIngredients() {
  const auto& slot = Registry().Get<AchievementIngredientsSlot>();
  // Both branches return a reference into the slot or to the object it shares, so replacing the
  // registration can end the life of a vocabulary obtained earlier.
  return slot.registered ? *slot.registered : slot.none;
}
void AppHooks::SetAchievementIngredients(std::shared_ptr<const EnumVocabulary> ingredients) {
  Registry().Get<AchievementIngredientsSlot>().registered = std::move(ingredients);
}

