/*
 * Checks how the UI manager and its popups work together: the stack of open popups, the kitchen
 * pause tied to it, closing by back key, button or name, and opening by template name. Showing a
 * popup puts it on the stack and starts a 0.5 s opening; hiding takes it off and deactivates it at
 * once, or after 0.2 s if it has an animator. The manager hands out the same clone for a name
 * again, so counters on a popup add up over several shows.
 */
#include <gtest/gtest.h>

#include "core/screen/SafeArea.h"
#include "core/ui/PopupContracts.h"
#include "engine/Log.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;

namespace {

struct PopupPause : PopupFixture {
  PopupPause() {
    RegisterPopup("Popup A");
    RegisterPopup("Popup B");
    // The flags after the name say whether the back key may close the popup and whether the
    // kitchen runs on beneath it.
    RegisterPopup("Popup Calm", true, true);
    // Starting from Delivering lets the tests see that a resume restores the state from before the
    // pause.
    kitchen->SetState(KitchenState::Delivering);
  }
};

// The pause belongs to the stack, not to the popup that began it: closing B leaves A open, so the
// kitchen and the time scale stay stopped until A goes too.
TEST_F(PopupPause, StackedPausingPopupsHoldThePauseUntilTheLastCloses) {
  CountingPopup* a = Open("Popup A");
  EXPECT_TRUE(kitchen->IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  CountingPopup* b = Open("Popup B");
  EXPECT_EQ(manager->OpenPopups(), (std::vector<UIBase*>{a, b}));

  b->Hide();
  EXPECT_TRUE(kitchen->IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);

  a->Hide();
  EXPECT_EQ(kitchen->state, KitchenState::Delivering);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(manager->OpenPopups().empty());
}

TEST_F(PopupPause, PopupThatLetsTheKitchenRunNeitherPausesNorHoldsThePause) {
  CountingPopup* calm = Open("Popup Calm");
  EXPECT_FALSE(kitchen->IsPaused());
  EXPECT_EQ(kitchen->pauseCalls, 0);

  CountingPopup* a = Open("Popup A");
  EXPECT_TRUE(kitchen->IsPaused());
  a->Hide();
  EXPECT_EQ(kitchen->state, KitchenState::Delivering) << "the open calm popup does not hold the pause";
  calm->Hide();
  EXPECT_EQ(kitchen->state, KitchenState::Delivering);
}

// A close resumes the kitchen when no pausing popup is left, whoever paused it. With A open,
// closing the calm popup changes nothing; in the second half its close lifts the outside pause.
TEST_F(PopupPause, ClosingACalmPopupResumesAKitchenPausedElsewhereOnlyWithoutPausingPopups) {
  CountingPopup* calm = Open("Popup Calm");
  CountingPopup* a = Open("Popup A");
  calm->Hide();
  EXPECT_TRUE(kitchen->IsPaused()) << "a pausing popup is still open";
  a->Hide();
  EXPECT_FALSE(kitchen->IsPaused());

  calm = Open("Popup Calm");
  kitchen->Pause();  // paused by something else
  calm->Hide();
  EXPECT_EQ(kitchen->state, KitchenState::Delivering);
}

TEST_F(PopupPause, WithoutAKitchenNothingPauses) {
  kitchen->exists = false;
  Open("Popup A")->Hide();
  EXPECT_EQ(kitchen->pauseCalls, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

struct PopupBack : PopupFixture {
  PopupBack() {
    RegisterPopup("Popup Bottom");
    RegisterPopup("Popup Middle", false);
    RegisterPopup("Popup Top");
  }
};

// The refusing popup sits between the two others, so the pass must step over it and still reach
// both.
TEST_F(PopupBack, CloseAllPopupSkipsAPopupThatRefusesTheBackKey) {
  CountingPopup* bottom = Open("Popup Bottom");
  CountingPopup* middle = Open("Popup Middle");
  CountingPopup* top = Open("Popup Top");
  manager->CloseAllPopup();
  StepSeconds(0.2f);
  EXPECT_FALSE(bottom->gameObject()->activeSelf());
  EXPECT_FALSE(top->gameObject()->activeSelf());
  EXPECT_TRUE(middle->gameObject()->activeSelf());
  EXPECT_EQ(manager->OpenPopups(), (std::vector<UIBase*>{middle}));
  EXPECT_TRUE(kitchen->IsPaused()) << "the middle popup still pauses";
  EXPECT_EQ(bottom->afterHideCalls, 1);
}

TEST_F(PopupBack, CloseAllOldPopupKeepsTheTopAndBackHidesOnlyAnAllowingTop) {
  CountingPopup* bottom = Open("Popup Bottom");
  CountingPopup* top = Open("Popup Top");
  manager->CloseAllOldPopup();
  EXPECT_EQ(manager->OpenPopups(), (std::vector<UIBase*>{top}));
  EXPECT_FALSE(bottom->IsOpen());

  CountingPopup* middle = Open("Popup Middle");
  manager->Back();
  EXPECT_TRUE(middle->IsOpen()) << "the top popup refuses the back key";
  // A direct Hide is not bound by the back-key flag, so it closes the popup that Back left open.
  middle->Hide();
  manager->Back();
  EXPECT_TRUE(manager->OpenPopups().empty());
  manager->Back();  // nothing open: nothing happens
}

struct PopupShow : PopupFixture {
  explicit PopupShow(float frame = 0.1f) : PopupFixture(frame) { RegisterPopup("Popup A"); }
};

// The opening and closing waits at the game's own frame length.
struct PopupShowAt60 : PopupShow {
  PopupShowAt60() : PopupShow(1.0f / 60.0f) {}
};

// Both loops give up after 2 s, so a missing completion fails the comparison and does not hang the
// test. A wait may end up to one frame of 1/60 s off.
TEST_F(PopupShowAt60, OpeningEndsAfterHalfASecondAndTheCloseAnimationAfterAFifth) {
  CountingPopup* a = Open("Popup A");
  const double shownAt = engine::Time::unscaledTimeAsDouble();
  while (a->showCompleteCalls == 0 && engine::Time::unscaledTimeAsDouble() - shownAt < 2.0) rt.Step();
  EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - shownAt, 0.5, 1.0 / 60.0 + 1e-4);
  EXPECT_FALSE(a->blockPanel->activeSelf());
  // The animator is what makes Hide wait; without one the popup is deactivated at once.
  auto* anim = a->gameObject()->AddComponent<UiAnimator>();
  a->animatorUI = engine::Ref<UiAnimator>(anim);
  a->Hide();
  const double hiddenAt = engine::Time::unscaledTimeAsDouble();
  while (a->gameObject()->activeSelf() && engine::Time::unscaledTimeAsDouble() - hiddenAt < 2.0) rt.Step();
  EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - hiddenAt, 0.2, 1.0 / 60.0 + 1e-4);
  EXPECT_EQ(a->afterHideCalls, 1);
}

// The clone is made on the first request and handed out again on the next. Getting it does not
// show it.
TEST_F(PopupShow, GetUIMakesOneInactiveCloneUnderTheSafeArea) {
  UIBase* first = manager->GetUI("Popup A");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->gameObject()->parent(), canvas);
  EXPECT_EQ(manager->GetUI("Popup A"), first);
  EXPECT_EQ(manager->GetUI("popup a"), nullptr) << "template names match exactly";
}

// Counting from the second show, the third comes at 0.3 s. The checks at 0.55 s and 0.85 s
// therefore fall just after the openings due at 0.5 s and 0.8 s.
TEST_F(PopupShow, SecondShowOfAnOpenPopupKeepsOneEntryAndOneCloseListenerAndRestartsTheBlock) {
  CountingPopup* a = Open("Popup A");
  engine::ui::Button* close = a->buttonClose.Get();
  EXPECT_TRUE(a->blockPanel->activeSelf());
  StepSeconds(0.6f);
  EXPECT_FALSE(a->blockPanel->activeSelf());
  EXPECT_EQ(a->showCompleteCalls, 1);

  a->Show();
  EXPECT_EQ(manager->OpenPopups().size(), 1u);
  // A second listener would run the close twice for one press.
  EXPECT_EQ(close->onClick.listenerCount(), 1u);
  EXPECT_TRUE(a->blockPanel->activeSelf());
  StepSeconds(0.3f);
  a->Show();  // within the opening: each show has its own opening
  StepSeconds(0.25f);
  EXPECT_EQ(a->showCompleteCalls, 2) << "the earlier show's opening ends 0.5 s after it";
  // The first opening to end lifts the block even though the later one is still running.
  EXPECT_FALSE(a->blockPanel->activeSelf());
  StepSeconds(0.3f);
  EXPECT_EQ(a->showCompleteCalls, 3) << "and the later one 0.5 s after the later show";

  close->Press();
  EXPECT_TRUE(manager->OpenPopups().empty());
  StepSeconds(0.1f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->afterHideCalls, 1);
  EXPECT_EQ(close->onClick.listenerCount(), 0u) << "the disable step removes the close listeners";
}

// Hide comes at 0.2 s, so the close ends at 0.4 s, before the opening's end at 0.5 s. Deactivating
// the popup stops the opening for good, and showCompleteCalls stays 0.
TEST_F(PopupShow, HidingCutsTheOpeningShortAndTheCloseAnimationWaits) {
  CountingPopup* a = Open("Popup A");
  auto* anim = a->gameObject()->AddComponent<UiAnimator>();
  a->animatorUI = engine::Ref<UiAnimator>(anim);
  StepSeconds(0.2f);
  a->Hide();
  EXPECT_EQ(anim->lastPlayed(), "Close");
  StepSeconds(0.1f);
  EXPECT_TRUE(a->gameObject()->activeSelf()) << "the close state plays for 0.2 s";
  StepSeconds(0.2f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(a->showCompleteCalls, 0);
}

TEST_F(PopupShow, HideDuringTheOpeningCompletesItOnlyWithinTheCloseAnimation) {
  // No close animation: deactivated at once, the opening never completes.
  CountingPopup* a = Open("Popup A");
  StepSeconds(0.2f);
  a->Hide();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(a->showCompleteCalls, 0);
  EXPECT_EQ(a->afterHideCalls, 1);

  // The opening's end falls within the 0.2 s close animation: it still runs.
  a = Open("Popup A");
  auto* anim = a->gameObject()->AddComponent<UiAnimator>();
  a->animatorUI = engine::Ref<UiAnimator>(anim);
  // What decides is whether the popup is still active 0.5 s after the show. Hidden at 0.4 s with
  // an animator, it stays active until 0.6 s, so the opening completes.
  StepSeconds(0.4f);
  a->Hide();
  StepSeconds(0.1f);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->showCompleteCalls, 1);
  StepSeconds(0.2f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->afterHideCalls, 2);
}

// The show comes 0.1 s into the 0.2 s close. After 0.3 s more the close would be over, but the new
// opening is not, so showCompleteCalls is still 1 and reaches 2 by 0.55 s.
TEST_F(PopupShow, ShowDuringTheCloseKeepsThePopupOpen) {
  CountingPopup* a = Open("Popup A");
  auto* anim = a->gameObject()->AddComponent<UiAnimator>();
  a->animatorUI = engine::Ref<UiAnimator>(anim);
  StepSeconds(0.6f);
  ASSERT_EQ(a->showCompleteCalls, 1);
  a->Hide();
  StepSeconds(0.1f);
  a->Show();
  StepSeconds(0.3f);
  EXPECT_TRUE(a->gameObject()->activeSelf()) << "the close was cancelled by the show";
  EXPECT_EQ(a->afterHideCalls, 0);
  EXPECT_EQ(manager->OpenPopups(), (std::vector<UIBase*>{a}));
  EXPECT_EQ(a->showCompleteCalls, 1);
  StepSeconds(0.25f);
  EXPECT_EQ(a->showCompleteCalls, 2) << "0.5 s after the show";
}

TEST_F(PopupShow, DeveloperObjectFollowsDeveloperMode) {
  struct Dev : IGameManagerState {
    bool HackMode() const override { return true; }
    bool GetButtonState(EButtonType) const override { return true; }
  };
  // GetUI is used instead of Open so that hackObj is set before the first Show, which switches it
  // by developer mode.
  CountingPopup* a = dynamic_cast<CountingPopup*>(manager->GetUI("Popup A"));
  engine::GameObject* hack = engine::ui::CreateUiObject("Hack", a->gameObject());
  a->hackObj = engine::Ref<engine::GameObject>(hack);
  a->Show();
  EXPECT_FALSE(hack->activeSelf());
  a->Hide();
  StepSeconds(0.1f);
  UiHooks::SetGameManager(std::make_shared<Dev>());
  a->Show();
  EXPECT_TRUE(hack->activeSelf());
}

// ---- opening by name ----------------------------------------------------------

// A popup of a higher layer: its own show contract, a class implementing it,
// and a template registered under its name, none of them known to the core.
class IPopupFoo {
 public:
  virtual ~IPopupFoo() = default;
  virtual void Show(int page) = 0;
};

// Implements both contracts, so one class serves both template names. Show(int) would hide the
// inherited Show(), hence the using declaration.
class FooPopup : public UIBase, public IPopupFoo, public IPopupShopIap {
 public:
  using UIBase::Show;
  int shown = -1;
  int coinPages = 0;
  void Show(int page) override {
    shown = page;
    UIBase::Show();
  }
  void ShowShopCoin() override { ++coinPages; }
  void ShowShopGem() override {}
};

TEST_F(PopupShow, APopupOfAHigherLayerOpensByItsExactTemplateName) {
  for (const char* name : {"Popup Foo", "Popup Shop Iap"})
    rt.RegisterTemplate(UIManager::TemplatePath(name), [](engine::GameObject* parent) {
      engine::GameObject* root = engine::ui::CreateUiObject("Foo", parent);
      root->AddComponent<FooPopup>();
      return root;
    });
  IPopupFoo* foo = manager->Open<IPopupFoo>("Popup Foo");
  ASSERT_NE(foo, nullptr);
  auto* popup = dynamic_cast<FooPopup*>(manager->GetUI("Popup Foo"));
  // The cast compares the same base subobject: with several bases, the interface pointer may
  // differ from the popup's own address.
  EXPECT_EQ(static_cast<IPopupFoo*>(popup), foo) << "the scene's one clone";
  EXPECT_FALSE(popup->gameObject()->activeSelf()) << "opening hands the popup over, the caller shows it";
  foo->Show(3);
  EXPECT_EQ(popup->shown, 3);
  EXPECT_TRUE(popup->IsOpen());
  {
    engine::LogCapture log;
    EXPECT_EQ(manager->Open<IPopupFoo>("popup foo"), nullptr) << "letter case counts";
  }

  // ShowShopCoin only counts in this class, so the open state checked below comes from
  // ShowPopupShopIAP itself.
  IPopupShopIap* iap = manager->ShowPopupShopIAP();
  ASSERT_NE(iap, nullptr);
  iap->ShowShopCoin();
  EXPECT_TRUE(manager->GetUI("Popup Shop Iap")->IsOpen());
}

// A repeated failure warns once: two ShowUI calls for the missing template add 1 warning, and two
// mismatched Open calls add 1 more, making 2.
TEST_F(PopupShow, MissingOrMismatchedPopupsLogOnceAndOpenNothing) {
  engine::LogCapture log;
  manager->ShowUI("Popup Quest");
  manager->ShowUI("Popup Quest");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("01 Prefabs/UI/Popup Quest"));

  RegisterPopup("Popup Lucky Wheel");  // a plain popup without the spin show
  EXPECT_EQ(manager->Open<IPopupFoo>("Popup Lucky Wheel"), nullptr);
  EXPECT_EQ(manager->Open<IPopupFoo>("Popup Lucky Wheel"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
  EXPECT_FALSE(manager->GetUI("Popup Lucky Wheel")->gameObject()->activeSelf());
  EXPECT_TRUE(manager->OpenPopups().empty());
}

// The first HideUI comes before the popup was ever shown, so no after-hide step may run. The
// second popup is shown and hidden with no frame between and must still end inactive.
TEST_F(PopupShow, HidingByNameOnlyHidesAnActivePopup) {
  RegisterPopup("Popup Baner");
  RegisterPopup("Popup Preview Order");
  manager->HideUI("Popup Baner");
  auto* baner = dynamic_cast<CountingPopup*>(manager->GetUI("Popup Baner"));
  StepSeconds(0.3f);
  EXPECT_EQ(baner->afterHideCalls, 0);
  EXPECT_FALSE(baner->blockPanel->activeSelf());

  manager->ShowUI("Popup Preview Order");
  manager->HideUI("Popup Preview Order");
  StepSeconds(0.1f);
  EXPECT_FALSE(manager->GetUI("Popup Preview Order")->gameObject()->activeSelf());
}

// A failed GetUI is not remembered: the same name works once a safe area exists. The SafeArea
// takes effect when it starts, so a step must pass between adding it and the second GetUI.
TEST_F(PopupShow, PopupsGoUnderTheSafeAreaThatStartedAndNothingOpensWithoutOne) {
  manager->uISafeZone.Reset();
  {
    engine::LogCapture log;
    EXPECT_EQ(manager->GetUI("Popup A"), nullptr);
    EXPECT_TRUE(log.Contains("no safe area"));
  }
  engine::GameObject* root = engine::ui::CreateUiObject("PopupRoot", canvas);
  root->AddComponent<SafeArea>();
  rt.Step();
  UIBase* a = manager->GetUI("Popup A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject()->parent(), root);
}

}  // namespace
