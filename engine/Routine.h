#pragma once
// Routines: C++20 coroutines that run over several frames.
//
//   engine::Routine MyComponent::IEShow() {
//     co_await engine::NextFrame();
//     co_await engine::WaitSeconds(0.5f);      // game time (stands still at time scale 0)
//     co_await engine::WaitRealSeconds(1.0f);  // real time
//     auto ready = [this] { return loaded_; };  // build lambdas outside the co_await
//     co_await engine::WaitUntil(ready);
//     co_await IEOther();                       // runs a nested routine to its end
//   }
//   StartRoutine(IEShow());
//
// Rules, fixed once:
//  - A started routine runs synchronously up to its first wait.
//  - Every wait lasts at least one frame. Waits resume at the routine point of
//    the frame (after Update, before LateUpdate). WaitSeconds(t) resumes at the
//    first frame whose time is >= the time at the wait + t; overshoot is not
//    carried into the next wait.
//  - A routine is owned by the object of the component that started it and
//    stops when that object is deactivated or destroyed (or the component is
//    destroyed). Its frames are freed when its object or component is
//    destroyed, or else (and for a routine running then) by the scheduler
//    after the resume pass or at frame end.
//  - An exception escaping a routine stops it and is rethrown by the frame step.
//  - A routine is a member function or a free function taking its arguments by
//    value. A capturing lambda cannot be a routine (its captures would dangle):
//    that is a compile error here.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/InlineStack.h"
#include "engine/ThreadedList.h"

namespace engine {

class GameObject;
class Component;
struct RoutineTask;

namespace routine_detail {
template <typename T>
concept CapturingCallable = std::is_class_v<std::remove_cvref_t<T>> &&
                            !std::is_empty_v<std::remove_cvref_t<T>> &&
                            requires { &std::remove_cvref_t<T>::operator(); };
}

class Routine {
 public:
  struct promise_type {
    promise_type() = default;
    template <typename First, typename... Rest>
    explicit promise_type(First&&, Rest&&...) {
      static_assert(!routine_detail::CapturingCallable<First>,
                    "A capturing lambda (or a callable as first parameter) cannot be a routine: "
                    "its captures dangle after the first wait. Use a member function.");
    }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    RoutineTask* task = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

  // co_await on a routine runs it nested, in the same task, to its end.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() noexcept;
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

// A reference to a started routine: ask whether it runs, stop it, or wait for it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> t) : task_(std::move(t)) {}
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }
  std::weak_ptr<RoutineTask> task() const { return task_; }

 private:
  std::weak_ptr<RoutineTask> task_;
};

enum class WaitKind : unsigned char { None, NextFrame, Frames, GameTime, RealTime, Condition, Task };

// What an awaiter asks to wait for (the task keeps it in its own fields).
struct WaitState {
  WaitKind kind = WaitKind::None;
  long long frame = 0;      // frame at which the wait began
  long long frames = 0;     // for Frames
  double until = 0.0;       // for GameTime / RealTime
  std::function<bool()> condition;
  std::weak_ptr<RoutineTask> other;
};

struct RoutineTask {
  // What the resume pass, an owner's stop and the collection read of every
  // task comes first: 48 bytes, which share a cache line with the block's
  // counts when the block starts one.
  bool done = false;
  bool stopped = false;
  bool running = false;
  WaitKind waitKind = WaitKind::None;
  // The low 32 bits of the frame at which the wait began. Frames only go
  // forward, so all it has to tell is whether that is the current frame
  // (a wait lasts at least one frame; only a wait of 2^32 frames can read
  // one frame late).
  uint32_t waitFrame = 0;
  // The owner's list of tasks (the scheduler's index), while both live: an
  // object that goes empties its list (`owned.owner` reads null). A component
  // that goes stops its tasks first, so `ownerComponent` is read only while
  // the task runs and has its object; null for an ownerless routine.
  ListLinks<RoutineTask, GameObject> owned;
  const Component* ownerComponent = nullptr;
  union {
    double waitUntil = 0.0;  // for GameTime / RealTime: the time it ends at
    long long waitEndFrame;  // for Frames: the frame it ends at
  };
  // Its place in the scheduler's list (kept by the scheduler).
  uint32_t slot = 0;
  // The frames: read when the task runs and when its frames go. A nested
  // routine or two stay in the task; deeper nesting takes a heap block.
  using Frames = InlineStack<Routine::Handle, 2>;
  Frames stack;  // the innermost running routine last
  Frames finished;
  // Read only by the waits and ends that need them.
  std::exception_ptr error;
  std::function<bool()> waitCondition;  // for Condition
  std::weak_ptr<RoutineTask> waitOther;  // for Task
  ~RoutineTask();
  // Destroys the frames (innermost first, then the finished ones); they are
  // suspended, never running, when this is called. Empty stacks: a no-op.
  void DestroyFrames();
};

namespace routine_detail {
void SetWait(RoutineTask* task, WaitState w);
}

template <typename Derived>
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { routine_detail::SetWait(h.promise().task, static_cast<Derived*>(this)->State()); }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitAwaiter<NextFrame> {
  WaitState State() const;
};
struct WaitFrames : WaitAwaiter<WaitFrames> {
  explicit WaitFrames(int n) : n(n) {}
  int n;
  WaitState State() const;
};
struct WaitSeconds : WaitAwaiter<WaitSeconds> {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  WaitState State() const;
};
struct WaitRealSeconds : WaitAwaiter<WaitRealSeconds> {
  explicit WaitRealSeconds(float s) : seconds(s) {}
  float seconds;
  WaitState State() const;
};
struct WaitUntil : WaitAwaiter<WaitUntil> {
  explicit WaitUntil(std::function<bool()> c) : cond(std::move(c)) {}
  std::function<bool()> cond;
  WaitState State() const;
};
struct WaitWhile : WaitAwaiter<WaitWhile> {
  explicit WaitWhile(std::function<bool()> c) : cond(std::move(c)) {}
  std::function<bool()> cond;
  WaitState State() const;
};
// Waits until a started routine has ended (finished or stopped).
struct WaitRoutine : WaitAwaiter<WaitRoutine> {
  explicit WaitRoutine(const RoutineHandle& h) : handle(h) {}
  RoutineHandle handle;
  WaitState State() const;
};

// Runs routines and owns their frames. Tasks are listed on the object that
// owns them, so stopping an object's routines costs what it owns.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Starts a task (runs it to its first wait). Owner may be null (an ownerless routine).
  RoutineHandle Start(Routine r, Component* owner);
  // The resume pass of one frame. Rethrows the first exception a routine raised.
  void ResumePass(long long frame, double gameTime, double realTime);
  // Stops every routine owned by `obj` or any object below it.
  void StopOwnedBy(const GameObject* obj);
  void StopOwnedBy(const Component* c);
  void StopAll();
  // Frees the frames of ended tasks (called after the resume pass and at frame
  // end; at once when no task has ended since the last time).
  void Collect();
  size_t RunningCount() const;
  // Tasks filed under the live object `obj` that have not been freed yet
  // (running or not), and under any object.
  size_t IndexedCount(const GameObject* obj) const;
  size_t IndexedCount() const;
  // An object that goes while it still lists tasks leaves them ownerless.
  static void ForgetOwner(GameObject* obj);

 private:
  bool Ready(const RoutineTask& t, long long frame, double gameTime, double realTime) const;
  void Run(RoutineTask& t);
  void StopOwnedByOne(const GameObject* obj);
  void Add(std::shared_ptr<RoutineTask> task);
  // Frees a stopped task that is not running and whose frames are gone, unless
  // a pass over the list is under way (the collection frees it then).
  void FreeStopped(RoutineTask& t);
  void EndCollecting();
  friend class RoutineHandle;  // (its Stop notes an ended task)
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  bool inPass_ = false;
  // A task may have ended since the last collection: a collection that finds
  // this false has nothing to free and returns without a pass over the tasks.
  bool maybeEnded_ = false;
  // Freeing a task destroys its frames, whose locals' destructors may start
  // routines: those wait here until the list is whole again.
  bool collecting_ = false;
  std::vector<std::shared_ptr<RoutineTask>> startedWhileCollecting_;
};

}  // namespace engine
