/*
 * Moves values over time: a tween blends from a start to an end value along an easing or an
 * authored curve. A factory makes a core that joins the manager's list at once, and the handle's
 * setters adjust it before a later frame's Update first advances it. Update adds the frame's time
 * and calls SetPosition, which works out the loop and the progress within it and passes both to
 * the core's Apply. A sequence is a core too: its Apply positions its children, which Update then
 * leaves alone. A list threaded through the tweens of one target serves killing by target and
 * noticing that a target has gone.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/DropEach.h"
#include "engine/Fetch.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ThreadedList.h"
#include "engine/Transform.h"

namespace engine {

// ---- easing -----------------------------------------------------------------

namespace {
constexpr float kPi = 3.14159265358979f;

// Four pieces of one parabola, each shifted so that neighbours meet at 1, where the ball touches
// the floor. At t = 1/2.75 the first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) { t -= 1.5f / 2.75f; return 7.5625f * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return 7.5625f * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

// Maps progress to eased progress. The ends are returned exactly because some formulas miss them:
// InExpo at 0 would give 2^-10. In between, the back and elastic curves leave [0, 1]; InBack with
// s = 1.70158 is about -0.088 at t = 0.5, so users of the result must accept values outside the
// range.
float EaseValue(Ease ease, float t, float s) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: {
      const float c4 = (2 * kPi) / 3;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    }
    case Ease::OutElastic: {
      const float c4 = (2 * kPi) / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::InOutElastic: {
      const float c5 = (2 * kPi) / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    }
    case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      // The overshoot is enlarged for the two-sided form, in which each half runs at double speed
      // over half the range.
      float c2 = s * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    }
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
  }
  return t;
}

// ---- curves -----------------------------------------------------------------

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Evaluate relies on ascending times. The sort is not stable, so keys with equal times may end
  // up in either order.
  std::sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // With both tangents equal to the slope the cubic becomes a straight line. Equal times would
  // divide by zero, so they get slope 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Flat tangents at both ends leave the blend 3u^2 - 2u^3: a quarter of the way in time is
  // 0.15625 of the way in value.
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

// Cubic Hermite interpolation between the two keys around t. Times outside the keys hold the first
// or last value, and a curve without keys gives 0.
float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  for (size_t i = 0; i + 1 < keys_.size(); ++i) {
    const CurveKey& a = keys_[i];
    const CurveKey& b = keys_[i + 1];
    // t is already past the first key, so the first segment not skipped here is the one with
    // a.time < t <= b.time.
    if (t > b.time) continue;
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float u = (t - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are in value per unit of time while u runs from 0 to 1, hence the factor dt. For
    // Linear(0, 0, 2, 10) at t = 1: 0.125 * 2 * 5 + 0.5 * 10 - 0.125 * 2 * 5 = 5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
  }
  return keys_.back().value;
}

// ---- cores ------------------------------------------------------------------

namespace {
// Counts the tweens that have ended: an update in which none ended (and none
// was seen ended) makes no pass to drop them.
unsigned long long g_tweensEnded = 0;
}  // namespace

// What most tweens go without: callbacks, an id, an authored curve.
struct TweenExtras {
  AnimationCurve curve;
  std::function<void()> onKill, onComplete, onUpdate, onStart, onStepComplete;
  std::string id;
};

// The state and timing common to all tweens; subclasses supply what is read at the start and
// written at each step. It can hand out shared pointers to itself because the target's list links
// plain pointers, which Kill must turn into owning ones.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  // A handle or a sequence may have been the last owner, so the core leaves its target's list here
  // rather than stay linked after it is freed.
  virtual ~TweenCore() { Unfile(); }

  // (what every frame's update reads comes first)
  bool active = true;
  // Set when a sequence takes the tween over: Update no longer advances it and drops it from the
  // manager's list.
  bool inSequence = false;
  bool playing = true;
  bool started = false;
  // The end has been applied. Update kills such a tween, while a sequence's child stays completed
  // until its sequence resets it.
  bool completed = false;
  bool realTime = false;
  // True only once extras exists, which Eased counts on.
  bool useCurve = false;
  // Filed under it while it lives: a target that goes leaves its tweens unfiled.
  const Object* targetObject = nullptr;
  std::unique_ptr<TweenExtras> extras;  // made on first use
  // Update skips the tween while this is not below the current frame, so a new tween first moves
  // in a later frame.
  long long createdFrame = 0;
  // The manager's index: the target's list (`filed.owner` when filed), while
  // both live, in filing order.
  ListLinks<TweenCore, Object> filed;
  // Seconds added up by Update, delay included.
  float elapsed = 0;
  float duration = 0;
  float delay = 0;
  // Negative runs without end; 0 is timed like 1.
  int loops = 1;
  int completedLoops = 0;
  // The loop last applied, from which KillNow finds the end of an endless tween's current loop.
  int lastLoop = 0;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  // Used by the three back eases alone.
  float overshoot = 1.70158f;
  bool relative = false;
  bool from = false;

  TweenExtras& More() {
    if (!extras) extras = std::make_unique<TweenExtras>();
    return *extras;
  }
  // The callback, or null.
  std::function<void()>* Hook(std::function<void()> TweenExtras::*which) {
    // Null also when extras exists but this callback was not set, so callers test just the
    // pointer.
    if (!extras || !(extras.get()->*which)) return nullptr;
    return &(extras.get()->*which);
  }
  float Eased(float t) const { return useCurve ? extras->curve.Evaluate(t) : EaseValue(ease, t, overshoot); }
  float LoopDuration() const { return duration; }
  // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Endless
  // tweens give infinity, which a sequence's min() then ignores.
  float TotalDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + duration * static_cast<float>(std::max(1, loops));
  }
  // The filing is tested first: once the target has gone, targetObject may point to freed memory
  // and must not be followed.
  bool TargetGone() const { return targetObject && (!filed.owner || targetObject->IsDestroyed()); }
  void Unfile();

  virtual void Startup() {}
  // Applies linear progress t in [0, 1] of loop number `loop`.
  virtual void Apply(float t, int loop) = 0;
  virtual void ResetForLoop() {}

  // Moves to `pos` seconds from the tween's beginning (delay included).
  void SetPosition(float pos) {
    if (!active) return;
    // Nothing happens during the delay, not even Startup, so the start value is the one found when
    // the delay ends.
    if (pos < delay && !(delay == 0 && pos == 0)) {
      if (pos < delay) return;
    }
    if (!started) {
      started = true;
      Startup();
      if (auto* f = Hook(&TweenExtras::onStart)) (*f)();
      // onStart may have killed the tween, and a killed one must not write its value.
      if (!active) return;
    }
    float activeTime = std::max(0.0f, pos - delay);
    // Added-up frame times can fall a hair short of a boundary; a position this close to a loop's
    // end counts as having reached it.
    constexpr float kEps = 1e-5f;
    int loop = 0;
    float t = 1;
    bool done = false;
    if (duration <= 0) {
      // With no length each loop is over at once, so go straight to the last one with t = 1. An
      // endless one is never done and applies its end value at each call.
      done = loops >= 0;
      loop = std::max(0, loops - 1);
    } else if (loops >= 0 && activeTime + kEps >= duration * static_cast<float>(std::max(1, loops))) {
      // t stays 1, so the last write is the exact end however far the frame overshot. With
      // duration 2 and 3 loops, any active time from 6 on gives loop 2.
      done = true;
      loop = std::max(1, loops) - 1;
    } else {
      // With duration 2 and active time 5 this is loop 2, and t becomes 0.5. The tolerance can
      // round up to a loop that has not quite begun; the clamp then turns the slightly negative t
      // into 0.
      loop = static_cast<int>(std::floor((activeTime + kEps) / duration));
      t = std::clamp((activeTime - static_cast<float>(loop) * duration) / duration, 0.0f, 1.0f);
      if (loop > 0 && t < kEps && activeTime + kEps >= static_cast<float>(loop) * duration) t = 0;
    }
    // One long frame may pass several loops: each gets its reset and its onStepComplete, though
    // the values in between are not applied. The last loop's own step is reported further down,
    // once its end has been written.
    while (completedLoops < loop) {
      ++completedLoops;
      if (loopType == LoopType::Restart) ResetForLoop();
      if (auto* f = Hook(&TweenExtras::onStepComplete)) (*f)();
      if (!active) return;
    }
    lastLoop = loop;
    // Odd loops run backwards, so a yoyo with 2 loops finishes on its start value.
    bool reversed = loopType == LoopType::Yoyo && (loop % 2 == 1);
    Apply(reversed ? 1 - t : t, loop);
    if (auto* f = Hook(&TweenExtras::onUpdate)) (*f)();
    // A sequence goes on positioning children that have finished; this test keeps onComplete to
    // one call per run.
    if (done && !completed) {
      completed = true;
      if (loops != 0 && completedLoops < std::max(1, loops))
        if (auto* f = Hook(&TweenExtras::onStepComplete)) {
          completedLoops = std::max(1, loops);
          (*f)();
        }
      if (auto* f = Hook(&TweenExtras::onComplete)) (*f)();
    }
  }

  // Ends the tween, first jumping to its end if asked to. The jump must come while active is still
  // set, since SetPosition ignores an ended tween.
  void KillNow(bool complete) {
    if (!active) return;
    if (complete && !completed) {
      float end = loops < 0 ? delay + duration * static_cast<float>(lastLoop + 1) : TotalDuration();
      // An endless tween completes at the end of its current loop and is made finite so that
      // SetPosition sees it as done. With duration 2 and lastLoop 3 the end is delay + 8 and loops
      // becomes 4.
      if (loops < 0) {
        loops = lastLoop + 1;
      }
      SetPosition(end);
    }
    // Cleared before onKill runs, so a kill from inside that callback returns at once.
    active = false;
    ++g_tweensEnded;
    // The callback is taken out before the call. If one run by the jump above has already killed
    // this tween, the hook is empty here and onKill does not run twice.
    if (auto* f = Hook(&TweenExtras::onKill)) {
      auto k = std::move(*f);
      *f = nullptr;
      k();
    }
  }
};

// The list runs through each tween's own `filed` links and starts at the target's tweenList_.
struct TweenTargetList {
  using Of = ThreadedList<TweenCore, Object, &TweenCore::filed, &Object::tweenList_>;
};
using TargetTweens = TweenTargetList::Of;

// Defined here because the list type needs the complete TweenCore.
void TweenCore::Unfile() { TargetTweens::Remove(*this); }

namespace {

// e may lie outside [0, 1], in which case the result goes beyond a or b.
template <typename T>
T LerpValue(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}
// Rounded to the nearest whole number rather than cut off: from 0 to 10 at e = 0.26 gives 3.
template <>
int LerpValue<int>(const int& a, const int& b, float e) {
  return static_cast<int>(std::round(static_cast<float>(a) + static_cast<float>(b - a) * e));
}
// Channel by channel, alpha included, without clamping the results.
template <>
Color LerpValue<Color>(const Color& a, const Color& b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}
template <typename T>
T Add(const T& a, const T& b) { return a + b; }
template <>
Color Add<Color>(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
template <typename T>
T Sub(const T& a, const T& b) { return a - b; }
template <>
Color Sub<Color>(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// How a tween reads and writes its value: through two functions, or a
// transform's property (or one axis of it) directly.
template <typename T>
struct FunctionAccess {
  // Both must be set, as neither is tested before it is called.
  std::function<T()> get;
  std::function<void(T)> set;
  T Get() const { return get(); }
  void Set(T v) const { set(v); }
};
struct TransformProperty {
  Vector3 (Transform::*get)() const;
  void (Transform::*set)(Vector3);
};
// These live as long as the program, so a tween can keep a pointer to one.
constexpr TransformProperty kPosition{&Transform::position, &Transform::SetPosition};
constexpr TransformProperty kLocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr TransformProperty kLocalScale{&Transform::localScale, &Transform::SetLocalScale};
constexpr TransformProperty kEulerAngles{&Transform::eulerAngles, &Transform::SetEulerAngles};
constexpr TransformProperty kLocalEulerAngles{&Transform::localEulerAngles, &Transform::SetLocalEulerAngles};
// (two pointers: a plain move tween fills three cache lines with its counts)
struct PropertyAccess {
  // Not owned. OfTransform makes the transform's object the tween's target, and Update checks that
  // target before it moves the tween.
  Transform* tr = nullptr;
  const TransformProperty* property = nullptr;
  Vector3 Get() const { return (tr->*(property->get))(); }
  void Set(Vector3 v) const { (tr->*(property->set))(v); }
};
struct AxisAccess {
  PropertyAccess property;
  int axis = 0;  // 0 x, 1 y
  float Get() const { return axis == 0 ? property.Get().x : property.Get().y; }
  // Reads the whole vector afresh and replaces one component, so an x tween and a y tween can run
  // on the same transform without undoing each other.
  void Set(float v) const {
    Vector3 q = property.Get();
    (axis == 0 ? q.x : q.y) = v;
    property.Set(q);
  }
};

// Blends one value between two ends that are fixed when the tween starts.
template <typename T, typename Access = FunctionAccess<T>>
class Tweener : public TweenCore {
 public:
  T endInput{};
  T start{}, end{};
  Access access;

  // Runs once, after the delay. With a current value of 5 and an input of 2: plain goes 5 to 2,
  // relative 5 to 7, From 2 to 5, and both together 7 to 5. From writes its start at once, before
  // onStart is called.
  void Startup() override {
    T current = access.Get();
    if (from) {
      start = relative ? Add(current, endInput) : endInput;
      end = current;
      access.Set(start);
    } else {
      start = current;
      end = relative ? Add(current, endInput) : endInput;
    }
  }
  void Apply(float t, int loop) override {
    float e = Eased(t);
    T v = LerpValue(start, end, e);
    // Each finished loop shifts the value by one whole change. From 0 to 10, halfway through loop
    // 2 with a linear ease, this gives 5 + 10 + 10 = 25.
    if (loopType == LoopType::Incremental && loop > 0) {
      T change = Sub(end, start);
      for (int i = 0; i < loop; ++i) v = Add(v, change);
    }
    access.Set(v);
  }
};

// Reveals text one character at a time, passing a longer prefix to `set` as time goes on.
class TextTweener : public TweenCore {
 public:
  std::function<void(const std::string&)> set;
  std::string full;
  int length = 0;
  void Startup() override { length = VisibleLength(full); }
  void Apply(float t, int) override {
    // Half of 5 characters is 2.5, which rounds to 3. The clamp is for eases that go below 0 or
    // above 1.
    int n = static_cast<int>(std::round(static_cast<float>(length) * Eased(t)));
    set(VisiblePrefix(full, std::clamp(n, 0, length)));
  }
};

// Swings the scale around the value found at the start, with a swing that shrinks to nothing. The
// ease is not consulted.
class PunchTweener : public TweenCore {
 public:
  Transform* tr = nullptr;
  Vector3 punch{};
  int vibrato = 10;
  float elasticity = 1;
  Vector3 base{};
  void Startup() override { base = tr->localScale(); }
  void Apply(float t, int) override {
    // Puts back the exact starting scale, free of any rounding left in the sine.
    if (t >= 1) {
      tr->SetLocalScale(base);
      return;
    }
    float decay = 1 - t;
    // With vibrato 10 and elasticity 1 this is sin(10 pi t), five full swings; at t = 0.05 the
    // sine is 1 and the decay 0.95. Elasticity 0 halves the number of swings.
    float wave = std::sin(t * kPi * static_cast<float>(std::max(1, vibrato)) * 0.5f * (1 + elasticity));
    tr->SetLocalScale(base + punch * (wave * decay));
  }
};

// A tween without a value: it runs its function the first time it is applied, then not again until
// a loop resets it.
class CallbackCore : public TweenCore {
 public:
  std::function<void()> fn;
  bool fired = false;
  void Apply(float, int) override {
    if (!fired) {
      // Set before the call, so that being applied again from inside the function does not run it
      // twice.
      fired = true;
      if (fn) fn();
    }
  }
  void ResetForLoop() override { fired = false; }
};

}  // namespace

// Plays other tweens on its own time line. Children are positioned in the order they were added,
// not by start time, and follow the sequence's clock instead of the manager's.
class SequenceCore : public TweenCore {
 public:
  struct Child {
    float at;
    std::shared_ptr<TweenCore> core;
  };
  std::vector<Child> children;
  // Start time of the last appended child, which Join gives to its own.
  float lastAppendAt = 0;

  // The length is the latest end of any child, an endless one counting as if it had no length.
  // Children are measured now, so a delay or loop count set on one after it was added is not seen
  // until the next child comes in.
  void Recompute() {
    float d = 0;
    for (auto& c : children) d = std::max(d, c.at + (c.core->loops < 0 ? 0 : c.core->TotalDuration()));
    duration = d;
  }
  // The sequence's own ease is not applied; children use theirs. Each is held at its total once
  // past it, so it keeps its end value while later ones play.
  void Apply(float t, int) override {
    float time = t * duration;
    for (auto& c : children) {
      if (time + 1e-5f < c.at) continue;
      float total = c.core->TotalDuration();
      c.core->SetPosition(std::min(time - c.at, total));
    }
  }
  // Readies the children for another pass, even those that were killed. `started` stays set, so
  // they replay between the values read the first time and do not call onStart again.
  void ResetForLoop() override {
    for (auto& c : children) {
      c.core->completed = false;
      c.core->completedLoops = 0;
      c.core->active = true;
      c.core->ResetForLoop();
    }
  }
};

// ---- Tween handle -----------------------------------------------------------

namespace {
TweenManager& Mgr() { return Runtime::Current().tweens(); }

// The core is listed before it has a target; SetTarget files it under one later. Negative
// durations become 0.
template <typename C>
std::shared_ptr<C> Make(float duration) {
  auto c = std::make_shared<C>();
  c->duration = std::max(0.0f, duration);
  Mgr().Add(c);
  return c;
}
}  // namespace

// Like the other setters, does nothing on an empty handle. A curve set earlier stays stored but is
// no longer used.
Tween& Tween::SetEase(Ease e, float overshoot) {
  if (core_) { core_->ease = e; core_->overshoot = overshoot; core_->useCurve = false; }
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  // More() comes first, since Eased reads extras without a test once useCurve is set.
  if (core_) { core_->More().curve = std::move(curve); core_->useCurve = true; }
  return *this;
}
Tween& Tween::SetDelay(float s) {
  if (core_) core_->delay = std::max(0.0f, s);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) { core_->loops = loops; core_->loopType = type; }
  return *this;
}
// Picks which of Update's two deltas is added. It has no effect on a sequence's child, which
// follows the sequence's clock.
Tween& Tween::SetUpdate(bool realTime) {
  if (core_) core_->realTime = realTime;
  return *this;
}
namespace {
void Retarget(const std::shared_ptr<TweenCore>& core, const Object* target) {
  // A null target changes nothing, so a tween cannot be unbound this way.
  if (!core || !target) return;
  const Object* previous = core->targetObject;
  core->targetObject = target;
  if (previous != target) Mgr().Retarget(core);
}
}  // namespace
Tween& Tween::SetTarget(GameObject* t) {
  Retarget(core_, t);
  return *this;
}
Tween& Tween::SetTarget(Component* t) {
  Retarget(core_, t);
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (core_) core_->More().id = std::move(id);
  return *this;
}
// Read in Startup, as is From, so changing it on a started tween has no effect.
Tween& Tween::SetRelative(bool r) {
  if (core_) core_->relative = r;
  return *this;
}
Tween& Tween::From() {
  if (core_) core_->from = true;
  return *this;
}
// A second call replaces the earlier callback; this holds for the other hooks as well.
Tween& Tween::OnStart(std::function<void()> fn) { if (core_) core_->More().onStart = std::move(fn); return *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { if (core_) core_->More().onUpdate = std::move(fn); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> fn) { if (core_) core_->More().onStepComplete = std::move(fn); return *this; }
Tween& Tween::OnComplete(std::function<void()> fn) { if (core_) core_->More().onComplete = std::move(fn); return *this; }
Tween& Tween::OnKill(std::function<void()> fn) { if (core_) core_->More().onKill = std::move(fn); return *this; }

// Update skips a paused tween, so elapsed stands still and Play resumes from the same place.
// SetPosition does not look at this flag, so pausing a sequence's child does not hold it back.
void Tween::Pause() { if (core_) core_->playing = false; }
void Tween::Play() { if (core_) core_->playing = true; }
void Tween::Kill(bool complete) {
  if (core_) {
    // A callback may reassign or destroy this very handle; the copy keeps the core alive until
    // KillNow returns.
    auto keep = core_;
    keep->KillNow(complete);
  }
}
bool Tween::IsActive() const { return core_ && core_->active; }
bool Tween::IsPlaying() const { return core_ && core_->active && core_->playing; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0;
  // The delay is left out in both cases; an endless tween gives infinity.
  return includeLoops ? core_->TotalDuration() - core_->delay : core_->duration;
}
float Tween::Elapsed() const { return core_ ? core_->elapsed : 0; }

namespace {
// Null for an empty handle or a tween of another kind, which turns the calls below into no-ops.
SequenceCore* AsSeq(const std::shared_ptr<TweenCore>& c) { return dynamic_cast<SequenceCore*>(c.get()); }
}

// Starts the child at the current end. Appending 2 s and then 3 s puts them at 0 and 2; joining 4
// s puts that at 2 too and makes the length 6, where the next append begins.
Tween& Tween::Append(Tween t) {
  auto* s = AsSeq(core_);
  if (!s || !t.core_) return *this;
  t.core_->inSequence = true;
  // Must be noted before Recompute moves the end.
  s->lastAppendAt = s->duration;
  s->children.push_back({s->duration, t.core_});
  s->Recompute();
  return *this;
}
Tween& Tween::Join(Tween t) {
  auto* s = AsSeq(core_);
  if (!s || !t.core_) return *this;
  t.core_->inSequence = true;
  s->children.push_back({s->lastAppendAt, t.core_});
  s->Recompute();
  return *this;
}
// Leaves lastAppendAt alone, so a later Join still goes with the last appended child.
Tween& Tween::Insert(float at, Tween t) {
  auto* s = AsSeq(core_);
  if (!s || !t.core_) return *this;
  t.core_->inSequence = true;
  s->children.push_back({std::max(0.0f, at), t.core_});
  s->Recompute();
  return *this;
}
Tween& Tween::AppendInterval(float seconds) {
  auto* s = AsSeq(core_);
  if (!s) return *this;
  // The gap exists only in the length until a child is appended behind it: 2 s, a gap of 1 and
  // another 2 s put the second child at 3 and the end at 5.
  s->duration += std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::PrependInterval(float seconds) {
  auto* s = AsSeq(core_);
  if (!s) return *this;
  float d = std::max(0.0f, seconds);
  // All start times move together, and lastAppendAt with them, or a later Join would land too
  // early.
  for (auto& c : s->children) c.at += d;
  s->lastAppendAt += d;
  s->duration += d;
  return *this;
}
Tween& Tween::AppendCallback(std::function<void()> fn) { return InsertCallback(AsSeq(core_) ? AsSeq(core_)->duration : 0, std::move(fn)); }
Tween& Tween::InsertCallback(float at, std::function<void()> fn) {
  auto* s = AsSeq(core_);
  if (!s) return *this;
  // Made without Make, so the manager never lists it and the sequence is its owner.
  auto c = std::make_shared<CallbackCore>();
  c->fn = std::move(fn);
  c->inSequence = true;
  c->ease = Ease::Linear;
  s->children.push_back({std::max(0.0f, at), c});
  s->duration = std::max(s->duration, at);
  return *this;
}

// ---- manager ----------------------------------------------------------------

void TweenManager::ForgetTarget(Object* target) { TargetTweens::Clear(*target); }

TweenManager::~TweenManager() {
  // Handles may keep cores alive after the manager; unfiling them here leaves none linked to its
  // target.
  for (auto& t : tweens_) t->Unfile();
  tweens_.clear();
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& t) {
  t->createdFrame = frame_;
  // The running clock is preferred, since frame_ holds the frame of the last Update and may be
  // behind it.
  if (auto* rt = Runtime::CurrentOrNull()) t->createdFrame = rt->clock.frame;
  tweens_.push_back(t);
  File(t.get());
}

// Does nothing without a target or when already filed, so a tween is in at most one list.
void TweenManager::File(TweenCore* t) {
  // The list's head is inside the target, so filing has to write to it.
  if (t->targetObject && !t->filed.owner) TargetTweens::Append(*const_cast<Object*>(t->targetObject), *t);
}

// The core's targetObject must already be the new one; File reads it.
void TweenManager::Retarget(const std::shared_ptr<TweenCore>& t) {
  t->Unfile();
  File(t.get());
}

void TweenManager::Update(float gameDelta, float realDelta, long long frame) {
  frame_ = frame;
  // Callbacks may add tweens while the loop runs. They go behind n and wait for the next update.
  const size_t n = tweens_.size();
  // (a tween's own lines ahead, then its target's, whose transform it moves;
  // sized for the usual transform tween and its object)
  constexpr size_t kTweenBytes = sizeof(Tweener<Vector3, PropertyAccess>), kTargetBytes = sizeof(GameObject);
  const unsigned long long endedBefore = g_tweensEnded;
  bool dropSome = false;
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchFar < n) Fetch(tweens_[i + kFetchFar].get(), kTweenBytes);
    if (i + kFetchNear < n)
      if (const Object* target = tweens_[i + kFetchNear]->targetObject)
        FetchShared(target, kTargetBytes);
    // An owning copy: a callback that adds tweens can make the vector move its elements, and one
    // that kills can release other owners.
    std::shared_ptr<TweenCore> t = tweens_[i];
    if (!t->active || t->inSequence) {
      dropSome = true;
      continue;
    }
    if (!t->playing || t->createdFrame >= frame) continue;
    if (t->TargetGone()) {
      // Ended without KillNow, so neither onComplete nor onKill is called for a target that has
      // gone.
      t->active = false;
      dropSome = true;
      continue;
    }
    t->elapsed += t->realTime ? realDelta : gameDelta;
    t->SetPosition(t->elapsed);
    // The end is already applied, so no jump is asked for. A tween that its own onComplete killed
    // is skipped.
    if (t->completed && t->active) t->KillNow(false);
  }
  // Drops what ended (and what a sequence drives) from the list and the index
  // (one put in a sequence meanwhile, without ending, goes at the next update).
  if (!dropSome && g_tweensEnded == endedBefore && tweens_.size() == n) return;
  // (a dropped tween's functions' captures may make tweens: those stay)
  DropEach(
      tweens_,
      [&](size_t i) {
        if (i + kFetchFar < tweens_.size()) Fetch(tweens_[i + kFetchFar].get(), 64);
      },
      [](TweenCore& t) {
        if (t.active && !t.inSequence) return false;
        // Others may still hold the core. Once a sequence's child is unfiled here, killing by
        // target no longer finds it.
        t.Unfile();
        return true;
      });
}

// Ends the target's tweens and returns how many. Those driven by a sequence are neither ended nor
// counted.
int TweenManager::Kill(const Object* target, bool complete) {
  if (!target || !target->tweenList_) return 0;
  // Taken out first: callbacks may start or kill tweens of the same target.
  std::vector<std::shared_ptr<TweenCore>> owned = scratch_.Take();
  // Owning pointers keep each tween alive while the callbacks of the ones before it run.
  for (TweenCore* t = target->tweenList_; t; t = t->filed.next) owned.push_back(t->shared_from_this());
  for (auto& t : owned) t->Unfile();
  int n = 0;
  for (auto& t : owned) {
    // An earlier callback has given this one another target, so it no longer belongs to this kill.
    if (t->targetObject != target) continue;
    if (t->active && !t->inSequence) {
      t->KillNow(complete);
      ++n;
    }
    // still listed until the next update drops it
    if (t->active) File(t.get());
  }
  scratch_.Give(owned);
  return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
  int n = 0;
  // Works on a copy, because callbacks may add to the list while it is being walked.
  auto copy = tweens_;
  for (auto& t : copy)
    if (t->active && !t->inSequence && t->extras && t->extras->id == id) {
      t->KillNow(complete);
      ++n;
    }
  return n;
}

void TweenManager::KillAll(bool complete) {
  auto copy = tweens_;
  for (auto& t : copy)
    if (t->active && !t->inSequence) t->KillNow(complete);
  // Goes over the list itself, not the copy, so that tweens started by callbacks in the meantime
  // are unfiled before they are dropped too.
  for (auto& t : tweens_) t->Unfile();
  tweens_.clear();
}

// Paused and delayed tweens count; those in a sequence do not.
size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active && !t->inSequence; }));
}

size_t TweenManager::IndexedCount(const Object* target) const {
  return TargetTweens::Count(*target);
}

size_t TweenManager::IndexedCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->filed.owner != nullptr; }));
}

// ---- factories --------------------------------------------------------------

namespace Tweens {

namespace {
template <typename T>
Tween MakeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto c = Make<Tweener<T>>(duration);
  c->access.get = std::move(get);
  c->access.set = std::move(set);
  c->endInput = end;
  return Tween(c);
}
}  // namespace

// The getter is called once, when the tween starts; later changes to the value from elsewhere are
// overwritten.
Tween To(std::function<float()> g, std::function<void(float)> s, float e, float d) { return MakeValue<float>(std::move(g), std::move(s), e, d); }
Tween To(std::function<int()> g, std::function<void(int)> s, int e, float d) { return MakeValue<int>(std::move(g), std::move(s), e, d); }
Tween To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 e, float d) { return MakeValue<Vector2>(std::move(g), std::move(s), e, d); }
Tween To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 e, float d) { return MakeValue<Vector3>(std::move(g), std::move(s), e, d); }
Tween To(std::function<Color()> g, std::function<void(Color)> s, Color e, float d) { return MakeValue<Color>(std::move(g), std::move(s), e, d); }

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this number, so the general tweener works though the caller has no
  // variable of its own.
  auto value = std::make_shared<float>(from);
  return MakeValue<float>([value] { return *value; },
                          [value, onValue = std::move(onValue)](float v) {
                            *value = v;
                            if (onValue) onValue(v);
                          },
                          to, duration);
}

// A tween without length whose delay does the waiting. Even a delay of 0 runs the function in a
// later update, not inside this call.
Tween DelayedCall(float delay, std::function<void()> fn, bool realTime) {
  auto c = Make<CallbackCore>(0);
  c->fn = std::move(fn);
  c->delay = std::max(0.0f, delay);
  c->realTime = realTime;
  return Tween(c);
}

namespace {
// A tween of one transform property (or one axis of it), bound to the transform's object.
template <typename T, typename Access>
Tween OfTransform(Transform& tr, Access access, T end, float d) {
  auto c = Make<Tweener<T, Access>>(d);
  c->access = access;
  c->endInput = end;
  Tween t(c);
  // Binding to the object lets Kill find the tween and lets Update stop it once the object has
  // gone.
  t.SetTarget(tr.gameObject());
  return t;
}
// The address of `property` is kept, so pass one of the constants above, not a temporary.
Tween OfTransform(Transform& tr, const TransformProperty& property, Vector3 end, float d) {
  return OfTransform(tr, PropertyAccess{&tr, &property}, end, d);
}
Tween OfAxis(Transform& tr, const TransformProperty& property, int axis, float end, float d) {
  return OfTransform(tr, AxisAccess{{&tr, &property}, axis}, end, d);
}
}  // namespace

Tween Move(Transform& t, Vector3 end, float d) { return OfTransform(t, kPosition, end, d); }
Tween MoveX(Transform& t, float end, float d) { return OfAxis(t, kPosition, 0, end, d); }
Tween MoveY(Transform& t, float end, float d) { return OfAxis(t, kPosition, 1, end, d); }
Tween LocalMove(Transform& t, Vector3 end, float d) {
  return OfTransform(t, kLocalPosition, end, d);
}
Tween LocalMoveX(Transform& t, float end, float d) {
  return OfAxis(t, kLocalPosition, 0, end, d);
}
Tween LocalMoveY(Transform& t, float end, float d) {
  return OfAxis(t, kLocalPosition, 1, end, d);
}
Tween Scale(Transform& t, Vector3 end, float d) { return OfTransform(t, kLocalScale, end, d); }
Tween Scale(Transform& t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }
Tween Rotate(Transform& t, Vector3 end, float d) { return OfTransform(t, kEulerAngles, end, d); }
// Each angle is blended as a plain number, not along the shortest turn: from 350 to 10 passes
// through 180.
Tween LocalRotate(Transform& t, Vector3 end, float d) {
  return OfTransform(t, kLocalEulerAngles, end, d);
}
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
  auto c = Make<PunchTweener>(duration);
  c->tr = &t;
  c->punch = punch;
  c->vibrato = vibrato;
  c->elasticity = elasticity;
  c->ease = Ease::Linear;
  Tween tw(c);
  tw.SetTarget(t.gameObject());
  return tw;
}
Tween Text(std::function<void(const std::string&)> set, std::string full, float duration) {
  auto c = Make<TextTweener>(duration);
  c->set = std::move(set);
  c->full = std::move(full);
  // Characters then appear at an even pace; tags take no time, as they are not counted.
  c->ease = Ease::Linear;
  return Tween(c);
}
// Starts with no length and grows as children are added. It is first played in a later frame,
// which leaves time to fill it through the returned handle.
Tween Sequence() { return Tween(Make<SequenceCore>(0)); }
int Kill(GameObject* target, bool complete) { return Mgr().Kill(target, complete); }
int Kill(Component* target, bool complete) { return Mgr().Kill(target, complete); }
int Kill(const std::string& id, bool complete) { return Mgr().KillById(id, complete); }

}  // namespace Tweens

// ---- rich-text aware prefixes -----------------------------------------------

namespace {
// Length of a character judged by its first byte. Stray continuation bytes count as 1, so scanning
// moves on through malformed text.
size_t Utf8Len(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

// Copies tags whole without counting them, while a '<' with no '>' after it is an ordinary
// character. For "<b>Hi</b>!", 1 gives "<b>H" and 2 gives "<b>Hi</b>".
std::string VisiblePrefix(const std::string& text, int visible) {
  std::string out;
  int shown = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        out.append(text, i, close - i + 1);
        i = close + 1;
        continue;
      }
    }
    // Tested after the tags, so those right behind the last shown character are still copied and
    // can close it.
    if (shown >= visible) break;
    // A character cut off by the end of the text is taken as far as it goes.
    size_t len = std::min(Utf8Len(static_cast<unsigned char>(text[i])), text.size() - i);
    out.append(text, i, len);
    i += len;
    ++shown;
  }
  return out;
}

// Must skip tags and step over characters just as VisiblePrefix does, or a text tween would stop
// short or idle at its end. "<b>Hi</b>!" counts 3.
int VisibleLength(const std::string& text) {
  int n = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        i = close + 1;
        continue;
      }
    }
    i += std::min(Utf8Len(static_cast<unsigned char>(text[i])), text.size() - i);
    ++n;
  }
  return n;
}

}  // namespace engine
