/*
 * Checks how a canvas takes its scale and size from the screen, and the order in which canvases
 * draw. The tests build canvases with the fixture's helpers and read back scale factors,
 * rectangles and DrawOrder. Where the screen or the scaler changes after a canvas was fitted,
 * UpdateCanvas or a runtime step must refit it before sizes are read again.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

struct MatchCase {
  int width, height;
  float match;         // as the screen-fit code chooses it for this shape
  // Screen pixels per canvas pixel: a 540 x 960 screen at 0.5 gives a canvas of 1080 x 1920.
  float expectedScale;
};

// UiFixture already brings in the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class CanvasMatch : public UiFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CanvasMatch, ScalesTheReferenceByTheLogBlendOfWidthAndHeight) {
  const MatchCase& c = GetParam();
  // Set before the canvas is made, as no frame runs in this test to refit it.
  Screen::SetSize(c.width, c.height);
  Canvas* canvas = MakeCanvas("Canvas", 0, c.match);
  EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
  // The canvas covers the screen: its rect is the screen in canvas pixels.
  auto* rt = RectTransform::Of(canvas->gameObject());
  ExpectNear(rt->size(), {c.width / c.expectedScale, c.height / c.expectedScale}, 0.05f);
  // Corners 0 and 2 are opposite ones, bottom left and top right, and are in screen pixels because
  // the canvas scale is applied.
  auto corners = rt->GetWorldCorners();
  ExpectNear(corners[0], {0, 0}, 0.01f);
  ExpectNear(corners[2], {static_cast<float>(c.width), static_cast<float>(c.height)}, 0.01f);
}

// The reference is 1080 x 1920. Match 0 looks at width alone (720 / 1080 = 0.66667 at any height),
// match 1 at height alone (1920 / 1920 = 1 for the 1620 wide screen).
INSTANTIATE_TEST_SUITE_P(
    ReferenceScreens, CanvasMatch,
    ::testing::Values(MatchCase{1080, 1920, 0.0f, 1.0f},
                      // 2 ^ ((1 - 0.6667) * log2(1440 / 1080))
                      MatchCase{1440, 1920, 0.6667f, 1.10064f},
                      MatchCase{1620, 1920, 1.0f, 1.0f},
                      MatchCase{1080, 2400, 0.0f, 1.0f},
                      // Half-size window of the desktop build.
                      MatchCase{540, 960, 0.0f, 0.5f},
                      // Width matched on a tall screen: height beyond the reference.
                      MatchCase{720, 1600, 0.0f, 0.66667f}));

TEST_F(UiFixture, MatchScaleIsTheLogLerp) {
  // Width is doubled and height unchanged, so the logs 1 and 0 average to 0.5 and the scale is 2 ^
  // 0.5. A plain average of the ratios would give 1.5.
  EXPECT_NEAR(CanvasScaler::MatchScale({2160, 1920}, {1080, 1920}, 0.5f), std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(CanvasScaler::MatchScale({1080, 3840}, {1080, 1920}, 1.0f), 2.0f, 1e-5f);
  // An empty screen has no usable logarithm; the scale falls back to 1.
  EXPECT_EQ(CanvasScaler::MatchScale({0, 0}, {1080, 1920}, 0.5f), 1.0f);
}

TEST_F(UiFixture, ConstantPixelSizeAndNoScaler) {
  Screen::SetSize(800, 600);
  GameObject* go = CreateUiObject("Plain");
  auto* c = go->AddComponent<Canvas>();
  c->UpdateCanvas();
  EXPECT_EQ(c->scaleFactor(), 1.0f);
  ExpectNear(RectTransform::Of(go)->size(), {800, 600});
  auto* s = go->AddComponent<CanvasScaler>();
  s->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s->scaleFactor = 2;
  // At a constant factor of 2 the canvas is 800 / 2 by 600 / 2, with no reference size involved.
  c->UpdateCanvas();
  ExpectNear(RectTransform::Of(go)->size(), {400, 300});
}

TEST_F(UiFixture, ResizingTheScreenRefitsOnTheNextFrame) {
  Canvas* canvas = MakeCanvas();
  // A bar stretched along the top, 200 high.
  RectTransform* bar = MakeRect("Bar", canvas->gameObject(), {0, 0}, {0, 200});
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  // The bar hangs from the canvas top by its pivot, so its lower edge is at 1920 - 200 = 1720, and
  // at 2400 - 200 = 2200 after the resize.
  ExpectRectNear(bar->WorldRect(), {0, 1720, 1080, 200});
  Screen::SetSize(1080, 2400);
  rt.Step();  // the canvas refits in LateUpdate
  ExpectRectNear(bar->WorldRect(), {0, 2200, 1080, 200});
}

TEST_F(UiFixture, NestedCanvasSortingAndScale) {
  Canvas* root = MakeCanvas("Root", 3);
  GameObject* inner = CreateUiObject("Inner", root->gameObject());
  auto* nested = inner->AddComponent<Canvas>();
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  EXPECT_EQ(nested->renderOrder(), 3);
  nested->SetSortingOrder(10);
  // The nested canvas keeps its own 10 but draws with the root's 3 until it overrides sorting.
  EXPECT_EQ(nested->renderOrder(), 3);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->renderOrder(), 10);
  Canvas* low = MakeCanvas("Low", -1);
  auto order = Canvas::DrawOrder();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], low);
  EXPECT_EQ(order[1], root);
  EXPECT_EQ(order[2], nested);
}

// The draw order keeps up with canvases made, hidden, shown and destroyed;
// equal orders draw in creation order.
TEST_F(UiFixture, DrawOrderFollowsCanvasesComingAndGoing) {
  Canvas* a = MakeCanvas("A", 0);
  Canvas* b = MakeCanvas("B", 0);
  Canvas* c = MakeCanvas("C", 0);
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{a, b, c}));
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{a, c}));
  b->gameObject()->SetActive(true);
  // A lower order goes ahead of a and b although c was made last.
  c->SetSortingOrder(-1);
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{c, a, b}));
  engine::Destroy(a->gameObject());
  rt.Step();  // destroyed at the frame's end
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{c, b}));
  // Takes effect at once, so the order is read without a step, unlike after Destroy above.
  engine::DestroyImmediate(c->gameObject());
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{b}));
}

}  // namespace
}  // namespace uitest
