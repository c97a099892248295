/*
 * Checks the screen components that work on UI rectangles: the canvas match set by the resolution
 * manager, the trimming of a panel to the safe area, the scaling of a child to its rectangle and
 * the registration of the popup root. Each test builds its own small UI tree, changes a size or
 * safe area, and steps the runtime so that the components can react. Results are then read from
 * the rectangles, scales or static accessor.
 */
#include <gtest/gtest.h>

#include "core/CoreHooks.h"
#include "core/screen/RectFit.h"
#include "core/screen/RectTransformCalculator.h"
#include "core/screen/ResolutionManager.h"
#include "core/screen/SafeArea.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

void SetUiScreens(int w, int h) {
  Screen::SetSize(w, h);
  ui::Screen::SetSize(w, h);
}

struct CoreScreenUi : ::testing::Test {
  void TearDown() override {
    Screen::SetSize(1080, 1920);
  }
  Runtime rt;
};

TEST_F(CoreScreenUi, CanvasMatchFitsTheReferenceOnEveryShape) {
  auto* camGo = GameObject::Create("Main Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->SetOrthographicSize(9.6f);
  auto* canvasGo = ui::CreateUiObject("Canvas");
  auto* canvas = canvasGo->AddComponent<ui::Canvas>();
  auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
  auto* go = GameObject::CreateInactive("ResolutionManager");
  // Camera and scaler are assigned before activation, so the manager has both when it starts.
  auto* rm = go->AddComponent<ResolutionManager>();
  rm->mainCam = Ref<Camera>(cam);
  rm->canvasScaler = Ref<ui::CanvasScaler>(scaler);
  go->SetActive(true);

  struct Case { int w, h; float match; Vector2 canvasSize; };
  // For 1440 by 1920 the width ratio is 4/3 and the height ratio 1. A match of 2/3 leaves a third
  // of the width's weight, so the scale is (4/3)^(1/3), about 1.1006, and 1440 / 1.1006 gives
  // 1308.3. At match 1 only the height counts, at match 0 only the width.
  const Case cases[] = {
      {1080, 1920, 0.0f, {1080, 1920}},
      {1440, 1920, 0.6666667f, {1308.3f, 1744.3f}},
      {1620, 1920, 1.0f, {1620, 1920}},  // as wide as the match allows: the full height
      {1080, 2400, 0.0f, {1080, 2400}},  // taller: the full width
  };
  for (const auto& c : cases) {
    SetUiScreens(c.w, c.h);
    rt.Step();
    EXPECT_NEAR(scaler->matchWidthOrHeight, c.match, 1e-5f) << c.w << "x" << c.h;
    // The step has only changed the match value; the canvas is updated here so that the size read
    // next already reflects it.
    canvas->UpdateCanvas();
    Vector2 size = ui::RectTransform::Of(canvasGo)->size();
    EXPECT_NEAR(size.x, c.canvasSize.x, 0.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(size.y, c.canvasSize.y, 0.5f) << c.w << "x" << c.h;
  }
}

TEST_F(CoreScreenUi, RectFitTakesTheUnsafeTopOffOneFrameAfterStart) {
  struct Case { int platform; float expectedTop; };
  // The safe area ends at 2400 of 2532, which leaves 132 pixels at the top. On the iPhone platform
  // half of that, 66, is taken off; on the other platform the full 132.
  const Case cases[] = {{CoreHooks::kIPhonePlayer, 1.0f - 66.0f / 2532.0f},
                        {CoreHooks::kLinuxPlayer, 1.0f - 132.0f / 2532.0f}};
  for (const auto& c : cases) {
    SetUiScreens(1170, 2532);
    ui::Screen::SetSafeArea({0, 0, 1170, 2400});
    CoreHooks::SetRuntimePlatform(c.platform);
    auto* canvasGo = ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<ui::Canvas>();
    auto* panel = ui::CreateUiObject("Panel", canvasGo);
    auto* rect = ui::RectTransform::Of(panel);
    rect->SetAnchors({0, 0}, {1, 1});
    // These offsets are not zero so that the test can see them being cleared when the anchors are
    // set.
    rect->SetOffsetMax({-20, -30});
    panel->AddComponent<RectFit>();
    rt.Step();
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));  // not before the next frame
    rt.Step();
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, c.expectedTop) << c.platform;
    EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
  }
}

TEST_F(CoreScreenUi, CalculatorScalesItsChildToTheRectangle) {
  auto* canvasGo = ui::CreateUiObject("Canvas");
  canvasGo->AddComponent<ui::Canvas>();
  auto* box = ui::CreateUiObject("Box", canvasGo);
  auto* rect = ui::RectTransform::Of(box);
  // Both sizes used here fit a scale of the longer side divided by 2048: 1024 gives 0.5 and,
  // further down, 4096 gives 2. The same factor goes to x and y, so the child keeps its
  // proportions.
  rect->SetSizeDelta({1024, 512});
  rect->SetAnchoredPosition({10, 20});
  auto* child = ui::CreateUiObject("Picture", box);
  auto* calc = box->AddComponent<RectTransformCalculator>();
  // Both references are still empty in this frame, and the component has to tolerate that.
  rt.Step();  // nothing set: nothing happens
  calc->rectTransform = Ref<ui::RectTransform>(rect);
  calc->childRect = Ref<ui::RectTransform>(ui::RectTransform::Of(child));
  rt.Step();
  EXPECT_EQ(calc->size, Vector2(1024, 512));
  EXPECT_EQ(calc->totalSize, Vector2(1024, 512));
  EXPECT_EQ(calc->anchoredPosition, Vector2(10, 20));
  EXPECT_FLOAT_EQ(child->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(child->transform().localScale().y, 0.5f);
  // The height is now the longer side, so it decides the scale instead of the width.
  rect->SetSizeDelta({300, 4096});
  rt.Step();
  EXPECT_FLOAT_EQ(child->transform().localScale().x, 2.0f);
}

TEST_F(CoreScreenUi, SafeAreaBecomesThePopupRootWhenItStarts) {
  EXPECT_EQ(SafeArea::Current(), nullptr);
  auto* root = ui::CreateUiObject("SafeArea")->AddComponent<SafeArea>();
  // Creating the component is not enough: it registers when it starts, which takes a step.
  // Destroying it clears the accessor again, so no dead root is handed out.
  EXPECT_EQ(SafeArea::Current(), nullptr);
  rt.Step();
  EXPECT_EQ(SafeArea::Current(), root);
  DestroyImmediate(root->gameObject());
  EXPECT_EQ(SafeArea::Current(), nullptr);
}

}  // namespace
