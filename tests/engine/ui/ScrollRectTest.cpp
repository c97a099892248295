/*
 * Drives a vertical scroll view with simulated pointer input and checks where its content ends up.
 * The fixture builds the view once, and tests then vary the movement type, inertia or content
 * height before dragging. A drag passes through a press, a first move that crosses the drag
 * threshold and one or more further moves, and stays held until Release. Positions are read either
 * as the content's anchored y or as the normalized position, which runs from 1 at the top to 0 at
 * the bottom.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

// A 400 x 400 viewport at the screen centre holding a 400 x 1000 column
// whose top starts at the viewport's top.
struct Scroll : UiFixture {
  Scroll() {
    MakeEventSystem();
    canvas = MakeCanvas();
    Image* view = MakeImage("View", canvas->gameObject(), {0, 0}, {400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = RectTransform::Of(CreateUiObject("Content", view->gameObject()));
    // Anchoring to the viewport's top edge with the pivot at the content's top makes anchored y
    // the distance scrolled. Of the 1000 pixels 600 are hidden, so the normalized position is 1 -
    // y / 600.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
  }
  // Drags from the centre by `dy` pixels, one frame per step, without releasing.
  void DragBy(float dy, int steps = 1, float dx = 0) {
    // The first 20 pixels are spent on starting the drag and do not move the content, so dy is
    // measured from there. DragBy(300) leaves the pointer 320 above the centre and the content at
    // 300.
    PointerInput::Down(0, Centre());
    PointerInput::Move(0, Centre() + Vector2{0, dy > 0 ? 20.0f : -20.0f});  // past the threshold: begins here
    Vector2 from = Centre() + Vector2{0, dy > 0 ? 20.0f : -20.0f};
    for (int i = 1; i <= steps; ++i) {
      PointerInput::Move(0, from + Vector2{dx * static_cast<float>(i) / static_cast<float>(steps),
                                           dy * static_cast<float>(i) / static_cast<float>(steps)});
      rt.Step();
    }
  }
  // Lifting at the touch's last position adds no movement of its own. Touch 0 must still be down.
  void Release() { PointerInput::Up(0, PointerInput::GetTouch(0)->position); }
  Canvas* canvas;
  ScrollRect* scroll;
  RectTransform* content;
  int clicks = 0;
};

TEST_F(Scroll, StartsAtTheTopAndDragsFollowThePointer) {
  rt.Step();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  // Without inertia the content has to stay where the drag left it, which the five frames after
  // the release confirm.
  scroll->inertia = false;
  DragBy(300);
  ExpectNear(content->anchoredPosition(), {0, 300});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  Release();
  rt.StepFrames(5);
  ExpectNear(content->anchoredPosition(), {0, 300});
}

TEST_F(Scroll, ClampedMovementStopsAtBothEnds) {
  scroll->inertia = false;
  DragBy(2000);
  ExpectNear(content->anchoredPosition(), {0, 600});
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  Release();
  // A new drag starts from the content's present position, here the bottom end at 600, and 5000
  // pixels back is far past the top.
  DragBy(-5000);
  ExpectNear(content->anchoredPosition(), {0, 0});
  Release();
  // Sideways motion is ignored with horizontal scrolling off.
  DragBy(100, 1, 250);
  ExpectNear(content->anchoredPosition(), {0, 100});
  Release();
}

TEST_F(Scroll, NormalizedPositionOutsideTheRangeIsClampedNextFrame) {
  rt.Step();
  // Setting the value does not clamp at once: -0.2 puts the content at 600 * 1.2 = 720, and the
  // next frame pulls it back to 600.
  scroll->SetVerticalNormalizedPosition(-0.2f);
  EXPECT_NEAR(content->anchoredPosition().y, 720, 1e-3f);
  rt.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  scroll->SetVerticalNormalizedPosition(1.2f);
  rt.Step();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  scroll->SetNormalizedPosition({0.3f, 0.25f});
  // A value of 0.25 leaves three quarters of the hidden 600 pixels scrolled past, which is 450.
  EXPECT_NEAR(content->anchoredPosition().y, 450, 1e-3f);
}

TEST_F(Scroll, ReleasedContentGlidesAndSlowsDown) {
  DragBy(200, 2);  // 100 px per 0.1 s frame
  // The drag moves at about 1000 pixels per second, so a bound of 500 also holds for a smoothed
  // velocity.
  EXPECT_GT(scroll->velocity().y, 500);
  Release();
  // The huge first value lets the first glide step pass; from then on each step must be shorter
  // than the one before.
  float last = content->anchoredPosition().y, lastStep = 1e9f;
  for (int i = 0; i < 5; ++i) {
    rt.Step();
    float y = content->anchoredPosition().y;
    EXPECT_GT(y, last);
    EXPECT_LT(y - last, lastStep);
    lastStep = y - last;
    last = y;
  }
  // Twenty seconds later the velocity must be exactly zero, so the slowdown has to end in a stop
  // and not just shrink.
  rt.StepFrames(200);
  EXPECT_EQ(scroll->velocity().y, 0);
  EXPECT_LE(content->anchoredPosition().y, 600 + 1e-3f);
  // A new press stops the glide.
  DragBy(-200, 2);
  Release();
  PointerInput::Down(0, Centre());
  EXPECT_EQ(scroll->velocity().y, 0);
  PointerInput::Up(0, Centre());
}

TEST_F(Scroll, ElasticOverscrollsWithResistanceAndSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  scroll->inertia = false;
  DragBy(-300);  // pulling the top down past its end
  float y = content->anchoredPosition().y;
  // The content passes its top end but covers less than the 300 pixels dragged, which is the
  // resistance.
  EXPECT_LT(y, 0);
  EXPECT_GT(y, -300);
  Release();
  rt.StepFrames(30);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(Scroll, ContentShorterThanTheViewStaysPinned) {
  content->SetSizeDelta({0, 100});
  scroll->inertia = false;
  rt.Step();
  // Nothing hidden: the position reads as the bottom end.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  DragBy(150);
  ExpectNear(content->anchoredPosition(), {0, 0});
  Release();
}

TEST_F(Scroll, ButtonsInTheListClickOnTapButNotOnDrag) {
  scroll->inertia = false;
  Image* item = MakeImage("Item", content->gameObject(), {0, -100}, {300, 100});
  item->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
  RectTransform::Of(item->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt.Step();
  // The item's centre is 100 below the content's top, and that top is 200 above the screen centre.
  Vector2 onItem = Centre() + Vector2{0, 100};
  Tap(onItem);
  EXPECT_EQ(clicks, 1);
  PointerInput::Down(0, onItem);
  // This move crosses the threshold and starts the drag, which cancels the click. The next one
  // adds 30 pixels, and that is how far the content moves.
  PointerInput::Move(0, onItem + Vector2{0, 50});
  PointerInput::Move(0, onItem + Vector2{0, 80});
  PointerInput::Up(0, onItem + Vector2{0, 80});
  EXPECT_EQ(clicks, 1);
  ExpectNear(content->anchoredPosition(), {0, 30});
  // Items scrolled out of the viewport are clipped: no hit there.
  content->SetAnchoredPosition({0, 500});
  EXPECT_EQ(UiObjectUnder(Centre() + Vector2{0, 300}), nullptr);
}

TEST_F(Scroll, ReportsChangesOnce) {
  std::vector<float> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v.y); });
  rt.Step();
  // Reports from the first frame are dropped, so the count below covers just the one move, seen
  // over three frames.
  seen.clear();
  content->SetAnchoredPosition({0, 300});
  rt.StepFrames(3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
}

}  // namespace
}  // namespace uitest
