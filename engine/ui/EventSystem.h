#pragma once
// Pointer input and the UI event system.
//
// Pointer API (the front end and tests call it): PointerInput::Down, Move,
// Up and Cancel with a pointer id and a position in screen pixels, origin at
// the bottom-left, y up (the SDL front end flips window y). The mouse is
// pointer 0. Each event is handled at once: the current EventSystem first
// (raycasts, presses, clicks, drags, selection), then the listeners in the
// order they were added (for example the kitchen's touch input action).
// Moves and ups of a pointer that is not down are ignored; a second down of
// a pointer that is down counts as a move. Events fed from inside a handler
// are handled after the current one.
//
// Hits: the top-most raycast-target graphic under the point wins: canvases
// by sorting order, then draw order (later siblings on top). Graphics under a
// canvas group that does not block raycasts are skipped, so are inactive or
// disabled ones and points outside their rect masks. Handlers are found on
// the hit object or the nearest parent that has an enabled one.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

class Graphic;

struct PointerEvent {
  enum class Phase : int { Down = 0, Move = 1, Up = 2, Cancel = 3 };
  Phase phase = Phase::Down;
  int pointerId = 0;
  Vector2 position;
};

struct Touch {
  int pointerId = 0;
  Vector2 position;
  Vector2 startPosition;
};

class PointerInput {
 public:
  static void Down(int pointerId, Vector2 screen);
  static void Move(int pointerId, Vector2 screen);
  static void Up(int pointerId, Vector2 screen);
  // Ends a touch without a click (the window lost focus, the system took it).
  static void Cancel(int pointerId);
  static void Feed(const PointerEvent& e);

  // Pointers that are down, in the order they went down.
  static int touchCount();
  static std::optional<Touch> GetTouch(int index);
  static bool IsDown(int pointerId);

  using Listener = std::function<void(const PointerEvent&)>;
  static int AddListener(Listener fn);
  static void RemoveListener(int id);
};

// Removes its pointer listener on destruction; movable.
class PointerSubscription {
 public:
  PointerSubscription() = default;
  explicit PointerSubscription(PointerInput::Listener fn) : id_(PointerInput::AddListener(std::move(fn))) {}
  PointerSubscription(PointerSubscription&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  PointerSubscription& operator=(PointerSubscription&& o) noexcept;
  ~PointerSubscription() { Dispose(); }
  void Dispose();
  bool active() const { return id_ != 0; }

 private:
  int id_ = 0;
};

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  int sortingOrder = 0;
  int depth = 0;  // draw index over all canvases; higher is on top
  Vector2 screenPosition;
  bool valid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  Ref<GameObject> pointerDrag;      // the drag handler found at the press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Every raycast hit under the screen point, top-most first.
std::vector<RaycastResult> RaycastUi(Vector2 screen);
// The top-most raycast-target UI object under the screen point, or none.
GameObject* UiObjectUnder(Vector2 screen);

// Routes pointer events to UI handlers. Place one in a scene; current() is
// the first active one.
class EventSystem : public Component {
 public:
  static EventSystem* current();

  // Screen pixels a pointer must travel before a drag begins.
  float pixelDragThreshold = 10.0f;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (none clears).
  void SetSelectedGameObject(GameObject* go);
  // Whether the pointer is down and its last position hit a UI object.
  bool IsPointerOverGameObject(int pointerId) const;
  const PointerEventData* GetPointerData(int pointerId) const;

  std::vector<RaycastResult> RaycastAll(Vector2 screen) const { return RaycastUi(screen); }
  GameObject* ObjectUnder(Vector2 screen) const { return UiObjectUnder(screen); }

  // Internal: called by PointerInput.
  void Process(const PointerEvent& e);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ProcessDown(int id, Vector2 pos);
  void ProcessMove(int id, Vector2 pos);
  void ProcessUp(int id, Vector2 pos, bool cancelled);

  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
};

// Handler dispatch, as the event system does it (for widgets that forward events).
namespace ExecuteEvents {
// The object from `go` up whose enabled components include an H.
template <typename H>
GameObject* GetEventHandler(GameObject* go);
// Calls `fn` on every enabled H on `go`; false when there was none.
template <typename H, typename F>
bool Execute(GameObject* go, F&& fn);
}  // namespace ExecuteEvents

// ---- templates ----------------------------------------------------------------

namespace ExecuteEvents {
template <typename H>
bool HasHandler(const GameObject* go) {
  for (const auto& c : go->components())
    if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

template <typename H>
GameObject* GetEventHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    if (!g->IsDestroyed() && HasHandler<H>(g)) return g;
  return nullptr;
}

template <typename H, typename F>
bool Execute(GameObject* go, F&& fn) {
  if (!go || go->IsDestroyed()) return false;
  std::vector<std::shared_ptr<Component>> targets;
  for (const auto& c : go->components())
    if (dynamic_cast<H*>(c.get())) targets.push_back(c);
  bool any = false;
  for (auto& c : targets) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    any = true;
    fn(dynamic_cast<H*>(c.get()));
  }
  return any;
}
}  // namespace ExecuteEvents

}  // namespace engine::ui
