/*
 * Checks how a rectangle is derived from its anchors, pivot, anchored position and size, and how
 * these follow when something else moves it. The tests set one or more of these values and read
 * the result back at once as a world rect. A few go through a canvas to cover screen scaling,
 * tweens and reparenting. Without a canvas, a root object sits at the world origin; with one, the
 * canvas centre is the middle of the screen.
 */
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"
#include "engine/Tween.h"

namespace uitest {
namespace {

// Size is the anchor span times the parent's size plus sizeDelta. For centre, the pivot lands at
// 200 + 10, 150 - 20 = (210, 130), so the 100 x 50 rect starts at (160, 105).
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect inParent;      // world rect in a 400 x 300 parent whose lower-left is at (0, 0)
  Rect inResized;     // after the parent becomes 800 x 600
};

struct RectAnchoring : UiFixture, ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectAnchoring, FollowsItsAnchorsWhenTheParentResizes) {
  const AnchorCase& c = GetParam();
  // The parent sits with its lower-left corner at the screen origin.
  GameObject* root = CreateUiObject("Root");
  RectTransform* parent = RectTransform::Of(root);
  // With the pivot in the lower-left corner the parent grows to the right and upwards only. A
  // centred pivot would move that corner on the resize and shift all the expected rects.
  parent->SetPivot({0, 0});
  parent->SetSizeDelta({400, 300});
  RectTransform* r = RectTransform::Of(CreateUiObject("Child", root));
  r->SetAnchors(c.anchorMin, c.anchorMax);
  r->SetPivot(c.pivot);
  r->SetSizeDelta(c.sizeDelta);
  r->SetAnchoredPosition(c.anchoredPosition);
  ExpectRectNear(r->WorldRect(), c.inParent);
  parent->SetSizeDelta({800, 600});
  ExpectRectNear(r->WorldRect(), c.inResized);
  // The resize moves the rect, but the stored position is relative to the anchors and must not be
  // rewritten.
  ExpectNear(r->anchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectAnchoring,
    ::testing::Values(
        AnchorCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50},
                   {160, 105, 100, 50}, {360, 255, 100, 50}},
        AnchorCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {290, 240, 100, 50},
                   {690, 540, 100, 50}},
        AnchorCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}, {5, 5, 20, 20}, {5, 5, 20, 20}},
        AnchorCase{"stretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 380, 260},
                   {10, 20, 780, 560}},
        AnchorCase{"stretchTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 240, 400, 60},
                   {0, 540, 800, 60}},
        AnchorCase{"leftHalf", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 200, 300}, {0, 0, 400, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, OffsetsMoveEdgesOnly) {
  RectTransform* parent = RectTransform::Of(CreateUiObject("Parent"));
  parent->SetSizeDelta({400, 100});
  RectTransform* fill = RectTransform::Of(CreateUiObject("Fill", parent->gameObject()));
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetSizeDelta({0, 0});
  // Pull the right edge in by a quarter: a bar filled to 0.75.
  fill->SetOffsetMax({-100, fill->offsetMax().y});
  ExpectNear(fill->offsetMax(), {-100, 0});
  ExpectNear(fill->offsetMin(), {0, 0});
  // Fill stretches over -200..200. An offset of -100 brings the right edge to 100 and leaves the
  // left one alone, which gives a width of 300.
  ExpectRectNear(fill->WorldRect(), {-200, -50, 300, 100});
  // The current y is passed back in because the setter takes both axes; another value would move
  // the bottom edge.
  fill->SetOffsetMin({100, fill->offsetMin().y});
  ExpectRectNear(fill->WorldRect(), {-100, -50, 200, 100});
  EXPECT_NEAR(fill->size().y, 100, 1e-4f);
}

TEST_F(UiFixture, SizeHelpers) {
  RectTransform* parent = RectTransform::Of(CreateUiObject("Parent"));
  parent->SetSizeDelta({400, 200});
  RectTransform* r = RectTransform::Of(CreateUiObject("R", parent->gameObject()));
  r->SetAnchors({0, 0}, {0.5f, 1});
  r->SetSizeWithCurrentAnchors(Axis::Horizontal, 300);
  r->SetSizeWithCurrentAnchors(Axis::Vertical, 50);
  ExpectNear(r->size(), {300, 50});
  // The anchors span 200 x 200 of the parent, so sizeDelta is what is missing or too much: 300 -
  // 200 = 100 and 50 - 200 = -150.
  ExpectNear(r->sizeDelta(), {100, -150});
  r->SetPivot({0, 1});
  r->SetInsetAndSizeFromParentEdge(Edge::Top, 10, 40);
  r->SetInsetAndSizeFromParentEdge(Edge::Left, 20, 60);
  // The top edge is 100 - 10 = 90, so the rect starts at 90 - 40 = 50; the left edge is -200 + 20
  // = -180. Each call changes its own axis and keeps the other.
  ExpectRectNear(r->WorldRect(), {-180, 50, 60, 40});
  r->SetInsetAndSizeFromParentEdge(Edge::Right, 5, 30);
  ExpectRectNear(r->WorldRect(), {165, 50, 30, 40});
}

TEST_F(UiFixture, ScreenAndLocalPointsThroughScaleAndRotation) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("R", canvas->gameObject(), {100, 0}, {200, 100});
  Vector2 local;
  ASSERT_TRUE(r->ScreenPointToLocalPoint({640 + 50, 960 + 25}, &local));
  ExpectNear(local, {50, 25});
  EXPECT_TRUE(r->ContainsScreenPoint({640 + 99, 960 + 49}));
  EXPECT_FALSE(r->ContainsScreenPoint({640 + 101, 960}));
  r->transform().SetLocalEulerAngles({0, 0, 90});
  r->transform().SetLocalScale({2, 2, 2});
  ASSERT_TRUE(r->ScreenPointToLocalPoint({640, 960 + 100}, &local));
  // The point is 100 above the pivot. Undoing the turn of 90 degrees makes that 100 along local x,
  // and undoing the scale of 2 makes it 50.
  ExpectNear(local, {50, 0});
  ExpectNear(r->LocalPointToScreenPoint({50, 0}), {640, 1060});
  // Flat scale of zero depth (a pop-in tween's start) still converts.
  r->transform().SetLocalEulerAngles({});
  r->transform().SetLocalScale({0.5f, 0.5f, 0});
  // A zero z scale makes the full matrix impossible to invert, so the conversion has to manage
  // with the plane of the rect: 25 / 0.5 = 50.
  ASSERT_TRUE(r->ScreenPointToLocalPoint({640 + 25, 960}, &local));
  ExpectNear(local, {50, 0});
  // Edge-on after a 90 degree turn about y: no point of the screen is on it.
  r->transform().SetLocalScale({1, 1, 1});
  r->transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(r->ScreenPointToLocalPoint({640, 960}, &local));
}

TEST_F(UiFixture, WorldCornersOnAScaledCanvas) {
  // Half the width and height of the 1080 x 1920 layout, so the canvas scale is 0.5 and the 200 x
  // 100 rect covers 100 x 50 pixels around (270, 480).
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("R", canvas->gameObject(), {0, 0}, {200, 100});
  // The corners run from the lower left to the upper left, upper right and lower right.
  auto c = r->GetWorldCorners();
  ExpectNear(c[0], {220, 455});
  ExpectNear(c[1], {220, 505});
  ExpectNear(c[2], {320, 505});
  ExpectNear(c[3], {320, 455});
}

TEST_F(UiFixture, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("R", canvas->gameObject(), {0, 0}, {100, 100});
  r->SetAnchors({0, 0}, {0, 0});
  ExpectNear(r->anchoredPosition(), {0, 0});
  Tweens::LocalMove(r->transform(), {-440, -860, 0}, 0.2f).SetEase(Ease::Linear);
  rt.StepFrames(2);
  // The anchor is the canvas's lower-left corner, (-540, -960) from its centre, so a local
  // position of (-440, -860) reads as (100, 100). The two frames must cover the tween's 0.2
  // seconds.
  ExpectNear(r->anchoredPosition(), {100, 100});
  // World-space placement (a tooltip pin moved to a target's position).
  r->transform().SetPosition({300, 400, 0});
  ExpectNear(r->anchoredPosition(), {300, 400});
  // Reparenting with the world position kept keeps the screen rect.
  RectTransform* other = MakeRect("Other", canvas->gameObject(), {200, 200}, {50, 50});
  Rect before = r->WorldRect();
  r->gameObject()->SetParent(other->gameObject(), true);
  // The rect stays, so the anchored position has to change: measured from Other's lower-left
  // corner at (715, 1135), it becomes (-415, -735).
  ExpectRectNear(r->WorldRect(), before);
  // Without it the anchored position is kept and the next canvas update places it.
  Vector2 ap = r->anchoredPosition();
  r->gameObject()->SetParent(canvas->gameObject(), false);
  // Needed before the world rect is read, since the move to the new parent is not applied until
  // the canvas updates.
  canvas->UpdateCanvas();
  ExpectNear(r->anchoredPosition(), ap);
  // Anchored to the canvas's lower-left corner, which is the screen origin.
  ExpectRectNear(r->WorldRect(), {ap.x - 50, ap.y - 50, 100, 100});
}

TEST_F(UiFixture, PivotChangeKeepsTheAnchoredPoint) {
  RectTransform* parent = RectTransform::Of(CreateUiObject("P"));
  parent->SetSizeDelta({400, 400});
  RectTransform* r = RectTransform::Of(CreateUiObject("R", parent->gameObject()));
  r->SetSizeDelta({100, 100});
  r->SetPivot({0, 0});
  ExpectRectNear(r->WorldRect(), {0, 0, 100, 100});
  // Children keep their place relative to the rectangle's anchors.
  RectTransform* child = RectTransform::Of(CreateUiObject("C", r->gameObject()));
  child->SetAnchors({1, 1}, {1, 1});
  child->SetSizeDelta({10, 10});
  ExpectRectNear(child->WorldRect(), {95, 95, 10, 10});
  r->SetPivot({1, 1});
  // The pivot stays on the parent's centre, so the rect flips from the upper right of that point
  // to the lower left.
  ExpectRectNear(r->WorldRect(), {-100, -100, 100, 100});
  // The child hangs on the upper-right corner, which moved from (100, 100) to (0, 0), and it stays
  // centred there.
  ExpectRectNear(child->WorldRect(), {-5, -5, 10, 10});
}

}  // namespace
}  // namespace uitest
