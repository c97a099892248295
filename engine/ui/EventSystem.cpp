/*
 * Turns raw pointer events into touch state, UI handler calls and listener calls. Feed queues each
 * event and handles the queue one at a time; Handle updates the touch list, and Dispatch passes
 * the event to the current EventSystem and then to the listeners. The EventSystem raycasts the
 * canvases and keeps one PointerEventData per held pointer, from which presses, drags and clicks
 * are decided. Touches, listeners and enabled systems live in the current Services, so they are
 * shared by everything using those services.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <deque>

#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawing.h"

namespace engine::ui {

// ---- PointerInput ---------------------------------------------------------------

namespace {
struct InputState {
  std::vector<Touch> touches;
  // The functions are shared so that Dispatch's copy of the list keeps a listener alive even if it
  // removes itself while running.
  std::vector<std::pair<int, std::shared_ptr<PointerInput::Listener>>> listeners;
  int nextListener = 1;
  // True while Feed is draining the queue; nested calls then only add to pending.
  bool busy = false;
  std::deque<PointerEvent> pending;
};
InputState& Input() { return Services::Current().Get<InputState>(); }

Touch* FindTouch(int id) {
  for (auto& t : Input().touches)
    if (t.pointerId == id) return &t;
  return nullptr;
}

void Dispatch(const PointerEvent& e) {
  if (Runtime::CurrentOrNull())
    if (EventSystem* es = EventSystem::current()) es->Process(e);
  // Iterates over a copy, as listeners may add or remove entries. One added during this event
  // first hears the next.
  auto listeners = Input().listeners;
  for (auto& entry : listeners) {
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const auto& fn = entry.second;
    // Skips a listener that an earlier handler or listener removed during this same event.
    bool still = std::any_of(Input().listeners.begin(), Input().listeners.end(),
                             [&](const auto& l) { return l.first == entry.first; });
    // An empty std::function would throw when called.
    if (still && *fn) (*fn)(e);
  }
}

void Handle(PointerEvent e) {
  auto& in = Input();
  Touch* t = FindTouch(e.pointerId);
  switch (e.phase) {
    case PointerEvent::Phase::Down:
      if (t) {
        // The repeated down keeps the touch's original startPosition and its place in the list.
        e.phase = PointerEvent::Phase::Move;
        t->position = e.position;
      } else {
        in.touches.push_back({e.pointerId, e.position, e.position});
      }
      Dispatch(e);
      return;
    case PointerEvent::Phase::Move:
      if (!t) return;
      t->position = e.position;
      Dispatch(e);
      return;
    case PointerEvent::Phase::Up:
    case PointerEvent::Phase::Cancel:
      if (!t) return;
      // PointerInput::Cancel supplies no real position, so a cancel is reported at the last known
      // one.
      if (e.phase == PointerEvent::Phase::Up) t->position = e.position;
      else e.position = t->position;
      // The touch is erased only after dispatch, so handlers of an up or cancel still see the
      // pointer as down.
      Dispatch(e);
      in.touches.erase(std::remove_if(in.touches.begin(), in.touches.end(),
                                      [&](const Touch& x) { return x.pointerId == e.pointerId; }),
                       in.touches.end());
      return;
  }
}
}  // namespace

void PointerInput::Feed(const PointerEvent& e) {
  auto& in = Input();
  in.pending.push_back(e);
  // A call from inside a handler returns here, and the outer loop handles its event after the
  // current one.
  if (in.busy) return;
  in.busy = true;
  // Clears the flag even if a handler throws; otherwise every later event would be queued and
  // never handled.
  struct Unbusy {
    ~Unbusy() { Input().busy = false; }
  } unbusy;
  while (!in.pending.empty()) {
    PointerEvent next = in.pending.front();
    // Removed before handling, since handlers may append to the queue meanwhile.
    in.pending.pop_front();
    Handle(next);
  }
}

void PointerInput::Down(int id, Vector2 p) { Feed({PointerEvent::Phase::Down, id, p}); }
void PointerInput::Move(int id, Vector2 p) { Feed({PointerEvent::Phase::Move, id, p}); }
void PointerInput::Up(int id, Vector2 p) { Feed({PointerEvent::Phase::Up, id, p}); }
void PointerInput::Cancel(int id) { Feed({PointerEvent::Phase::Cancel, id, {}}); }

int PointerInput::touchCount() { return static_cast<int>(Input().touches.size()); }

std::optional<Touch> PointerInput::GetTouch(int index) {
  const auto& t = Input().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return std::nullopt;
  return t[static_cast<size_t>(index)];
}

bool PointerInput::IsDown(int id) { return FindTouch(id) != nullptr; }

int PointerInput::AddListener(Listener fn) {
  auto& in = Input();
  // Ids start at 1, which leaves 0 free to mean no listener in PointerSubscription.
  int id = in.nextListener++;
  in.listeners.emplace_back(id, std::make_shared<Listener>(std::move(fn)));
  return id;
}

void PointerInput::RemoveListener(int id) {
  auto& l = Input().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& x) { return x.first == id; }), l.end());
}

PointerSubscription& PointerSubscription::operator=(PointerSubscription&& o) noexcept {
  if (this != &o) {
    // Removes the listener held so far before taking over the other's id; zeroing that id prevents
    // a second removal.
    Dispose();
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void PointerSubscription::Dispose() {
  if (id_) PointerInput::RemoveListener(id_);
  id_ = 0;
}

// ---- raycasts --------------------------------------------------------------------

std::vector<RaycastResult> RaycastUi(Vector2 screen) {
  std::vector<RaycastResult> hits;
  if (!Runtime::CurrentOrNull()) return hits;
  // Hit tests need current rectangles, so pending canvas and layout changes are applied first.
  Canvas::ForceUpdateCanvases();
  auto elements = CollectUiElements();
  // Runs backwards through the elements so that higher draw indexes, which lie on top, come first
  // in the result.
  for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
    const UiElement& e = elements[static_cast<size_t>(i)];
    if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
    // An element without a clip is not limited by a mask.
    if (e.clip && !e.clip->Contains(screen)) continue;
    if (!e.graphic->Raycast(screen)) continue;
    RaycastResult r;
    r.gameObject = e.graphic->gameObject();
    r.graphic = e.graphic;
    r.sortingOrder = e.layer;
    r.depth = i;
    r.screenPosition = screen;
    hits.push_back(r);
  }
  return hits;
}

GameObject* UiObjectUnder(Vector2 screen) {
  auto hits = RaycastUi(screen);
  return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// ---- EventSystem -------------------------------------------------------------------

namespace {
// Enabled event systems in the order they were enabled.
struct EnabledSystems {
  std::vector<Ref<EventSystem>> list;
};
std::vector<Ref<EventSystem>>& Systems() { return Services::Current().Get<EnabledSystems>().list; }
}  // namespace

EventSystem* EventSystem::current() {
  for (const auto& r : Systems())
    if (EventSystem* es = r.Get(); es && es->isActiveAndEnabled()) return es;
  return nullptr;
}

void EventSystem::OnEnable() {
  auto& s = Systems();
  // Drops dead references and any earlier entry of this system, so it is listed once, at the end.
  s.erase(std::remove_if(s.begin(), s.end(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; }),
          s.end());
  s.emplace_back(this);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.Get();
  if (old == go) return;
  // Stored before the callbacks, so both handlers already see the new selection.
  selected_ = go;
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler* h) { h->OnDeselect(); });
  // OnDeselect may have selected something else; then this object gets no OnSelect.
  if (go && selected_.Get() == go) ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler* h) { h->OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  // Entries are erased on release, so a pointer that is not held is over nothing.
  return it != pointers_.end() && it->second.pointerCurrentRaycast.valid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::OnDisable() {
  // Held pointers are forgotten without up or end-drag calls; their later moves and ups find no
  // entry and are ignored.
  pointers_.clear();
  auto& s = Systems();
  s.erase(std::remove_if(s.begin(), s.end(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; }),
          s.end());
}

namespace {
// With no hit the result is a default one, whose valid() is false.
RaycastResult TopHit(Vector2 pos) {
  auto hits = RaycastUi(pos);
  return hits.empty() ? RaycastResult{} : hits.front();
}
}  // namespace

void EventSystem::Process(const PointerEvent& e) {
  // A handler may drop the last other owner of this system while it is still processing.
  auto keep = shared_from_this();
  switch (e.phase) {
    case PointerEvent::Phase::Down: ProcessDown(e.pointerId, e.position); break;
    case PointerEvent::Phase::Move: ProcessMove(e.pointerId, e.position); break;
    case PointerEvent::Phase::Up: ProcessUp(e.pointerId, e.position, false); break;
    case PointerEvent::Phase::Cancel: ProcessUp(e.pointerId, e.position, true); break;
  }
}

void EventSystem::ProcessDown(int id, Vector2 pos) {
  PointerEventData& ed = pointers_[id];
  ed = PointerEventData{};
  ed.pointerId = id;
  ed.position = pos;
  ed.pressPosition = pos;
  ed.pointerCurrentRaycast = TopHit(pos);
  ed.pointerPressRaycast = ed.pointerCurrentRaycast;
  GameObject* over = ed.pointerCurrentRaycast.gameObject.Get();

  // Pressing anything but the selected object (or what holds it) deselects.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != currentSelectedGameObject()) SetSelectedGameObject(nullptr);

  // A down handler takes the press; without one, the nearest click handler does, so that a release
  // can still be matched to it.
  GameObject* pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(over);
  if (pressed) ExecuteEvents::Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler* h) { h->OnPointerDown(ed); });
  else pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  ed.pointerPress = pressed;
  ed.rawPointerPress = over;
  ed.eligibleForClick = true;
  // The drag target is fixed at the press, but dragging starts only in ProcessMove.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  ed.pointerDrag = drag;
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(ed); });
}

void EventSystem::ProcessMove(int id, Vector2 pos) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData& ed = it->second;
  // Must be computed before position is overwritten.
  ed.delta = pos - ed.position;
  ed.position = pos;
  ed.pointerCurrentRaycast = TopHit(pos);
  GameObject* drag = ed.pointerDrag.Get();
  if (!drag) return;
  // Compares squares to avoid a root: with threshold 10, a travel of (6, 8) gives 36 + 64 = 100
  // and starts the drag. OnInitializePotentialDrag can clear useDragThreshold to start on the
  // first move.
  if (!ed.dragging &&
      (!ed.useDragThreshold || (ed.pressPosition - pos).SqrMagnitude() >= pixelDragThreshold * pixelDragThreshold)) {
    // OnBeginDrag still sees dragging as false; the flag is set after it returns.
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(ed); });
    ed.dragging = true;
  }
  if (!ed.dragging) return;
  // A drag takes the pointer from whatever was pressed: no click follows.
  GameObject* press = ed.pointerPress.Get();
  // When one object took both press and drag, the press is kept and a release over it can still
  // click.
  if (press != ed.pointerDrag.Get()) {
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(ed); });
    ed.eligibleForClick = false;
    ed.pointerPress.Reset();
    ed.rawPointerPress.Reset();
  }
  if (GameObject* d = ed.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler* h) { h->OnDrag(ed); });
}

void EventSystem::ProcessUp(int id, Vector2 pos, bool cancelled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // A release at a new position is first played as a move, which may begin a drag and so rule out
  // the click.
  if (!cancelled && !(it->second.position == pos)) ProcessMove(id, pos);
  // Looked up again because handlers run by that move may have cleared the map.
  it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // A copy, so the data outlives the map entry if a handler disables this system.
  PointerEventData ed = it->second;
  if (cancelled) ed.eligibleForClick = false;
  ed.pointerCurrentRaycast = TopHit(ed.position);
  GameObject* press = ed.pointerPress.Get();
  if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(ed); });
  // A click needs press and release to lead to the same object; pressing a button's label and
  // releasing on its background both resolve to the button.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(ed.pointerCurrentRaycast.gameObject.Get());
  // Read again, because OnPointerUp receives ed by reference and may change it.
  press = ed.pointerPress.Get();
  if (press && press == clickHandler && ed.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(ed); });
  // Comes after the click, and only for a drag that actually began.
  if (GameObject* d = ed.pointerDrag.Get(); d && ed.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler* h) { h->OnEndDrag(ed); });
  // Erased by id, as the iterator may no longer be valid after the handlers.
  pointers_.erase(id);
}

}  // namespace engine::ui
