// Layout groups, content size fitters and when layouts rebuild.
#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// A 400 x 200 group centred at the origin (its rect spans -200..200, -100..100).
struct Layout : UiFixture {
  // Creates the group and stores it in the fixture, where Child, Preferred and Rebuild pick it up.
  // Call it, or set group by hand, before any of them.
  template <typename G>
  G* MakeGroup(Vector2 size = {400, 200}) {
    group = CreateUiObject("Group");
    RectTransform::Of(group)->SetSizeDelta(size);
    return group->AddComponent<G>();
  }
  // Adds an object under whatever group points at now, after the children already there. This
  // order is the order in which the layout places them.
  RectTransform* Child(const std::string& name, Vector2 size) {
    RectTransform* r = RectTransform::Of(CreateUiObject(name, group));
    r->SetSizeDelta(size);
    return r;
  }
  // The rect starts at 1 x 1, so a test that later finds the preferred size knows that the layout
  // has set it.
  RectTransform* Preferred(const std::string& name, float w, float h) {
    RectTransform* r = Child(name, {1, 1});
    auto* e = r->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(w);
    e->SetPreferredHeight(h);
    return r;
  }
  // Lays out the current group at once, without a canvas or a frame. After a swap of group it
  // would start from the wrong object.
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(group)); }
  // The parent for new children and the root for Rebuild. Some tests point it at an inner group
  // for a while and then put it back.
  GameObject* group = nullptr;
};

// Rects here are x, y, width and height, with x and y at the lower-left corner and y growing
// upwards.
struct AlignCase {
  TextAnchor align;
  Rect first, last;  // world rects of the first and last child
};

struct HorizontalAlign : Layout, ::testing::WithParamInterface<AlignCase> {};

TEST_P(HorizontalAlign, PadsSpacesAndAlignsFixedSizeChildren) {
  auto* g = MakeGroup<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom. The expected rects bear it out: the first child starts
  // at -200 + 10 = -190, and the last one, aligned right, ends at 200 - 20 = 180.
  g->SetPadding({10, 20, 30, 40});
  g->SetSpacing(5);
  // With size control and expansion both off, the children keep their own sizes and the spare room
  // is left for the alignment to share out.
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  g->SetChildAlignment(GetParam().align);
  RectTransform* a = Child("A", {50, 30});
  RectTransform* b = Child("B", {60, 40});
  RectTransform* c = Child("C", {70, 50});
  Rebuild();
  ExpectRectNear(a->WorldRect(), GetParam().first);
  ExpectRectNear(c->WorldRect(), GetParam().last);
  // The middle one sits spacing away from both.
  EXPECT_NEAR(b->WorldRect().xMin(), a->WorldRect().xMax() + 5, 1e-3f);
  EXPECT_NEAR(c->WorldRect().xMin(), b->WorldRect().xMax() + 5, 1e-3f);
  ExpectNear(b->size(), {60, 40});
}

// The row needs 50 + 60 + 70 + 2 * 5 = 190 of the 370 inside the padding, leaving 180. Centred, it
// starts at -190 + 90 = -100; aligned right, at -190 + 180 = -10. Vertically each child is aligned
// by itself between -60 and 70, so the 30 high one is centred at -10..20.
INSTANTIATE_TEST_SUITE_P(Alignments, HorizontalAlign,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, {-190, 40, 50, 30}, {-70, 20, 70, 50}},
                                           AlignCase{TextAnchor::MiddleCenter, {-100, -10, 50, 30}, {20, -20, 70, 50}},
                                           AlignCase{TextAnchor::LowerRight, {-10, -60, 50, 30}, {110, -60, 70, 50}}));

// Relies on the group's defaults, which control and expand the children on both axes. That is why
// the 20 high children fill the full height of 200 at first.
TEST_F(Layout, HorizontalControlsAndExpandsChildSizes) {
  auto* g = MakeGroup<HorizontalLayoutGroup>();
  g->SetSpacing(10);
  RectTransform* a = Preferred("A", 50, 20);
  RectTransform* b = Preferred("B", 100, 20);
  RectTransform* c = Preferred("C", 50, 20);
  Rebuild();
  // 180 spare pixels shared by three expanding children.
  ExpectRectNear(a->WorldRect(), {-200, -100, 110, 200});
  // The preferred widths and gaps take 50 + 100 + 50 + 20 = 220 of 400. Each child gets 180 / 3 =
  // 60 more, so this one is 160 wide and starts at -200 + 110 + 10 = -80.
  ExpectRectNear(b->WorldRect(), {-80, -100, 160, 200});
  ExpectRectNear(c->WorldRect(), {90, -100, 110, 200});
  // Without expanding, the preferred sizes, at the upper left.
  g->SetChildForceExpand(false, false);
  Rebuild();
  ExpectRectNear(a->WorldRect(), {-200, 80, 50, 20});
  ExpectRectNear(c->WorldRect(), {-30, 80, 50, 20});
  // Too little room: sizes shrink from preferred towards min (0 here).
  RectTransform::Of(group)->SetSizeDelta({110, 200});
  Rebuild();
  EXPECT_NEAR(a->size().x + b->size().x + c->size().x + 20, 110, 1e-3f);
  // With 110 - 20 = 90 left for 200 of preferred width, each child shrinks to 0.45 of its own:
  // 22.5, 45 and 22.5. The proportions are kept.
  EXPECT_NEAR(b->size().x, 2 * a->size().x, 1e-3f);
  // The group reports what it needs.
  EXPECT_NEAR(LayoutUtility::GetPreferredSize(RectTransform::Of(group), 0), 220, 1e-3f);
  // Along the row the preferred sizes and gaps add up to 220; across it the tallest child counts,
  // which gives 20. The 110 the group has now plays no part.
  EXPECT_NEAR(LayoutUtility::GetPreferredSize(RectTransform::Of(group), 1), 20, 1e-3f);
}

// The group spans y -150..150. The children and gaps take 3 * 50 + 2 * 20 = 190 of the 290 below
// the top padding, so there are 100 to spare.
TEST_F(Layout, VerticalStacksFromTheTopAndAligns) {
  auto* g = MakeGroup<VerticalLayoutGroup>({400, 300});
  g->SetPadding({0, 0, 10, 0});
  g->SetSpacing(20);
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  g->SetChildAlignment(TextAnchor::UpperCenter);
  RectTransform* a = Child("A", {100, 50});
  Child("B", {100, 50});
  RectTransform* c = Child("C", {100, 50});
  Rebuild();
  // The top edge is 150 - 10 = 140, so the first child lies at 90..140. Each further one is 50 +
  // 20 = 70 lower, which puts the third at -50.
  ExpectRectNear(a->WorldRect(), {-50, 90, 100, 50});
  ExpectRectNear(c->WorldRect(), {-50, -50, 100, 50});
  g->SetChildAlignment(TextAnchor::LowerCenter);
  Rebuild();
  // Aligned to the bottom, the whole stack moves down by the spare 100, from 90 to -10, and the
  // last child rests on the lower edge.
  ExpectRectNear(a->WorldRect(), {-50, -10, 100, 50});
  ExpectRectNear(c->WorldRect(), {-50, -150, 100, 50});
  // Controlled width with expansion fills the column.
  g->SetChildControlSize(true, false);
  g->SetChildForceExpand(true, false);
  Rebuild();
  // Width and x change while y stays at -10, since the height is still neither controlled nor
  // expanded and the lower alignment is still set.
  ExpectRectNear(a->WorldRect(), {-200, -10, 400, 50});
}

TEST_F(Layout, IgnoredAndInactiveChildrenLeaveNoGap) {
  auto* g = MakeGroup<VerticalLayoutGroup>({400, 300});
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  RectTransform* a = Child("A", {100, 50});
  RectTransform* b = Child("B", {100, 50});
  RectTransform* c = Child("C", {100, 50});
  b->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // An arbitrary position no layout would choose, so finding it again after the rebuild shows that
  // an ignored child is left where it was put.
  b->SetAnchoredPosition({123, 45});
  Rebuild();
  // C follows A directly: A takes 100..150 and C 50..100. If B still held a slot, C would be at 0.
  ExpectRectNear(c->WorldRect(), {-200, 50, 100, 50});
  ExpectNear(b->anchoredPosition(), {123, 45});
  a->gameObject()->SetActive(false);
  Rebuild();
  // With A inactive too, C is the first child in the layout and moves up to the top edge.
  ExpectRectNear(c->WorldRect(), {-200, 100, 100, 50});
}

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::StartAxis axis;
  GridLayoutGroup::Constraint constraint;
  int constraintCount;
  TextAnchor align;
  Rect firstCell, fifthCell;
};

struct GridLayout : Layout, ::testing::WithParamInterface<GridCase> {};

// The cells start at 7 x 7 and must end at 100 x 50, so the size comes from the group and not from
// the child. The first and fifth cells are enough to tell corner, axis, wrapping and alignment
// apart.
TEST_P(GridLayout, PlacesCellsInRowsAndColumns) {
  const GridCase& p = GetParam();
  auto* g = MakeGroup<GridLayoutGroup>({400, 300});  // spans -200..200, -150..150
  g->SetPadding({10, 10, 10, 10});
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  g->SetStartCorner(p.corner);
  g->SetStartAxis(p.axis);
  g->SetConstraint(p.constraint);
  // Also set in the Flexible cases, where it has no effect: they pass 2 and still get three
  // columns.
  g->SetConstraintCount(p.constraintCount);
  g->SetChildAlignment(p.align);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {7, 7}));
  Rebuild();
  ExpectRectNear(cells[0]->WorldRect(), p.firstCell);
  ExpectRectNear(cells[4]->WorldRect(), p.fifthCell);
  for (auto* c : cells) ExpectNear(c->size(), {100, 50});
}

// Inside the padding there is room for 380 x 280: three columns (320) or five rows (270). By rows,
// the fifth cell is in column 1 of row 1, at -190 + 110 = -80 and 90 - 55 = 35. Centred, the 320 x
// 105 block moves by 30 and 87.5. From the lower right, filling is mirrored within the block,
// which itself stays at the upper left. Column first, all five share one column.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayout,
    ::testing::Values(
        // Three columns fit; two rows are used.
        GridCase{"upperLeftRows", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
                 GridLayoutGroup::Constraint::Flexible, 2, TextAnchor::UpperLeft, {-190, 90, 100, 50}, {-80, 35, 100, 50}},
        GridCase{"centred", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
                 GridLayoutGroup::Constraint::Flexible, 2, TextAnchor::MiddleCenter, {-160, 2.5f, 100, 50},
                 {-50, -52.5f, 100, 50}},
        GridCase{"twoColumns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Horizontal,
                 GridLayoutGroup::Constraint::FixedColumnCount, 2, TextAnchor::UpperLeft, {-190, 90, 100, 50},
                 {-190, -20, 100, 50}},
        GridCase{"fromLowerRight", GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::StartAxis::Horizontal,
                 GridLayoutGroup::Constraint::Flexible, 2, TextAnchor::UpperLeft, {30, 35, 100, 50}, {-80, 90, 100, 50}},
        GridCase{"columnFirst", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::StartAxis::Vertical,
                 GridLayoutGroup::Constraint::Flexible, 2, TextAnchor::UpperLeft, {-190, 90, 100, 50},
                 {-190, -130, 100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layout, ContentSizeFitterTakesTheSizeOfItsCells) {
  auto* g = MakeGroup<VerticalLayoutGroup>();
  g->SetPadding({10, 10, 10, 10});
  g->SetSpacing(5);
  g->SetChildForceExpand(false, false);
  // The fitter sits on the same object as the layout group: the group works out what its rows need
  // and the fitter turns that into the object's own size.
  auto* fitter = group->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Preferred("Row" + std::to_string(i), 80 + 10.0f * i, 40);
  Rebuild();
  // Width is the widest row plus padding, 100 + 20 = 120. Height is 3 * 40 + 2 * 5 + 20 = 150.
  ExpectNear(RectTransform::Of(group)->size(), {120, 150});
  Preferred("Row3", 200, 40);
  Rebuild();
  ExpectNear(RectTransform::Of(group)->size(), {220, 195});
  group->Find("Row3")->SetActive(false);
  group->Find("Row2")->SetActive(false);
  Rebuild();
  // Inactive rows take their gaps with them: two rows give 90 + 20 = 110 by 2 * 40 + 5 + 20 = 105.
  // The group has to shrink as well as grow.
  ExpectNear(RectTransform::Of(group)->size(), {110, 105});
}

TEST_F(Layout, TextReportsItsSizeToLayouts) {
  auto* g = MakeGroup<HorizontalLayoutGroup>();
  g->SetChildForceExpand(false, false);
  group->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* label = Child("Label", {10, 10});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("12345");
  Rebuild();
  EXPECT_NEAR(label->size().x, 100, 1e-3f);  // five characters of half an em
  // The replacement gives 7 units per character of the string it receives. The label then comes
  // out at 63 = 9 * 7, so the measurer is handed the text with its tags, not just the two visible
  // characters.
  UiMetrics::SetTextMeasurer([](const TextMeasureRequest& r) { return Vector2{static_cast<float>(r.text.size()) * 7, 9}; });
  text->SetText("<b>12</b>");
  Rebuild();
  EXPECT_NEAR(label->size().x, 63, 1e-3f);
  // The group has no padding and one child, so the label's width passes through the fitter
  // unchanged.
  EXPECT_NEAR(RectTransform::Of(group)->size().x, 63, 1e-3f);
}

// No rebuild is asked for here; the canvas has to notice each change during rt.Step(). The group
// is centred on the screen at (540, 960), so its top edge is at 960 + 100.
TEST_F(Layout, CanvasRebuildsChangedLayoutsAndLeavesTheRestAlone) {
  Canvas* canvas = MakeCanvas();
  group = CreateUiObject("Group", canvas->gameObject());
  RectTransform::Of(group)->SetSizeDelta({400, 200});
  auto* g = group->AddComponent<VerticalLayoutGroup>();
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  RectTransform* a = Child("A", {100, 50});
  RectTransform* b = Child("B", {100, 50});
  rt.Step();
  EXPECT_NEAR(b->WorldRect().yMax(), 960 + 50, 1e-3f);
  // A position set from outside (an animation) stays until the layout changes.
  b->SetAnchoredPosition(b->anchoredPosition() + Vector2{30, 0});
  rt.StepFrames(3);
  // Three frames without a layout change must not pull the child back. A canvas that laid out
  // every frame would undo the 30 and break animated children.
  EXPECT_NEAR(b->WorldRect().xMin(), 540 - 200 + 30, 1e-3f);
  // Deactivating a child relayouts on the next frame.
  a->gameObject()->SetActive(false);
  rt.Step();
  EXPECT_NEAR(b->WorldRect().yMax(), 960 + 100, 1e-3f);
  // The relayout that closes the gap also drops the offset of 30, because the group writes the
  // position on both axes.
  EXPECT_NEAR(b->WorldRect().xMin(), 540 - 200, 1e-3f);
  // So does a new child, and a change of the group's size.
  RectTransform* c = Child("C", {100, 50});
  rt.Step();
  EXPECT_NEAR(c->WorldRect().yMax(), 960 + 50, 1e-3f);
  RectTransform::Of(group)->SetSizeDelta({400, 300});
  rt.Step();
  // The group grows by 50 at the top, from 100 to 150, so C, second behind B, has its top edge at
  // 150 - 50 = 100.
  EXPECT_NEAR(c->WorldRect().yMax(), 960 + 100, 1e-3f);
  // And a setting.
  g->SetSpacing(10);
  rt.Step();
  EXPECT_NEAR(c->WorldRect().yMax(), 960 + 90, 1e-3f);
}

TEST_F(Layout, NestedGroupsRebuildFromTheOuterRoot) {
  auto* outer = MakeGroup<VerticalLayoutGroup>({400, 400});
  outer->SetChildForceExpand(false, false);
  outer->SetChildControlSize(true, true);
  RectTransform* row = Child("Row", {1, 1});
  auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  inner->SetChildForceExpand(false, false);
  inner->SetSpacing(10);
  // Preferred adds to whatever group points at, so it is turned to the row for two calls. It has
  // to be put back before Rebuild, which would otherwise start at the inner group and leave the
  // row at 1 x 1.
  GameObject* saved = group;
  group = row->gameObject();
  Preferred("Left", 50, 30);
  RectTransform* right = Preferred("Right", 70, 60);
  group = saved;
  Rebuild();
  // The row takes its children's preferred size; they sit in it.
  ExpectNear(row->size(), {130, 60});
  // The row is 50 + 10 + 70 = 130 wide and as high as its tallest child, 60. Right starts at -200
  // + 50 + 10 = -140 and spans y 140..200, so the row was placed before its own children were.
  ExpectRectNear(right->WorldRect(), {-140, 140, 70, 60});
}

TEST_F(Layout, AGroupInsideAPlainRowOfAListIsRebuiltToo) {
  // A list whose rows are plain objects, each with a group of its own: the
  // list's rebuild stops at the rows, the rows' groups are rebuilt apart.
  Canvas* canvas = MakeCanvas();
  group = CreateUiObject("List", canvas->gameObject());
  RectTransform::Of(group)->SetSizeDelta({400, 400});
  auto* list = group->AddComponent<VerticalLayoutGroup>();
  list->SetChildControlSize(false, false);
  list->SetChildForceExpand(false, false);
  // Lets the empty list settle first, so the row and its strip arrive as changes to a layout that
  // has already been built.
  rt.Step();
  RectTransform* row = Child("Row", {400, 100});
  RectTransform* strip = RectTransform::Of(CreateUiObject("Strip", row->gameObject()));
  strip->SetSizeDelta({400, 100});
  auto* cells = strip->gameObject()->AddComponent<HorizontalLayoutGroup>();
  cells->SetChildControlSize(false, false);
  cells->SetChildForceExpand(false, false);
  cells->SetSpacing(10);
  GameObject* saved = group;
  group = strip->gameObject();
  // Both cells are created at the same place, so a strip that was skipped would leave a distance
  // of 0 instead of 50 + 10 = 60.
  RectTransform* a = Child("A", {50, 50});
  RectTransform* b = Child("B", {50, 50});
  group = saved;
  rt.Step();
  EXPECT_NEAR(b->WorldRect().xMin() - a->WorldRect().xMin(), 60, 1e-3f) << "the cells do not overlap";
  EXPECT_NEAR(row->WorldRect().yMax(), 960 + 200, 1e-3f);
}

}  // namespace
}  // namespace uitest
