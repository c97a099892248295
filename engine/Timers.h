#pragma once
// Intervals and one-shot timers on the main thread, on game or real time.
// A timer fires at the timer point of the frame (after routines) once its due
// time is reached; an interval fires once for every period that has passed.
// Each returns a subscription; disposing it stops the timer. A timer bound to
// an owner object stops when the owner is destroyed.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

enum class TimeKind { Game, Real };

class TimerSubscription {
 public:
  TimerSubscription() = default;
  explicit TimerSubscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
  void Dispose() { if (alive_) *alive_ = false; }
  bool active() const { return alive_ && *alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

// Disposes on destruction.
class ScopedTimer {
 public:
  ScopedTimer() = default;
  ScopedTimer(TimerSubscription s) : sub_(std::move(s)) {}
  ScopedTimer(ScopedTimer&&) = default;
  ScopedTimer& operator=(ScopedTimer&& o) noexcept { sub_.Dispose(); sub_ = std::move(o.sub_); o.sub_ = {}; return *this; }
  ~ScopedTimer() { sub_.Dispose(); }
  void Dispose() { sub_.Dispose(); }
  bool active() const { return sub_.active(); }

 private:
  TimerSubscription sub_;
};

class TimerManager {
 public:
  TimerSubscription Interval(float period, std::function<void()> fn, TimeKind kind = TimeKind::Game,
                             GameObject* owner = nullptr);
  TimerSubscription After(float delay, std::function<void()> fn, TimeKind kind = TimeKind::Game,
                          GameObject* owner = nullptr);
  void Update(double gameTime, double realTime);
  size_t ActiveCount() const;

 private:
  struct Timer {
    double due;
    double period;
    bool repeat;
    TimeKind kind;
    std::function<void()> fn;
    std::shared_ptr<bool> alive;
    std::weak_ptr<GameObject> owner;
    bool hasOwner;
  };
  TimerSubscription Add(float delay, bool repeat, std::function<void()> fn, TimeKind kind, GameObject* owner);
  std::vector<std::shared_ptr<Timer>> timers_;
  double gameNow_ = 0, realNow_ = 0;
};

// Shorthands on the current runtime.
namespace Timers {
TimerSubscription Interval(float period, std::function<void()> fn, TimeKind kind = TimeKind::Game,
                           GameObject* owner = nullptr);
TimerSubscription After(float delay, std::function<void()> fn, TimeKind kind = TimeKind::Game,
                        GameObject* owner = nullptr);
}  // namespace Timers

}  // namespace engine
