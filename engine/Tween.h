#pragma once
// Tweens: values animated over time with easing, delay, loops, sequences and
// callbacks, on game time (default) or real time.
//
//   engine::Tweens::Move(tr, {1, 2, 0}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([] { ... });
//   auto seq = engine::Tweens::Sequence();
//   seq.Append(engine::Tweens::Scale(tr, 1.2f, 0.1f)).Append(engine::Tweens::Scale(tr, 1.0f, 0.1f));
//
// Timing, fixed once: a tween created during frame F first advances at frame
// F+1 by that frame's delta; it completes (end value exact, OnComplete once) on
// the first frame at which its delay plus duration (times loops) has elapsed.
// A tween with a target object dies silently (no OnComplete) with its target.
// Tweens inside a sequence are driven by the sequence only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SpareLists.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

enum class LoopType { Restart, Yoyo, Incremental };

// An authored curve: keys with tangents, evaluated as cubic Hermite segments.
struct CurveKey {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
};
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  float Evaluate(float t) const;
  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
};

// Eased progress for t in [0, 1].
float EaseValue(Ease ease, float t, float overshoot = 1.70158f);

class TweenCore;

// A handle to a live tween; calls on a dead tween do nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> c) : core_(std::move(c)) {}

  Tween& SetEase(Ease e, float overshoot = 1.70158f);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // loops: -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: real time (goes on while the game is paused).
  Tween& SetUpdate(bool realTime);
  Tween& SetTarget(GameObject* target);
  Tween& SetTarget(Component* target);
  Tween& SetId(std::string id);
  // The end value is relative to the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given end toward the current value instead.
  Tween& From();
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  void Pause();
  void Play();
  // Ends at once: with complete, jumps to the end and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const;
  bool IsPlaying() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;
  const std::shared_ptr<TweenCore>& core() const { return core_; }

  // Sequences only.
  Tween& Append(Tween t);
  Tween& Join(Tween t);
  Tween& Insert(float atPosition, Tween t);
  Tween& AppendInterval(float seconds);
  Tween& PrependInterval(float seconds);
  Tween& AppendCallback(std::function<void()> fn);
  Tween& InsertCallback(float atPosition, std::function<void()> fn);

 private:
  std::shared_ptr<TweenCore> core_;
};

// Runs the tweens. They are listed on their target, so killing a target's
// tweens (as destroying an object does) costs what the target has, not what runs.
class TweenManager {
 public:
  ~TweenManager();
  void Add(const std::shared_ptr<TweenCore>& t);
  // Files `t` under its target (after Tween::SetTarget).
  void Retarget(const std::shared_ptr<TweenCore>& t);
  void Update(float gameDelta, float realDelta, long long frame);
  // Kills the tweens whose target is `target` (or whose id is `id`).
  int Kill(const Object* target, bool complete = false);
  int KillById(const std::string& id, bool complete = false);
  void KillAll(bool complete = false);
  size_t ActiveCount() const;
  // Tweens filed under the live `target` that have not been dropped yet
  // (live or not), and under any target.
  size_t IndexedCount(const Object* target) const;
  size_t IndexedCount() const;
  long long frame() const { return frame_; }
  // A target that goes while it still lists tweens leaves them unfiled.
  static void ForgetTarget(Object* target);

 private:
  void File(TweenCore* t);
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  SpareLists<std::shared_ptr<TweenCore>> scratch_;  // Kill's lists
  long long frame_ = 0;
};

namespace Tweens {
// Value tweens.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
// From -> to, handing each value to `onValue`.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `fn` after `delay` seconds (real time when realTime).
Tween DelayedCall(float delay, std::function<void()> fn, bool realTime = false);
// Transform tweens; their target is the transform's object.
Tween Move(Transform& t, Vector3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween Scale(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween Rotate(Transform& t, Vector3 endEuler, float duration);
Tween LocalRotate(Transform& t, Vector3 endEuler, float duration);
// Punch: moves toward `punch` and springs back, ending where it began.
Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Text typing: hands the first n visible characters (rich-text tags count as none) to `set`.
Tween Text(std::function<void(const std::string&)> set, std::string full, float duration);
Tween Sequence();
// Kills every tween of `target`.
int Kill(GameObject* target, bool complete = false);
int Kill(Component* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
}  // namespace Tweens

// UTF-8 aware prefix of `text` with `visible` characters, rich-text tags kept
// and not counted. Also the count of visible characters.
std::string VisiblePrefix(const std::string& text, int visible);
int VisibleLength(const std::string& text);

}  // namespace engine
