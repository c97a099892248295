/*
 * Opens the manager's three tooltips at points of the canvas and checks where frame, box and
 * arrows end up and what the texts and cells hold. A tooltip opens above its target, or below it
 * when the target is high, and near a side it is brought back inside. The plain one moves its
 * whole frame for that, while the other two slide the box within the frame.
 */
#include <gtest/gtest.h>

#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "core/ui/tooltip/PopupTooltip.h"
#include "core/ui/tooltip/PopupTooltipPackage.h"
#include "core/ui/tooltip/PopupTooltipResource.h"
#include "engine/ui/Text.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;

namespace {

class Visual : public IResourceVisual {
 public:
  explicit Visual(std::string n = "Coin_name") : name(std::move(n)) {}
  std::string name;
  bool VisualReward() const override { return true; }
  std::string GetIcon(EUIResourceResolution) const override { return "ui/icon_coin"; }
  std::string GetBG(EUIResourceResolution) const override { return "ui/item_bg_common"; }
  std::string GetBorder(EUIResourceResolution) const override { return "ui/item_border"; }
  std::string GetName() const override { return name; }
  std::string GetDesc() const override { return "desc of " + name; }
  std::string GetTextValue() const override { return "10"; }
};

struct Tooltips : PopupFixture {
  // The world position of a point of the canvas, from its centre.
  engine::Vector3 At(engine::Vector2 canvasPoint) {
    auto* rt2 = UiStyle::MakeRect("Target", canvas, canvasPoint, {10, 10});
    // Layout is brought up to date first, so the world position read next belongs to the new
    // rect's place.
    engine::ui::Canvas::ForceUpdateCanvases();
    return rt2->transform().position();
  }
  static void ExpectAt(engine::ui::RectTransform* r, engine::Vector2 p) {
    EXPECT_NEAR(r->anchoredPosition().x, p.x, 0.01f);
    EXPECT_NEAR(r->anchoredPosition().y, p.y, 0.01f);
  }
};

struct FlipCase {
  const char* name;
  engine::Vector2 target;
  engine::Vector2 frame;
  // True when the box lies below the target, so that the arrow sits on its top edge.
  bool arrowTop;
};

class PlainTooltip : public Tooltips, public ::testing::WithParamInterface<FlipCase> {};

// The flip offset is applied first and the limits second: 900 - 156 gives 744, which is kept,
// while -950 + 156 gives -794 and is raised to -760. Across, 500 and -520 are cut to 230 and -230.
TEST_P(PlainTooltip, FlipsAtTheMarkerAndIsPulledInsideTheCorners) {
  const FlipCase& c = GetParam();
  PopupTooltip* tip = manager->ShowPopupTooltip(At(c.target), "Grill", "Cooks faster");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->txtTitle->text(), "Grill");
  EXPECT_EQ(tip->txtDesc->text(), "Cooks faster");
  ExpectAt(tip->bgAnim.Get(), c.frame);
  ExpectAt(tip->bg.Get(), {0, 0});
  EXPECT_EQ(tip->arrowTop->activeSelf(), c.arrowTop);
  EXPECT_EQ(tip->arrowBottom->activeSelf(), !c.arrowTop);
}

// Frame 600 x 260 (flip 0.6 x 260 = 156); markers at (230, 760) and (-230, -760).
INSTANTIATE_TEST_SUITE_P(Targets, PlainTooltip,
                         ::testing::Values(FlipCase{"BelowTheFlipGoesUp", {0, 0}, {0, 156}, false},
                                           FlipCase{"AtTheFlipHeightGoesDown", {0, 760}, {0, 604}, true},
                                           FlipCase{"BottomRightCorner", {500, -950}, {230, -760}, false},
                                           FlipCase{"TopLeftCorner", {-520, 900}, {-230, 744}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frame position plus box offset gives the box centre: 400 - 130 is 270 and -450 + 180 is -270, so
// the centre stops 270 from the middle on either side. The frame moves 132 vertically, up for a
// target at height 0 and down for one at 800.
TEST_F(Tooltips, ResourceTooltipKeepsItsFrameAtTheTargetAndSlidesTheBox) {
  auto coin = std::make_shared<Visual>();
  PopupTooltipResource* tip = manager->ShowPopupTooltipResource(At({400, 0}), coin);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->txtTitle->text(), "Coin_name");
  EXPECT_EQ(tip->txtDesc->text(), "desc of Coin_name");
  ExpectAt(tip->bgAnim.Get(), {400, 132});
  ExpectAt(tip->bg.Get(), {-130, 0});
  EXPECT_TRUE(tip->arrowBottom->activeSelf());

  tip = manager->ShowPopupTooltipResource(At({-450, 800}), coin);
  ExpectAt(tip->bgAnim.Get(), {-450, 668});
  ExpectAt(tip->bg.Get(), {180, 0});
  EXPECT_TRUE(tip->arrowTop->activeSelf());

  tip = manager->ShowPopupTooltipResource(At({0, 0}), coin);
  ExpectAt(tip->bg.Get(), {0, 0});  // re-placed for the new target without closing
  EXPECT_EQ(manager->OpenPopups().size(), 1u);
}

TEST_F(Tooltips, PackageTooltipGrowsItsCellsAndHidesSpareOnes) {
  ResourceVisualList three{std::make_shared<Visual>("a"), std::make_shared<Visual>("b"), std::make_shared<Visual>("c")};
  PopupTooltipPackage* tip = manager->ShopPopupTooltipPackage(At({0, -300}), three);
  ASSERT_NE(tip, nullptr);
  ASSERT_EQ(tip->lstItems.size(), 3u);
  float wide = tip->bg->size().x;
  // Three cells of 170, two gaps of 16 and a fixed 50 make 592.
  EXPECT_NEAR(wide, 3 * 170 + 2 * 16 + 50, 0.5f);
  EXPECT_NEAR(tip->bgAnim->size().x, wide, 0.5f);
  EXPECT_NEAR(tip->bgAnim->anchoredPosition().y, -300 + 0.6f * tip->bg->size().y, 0.5f);

  ResourceVisualList one{std::make_shared<Visual>("d")};
  tip = manager->ShopPopupTooltipPackage(At({0, -300}), one);
  ASSERT_EQ(tip->lstItems.size(), 3u) << "cells are never destroyed";
  EXPECT_TRUE(tip->lstItems[0]->gameObject()->activeSelf());
  EXPECT_FALSE(tip->lstItems[1]->gameObject()->activeSelf());
  EXPECT_FALSE(tip->lstItems[2]->gameObject()->activeSelf());
  // Hidden cells take no width: a single cell needs no gap and makes 220.
  EXPECT_NEAR(tip->bg->size().x, 170 + 50, 0.5f);

  ResourceVisualList four{std::make_shared<Visual>("e"), std::make_shared<Visual>("f"), std::make_shared<Visual>("g"),
                          std::make_shared<Visual>("h")};
  tip = manager->ShopPopupTooltipPackage(At({460, -300}), four);
  ASSERT_EQ(tip->lstItems.size(), 4u);
  // The two cells hidden by the one-item list must come back, along with a new fourth.
  for (auto& cell : tip->lstItems) EXPECT_TRUE(cell->gameObject()->activeSelf());
  // A target at 460 and a box moved by -260 put the box centre at 200.
  ExpectAt(tip->bg.Get(), {200 - 460, 0});
}

// The tooltip leaves the stack on the press itself, while its object may take up to the 0.3 s
// stepped here to go inactive.
TEST_F(Tooltips, TappingOutsideClosesATooltip) {
  PopupTooltip* tip = manager->ShowPopupTooltip(At({0, 0}), "t", "d");
  tip->buttonClose->Press();
  EXPECT_TRUE(manager->OpenPopups().empty());
  StepSeconds(0.3f);
  EXPECT_FALSE(tip->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->IsPaused()) << "tooltips let the kitchen run";
}

}  // namespace
