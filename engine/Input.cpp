#include "engine/Input.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

namespace {
struct PointerListenerEntry {
  int id;
  Input::PointerListener fn;
  std::weak_ptr<Component> owner;
  bool bound;
};
struct InputState {
  InputAction touchLock{"TouchLock"};
  bool pressed = false;
  Vector2 position;
  std::vector<PointerListenerEntry> listeners;
  int next = 1;
};
InputState& State() {
  static InputState s;
  return s;
}
bool OwnerAlive(const std::weak_ptr<Component>& w, bool bound) {
  if (!bound) return true;
  auto c = w.lock();
  return c && !c->IsDestroyed();
}
}  // namespace

int InputAction::Add(InputActionPhase phase, Handler fn, Component* owner) {
  Entry e{next_++, phase, std::move(fn), {}, owner != nullptr};
  if (owner) e.owner = owner->weak_from_this();
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void InputAction::Remove(int id) {
  for (auto& e : entries_)
    if (e.id == id) e.fn = nullptr;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.fn; }),
                 entries_.end());
}

size_t InputAction::HandlerCount() const { return entries_.size(); }

void InputAction::Clear() {
  entries_.clear();
  phase_ = InputActionPhase::Waiting;
}

void InputAction::Trigger(InputActionPhase phase, Vector2 position) {
  if (!enabled_) return;
  phase_ = phase;
  value_ = position;
  InputContext ctx{phase, position};
  // Copy: handlers may add or remove handlers.
  std::vector<std::pair<Handler, std::pair<std::weak_ptr<Component>, bool>>> run;
  for (const auto& e : entries_)
    if (e.phase == phase && e.fn) run.push_back({e.fn, {e.owner, e.bound}});
  for (auto& [fn, owner] : run)
    if (OwnerAlive(owner.first, owner.second)) fn(ctx);
  if (phase == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
}

InputAction* Input::FindAction(const std::string& name) {
  return name == "TouchLock" ? &State().touchLock : nullptr;
}

InputAction& Input::TouchLock() { return State().touchLock; }

namespace {
void Notify(PointerEventType type) {
  PointerEvent ev{type, State().position, State().pressed};
  auto copy = State().listeners;
  for (auto& l : copy)
    if (l.fn && OwnerAlive(l.owner, l.bound)) l.fn(ev);
}
}  // namespace

void Input::PointerDown(Vector2 screen) {
  auto& s = State();
  if (s.pressed) {  // a second press without release: end the first touch
    PointerUp(s.position);
  }
  s.pressed = true;
  s.position = screen;
  Notify(PointerEventType::Down);
  s.touchLock.Trigger(InputActionPhase::Started, screen);
  s.touchLock.Trigger(InputActionPhase::Performed, screen);
}

void Input::PointerMove(Vector2 screen) {
  auto& s = State();
  s.position = screen;
  Notify(PointerEventType::Move);
  if (s.pressed) s.touchLock.Trigger(InputActionPhase::Performed, screen);
}

void Input::PointerUp(Vector2 screen) {
  auto& s = State();
  if (!s.pressed) return;
  s.position = screen;
  s.pressed = false;
  Notify(PointerEventType::Up);
  s.touchLock.Trigger(InputActionPhase::Canceled, screen);
}

bool Input::pointerPressed() { return State().pressed; }
Vector2 Input::pointerPosition() { return State().position; }

int Input::AddPointerListener(PointerListener fn, Component* owner) {
  auto& s = State();
  PointerListenerEntry e{s.next++, std::move(fn), {}, owner != nullptr};
  if (owner) e.owner = owner->weak_from_this();
  s.listeners.push_back(std::move(e));
  return s.listeners.back().id;
}

void Input::RemovePointerListener(int id) {
  auto& l = State().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.id == id; }), l.end());
}

void Input::Reset() {
  auto& s = State();
  s.touchLock.Clear();
  s.touchLock.Enable();
  s.pressed = false;
  s.position = {};
  s.listeners.clear();
}

}  // namespace engine
