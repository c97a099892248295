#include "engine/Routine.h"

#include <algorithm>

#include "engine/Fetch.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

namespace engine {

// ---- Routine ----------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // never started
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  RoutineTask* task = h.promise().task;
  if (!task) return std::noop_coroutine();
  if (!task->stack.empty() && task->stack.back() == h) task->stack.pop_back();
  task->finished.push_back(h);
  if (!task->stack.empty() && !task->stopped && !task->error) return task->stack.back();
  task->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (task && !task->error) task->error = std::current_exception();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  task->stack.push_back(child);
  return child;
}

void Routine::NestedAwaiter::await_resume() noexcept {
  // The nested routine has ended (its parent resumes only then): its frame
  // goes now, or a routine looping over nested calls would keep them all.
  if (!child) return;
  RoutineTask* task = child.promise().task;
  if (!task || task->finished.empty() || task->finished.back() != child) return;
  task->finished.pop_back();
  child.destroy();
  child = {};
}

// ---- handles and waits ------------------------------------------------------

bool RoutineHandle::IsRunning() const {
  auto t = task_.lock();
  return t && !t->done && !t->stopped;
}

void RoutineHandle::Stop() {
  auto t = task_.lock();
  if (!t) return;
  t->stopped = true;
  if (Runtime* rt = Runtime::CurrentOrNull()) rt->routines().maybeEnded_ = true;
}

struct OwnedTaskList {
  using Of = ThreadedList<RoutineTask, GameObject, &RoutineTask::owned, &GameObject::routineList_>;
};
using OwnedTasks = OwnedTaskList::Of;

RoutineTask::~RoutineTask() {
  OwnedTasks::Remove(*this);  // leaves its object's list
  DestroyFrames();
}

void RoutineTask::DestroyFrames() {
  // Taken out first: a local's destructor may stop this task again.
  Frames waiting = std::move(stack);
  Frames ended = std::move(finished);
  for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) it->destroy();
  for (Routine::Handle h : ended) h.destroy();
}

namespace {
// (the cold fields are touched only by the waits that use them)
void ClearWait(RoutineTask& t) {
  if (t.waitKind == WaitKind::Condition) t.waitCondition = nullptr;
  else if (t.waitKind == WaitKind::Task) t.waitOther.reset();
  t.waitKind = WaitKind::None;
  t.waitFrame = 0;
  t.waitUntil = 0.0;
}
}  // namespace

namespace routine_detail {
void SetWait(RoutineTask* task, WaitState w) {
  if (!task) return;
  ClearWait(*task);
  task->waitKind = w.kind;
  task->waitFrame = static_cast<uint32_t>(w.frame);
  if (w.kind == WaitKind::Frames) task->waitEndFrame = w.frame + w.frames;
  else task->waitUntil = w.until;
  if (w.kind == WaitKind::Condition) task->waitCondition = std::move(w.condition);
  else if (w.kind == WaitKind::Task) task->waitOther = std::move(w.other);
}
}  // namespace routine_detail

namespace {
// What a pass over every task fetches ahead of the task it is at: the resume
// pass reads the task's first line (its flags, owner and wait).
void FetchTask(const RoutineTask* t) { Fetch(t, 64); }
void FetchOwner(const RoutineTask* t) {
  Fetch(t->owned.owner, 128);
  Fetch(t->ownerComponent, 128);
}
void FetchFrame(const RoutineTask* t) {
  if (!t->stack.empty()) Fetch(t->stack.back().address(), 64);
}
const Runtime::Clock& Clk() { return Runtime::Current().clock; }
}  // namespace

WaitState NextFrame::State() const {
  WaitState w;
  w.kind = WaitKind::NextFrame;
  w.frame = Clk().frame;
  return w;
}
WaitState WaitFrames::State() const {
  WaitState w;
  w.kind = WaitKind::Frames;
  w.frame = Clk().frame;
  w.frames = std::max(1, n);
  return w;
}
WaitState WaitSeconds::State() const {
  WaitState w;
  w.kind = WaitKind::GameTime;
  w.frame = Clk().frame;
  w.until = Clk().time + seconds;
  return w;
}
WaitState WaitRealSeconds::State() const {
  WaitState w;
  w.kind = WaitKind::RealTime;
  w.frame = Clk().frame;
  w.until = Clk().unscaledTime + seconds;
  return w;
}
WaitState WaitUntil::State() const {
  WaitState w;
  w.kind = WaitKind::Condition;
  w.frame = Clk().frame;
  w.condition = cond;
  return w;
}
WaitState WaitWhile::State() const {
  WaitState w;
  w.kind = WaitKind::Condition;
  w.frame = Clk().frame;
  auto c = cond;
  w.condition = [c] { return !c(); };
  return w;
}
WaitState WaitRoutine::State() const {
  WaitState w;
  w.kind = WaitKind::Task;
  w.frame = Clk().frame;
  w.other = handle.task();
  return w;
}

// ---- scheduler --------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
  collecting_ = true;
  tasks_.clear();
  while (!startedWhileCollecting_.empty()) {
    auto started = std::move(startedWhileCollecting_);
    started.clear();
  }
}

void RoutineScheduler::ForgetOwner(GameObject* obj) {
  // (an owner that goes ends its tasks: the resume pass looks at a task's
  // owner only when the task would resume)
  bool stopped = false;
  for (RoutineTask* t = obj->routineList_; t; t = t->owned.next)
    if (!t->done && !t->stopped) stopped = t->stopped = true;
  if (stopped)
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->routines().maybeEnded_ = true;
  OwnedTasks::Clear(*obj);
}

RoutineHandle RoutineScheduler::Start(Routine r, Component* owner) {
  Routine::Handle h = r.Release();
  if (!h) return {};
  auto task = std::make_shared<RoutineTask>();
  h.promise().task = task.get();
  task->stack.push_back(h);
  if (owner) {
    task->ownerComponent = owner;
    OwnedTasks::Append(*owner->gameObject(), *task);
  }
  // (a frame freed by the collection may start one: it joins after it)
  if (collecting_) startedWhileCollecting_.push_back(task);
  else Add(task);
  Run(*task);
  if (task->error && !inPass_) {
    std::exception_ptr e = task->error;
    task->error = nullptr;
    task->done = true;
    std::rethrow_exception(e);
  }
  return RoutineHandle(task);
}

void RoutineScheduler::Add(std::shared_ptr<RoutineTask> task) {
  task->slot = static_cast<uint32_t>(tasks_.size());
  tasks_.push_back(std::move(task));
}

void RoutineScheduler::FreeStopped(RoutineTask& t) {
  if (inPass_ || collecting_ || t.slot >= tasks_.size() || tasks_[t.slot].get() != &t) return;
  maybeEnded_ = true;  // (the collection drops the empty entry)
  // Freeing runs the destructors of what its wait captured: routines they
  // start join after it, as in the collection.
  collecting_ = true;
  std::shared_ptr<RoutineTask> doomed = std::move(tasks_[t.slot]);
  doomed.reset();
  EndCollecting();
}

void RoutineScheduler::EndCollecting() {
  collecting_ = false;
  for (auto& t : startedWhileCollecting_) Add(std::move(t));
  startedWhileCollecting_.clear();
}

void RoutineScheduler::Run(RoutineTask& t) {
  if (t.stack.empty() || t.done || t.stopped) return;
  ClearWait(t);
  t.running = true;
  t.stack.back().resume();
  t.running = false;
  if (t.done || t.stopped) maybeEnded_ = true;
}

bool RoutineScheduler::Ready(const RoutineTask& t, long long frame, double gameTime, double realTime) const {
  constexpr double kEps = 1e-6;
  if (static_cast<uint32_t>(frame) == t.waitFrame) return false;  // (began this frame)
  switch (t.waitKind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Frames: return frame >= t.waitEndFrame;
    case WaitKind::GameTime: return gameTime + kEps >= t.waitUntil;
    case WaitKind::RealTime: return realTime + kEps >= t.waitUntil;
    case WaitKind::Condition: return !t.waitCondition || t.waitCondition();
    case WaitKind::Task: {
      auto o = t.waitOther.lock();
      return !o || o->done || o->stopped;
    }
  }
  return true;
}

namespace {
// A wait for time or frames: telling whether it has ended reads only the task.
bool PlainWait(const RoutineTask& t) { return t.waitKind != WaitKind::Condition && t.waitKind != WaitKind::Task; }
// (for a task not stopped)
bool OwnerGone(const RoutineTask& t) {
  if (!t.ownerComponent) return false;
  const GameObject* o = t.owned.owner;
  return !o || o->IsDestroyed() || t.ownerComponent->IsDestroyed() || !o->activeInHierarchy();
}
}  // namespace

void RoutineScheduler::ResumePass(long long frame, double gameTime, double realTime) {
  inPass_ = true;
  std::exception_ptr first;
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    // (a task lives at least until the pass ends: Collect waits for it; an
    // entry is empty where a destroyed object's task was freed before it)
    RoutineTask* t = tasks_[i].get();
    if (i + kFetchFar < n) FetchTask(tasks_[i + kFetchFar].get());  // (an empty entry fetches nothing of use: harmless)
    if (i + kFetchNear < n) {
      const RoutineTask* ahead = tasks_[i + kFetchNear].get();
      if (ahead && (!PlainWait(*ahead) || Ready(*ahead, frame, gameTime, realTime))) FetchOwner(ahead);
    }
    if (!t || t->done || t->stopped) {
      maybeEnded_ = true;
      continue;
    }
    // A wait for time or frames is looked at before the owner, and one that has
    // not ended reads only the task (an owner deactivated, destroyed or freed
    // stops its tasks itself); a condition is asked only of a live owner's.
    const bool plain = PlainWait(*t);
    if (plain && !Ready(*t, frame, gameTime, realTime)) continue;
    if (OwnerGone(*t)) {
      t->stopped = true;
      maybeEnded_ = true;
      continue;
    }
    if (!plain && !Ready(*t, frame, gameTime, realTime)) continue;
    Run(*t);
    if (t->error) {
      if (!first) first = t->error;
      t->error = nullptr;
      t->done = true;
    }
  }
  inPass_ = false;
  Collect();
  if (first) std::rethrow_exception(first);
}

void RoutineScheduler::StopOwnedByOne(const GameObject* obj) {
  if (!obj->routineList_) return;
  if (obj->IsDestroyed()) {
    maybeEnded_ = true;
    // Every task of a destroyed object stops and leaves its list now. Its
    // frames go too, while its component still lives (a local's destructor
    // may use it), and the task with them, unless it is running: it
    // destroyed its own object, and it waits for the collection.
    for (RoutineTask* t = obj->routineList_; t;) {
      if (!t->done) t->stopped = true;
      if (t->running) {
        t = t->owned.next;
        continue;
      }
      t->DestroyFrames();
      RoutineTask* next = t->owned.next;  // (read after the frames' destructors ran)
      FreeStopped(*t);
      t = next;
    }
    ForgetOwner(const_cast<GameObject*>(obj));
    return;
  }
  for (RoutineTask* t = obj->routineList_; t; t = t->owned.next)
    if (!t->done && !t->stopped && OwnerGone(*t)) {
      t->stopped = true;
      maybeEnded_ = true;
    }
}

void RoutineScheduler::StopOwnedBy(const GameObject* obj) {
  if (!obj) return;
  StopOwnedByOne(obj);
  for (const auto& ch : obj->children()) StopOwnedBy(ch.get());
}

void RoutineScheduler::StopOwnedBy(const Component* c) {
  if (!c || !c->gameObject()) return;
  for (RoutineTask* t = c->gameObject()->routineList_; t;) {
    if (t->ownerComponent != c) {
      t = t->owned.next;
      continue;
    }
    if (!t->done) t->stopped = true;
    maybeEnded_ = true;
    if (!c->IsDestroyed() || t->running) {
      t = t->owned.next;
      continue;
    }
    t->DestroyFrames();  // as for a destroyed object
    RoutineTask* next = t->owned.next;
    FreeStopped(*t);
    t = next;
  }
}

void RoutineScheduler::StopAll() {
  for (auto& t : tasks_)
    if (t) t->stopped = true;
  maybeEnded_ = true;
}

void RoutineScheduler::Collect() {
  if (inPass_ || collecting_ || !maybeEnded_) return;
  maybeEnded_ = false;
  collecting_ = true;
  size_t w = 0;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    // (freeing a task reads its counts too)
    if (i + kFetchFar < tasks_.size())
      if (const RoutineTask* far = tasks_[i + kFetchFar].get()) FetchShared(far, sizeof(RoutineTask));
    if (i + kFetchNear < tasks_.size())
      if (const RoutineTask* near = tasks_[i + kFetchNear].get()) FetchFrame(near);
    std::shared_ptr<RoutineTask>& t = tasks_[i];
    if (!t) continue;  // freed already
    const bool ended = t->done || t->stopped;
    if (ended && !t->running) continue;  // freed below (it leaves its list then)
    if (ended) maybeEnded_ = true;  // (freed by a later collection)
    if (w != i) {
      t->slot = static_cast<uint32_t>(w);
      tasks_[w] = std::move(t);
    }
    ++w;
  }
  tasks_.resize(w);
  EndCollecting();
}

size_t RoutineScheduler::RunningCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t && !t->done && !t->stopped; }));
}

size_t RoutineScheduler::IndexedCount(const GameObject* obj) const {
  return OwnedTasks::Count(*obj);
}

size_t RoutineScheduler::IndexedCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t && t->owned.owner != nullptr; }));
}

}  // namespace engine
