// The pizza kitchen's text banner: placing and showing, the on-hide actions,
// the auto-hide wait and tap-to-hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"
#include "pizza/UIBaner.h"
#include "tests/support/engine/UiTap.h"

namespace {

using Quelt::EBanerPosition;
using Quelt::UIBaner;

class UIBanerTest : public ::testing::Test {
 protected:
  // The event system and the canvas have to exist for taps to reach the banner. One frame is run
  // at the end so that the new objects have been through an update before a test starts.
  UIBanerTest() {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>();
    baner = Quelt::BuildUIBaner(canvas);
    rt.Step();
  }

  // Turns seconds into whole frames of 0.1 s. The added 0.5 rounds to the nearest frame, so a
  // quotient that comes out slightly under 7 is not cut down to 6.
  void StepSeconds(float seconds) { rt.StepFrames(static_cast<int>(seconds / 0.1f + 0.5f)); }
  float BoxY() const { return engine::ui::RectTransform::Of(baner->boxBaner->gameObject())->anchoredPosition().y; }

  // Members are built before the constructor's body runs, so the runtime is already there when the
  // first object is created.
  engine::Runtime rt{engine::RuntimeOptions{0.1f}};
  UIBaner* baner = nullptr;
};

TEST_F(UIBanerTest, ShowsTheTextAtItsPlaceAndFadesIn) {
  EXPECT_FALSE(baner->IsActive());
  EXPECT_EQ(UIBaner::Instance(), baner);
  baner->ShowBaner("Roll the dough", true, false, EBanerPosition::Middle, 0);
  EXPECT_TRUE(baner->IsActive());
  EXPECT_EQ(baner->txtBaner->text(), "Roll the dough");
  EXPECT_FLOAT_EQ(BoxY(), baner->middleY);
  // With anim set, the banner is active at once but starts fully transparent and needs frames to
  // appear; 0.7 s is enough to finish the fade.
  EXPECT_FLOAT_EQ(baner->canvasGroup->alpha(), 0.0f);
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(baner->canvasGroup->alpha(), 1.0f);
  baner->ShowBaner("Top", false, false, EBanerPosition::Top, 0);
  EXPECT_FLOAT_EQ(BoxY(), baner->topY);
  baner->ShowBaner("Bottom", false, false, EBanerPosition::Bottom, 0);
  EXPECT_FLOAT_EQ(BoxY(), baner->bottomY);
  baner->ShowBaner("Elsewhere", false, false, static_cast<EBanerPosition>(7), 0);
  EXPECT_FLOAT_EQ(BoxY(), baner->bottomY) << "any other position leaves the box where it is";
  EXPECT_FLOAT_EQ(baner->canvasGroup->alpha(), 1.0f) << "no fade without anim";
}

TEST_F(UIBanerTest, TwoShowsAndOneHideRunBothActionsOnceInOrder) {
  std::vector<std::string> ran;
  // Showing over a visible banner does not run the waiting action. Actions pile up until a hide,
  // which runs them oldest first and empties the list; C adds none and removes none.
  baner->ShowBaner("A", true, false, EBanerPosition::Bottom, 0, [&] { ran.push_back("A"); });
  baner->ShowBaner("B", true, false, EBanerPosition::Top, 0, [&] { ran.push_back("B"); });
  baner->ShowBaner("C", true, false, EBanerPosition::Top, 0);
  baner->HideBaner();
  EXPECT_FALSE(baner->IsActive());
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
  baner->HideBaner();
  EXPECT_EQ(ran.size(), 2u) << "a second hide runs nothing";

  baner->ShowBaner("D", false, false, EBanerPosition::Top, 0, [&] {
    ran.push_back("D");
    // An action may show the next banner. The running hide must neither close that banner nor run
    // its action, so E waits for a hide of its own.
    baner->ShowBaner("E", false, false, EBanerPosition::Top, 0, [&] { ran.push_back("E"); });
  });
  baner->HideBaner();
  EXPECT_TRUE(baner->IsActive()) << "the action showed a new banner";
  EXPECT_EQ(ran.back(), "D");
  baner->HideBaner();
  EXPECT_EQ(ran.back(), "E");
}

TEST_F(UIBanerTest, AnAutoHideStillHidesABannerThatReplacedItWithoutOne) {
  int hidden = 0;
  baner->ShowBaner("first", true, false, EBanerPosition::Bottom, 5.0f, [&] { ++hidden; });
  StepSeconds(2.0f);
  // A show with wait 0 leaves a running wait alone. At 2.0 + 2.8 = 4.8 s the banner is still up,
  // and at 5.2 s the first banner's 5 s wait has closed it.
  baner->ShowBaner("second", true, false, EBanerPosition::Top, 0);
  StepSeconds(2.8f);
  EXPECT_TRUE(baner->IsActive());
  StepSeconds(0.4f);
  EXPECT_FALSE(baner->IsActive()) << "hidden 3 s after the second show";
  EXPECT_EQ(hidden, 1);

  baner->ShowBaner("third", false, false, EBanerPosition::Top, 5.0f);
  StepSeconds(2.0f);
  // A wait above 0 replaces the running one, so this banner closes 1 s from here. The fifth is
  // then watched until about 7.2 s after the third was shown, well past the 5 s at which the old
  // wait would have fired.
  baner->ShowBaner("fourth", false, false, EBanerPosition::Top, 1.0f);
  StepSeconds(1.2f);
  EXPECT_FALSE(baner->IsActive()) << "a new auto-hide replaces the running one";
  baner->ShowBaner("fifth", false, false, EBanerPosition::Top, 0);
  StepSeconds(4.0f);
  EXPECT_TRUE(baner->IsActive()) << "the replaced wait is gone";
}

TEST_F(UIBanerTest, ATapHidesOnlyWhenTapToHideIsSet) {
  int hidden = 0;
  baner->ShowBaner("no taps", false, false, EBanerPosition::Middle, 0, [&] { ++hidden; });
  rt.Step();
  ASSERT_TRUE(uitap::Tap("BoxBaner"));
  EXPECT_TRUE(baner->IsActive());
  EXPECT_EQ(hidden, 0);
  // This show brings no action of its own. The one from the ignored tap is still waiting, and the
  // hide by this tap runs it, which is why hidden becomes 1.
  baner->ShowBaner("tap me", false, true, EBanerPosition::Middle, 0);
  rt.Step();
  ASSERT_TRUE(uitap::Tap("BoxBaner"));
  EXPECT_FALSE(baner->IsActive());
  EXPECT_EQ(hidden, 1);
}

TEST_F(UIBanerTest, ShowingWakesABannerWhoseObjectWasHidden) {
  baner->gameObject()->SetActive(false);
  // Showing has to activate the object first; the auto-hide wait set by the same call then runs as
  // usual.
  baner->ShowBaner("back", false, false, EBanerPosition::Middle, 1.0f);
  EXPECT_TRUE(baner->IsActive());
  StepSeconds(1.2f);
  EXPECT_FALSE(baner->IsActive());
}

}  // namespace
