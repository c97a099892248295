#pragma once
// The "TouchLock" input action: the primary pointer of ui::PointerInput (the
// one entry for pointer events, fed by the front end and tests) as started
// on its down, performed with the position right after that and on every
// move while down, canceled on its up or cancel. Positions are screen pixels
// (origin bottom-left, y up). The UI event system sees each event first.
// Handlers run synchronously inside the feed call. A handler bound to a
// component is skipped once that component is destroyed. The action and the
// pointer state belong to the current runtime.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Component;

enum class InputActionPhase { Waiting, Started, Performed, Canceled };

struct InputContext {
  InputActionPhase phase = InputActionPhase::Waiting;
  Vector2 position;  // screen pixels
  Vector2 ReadValue() const { return position; }
};

class InputAction {
 public:
  using Handler = std::function<void(const InputContext&)>;
  explicit InputAction(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  int AddStarted(Handler fn, Component* owner = nullptr) { return Add(InputActionPhase::Started, std::move(fn), owner); }
  int AddPerformed(Handler fn, Component* owner = nullptr) { return Add(InputActionPhase::Performed, std::move(fn), owner); }
  int AddCanceled(Handler fn, Component* owner = nullptr) { return Add(InputActionPhase::Canceled, std::move(fn), owner); }
  void Remove(int id);
  size_t HandlerCount() const;

  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool enabled() const { return enabled_; }
  InputActionPhase phase() const { return phase_; }
  Vector2 ReadValue() const { return value_; }

  // Feeds one phase with a position (the pointer feed does this).
  void Trigger(InputActionPhase phase, Vector2 position);
  void Clear();

 private:
  struct Entry {
    int id;
    InputActionPhase phase;
    Handler fn;
    std::weak_ptr<Component> owner;
    bool bound;
  };
  int Add(InputActionPhase phase, Handler fn, Component* owner);
  std::string name_;
  std::vector<Entry> entries_;
  int next_ = 1;
  bool enabled_ = true;
  InputActionPhase phase_ = InputActionPhase::Waiting;
  Vector2 value_;
};

class Input {
 public:
  // The project's actions by name; null when there is none of that name.
  static InputAction* FindAction(const std::string& name);
  static InputAction& TouchLock();

  // Mouse-style shorthands for ui::PointerInput with pointer 0.
  static void PointerDown(Vector2 screen);
  static void PointerMove(Vector2 screen);
  static void PointerUp(Vector2 screen);
  static bool pointerPressed();  // the primary pointer is down
  static Vector2 pointerPosition();
};

}  // namespace engine
