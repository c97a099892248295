// The meta game's show operations reach their popups by template name.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "meta/MetaPopups.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;

namespace {

using MetaPopups = PopupFixture;

// Joins the ordinary popup base with the interface whose Show takes a bool. The missing-popup test
// registers a plain popup under the same template name to cover the case where this interface is
// absent.
class FakeLuckyWheel : public UIBase, public IPopupLuckyWheel {
 public:
  using UIBase::Show;
  std::vector<bool> spins;
  void Show(bool spin) override {
    // The argument is recorded before the base Show opens the popup, so spins keeps the calls in
    // order.
    spins.push_back(spin);
    UIBase::Show();
  }
};

TEST_F(MetaPopups, PlainAndDataShowsOpenTheirTemplates) {
  RegisterPopup("Popup Quest");
  Popups::ShowPopupQuest();
  EXPECT_TRUE(manager->GetUI("Popup Quest")->IsOpen());

  rt.RegisterTemplate(UIManager::TemplatePath("Popup Lucky Wheel"), [](engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::CreateUiObject("Wheel", parent);
    root->AddComponent<FakeLuckyWheel>();
    return root;
  });
  Popups::ShowPopupLuckyWheel(true);
  // Leaving the argument out means false. Both calls reach the same popup, so its list reads true,
  // then false.
  Popups::ShowPopupLuckyWheel();
  EXPECT_EQ(dynamic_cast<FakeLuckyWheel*>(manager->GetUI("Popup Lucky Wheel"))->spins,
            (std::vector<bool>{true, false}));
}

TEST_F(MetaPopups, MissingOrMismatchedPopupsLogOnceAndOpenNothing) {
  engine::LogCapture log;
  Popups::ShowPopupMailBox();
  // The repeated request must not add a second warning; the count stays at 1.
  Popups::ShowPopupMailBox();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("01 Prefabs/UI/Popup Mail Box"));
  RegisterPopup("Popup Lucky Wheel");  // a plain popup without the spin show
  Popups::ShowPopupLuckyWheel(true);
  EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(MetaPopups, BannerHidesOnlyWhenActive) {
  RegisterPopup("Popup Baner");
  // The banner is registered but was never shown, so this hide must do nothing.
  Popups::HideBaner();
  auto* baner = dynamic_cast<CountingPopup*>(manager->GetUI("Popup Baner"));
  // The wait gives an unwanted hide time to finish and be counted before the zero is checked.
  StepSeconds(0.3f);
  EXPECT_EQ(baner->afterHideCalls, 0);
  baner->Show();
  Popups::HideBaner();
  StepSeconds(0.3f);
  EXPECT_EQ(baner->afterHideCalls, 1);
}

}  // namespace
