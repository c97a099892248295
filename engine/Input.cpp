/*
 * Turns raw pointer events into the phases of one action, following a single pointer at a time.
 * The state's constructor registers the listener, so the feed functions touch State() before they
 * send anything, or the first event could go unheard. An event then runs through OnPointer, which
 * records the pointer and position, to Trigger, which calls the handlers stored for that phase.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// A handler added without an owner and one whose owner is gone both lock to null; the flag tells
// them apart, so the first still runs.
bool OwnerAlive(const std::weak_ptr<Component>& w, bool bound) {
  if (!bound) return true;
  auto c = w.lock();
  return c && !c->IsDestroyed();
}

struct InputState {
  InputAction touchLock{"TouchLock"};
  int primary = -1;  // pointer id driving the action
  Vector2 position;
  int listener = 0;
  InputState() {
    listener = ui::PointerInput::AddListener([this](const ui::PointerEvent& e) { OnPointer(e); });
  }
  void OnPointer(const ui::PointerEvent& e) {
    using Phase = ui::PointerEvent::Phase;
    switch (e.phase) {
      case Phase::Down:
        // While pointer 0 is held, a Down from pointer 1 is ignored, and 1 does not take over when
        // 0 lifts; a repeated Down from 0 counts as a move.
        if (primary >= 0) {
          if (e.pointerId == primary) Move(e.position);
          return;
        }
        primary = e.pointerId;
        position = e.position;
        touchLock.Trigger(InputActionPhase::Started, e.position);
        touchLock.Trigger(InputActionPhase::Performed, e.position);
        return;
      case Phase::Move:
        if (e.pointerId == primary) Move(e.position);
        return;
      case Phase::Up:
      case Phase::Cancel:
        if (e.pointerId != primary) return;
        // Released before the handlers run, so pointerPressed() is already false inside a Canceled
        // handler.
        primary = -1;
        position = e.position;
        touchLock.Trigger(InputActionPhase::Canceled, e.position);
        return;
    }
  }
  void Move(Vector2 p) {
    position = p;
    touchLock.Trigger(InputActionPhase::Performed, p);
  }
};
InputState& State() { return Services::Current().Get<InputState>(); }
}  // namespace

int InputAction::Add(InputActionPhase phase, Handler fn, Component* owner) {
  Entry e{next_++, phase, std::move(fn), {}, owner != nullptr};
  if (owner) e.owner = owner->weak_from_this();
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void InputAction::Remove(int id) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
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
  // The owner is checked just before each call, so a handler that destroys a later one's component
  // stops it, while one removed during the pass still runs from the copy.
  for (auto& [fn, owner] : run)
    if (OwnerAlive(owner.first, owner.second)) fn(ctx);
  if (phase == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
}

InputAction* Input::FindAction(const std::string& name) {
  return name == "TouchLock" ? &State().touchLock : nullptr;
}

InputAction& Input::TouchLock() { return State().touchLock; }

void Input::PointerDown(Vector2 screen) {
  State();
  ui::PointerInput::Down(0, screen);
}
void Input::PointerMove(Vector2 screen) {
  State();
  ui::PointerInput::Move(0, screen);
}
void Input::PointerUp(Vector2 screen) {
  State();
  ui::PointerInput::Up(0, screen);
}
bool Input::pointerPressed() { return State().primary >= 0; }
Vector2 Input::pointerPosition() { return State().position; }

}  // namespace engine
