// Frame cost of the engine kernel: 1,000 live objects with an update hook and
// a running routine each, 1,000 running tweens, and destroying many objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/Instructions.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"

namespace {

class Busy : public engine::Component {
 public:
  float acc = 0;
  engine::Routine Loop() {
    for (;;) {
      acc += 1.0f;
      co_await engine::NextFrame();
    }
  }

 protected:
  void Start() override { StartRoutine(Loop()); }
  void Update() override { acc += engine::Time::deltaTime(); }
};

void BM_FrameWith1000ObjectsAndRoutines(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("busy")->AddComponent<Busy>();
  rt.Step();
  for (auto _ : state) rt.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000ObjectsAndRoutines);

void BM_FrameWith1000Tweens(benchmark::State& state) {
  engine::Runtime rt;
  for (int i = 0; i < 1000; ++i) {
    auto* g = engine::GameObject::Create("t");
    engine::Tweens::LocalMove(g->transform(), {10, 10, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  }
  rt.Step();
  for (auto _ : state) rt.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Tweens);

// Destroying N objects that each own a running tween and a routine: the cost
// per object should not grow with N.
class Owner : public engine::Component {
 public:
  engine::Routine Wait() {
    for (;;) co_await engine::WaitSeconds(100.0f);
  }

 protected:
  void Start() override {
    StartRoutine(Wait());
    engine::Tweens::LocalMove(transform(), {1, 1, 0}, 10.0f).SetLoops(-1);
  }
};

// Out of line, so that an instruction count can be taken of it alone
// (bench/callgrind, or valgrind --tool=callgrind --toggle-collect='*DestroyAll*').
[[gnu::noinline]] void DestroyAll(engine::Runtime& rt, const std::vector<engine::GameObject*>& objs) {
  for (auto* g : objs) engine::Destroy(g);
  rt.Step();  // the destroy queue runs at the frame's end
}

// Reads a buffer larger than the last-level cache, so that what the objects
// left in the caches is gone.
void EvictCaches() {
  static std::vector<unsigned char> buffer(48u << 20, 1);
  unsigned sum = 0;
  for (size_t i = 0; i < buffer.size(); i += 64) sum += buffer[i];
  benchmark::DoNotOptimize(sum);
}

void DestroyObjects(benchmark::State& state, bool cold) {
  const int n = static_cast<int>(state.range(0));
  bench::InstructionCounter instructions;
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = std::make_unique<engine::Runtime>();
    std::vector<engine::GameObject*> objs;
    objs.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      auto* g = engine::GameObject::Create("owner");
      g->AddComponent<Owner>();
      objs.push_back(g);
    }
    rt->Step();  // the components start: routines wait, tweens are made
    rt->Step();  // the tweens run
    if (cold) EvictCaches();
    state.ResumeTiming();
    instructions.Start();
    DestroyAll(*rt, objs);
    instructions.Stop();
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
  if (instructions.available())
    state.counters["instructions/object"] =
        static_cast<double>(instructions.total()) / static_cast<double>(state.iterations() * n);
  instructions.Dump(std::string(cold ? "DestroyObjectsCold/" : "DestroyObjects/") + std::to_string(n) + " objects", state.iterations());
}
void BM_DestroyObjectsWithTweenAndRoutine(benchmark::State& state) { DestroyObjects(state, false); }
BENCHMARK(BM_DestroyObjectsWithTweenAndRoutine)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same, with the caches emptied before the measured frame: as in a game,
// where the frame that destroys a scene's objects follows frames that drew
// and ran everything else, not their creation. (Measured warm, 1,000 objects
// are still in the core's own cache and 16,000 are not.)
void BM_DestroyObjectsWithTweenAndRoutineCold(benchmark::State& state) { DestroyObjects(state, true); }
BENCHMARK(BM_DestroyObjectsWithTweenAndRoutineCold)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same objects' frame without destroying them: what the frame above costs
// before its destroy pass.
void BM_FrameWithObjectsWithTweenAndRoutine(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Runtime rt;
  for (int i = 0; i < n; ++i) engine::GameObject::Create("owner")->AddComponent<Owner>();
  rt.Step();
  bench::InstructionCounter instructions;
  instructions.Start();
  for (auto _ : state) rt.Step();
  instructions.Stop();
  state.SetItemsProcessed(state.iterations() * n);
  if (instructions.available())
    state.counters["instructions/object"] =
        static_cast<double>(instructions.total()) / static_cast<double>(state.iterations() * n);
  instructions.Dump("FrameWithObjects/" + std::to_string(n) + " objects", state.iterations());
}
BENCHMARK(BM_FrameWithObjectsWithTweenAndRoutine)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
