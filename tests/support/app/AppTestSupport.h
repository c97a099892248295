#pragma once
// Shared helpers of the application-frame tests: running a routine to its end
// and recording fakes for the hooks the wallet and the player info call.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/wallet/PackageResource.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace apptest {

// Runs `r` (ownerless) until it ends; returns the frames it took.
inline int RunRoutine(engine::Runtime& rt, engine::Routine r, int maxFrames = 300) {
  engine::RoutineHandle h = rt.routines().Start(std::move(r), nullptr);
  int frames = 0;
  while (h.IsRunning() && frames < maxFrames) {
    rt.Step();
    ++frames;
  }
  EXPECT_FALSE(h.IsRunning()) << "routine did not end";
  return frames;
}

struct RecordedEvent {
  std::string name;
  EventParameters parameters;
  // The parameter's value as text (strings) or decimal (ints); "?" otherwise.
  std::string Param(const std::string& key) const {
    for (const auto& [k, v] : parameters) {
      if (k != key) continue;
      if (auto* s = std::any_cast<std::string>(&v)) return *s;
      if (auto* i = std::any_cast<int>(&v)) return "int:" + std::to_string(*i);
      return "?";
    }
    return "<missing>";
  }
};

class FakeAnalytics : public IAnalyticsEvents {
 public:
  void LogEventByParameters(const std::string& eventName, const EventParameters& parameters) override {
    events.push_back({eventName, parameters});
  }
  std::vector<RecordedEvent> events;
};

class FakeNotice : public INoticeDialog {
 public:
  void ShowDialog(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

class FakeRewardPopup : public IRewardPopup {
 public:
  void ShowPopupReward(const PackageResource& package) override { shown.push_back(package); }
  std::vector<PackageResource> shown;
};

class FakeProgress : public IProgressCounter {
 public:
  void CountSpendCoin(int amountPaid) override { spentCoin += amountPaid; }
  void CountSpendGem(int amountPaid) override { spentGem += amountPaid; }
  int GetDayCompleted() const override { return dayCompleted; }
  int GetTotalTimePlay() const override { return totalTimePlay; }
  int GetOrderId() const override { return orderId; }
  int spentCoin = 0, spentGem = 0, dayCompleted = 0, totalTimePlay = 0, orderId = 0;
};

class FakeKitchen : public IRunningKitchen {
 public:
  std::optional<int> CurrentOrderId() const override { return orderId; }
  std::optional<int> orderId;
};

// Installs every fake in the current runtime (make the runtime first).
struct FakeHooks {
  FakeHooks() {
    AppServices::SetAnalytics(analytics);
    AppServices::SetNotice(notice);
    AppServices::SetRewardPopup(popup);
    AppServices::SetProgress(progress);
    AppHooks::SetKitchen(kitchen);
  }
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeNotice> notice = std::make_shared<FakeNotice>();
  std::shared_ptr<FakeRewardPopup> popup = std::make_shared<FakeRewardPopup>();
  std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
  std::shared_ptr<FakeKitchen> kitchen = std::make_shared<FakeKitchen>();
};

}  // namespace apptest
