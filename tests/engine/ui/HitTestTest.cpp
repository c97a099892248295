// Which UI element a screen point hits, and how presses, clicks, drags and
// selection are routed.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// A miss comes back as an empty string, so a test can compare hits and misses the same way. An
// object whose own name is empty would read as a miss.
std::string NameUnder(Vector2 p) {
  GameObject* go = UiObjectUnder(p);
  return go ? go->name() : "";
}

// The default member initialisers run in declaration order after the UiFixture base is built, so
// canvas has to stay declared above root, which reads it.
struct HitTest : UiFixture {
  Canvas* canvas = MakeCanvas();
  GameObject* root = canvas->gameObject();
  // Screen point of a position relative to the canvas centre (scale 1).
  static Vector2 At(float x, float y) { return {540 + x, 960 + y}; }
};

// Along x, Back spans -200..200, Front 0..200 and Child 125..175. So -150 lies in Back alone, 60
// in Front and Back, 150 in all three, and 300 in none.
TEST_F(HitTest, LaterSiblingsAreOnTopAndTheirChildrenAboveThem) {
  MakeImage("Back", root, {0, 0}, {400, 400});
  Image* front = MakeImage("Front", root, {100, 0}, {200, 200});
  MakeImage("Child", front->gameObject(), {50, 0}, {50, 50});
  EXPECT_EQ(NameUnder(At(-150, 0)), "Back");
  EXPECT_EQ(NameUnder(At(60, 0)), "Front");
  EXPECT_EQ(NameUnder(At(150, 0)), "Child");
  EXPECT_EQ(NameUnder(At(300, 0)), "");
  // The full hit list runs from the topmost element down. The count is asserted first because the
  // lines after it index the vector.
  auto hits = RaycastUi(At(150, 0));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "Child");
  EXPECT_EQ(hits[1].gameObject->name(), "Front");
  EXPECT_EQ(hits[2].gameObject->name(), "Back");
  // A larger depth means nearer to the viewer, and this must agree with the order of the list.
  EXPECT_GT(hits[0].depth, hits[1].depth);
  // Moving the back panel last brings it over the others.
  root->Find("Back")->SetAsLastSibling();
  EXPECT_EQ(NameUnder(At(150, 0)), "Back");
}

// The three images cover the same square, so nothing but the sorting order of their canvases can
// decide the hit. The fixture's own canvas was created first and keeps its default order.
TEST_F(HitTest, HigherSortingOrderCanvasWinsWhateverTheCreationOrder) {
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", -5);
  MakeImage("OnTop", top->gameObject(), {0, 0}, {100, 100});
  MakeImage("OnDefault", root, {0, 0}, {100, 100});
  MakeImage("OnBottom", bottom->gameObject(), {0, 0}, {100, 100});
  EXPECT_EQ(NameUnder(At(0, 0)), "OnTop");
  // At -10, Top drops below Bottom at -5 as well, which leaves the default canvas in front of
  // both.
  top->SetSortingOrder(-10);
  EXPECT_EQ(NameUnder(At(0, 0)), "OnDefault");
  // An overriding nested canvas sorts on its own.
  GameObject* pop = CreateUiObject("Popup", bottom->gameObject());
  auto* nested = pop->AddComponent<Canvas>();
  // Popup is a child of Bottom, whose order is -5. The override lets its own order of 20 count
  // instead, which brings it in front of the default canvas that won the check above.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(20);
  MakeImage("InPopup", pop, {0, 0}, {100, 100});
  EXPECT_EQ(NameUnder(At(0, 0)), "InPopup");
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything.
// They reach the holder through the parent of the object they are given.
struct FilterCase {
  const char* name;
  void (*change)(GameObject* front);
  const char* expected;
};

struct HitFilters : HitTest, ::testing::WithParamInterface<FilterCase> {};

// Back lies behind Front at the tested point, so a filtered Front shows up as a hit on Back rather
// than as a miss. Holder has no graphic of its own and is there to carry groups, masks and the
// inactive state.
TEST_P(HitFilters, SkipGraphicsThatCannotTakeThePointer) {
  MakeImage("Back", root, {0, 0}, {400, 400});
  GameObject* holder = CreateUiObject("Holder", root);
  Image* front = MakeImage("Front", holder, {0, 0}, {100, 100});
  GetParam().change(front->gameObject());
  // The point is off the centre on purpose: (10, 10) is inside Front (-50..50) and the 40 x 40
  // mask (-20..20) but outside the 8 x 8 mask (-4..4). At the centre the mask cases could not be
  // told apart.
  EXPECT_EQ(NameUnder(At(10, 10)), GetParam().expected);
}

// The case name doubles as the test name through the last lambda, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitFilters,
    ::testing::Values(
        FilterCase{"untouched", [](GameObject*) {}, "Front"},
        FilterCase{"notRaycastTarget", [](GameObject* f) { f->GetComponent<Image>()->SetRaycastTarget(false); }, "Back"},
        FilterCase{"inactive", [](GameObject* f) { f->SetActive(false); }, "Back"},
        FilterCase{"parentInactive", [](GameObject* f) { f->parent()->SetActive(false); }, "Back"},
        FilterCase{"graphicDisabled", [](GameObject* f) { f->GetComponent<Image>()->SetEnabled(false); }, "Back"},
        FilterCase{"groupDoesNotBlock",
                   [](GameObject* f) { f->parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
        FilterCase{"groupIgnoresNonBlockingParent",
                   [](GameObject* f) {
                     f->parent()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                     // Front's own group still blocks by default. Ignoring the parent groups cuts
                     // it off from the holder's non-blocking setting, so Front is hit again.
                     f->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
                   },
                   "Front"},
        FilterCase{"invisibleStillBlocks",
                   [](GameObject* f) { f->parent()->AddComponent<CanvasGroup>()->SetAlpha(0); }, "Front"},
        FilterCase{"nonInteractableStillBlocks",
                   [](GameObject* f) { f->parent()->AddComponent<CanvasGroup>()->SetInteractable(false); }, "Front"},
        FilterCase{"clippedByMask",
                   [](GameObject* f) {
                     // An 8 x 8 mask at the holder's centre; the point lies outside it.
                     auto* h = RectTransform::Of(f->parent());
                     h->SetSizeDelta({8, 8});
                     f->parent()->AddComponent<RectMask2D>();
                   },
                   "Back"},
        FilterCase{"insideMask",
                   [](GameObject* f) {
                     // This mask spans -20..20 on both axes, so it contains (10, 10) and the hit
                     // on Front stands.
                     RectTransform::Of(f->parent())->SetSizeDelta({40, 40});
                     f->parent()->AddComponent<RectMask2D>();
                   },
                   "Front"},
        FilterCase{"maskDisabled",
                   [](GameObject* f) {
                     // The size is the same as in clippedByMask, so the different result comes
                     // from the disabled component alone.
                     RectTransform::Of(f->parent())->SetSizeDelta({8, 8});
                     f->parent()->AddComponent<RectMask2D>()->SetEnabled(false);
                   },
                   "Front"},
        FilterCase{"textCatchesToo",
                   [](GameObject* f) {
                     // With the image switched off, a hit on this branch can come from nothing but
                     // the text. The label keeps its default size, which has to cover (10, 10).
                     f->GetComponent<Image>()->SetRaycastTarget(false);
                     GameObject* label = CreateUiObject("Label", f);
                     label->AddComponent<Text>()->SetText("hi");
                   },
                   "Label"},
        FilterCase{"movedAway", [](GameObject* f) { RectTransform::Of(f)->SetAnchoredPosition({300, 300}); }, "Back"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes each callback with the name of the object that received it, so a test can check order and
// receiver in one comparison. The log is borrowed and has to be set before the first event, as the
// callbacks use it unchecked.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back("down " + gameObject()->name()); }
  void OnPointerUp(PointerEventData&) override { log->push_back("up " + gameObject()->name()); }
  void OnPointerClick(PointerEventData&) override { log->push_back("click " + gameObject()->name()); }
};

// Every Recorder points at this one log, so entries from different objects keep their relative
// order. The log belongs to the fixture and is destroyed before the UiFixture base is, so handlers
// must not run during that teardown.
struct Routing : HitTest {
  EventSystem* es = MakeEventSystem();
  std::vector<std::string> log;
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
};

// A covers x -250..-150 and B 150..250, with a gap between them. Both record, so an event sent to
// the wrong one would show up in the log.
TEST_F(Routing, ClickIsDownAndUpOnTheSameHandler) {
  Image* a = MakeImage("A", root, {-200, 0}, {100, 100});
  Image* b = MakeImage("B", root, {200, 0}, {100, 100});
  Record(a->gameObject());
  Record(b->gameObject());
  Tap(At(-200, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"down A", "up A", "click A"}));
  log.clear();
  // Released over another element: no click anywhere.
  PointerInput::Down(0, At(-200, 0));
  // The release is over B, yet the up event goes to A, which took the press. B gets neither an up
  // nor a click.
  PointerInput::Up(0, At(200, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"down A", "up A"}));
}

// Icon is the topmost hit at the centre but has no handler, so the events climb to Panel, the
// nearest ancestor that has one.
TEST_F(Routing, HandlersAreFoundUpTheHierarchy) {
  Image* panel = MakeImage("Panel", root, {0, 0}, {300, 300});
  MakeImage("Icon", panel->gameObject(), {0, 0}, {50, 50});
  Record(panel->gameObject());
  Tap(At(0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"down Panel", "up Panel", "click Panel"}));
}

// The listener's counter runs on through the whole test: each blocked tap must leave it as it was,
// and each enabled state is tapped again to show that the button recovers.
TEST_F(Routing, ButtonClicksOnlyWhenInteractable) {
  Image* img = MakeImage("Btn", root, {0, 0}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // The group sits on the canvas root, so the button is switched off by an ancestor while its own
  // interactable flag stays true.
  auto* group = root->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  group->SetInteractable(true);
  // A disabled button component lets the click fall to its parents.
  button->SetEnabled(false);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  button->SetEnabled(true);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 2);
  // A panel over the button takes the press.
  MakeImage("Blocker", root, {0, 0}, {1080, 1920});
  // Blocker is a later sibling and covers the whole 1080 x 1920 canvas. It has no handler, and the
  // press climbs its ancestors, not the siblings behind it, so the button hears nothing.
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 2);
}

TEST_F(Routing, ListenersRemovedInsideAClickStopAtOnce) {
  auto* button = MakeImage("Btn", root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  int first = 0, second = 0;
  // The first listener captures this variable by reference because the id is not known until the
  // second listener is added. By the time of the tap it holds the real id.
  UiEvent<>::Id secondId = 0;
  button->onClick.AddListener([&] {
    ++first;
    button->onClick.RemoveListener(secondId);
  });
  secondId = button->onClick.AddListener([&] { ++second; });
  Tap(At(0, 0));
  EXPECT_EQ(first, 1);
  // The second listener was still registered when the click began, so a loop over a copy of the
  // list that skipped a check for removals would call it once.
  EXPECT_EQ(second, 0);
  button->onClick.RemoveAllListeners();
  Tap(At(0, 0));
  EXPECT_EQ(first, 1);
}

TEST_F(Routing, DestroyingTheButtonInItsClickIsSafe) {
  auto* button = MakeImage("Btn", root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] {
    ++clicks;
    // onClick belongs to the button, so this destroys the event while one of its listeners is
    // still running. The captured button pointer dangles from here on and must not be used again.
    DestroyImmediate(button->gameObject());
  });
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  Tap(At(0, 0));
  EXPECT_EQ(clicks, 1);
  // Btn was the only graphic on the canvas, so the point is now empty.
  EXPECT_EQ(NameUnder(At(0, 0)), "");
}

TEST_F(Routing, SelectionFollowsPressesAndAnswersIsOverUi) {
  auto* button = MakeImage("Btn", root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  MakeImage("Panel", root, {0, 400}, {200, 100});
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  // The press itself selects the button; no release is needed.
  PointerInput::Down(0, At(0, 0));
  EXPECT_EQ(es->currentSelectedGameObject(), button->gameObject());
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  EXPECT_EQ(PointerInput::touchCount(), 1);
  PointerInput::Up(0, At(0, 0));
  // Once the finger is up the pointer is over nothing, even though it was released on the button.
  // Selection has a longer life than this state.
  EXPECT_FALSE(es->IsPointerOverGameObject(0));
  EXPECT_EQ(PointerInput::touchCount(), 0);
  // Still selected after the release; pressing a plain panel clears it.
  EXPECT_EQ(es->currentSelectedGameObject(), button->gameObject());
  // Panel spans y 350..450 and cannot be selected, so the press clears the selection while still
  // counting as being over the UI.
  PointerInput::Down(0, At(0, 400));
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  EXPECT_TRUE(es->IsPointerOverGameObject(0));
  PointerInput::Up(0, At(0, 400));
  // Pressing empty space: nothing under the pointer.
  Tap(At(0, 0));
  PointerInput::Down(0, At(400, -800));
  EXPECT_FALSE(es->IsPointerOverGameObject(0));
  // The tap before this press selected the button again, so null here shows that a press on empty
  // space clears the selection too.
  EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
  PointerInput::Up(0, At(400, -800));
}

TEST_F(Routing, TheEventSystemSeesEachEventBeforeTheListeners) {
  auto* button = MakeImage("Btn", root, {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  std::vector<std::string> seen;
  PointerSubscription sub([&](const PointerEvent& e) {
    // Both values are read inside the callback, so they show the event system's state at the
    // moment a subscriber is told, not after the event is over.
    bool overSelected = es->currentSelectedGameObject() && es->IsPointerOverGameObject(e.pointerId);
    seen.push_back(std::to_string(static_cast<int>(e.phase)) + (overSelected ? " ui" : " world") + " n=" +
                   std::to_string(PointerInput::touchCount()));
  });
  PointerInput::Down(0, At(0, 0));
  PointerInput::Move(0, At(5, 0));
  PointerInput::Up(0, At(5, 0));
  PointerInput::Down(0, At(0, 600));
  PointerInput::Up(0, At(0, 600));
  // The third entry says world although the button is still selected, because an up has already
  // ended the hover when subscribers hear of it. The touch still counts there, hence n=1. The last
  // two events are at y 600, outside the button.
  EXPECT_EQ(seen, (std::vector<std::string>{"0 ui n=1", "1 ui n=1", "2 world n=1", "0 world n=1", "2 world n=1"}));
  (void)button;
  // After Dispose the next press and release add nothing, so the count stays at five.
  sub.Dispose();
  PointerInput::Down(0, At(0, 0));
  PointerInput::Up(0, At(0, 0));
  EXPECT_EQ(seen.size(), 5u);
}

// Five events get through: down 0, down 1, the repeated down 0 turned into a move, up 0 and cancel
// 1. The two strays for pointer 3 leave no entry.
TEST_F(Routing, SecondFingerAndStrayEvents) {
  std::vector<PointerEvent> seen;
  PointerSubscription sub([&](const PointerEvent& e) { seen.push_back(e); });
  PointerInput::Move(3, At(0, 0));   // not down: ignored
  PointerInput::Up(3, At(0, 0));     // not down: ignored
  PointerInput::Down(0, At(0, 0));
  PointerInput::Down(1, At(100, 0));
  EXPECT_EQ(PointerInput::touchCount(), 2);
  EXPECT_EQ(PointerInput::GetTouch(0)->pointerId, 0);
  EXPECT_EQ(PointerInput::GetTouch(1)->pointerId, 1);
  PointerInput::Down(0, At(10, 0));  // already down: a move
  PointerInput::Up(0, At(10, 0));
  // GetTouch takes an index, not a pointer id. With pointer 0 lifted, pointer 1 moves down to
  // index 0.
  EXPECT_EQ(PointerInput::GetTouch(0)->pointerId, 1);
  PointerInput::Cancel(1);
  EXPECT_EQ(PointerInput::touchCount(), 0);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[2].phase, PointerEvent::Phase::Move);
  EXPECT_EQ(seen[4].phase, PointerEvent::Phase::Cancel);
  // Cancel is given no position, so the event carries the last one known for pointer 1.
  ExpectNear(seen[4].position, At(100, 0));
}

// Logs the x of the screen position cut to an int, so an offset of 20 from the centre reads 560.
// As with Recorder, the log must be set before any event.
struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* log = nullptr;
  void OnBeginDrag(PointerEventData& e) override { log->push_back("begin " + std::to_string(static_cast<int>(e.position.x))); }
  void OnDrag(PointerEventData& e) override { log->push_back("drag " + std::to_string(static_cast<int>(e.position.x))); }
  void OnEndDrag(PointerEventData&) override { log->push_back("end"); }
};

// The drag handler is on List and the click handler on its child Item, so one gesture involves two
// objects: a press on Item that turns into a drag of List.
TEST_F(Routing, DragPastTheThresholdCancelsTheClickOfWhatWasPressed) {
  Image* list = MakeImage("List", root, {0, 0}, {600, 600});
  auto* drag = list->gameObject()->AddComponent<DragRecorder>();
  drag->log = &log;
  Image* item = MakeImage("Item", list->gameObject(), {0, 0}, {200, 100});
  Record(item->gameObject());
  PointerInput::Down(0, At(0, 0));
  PointerInput::Move(0, At(5, 0));  // under the threshold
  PointerInput::Up(0, At(5, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"down Item", "up Item", "click Item"}));
  log.clear();
  PointerInput::Down(0, At(0, 0));
  PointerInput::Move(0, At(20, 0));
  PointerInput::Move(0, At(40, 0));
  PointerInput::Up(0, At(40, 0));
  // Trace: the move to 20 passes the threshold and gives begin, an early up for Item, then the
  // first drag. The move to 40 adds a drag at 580. The release gives just the end, with no second
  // up and no click.
  EXPECT_EQ(log, (std::vector<std::string>{"down Item", "begin 560", "up Item", "drag 560", "drag 580", "end"}));
}

}  // namespace
}  // namespace uitest
