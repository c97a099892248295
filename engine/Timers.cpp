/*
 * Keeps a list of timers and runs those that are due each time Update is called. The subscription
 * and its timer share one `alive` flag: disposing only clears it, and Update drops dead timers at
 * its end. Callbacks may therefore add or dispose timers while the list is being walked.
 */
#include "engine/Timers.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

TimerSubscription TimerManager::Add(float delay, bool repeat, std::function<void()> fn, TimeKind kind,
                                    GameObject* owner) {
  auto t = std::make_shared<Timer>();
  double now = kind == TimeKind::Game ? gameNow_ : realNow_;
  // The runtime's clock is preferred to the times of the last Update, which may lag behind it.
  if (auto* rt = Runtime::CurrentOrNull()) now = kind == TimeKind::Game ? rt->clock.time : rt->clock.unscaledTime;
  t->period = std::max(0.0, static_cast<double>(delay));
  t->due = now + t->period;
  t->repeat = repeat;
  t->kind = kind;
  t->fn = std::move(fn);
  t->alive = std::make_shared<bool>(true);
  // An expired weak pointer looks the same as one never set, so this flag tells "owner gone" from
  // "no owner".
  t->hasOwner = owner != nullptr;
  if (owner) t->owner = owner->weak_from_this();
  timers_.push_back(t);
  return TimerSubscription(t->alive);
}

TimerSubscription TimerManager::Interval(float period, std::function<void()> fn, TimeKind kind, GameObject* owner) {
  return Add(period, true, std::move(fn), kind, owner);
}

TimerSubscription TimerManager::After(float delay, std::function<void()> fn, TimeKind kind, GameObject* owner) {
  return Add(delay, false, std::move(fn), kind, owner);
}

void TimerManager::Update(double gameTime, double realTime) {
  gameNow_ = gameTime;
  realNow_ = realTime;
  constexpr double kEps = 1e-6;
  // Timers added by a callback lie beyond `n` and wait for the next Update. The copied shared_ptr
  // keeps the current timer alive if such an addition reallocates the vector.
  const size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<Timer> t = timers_[i];
    int guard = 0;
    // Catches up on missed periods: with period 0.1, first due at 0.1, an Update at 0.35 fires
    // three times and leaves it due at 0.4. The flag and the owner are tested before each firing,
    // so a callback can end the series.
    while (*t->alive) {
      if (t->hasOwner) {
        auto o = t->owner.lock();
        if (!o || o->IsDestroyed()) { *t->alive = false; break; }
      }
      double now = t->kind == TimeKind::Game ? gameTime : realTime;
      if (now + kEps < t->due) break;
      if (!t->repeat) *t->alive = false;
      else t->due += t->period > 0 ? t->period : 1e9;
      t->fn();
      if (++guard > 1000) break;
    }
  }
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !*t->alive; }),
                timers_.end());
}

size_t TimerManager::ActiveCount() const {
  size_t c = 0;
  for (const auto& t : timers_) c += *t->alive ? 1 : 0;
  return c;
}

namespace Timers {
TimerSubscription Interval(float period, std::function<void()> fn, TimeKind kind, GameObject* owner) {
  return Runtime::Current().timers().Interval(period, std::move(fn), kind, owner);
}
TimerSubscription After(float delay, std::function<void()> fn, TimeKind kind, GameObject* owner) {
  return Runtime::Current().timers().After(delay, std::move(fn), kind, owner);
}
}  // namespace Timers

}  // namespace engine
