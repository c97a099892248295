// Frame cost of the engine kernel: 1,000 live objects with an update hook and
// a running routine each, and 1,000 running tweens.
#include <benchmark/benchmark.h>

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

}  // namespace
