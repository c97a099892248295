// Buttons' scale transition, toggles and toggle groups, UI tweens, the safe area.
#include "UiFixture.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

// The base fixture is constructed before these members, so the runtime already exists when the
// event system and then the canvas are created.
struct Widgets : UiFixture {
  EventSystem* es = MakeEventSystem();
  Canvas* canvas = MakeCanvas();
};

TEST_F(Widgets, ScaleTransitionShrinksWhilePressed) {
  Image* img = MakeImage("Btn", canvas->gameObject(), {0, 0}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  button->SetTransition(Selectable::Transition::Scale);
  button->pressedScale = 0.8f;
  PointerInput::Down(0, Centre());
  EXPECT_EQ(img->transform().localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
  PointerInput::Up(0, Centre());
  // Press and release both take effect at once, with no frame in between.
  EXPECT_EQ(img->transform().localScale(), (Vector3{1, 1, 1}));
  // A scale set by someone else meanwhile (a pop-in) is left alone.
  PointerInput::Down(0, Centre());
  img->transform().SetLocalScale({2, 2, 2});
  PointerInput::Up(0, Centre());
  // Releasing restores the scale only if it is still the one the press set. Writing 1 regardless
  // would cut off another animation.
  EXPECT_EQ(img->transform().localScale(), (Vector3{2, 2, 2}));
  // With the scale transition chosen, the button leaves the colour tint alone.
  EXPECT_EQ(img->tint(), Color::white());
}

struct ToggleRow : Widgets {
  ToggleRow() {
    group = CreateUiObject("Tabs", canvas->gameObject())->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      // The centres are 300 apart and the tabs 200 wide, so a click at a tab's centre cannot hit
      // its neighbour.
      Image* bg = MakeImage("Tab" + std::to_string(i), group->gameObject(), {-300.0f + 300.0f * i, 0}, {200, 100});
      auto* t = bg->gameObject()->AddComponent<Toggle>();
      Image* mark = MakeImage("Mark", bg->gameObject(), {0, 0}, {50, 50});
      // The mark lies over the tab's centre, so it is taken out of hit testing and taps reach the
      // tab itself.
      mark->SetRaycastTarget(false);
      t->SetGraphic(mark);
      // The state is set before joining the group and the listener is added last, so the group
      // starts with just tab 0 on and the log starts empty.
      t->SetIsOnWithoutNotify(i == 0);
      t->SetGroup(group);
      t->onValueChanged.AddListener([this, i](bool on) { log += std::to_string(i) + (on ? "+" : "-"); });
      toggles.push_back(t);
    }
    rt.Step();
  }
  void Click(int i) { Tap(Centre() + Vector2{-300.0f + 300.0f * i, 0}); }
  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::string log;
};

TEST_F(ToggleRow, OneTabOnAtATime) {
  EXPECT_TRUE(toggles[0]->isOn());
  Click(2);
  // The tab that was on reports first, then the new one, so a listener never hears of two tabs
  // being on.
  EXPECT_EQ(log, "0-2+");
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(toggles[2]->graphic()->tint().a, 1);
  EXPECT_EQ(toggles[0]->graphic()->tint().a, 0);
  ASSERT_EQ(group->ActiveToggles().size(), 1u);
  // Clicking the tab that is on keeps it on.
  log.clear();
  Click(2);
  EXPECT_TRUE(toggles[2]->isOn());
  // The group refuses to leave no tab on, yet the click is still reported as on, so listeners must
  // accept a repeated value.
  EXPECT_EQ(log, "2+");
  // Allowed to switch off, it does.
  group->SetAllowSwitchOff(true);
  log.clear();
  Click(2);
  EXPECT_EQ(log, "2-");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleRow, WithoutNotifyAndLeavingTheGroup) {
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(log, "");
  // Turning a tab on silently still switches the others off, and they stay silent too.
  EXPECT_FALSE(toggles[0]->isOn());
  toggles[1]->SetGroup(nullptr);
  toggles[0]->SetIsOn(true);
  // Outside the group, tab 1 is no longer switched off when tab 0 goes on, so both are on and the
  // log shows one change.
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(log, "0+");
  // A toggle destroyed while grouped is forgotten.
  DestroyImmediate(toggles[2]->gameObject());
  // The one left is tab 0; tab 1 is on as well but no longer belongs to the group.
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(Widgets, LoneToggleFlipsOnEachClick) {
  Image* bg = MakeImage("Check", canvas->gameObject(), {0, 0}, {100, 100});
  auto* t = bg->gameObject()->AddComponent<Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap(Centre());
  Tap(Centre());
  t->SetInteractable(false);
  Tap(Centre());
  // A lone toggle starts on, so the first tap reports false. The third tap comes after interaction
  // was switched off and reports nothing.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Widgets, TweensFadeMoveAndSizeOnRealTime) {
  auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
  Image* img = MakeImage("Img", canvas->gameObject(), {0, 0}, {100, 100});
  RectTransform* r = RectTransform::Of(img->gameObject());
  // SetUpdate(true) makes the tween run on real time, which is why it still moves with the time
  // scale at 0 below.
  UiTweens::Fade(*group, 0, 0.2f).SetUpdate(true).SetEase(Ease::Linear);
  UiTweens::AnchorPosY(*r, 70, 0.2f).SetUpdate(true).SetEase(Ease::Linear);
  UiTweens::SizeDelta(*r, {300, 50}, 0.2f).SetUpdate(true);
  UiTweens::Fade(*img, 0.5f, 0.2f).SetUpdate(true).SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  rt.Step();
  // One frame of 0.1 s is half of the 0.2 s duration, so the linear tweens are halfway: alpha 0.5
  // and y 35. The size tween has no linear ease and is checked at its end only.
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(r->anchoredPosition().y, 35, 1e-4f);
  rt.Step();
  EXPECT_EQ(group->alpha(), 0);
  ExpectNear(r->anchoredPosition(), {0, 70});
  ExpectNear(r->size(), {300, 50});
  EXPECT_EQ(img->color().a, 0.5f);
  // The time scale is global, so it is put back for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(Widgets, TweenOfADestroyedWidgetDiesQuietly) {
  Image* img = MakeImage("Img", canvas->gameObject(), {0, 0}, {100, 100});
  bool completed = false;
  UiTweens::FillAmount(*img, 0, 1.0f).OnComplete([&] { completed = true; });
  rt.Step();
  Destroy(img->gameObject());
  // Twenty frames are 2 s, well past the tween's 1 s, so a surviving tween would have completed by
  // now.
  rt.StepFrames(20);
  EXPECT_FALSE(completed);
}

TEST_F(Widgets, SafeAreaComesFromTheScreen) {
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
  Screen::SetSize(1170, 2532);
  // Until a safe area is set, it covers the whole screen and follows its size.
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1170, 2532}));
  // This area leaves 102 pixels free at the bottom and 2532 - 2400 = 132 at the top.
  Screen::SetSafeArea({0, 102, 1170, 2298});
  EXPECT_EQ(Screen::safeArea().height, 2298);
}

}  // namespace
}  // namespace uitest
