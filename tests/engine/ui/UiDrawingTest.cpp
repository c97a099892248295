/*
 * Builds small widget trees, collects them into a draw list and checks the items a renderer would
 * receive. Building walks the canvases in sorting order and their objects from parent to child,
 * and on the way combines group alpha, mask rectangles and button tints into each item. Widgets
 * that would show nothing are left out of the list, so several tests look for a missing name.
 * Positions and clips are in canvas pixels whatever the screen size. Tests change a widget and
 * build again, since a list is a snapshot.
 */
#include "engine/ui/UiDrawing.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

struct Drawing : UiFixture {
  DrawList Build() {
    DrawList list;
    BuildUiDrawList(list);
    return list;
  }
  // The result points into the list, so the list must outlive it. Calling this on a temporary
  // Build() works only within the same full expression. Null means no item has that name, which is
  // how tests check that something is not drawn.
  static const DrawItem* Find(const DrawList& l, const std::string& name) {
    for (const auto& i : l.ui)
      if (i.debugName == name) return &i;
    return nullptr;
  }
  static std::vector<std::string> Names(const DrawList& l) {
    std::vector<std::string> out;
    for (const auto& i : l.ui) out.push_back(i.debugName);
    return out;
  }
};

TEST_F(Drawing, ItemsAreInCanvasPixelsOfAScaledCanvas) {
  // Half the 1080 x 1920 reference, so the canvas scale is 0.5 while the item keeps its unscaled
  // numbers.
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Panel", canvas->gameObject(), {100, 0}, {200, 100});
  img->SetSprite("panel_bg");
  img->SetColor({1, 0, 0, 0.5f});
  // The anchored position now places the panel's top left corner: 540 + 100 = 640 across and 960
  // up.
  RectTransform::Of(img->gameObject())->SetPivot({0, 1});
  DrawList list = Build();
  EXPECT_EQ(list.canvasScale, 0.5f);
  ASSERT_EQ(list.ui.size(), 1u);
  const DrawItem& d = list.ui[0];
  EXPECT_EQ(d.space, DrawSpace::Screen);
  EXPECT_EQ(d.kind, DrawKind::Sprite);
  EXPECT_EQ(d.sprite, "panel_bg");
  ExpectNear(d.size, {200, 100});
  ExpectNear(d.pivot, {0, 1});
  // The pivot point of the panel in canvas pixels (1080 x 1920 canvas).
  ExpectNear(d.transform.MultiplyPoint({0, 0, 0}), {640, 960});
  // From a top left pivot, (200, -100) is the bottom right corner.
  ExpectNear(d.transform.MultiplyPoint({200, -100, 0}), {840, 860});
  EXPECT_EQ(d.color, (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(d.clip.has_value());
}

TEST_F(Drawing, OrderFollowsCanvasesThenTheHierarchy) {
  Canvas* front = MakeCanvas("Front", 2);
  Canvas* back = MakeCanvas("Back", 1);
  Image* a = MakeImage("A", front->gameObject(), {0, 0}, {10, 10});
  MakeImage("A1", a->gameObject(), {0, 0}, {10, 10});
  MakeImage("B", front->gameObject(), {0, 0}, {10, 10});
  MakeImage("C", back->gameObject(), {0, 0}, {10, 10});
  // An inactive object and a disabled image are two separate ways to be skipped, and both are
  // tried here.
  GameObject* hidden = MakeImage("Hidden", back->gameObject(), {0, 0}, {10, 10})->gameObject();
  hidden->SetActive(false);
  MakeImage("Off", back->gameObject(), {0, 0}, {10, 10})->SetEnabled(false);
  DrawList list = Build();
  // Back comes first although it was created second, because its sorting order is lower. Within
  // Front, A is followed by its child A1 before its sibling B, so children cover their parents.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"C", "A", "A1", "B"}));
  EXPECT_EQ(list.ui[0].layer, 1);
  EXPECT_EQ(list.ui[1].layer, 2);
  // The order runs on across canvases and does not restart at each one.
  for (size_t i = 0; i < list.ui.size(); ++i) EXPECT_EQ(list.ui[i].order, static_cast<int>(i));
}

TEST_F(Drawing, CanvasGroupsMultiplyAlphaAndHideAtZero) {
  Canvas* canvas = MakeCanvas();
  GameObject* outer = CreateUiObject("Outer", canvas->gameObject());
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = CreateUiObject("Inner", outer);
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Image* img = MakeImage("Img", inner, {0, 0}, {10, 10});
  img->SetAlpha(0.8f);
  MakeImage("Direct", outer, {0, 0}, {10, 10});
  DrawList list = Build();
  // The image's own 0.8 times both groups' 0.5 gives 0.2.
  EXPECT_NEAR(Find(list, "Img")->color.a, 0.2f, 1e-6f);
  EXPECT_NEAR(Find(list, "Direct")->color.a, 0.5f, 1e-6f);
  // The inner group still applies but cuts off the outer one, so the result is 0.8 * 0.5 = 0.4.
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_NEAR(Find(Build(), "Img")->color.a, 0.4f, 1e-6f);
  innerGroup->SetAlpha(0);
  EXPECT_EQ(Find(Build(), "Img"), nullptr);
  // An image whose own alpha is zero is dropped as well, even with its group fully opaque.
  img->SetAlpha(0);
  innerGroup->SetAlpha(1);
  EXPECT_EQ(Find(Build(), "Img"), nullptr);
}

TEST_F(Drawing, MasksClipInCanvasPixelsAndIntersect) {
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas();
  RectTransform* outer = MakeRect("Outer", canvas->gameObject(), {0, 0}, {400, 200});
  outer->gameObject()->AddComponent<RectMask2D>();
  Image* inOuter = MakeImage("InOuter", outer->gameObject(), {0, 0}, {1000, 1000});
  RectTransform* inner = MakeRect("Inner", outer->gameObject(), {150, 0}, {200, 400});
  inner->gameObject()->AddComponent<RectMask2D>();
  MakeImage("InInner", inner->gameObject(), {0, 0}, {50, 50});
  Image* away = MakeImage("Away", inner->gameObject(), {0, 0}, {50, 50});
  DrawList list = Build();
  ASSERT_TRUE(Find(list, "InOuter")->clip.has_value());
  // The mask is centred at (540, 960), so its corner is at 540 - 200 = 340 and 960 - 100 = 860.
  // The halved screen does not change these numbers.
  ExpectRectNear(*Find(list, "InOuter")->clip, {340, 860, 400, 200});
  // The inner mask spans x 590 to 790 but the outer one ends at 740, leaving a width of 150. Its
  // height of 400 is cut to the outer 200.
  ExpectRectNear(*Find(list, "InInner")->clip, {590, 860, 150, 200});
  // Moved under the outer mask's edge but out of both: clipped away entirely.
  inner->SetAnchoredPosition({500, 0});
  list = Build();
  // The inner mask now starts at x 940, past the outer edge at 740, so the intersection is empty
  // and its images are not listed at all.
  EXPECT_EQ(Find(list, "InInner"), nullptr);
  EXPECT_EQ(Find(list, "Away"), nullptr);
  EXPECT_NE(Find(list, "InOuter"), nullptr);
  (void)inOuter;
  (void)away;
}

TEST_F(Drawing, TextAndImageKinds) {
  Canvas* canvas = MakeCanvas();
  auto* label = CreateUiObject("Label", canvas->gameObject())->AddComponent<Text>();
  label->SetText("<color=#FF0000>150</color><sprite name=\"Coin\">");
  label->SetFontSize(48);
  label->SetAlignment(TextAlign::MiddleLeft);
  // A label without text gives no item, so its name is missing from the list below.
  CreateUiObject("Empty", canvas->gameObject())->AddComponent<Text>();
  Image* bar = MakeImage("Bar", canvas->gameObject(), {0, 0}, {300, 40});
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
  bar->SetFillAmount(0.25f);
  Image* panel = MakeImage("Panel", canvas->gameObject(), {0, 0}, {300, 300});
  panel->SetType(Image::Type::Sliced);
  panel->SetSliceBorder(24);
  DrawList list = Build();
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Label", "Bar", "Panel"}));
  const DrawItem* t = Find(list, "Label");
  EXPECT_EQ(t->kind, DrawKind::Text);
  // The item keeps the raw markup, while the label's visible text has neither tags nor the sprite.
  EXPECT_EQ(t->text, "<color=#FF0000>150</color><sprite name=\"Coin\">");
  EXPECT_EQ(t->fontSize, 48);
  EXPECT_EQ(t->align, TextAlign::MiddleLeft);
  EXPECT_TRUE(t->richText);
  EXPECT_EQ(label->visibleText(), "150");
  const DrawItem* b = Find(list, "Bar");
  EXPECT_EQ(b->fill, FillMethod::Horizontal);
  EXPECT_EQ(b->fillOrigin, 1);
  EXPECT_EQ(b->fillAmount, 0.25f);
  // A sliced image must report no fill, so a renderer can tell it from a filled one.
  EXPECT_EQ(Find(list, "Panel")->fill, FillMethod::None);
  EXPECT_TRUE(Find(list, "Panel")->sliced);
  EXPECT_EQ(Find(list, "Panel")->sliceBorder, 24);
}

TEST_F(Drawing, FilledImagesCarryTheirCoveredPolygon) {
  Canvas* canvas = MakeCanvas();
  Image* timer = MakeImage("Timer", canvas->gameObject(), {0, 0}, {200, 100});
  timer->SetType(Image::Type::Filled);
  timer->SetFillMethod(FillMethod::Radial180);
  timer->SetFillAmount(0.6f);
  MakeImage("Plain", canvas->gameObject(), {0, 0}, {10, 10});
  DrawList list = Build();
  const DrawItem* t = Find(list, "Timer");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->resolved);
  // The item carries the same polygon the image computes for itself, so a renderer need not repeat
  // the radial geometry.
  EXPECT_EQ(t->fillPolygon, timer->CoveredPolygon());
  EXPECT_TRUE(Find(list, "Plain")->fillPolygon.empty());
  timer->SetFillAmount(0);
  // At zero fill the item is still listed, with an empty polygon. A plain image has an empty one
  // too, so emptiness alone does not tell the two apart.
  EXPECT_TRUE(Find(Build(), "Timer")->fillPolygon.empty());
}

TEST_F(Drawing, PreserveAspectFitsTheSpriteAndCentresIt) {
  UiMetrics::SetSpriteSizer([](const std::string& s) -> std::optional<Vector2> {
    if (s == "square") return Vector2{50, 50};
    return std::nullopt;
  });
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Icon", canvas->gameObject(), {0, 0}, {200, 100});
  img->SetSprite("square");
  img->SetPreserveAspect(true);
  RectTransform::Of(img->gameObject())->SetPivot({0, 0});
  DrawList list = Build();
  // The 50 x 50 sprite grows to 100 x 100, the largest square the rect holds. That leaves 100
  // spare pixels across, half on each side, so its left edge is at 540 + 50 = 590.
  const DrawItem& d = list.ui[0];
  ExpectNear(d.size, {100, 100});
  // Centred in the 200 x 100 rect whose corner is the pivot.
  ExpectNear(d.transform.MultiplyPoint({-d.pivot.x * d.size.x, -d.pivot.y * d.size.y, 0}), {590, 960});
  // A sprite of unknown size has no aspect to keep and fills the whole rect.
  img->SetSprite("unknown");
  ExpectNear(Build().ui[0].size, {200, 100});
}

TEST_F(Drawing, ButtonStateTintsItsGraphic) {
  MakeEventSystem();
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Btn", canvas->gameObject(), {0, 0}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  EXPECT_EQ(Build().ui[0].color, Color::white());
  PointerInput::Down(0, Centre());
  EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
  // The press shows in the next build without stepping a frame, and so does a direct
  // SetInteractable. A change made through a canvas group needs one frame.
  EXPECT_EQ(Build().ui[0].color, button->colors.pressedColor);
  PointerInput::Up(0, Centre());
  EXPECT_EQ(button->currentState(), Selectable::State::Selected);
  button->SetInteractable(false);
  EXPECT_EQ(Build().ui[0].color, button->colors.disabledColor);
  // A canvas group switching interaction off shows by the next frame.
  button->SetInteractable(true);
  canvas->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
  rt.Step();
  EXPECT_EQ(Build().ui[0].color, button->colors.disabledColor);
}

}  // namespace
}  // namespace uitest
