// Frames of the named bench scenes (bench/support/BenchScenes.cpp), one set of
// benchmarks per scene:
//   Headless/<scene>  one runtime step and the frame's draw list
//   DrawList/<scene>  the draw list only
//   Software/<scene>  the draw list drawn by the software renderer at 540x960
//   RawSdl/<scene>    the SDL calls that frame made on the screen, replayed
//                     as a hand-written loop would make them: the same
//                     textures, rectangles, vertices, clips and the composited
//                     pixels of masked runs, without the engine
// The `allocs` counter is the heap allocations (operator new) per frame and
// `instructions` the user-space instructions retired per frame (steadier than
// time on a shared machine; absent where perf events are not allowed).
// Pick scenes with --benchmark_filter, e.g. --benchmark_filter=kitchen-test.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <variant>
#include <vector>

#include "bench/support/BenchScenes.h"
#include "bench/support/Instructions.h"
#include "engine/Log.h"
#include "engine/RenderWorld.h"

// ---- allocation counter ------------------------------------------------------

namespace {
// Atomic because any thread may allocate. It is constant-initialised, so operator new can count
// even while other globals are still being constructed.
std::atomic<long long> g_allocs{0};
// BENCH_ALLOC_TRACE=<n>: the call stacks of the first n allocations in the
// measured frames go to stderr (to find what a steady frame allocates).
int g_traceLeft = 0;
// Set while a stack is being printed, so an allocation made by the printing does not enter Trace
// again.
bool g_tracing = false;
// Spends one unit of g_traceLeft per printed stack and returns at once when none is left, which is
// the normal case.
void Trace() {
  if (g_traceLeft <= 0 || g_tracing) return;
  g_tracing = true;
  --g_traceLeft;
  void* frames[24];
  const int n = backtrace(frames, 24);
  std::fputs("-- allocation\n", stderr);
  // Writes straight to descriptor 2; unlike backtrace_symbols it does not call malloc for its
  // result.
  backtrace_symbols_fd(frames, n, 2);
  g_tracing = false;
}
// Counts first, then allocates. malloc(0) may return null, which would look like a failure here,
// so a request for zero bytes asks for one.
void* Alloc(std::size_t n) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  Trace();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// aligned_alloc wants a size that is a multiple of the alignment, so n is rounded up: 20 bytes at
// alignment 16 become 35 / 16 * 16 = 32. These allocations are counted but print no stack.
void* AllocAligned(std::size_t n, std::align_val_t a) {
  g_allocs.fetch_add(1, std::memory_order_relaxed);
  const std::size_t al = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(al, (n + al - 1) / al * al)) return p;
  throw std::bad_alloc();
}
}  // namespace

// These replace the global operators for the whole program, so engine and library code that uses
// them is counted too. Direct malloc calls are not.
void* operator new(std::size_t n) { return Alloc(n); }
void* operator new[](std::size_t n) { return Alloc(n); }
// The nothrow forms must report failure as null, so the bad_alloc from Alloc is caught here.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try { return Alloc(n); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try { return Alloc(n); } catch (...) { return nullptr; }
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocAligned(n, a); }
// Memory from both malloc and aligned_alloc is released with free, so the delete forms can all do
// the same thing.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// ---- recording the screen's SDL calls ---------------------------------------
// This program defines the SDL drawing calls the renderer makes; each forwards
// to SDL's own and, while recording, notes the calls that reach the screen
// (not an offscreen target) for the raw replay.

namespace {

// Each Op struct holds one call's arguments by value, because the caller's rectangles and arrays
// may be gone by the replay. Textures stay bare pointers and must outlive the recording.
struct OpColor { Uint8 r, g, b, a; };
struct OpClear {};
struct OpBlend { SDL_BlendMode mode; };
// Empty stands for a null pointer, which turns clipping off; that is different from a rectangle of
// zero size.
struct OpClip { std::optional<SDL_Rect> rect; };
struct OpColorMod { SDL_Texture* tex; Uint8 r, g, b; };
struct OpAlphaMod { SDL_Texture* tex; Uint8 a; };
struct OpCopy {
  SDL_Texture* tex;
  // An empty src means the whole texture and an empty dst the whole target, as null does in SDL.
  std::optional<SDL_Rect> src;
  std::optional<SDL_FRect> dst;
};
struct OpCopyEx {
  SDL_Texture* tex;
  std::optional<SDL_Rect> src;
  std::optional<SDL_FRect> dst;
  double angle;
  std::optional<SDL_FPoint> centre;
  SDL_RendererFlip flip;
};
struct OpGeometry {
  SDL_Texture* tex;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
};
struct OpFillRect { std::optional<SDL_FRect> rect; };
using Op = std::variant<OpColor, OpClear, OpBlend, OpClip, OpColorMod, OpAlphaMod, OpCopy, OpCopyEx, OpGeometry, OpFillRect>;

// Record sets this and g_ops around a single frame. At other times the wrappers only forward.
bool g_recording = false;
// Kept up to date even when nothing is recorded, so a recording starts with the right target
// state.
bool g_offscreen = false;
std::vector<Op>* g_ops = nullptr;

template <typename F>
F Real(const char* name) {
  // dlsym returns a void pointer, so F has to be a pointer type for the cast to make sense.
  static_assert(std::is_pointer_v<F>);
  // RTLD_NEXT skips this program's own definition and finds the one in the SDL library. A plain
  // call by name would come back to the wrapper and recurse.
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
// Declares a local named real with the type of fn. Being static, it is looked up on the first call
// only, so later calls pay no dlsym.
#define REAL(fn) static const auto real = Real<decltype(&fn)>(#fn)

// Draw calls are dropped while the target is offscreen. State that carries over to the screen,
// such as the draw colour, blend mode and texture mods, passes screenOnly = false; otherwise a
// value set offscreen would be lacking in the replay.
void Note(Op op, bool screenOnly = true) {
  if (!g_recording || !g_ops || (screenOnly && g_offscreen)) return;
  g_ops->push_back(std::move(op));
}
// Opt and Ptr are inverses: Opt copies what a nullable pointer points at, and Ptr gives the
// pointer back, null for empty. The result of Ptr is valid only while the optional lives.
template <typename T>
std::optional<T> Opt(const T* p) {
  return p ? std::optional<T>(*p) : std::nullopt;
}
template <typename T>
const T* Ptr(const std::optional<T>& o) {
  return o ? &*o : nullptr;
}

}  // namespace

extern "C" {
int SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 red, Uint8 g, Uint8 b, Uint8 a) {
  REAL(SDL_SetRenderDrawColor);
  Note(OpColor{red, g, b, a}, false);
  return real(r, red, g, b, a);
}
int SDL_RenderClear(SDL_Renderer* r) {
  REAL(SDL_RenderClear);
  Note(OpClear{});
  return real(r);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
  REAL(SDL_SetRenderDrawBlendMode);
  Note(OpBlend{m}, false);
  return real(r, m);
}
int SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
  REAL(SDL_RenderSetClipRect);
  // Noted for the screen only, since SDL keeps a separate clip rectangle for each render target.
  Note(OpClip{Opt(rect)});
  return real(r, rect);
}
int SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  REAL(SDL_SetRenderTarget);
  // A null target is the screen itself. The switch is not recorded, because the offscreen draws
  // are left out as well.
  g_offscreen = t != nullptr;
  return real(r, t);
}
int SDL_SetTextureColorMod(SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b) {
  REAL(SDL_SetTextureColorMod);
  Note(OpColorMod{t, r, g, b}, false);
  return real(t, r, g, b);
}
int SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
  REAL(SDL_SetTextureAlphaMod);
  Note(OpAlphaMod{t, a}, false);
  return real(t, a);
}
int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
  REAL(SDL_RenderCopy);
  // Widened to floats so that both copy calls share OpCopy and are replayed through
  // SDL_RenderCopyF.
  std::optional<SDL_FRect> d;
  if (dst) d = SDL_FRect{static_cast<float>(dst->x), static_cast<float>(dst->y), static_cast<float>(dst->w),
                         static_cast<float>(dst->h)};
  Note(OpCopy{t, Opt(src), d});
  return real(r, t, src, dst);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  REAL(SDL_RenderCopyF);
  Note(OpCopy{t, Opt(src), Opt(dst)});
  return real(r, t, src, dst);
}
int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst, const double angle,
                      const SDL_FPoint* centre, const SDL_RendererFlip flip) {
  REAL(SDL_RenderCopyExF);
  Note(OpCopyEx{t, Opt(src), Opt(dst), angle, Opt(centre), flip});
  return real(r, t, src, dst, angle, centre, flip);
}
int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  REAL(SDL_RenderGeometry);
  // Note would make the same test, but only after both arrays had been copied. Testing first
  // spares ordinary frames that work and keeps it out of the allocs counter.
  if (g_recording && !g_offscreen)
    Note(OpGeometry{t, std::vector<SDL_Vertex>(v, v + nv), idx ? std::vector<int>(idx, idx + ni) : std::vector<int>{}});
  return real(r, t, v, nv, idx, ni);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
  REAL(SDL_RenderFillRectF);
  Note(OpFillRect{Opt(rect)});
  return real(r, rect);
}
}  // extern "C"

namespace {

// Captures one frame. The BenchWorld constructor has already drawn twice, so the textures this
// frame needs have been made. The pointer to the local vector is cleared before returning.
std::vector<Op> Record(bench::BenchWorld& w) {
  std::vector<Op> ops;
  g_ops = &ops;
  g_recording = true;
  w.Render();
  g_recording = false;
  g_ops = nullptr;
  return ops;
}

// Issues the calls in recorded order, since colour, blend, clip and mods affect the draws after
// them. They go through the wrappers above, which only forward while nothing is recorded.
void Replay(SDL_Renderer* r, const std::vector<Op>& ops) {
  for (const Op& op : ops) {
    // The chain is resolved at compile time for each alternative, so a new Op type needs a branch
    // here or it is silently skipped.
    std::visit(
        [r](const auto& o) {
          using T = std::decay_t<decltype(o)>;
          if constexpr (std::is_same_v<T, OpColor>) SDL_SetRenderDrawColor(r, o.r, o.g, o.b, o.a);
          else if constexpr (std::is_same_v<T, OpClear>) SDL_RenderClear(r);
          else if constexpr (std::is_same_v<T, OpBlend>) SDL_SetRenderDrawBlendMode(r, o.mode);
          else if constexpr (std::is_same_v<T, OpClip>) SDL_RenderSetClipRect(r, Ptr(o.rect));
          else if constexpr (std::is_same_v<T, OpColorMod>) SDL_SetTextureColorMod(o.tex, o.r, o.g, o.b);
          else if constexpr (std::is_same_v<T, OpAlphaMod>) SDL_SetTextureAlphaMod(o.tex, o.a);
          else if constexpr (std::is_same_v<T, OpCopy>) SDL_RenderCopyF(r, o.tex, Ptr(o.src), Ptr(o.dst));
          else if constexpr (std::is_same_v<T, OpCopyEx>)
            SDL_RenderCopyExF(r, o.tex, Ptr(o.src), Ptr(o.dst), o.angle, Ptr(o.centre), o.flip);
          else if constexpr (std::is_same_v<T, OpGeometry>)
            SDL_RenderGeometry(r, o.tex, o.v.data(), static_cast<int>(o.v.size()), o.idx.empty() ? nullptr : o.idx.data(),
                               static_cast<int>(o.idx.size()));
          else if constexpr (std::is_same_v<T, OpFillRect>) SDL_RenderFillRectF(r, Ptr(o.rect));
        },
        op);
  }
  // SDL queues draws; without the flush, the work of this frame could fall outside the iteration.
  SDL_RenderFlush(r);
}

// Divides the total by the iterations, at least 1 so that a run with none does not divide by zero.
// The counter is left out when it is not available.
void Instructions(benchmark::State& state, const bench::InstructionCounter& instructions, const std::string& label) {
  const double frames = static_cast<double>(std::max<long long>(1, state.iterations()));
  if (instructions.available()) state.counters["instructions"] = static_cast<double>(instructions.total()) / frames;
  instructions.Dump(label, state.iterations());
}

// For the benchmarks that go through the engine. RawSdl calls Instructions directly and so reports
// no allocs.
void Counters(benchmark::State& state, long long allocs, const bench::InstructionCounter& instructions,
              const std::string& label) {
  const double frames = static_cast<double>(std::max<long long>(1, state.iterations()));
  state.counters["allocs"] = static_cast<double>(allocs) / frames;
  Instructions(state, instructions, label);
}

// One step and one build run before the counters start, so first-time work stays out of the
// per-frame figures.
void Headless(benchmark::State& state, const std::string& scene) {
  bench::BenchWorld w(scene);
  w.runner().Step();
  w.Build();
  bench::InstructionCounter instructions;
  // Read after the world and the instruction counter exist, so their own allocations are not in
  // the difference.
  long long before = g_allocs.load();
  // Set just before the loop so that set-up does not use up the stacks. Text that is not a number
  // gives 0, which prints none.
  if (const char* n = std::getenv("BENCH_ALLOC_TRACE")) g_traceLeft = std::atoi(n);
  instructions.Start();
  for (auto _ : state) {
    w.runner().Step();
    benchmark::DoNotOptimize(w.Build().world.size());
  }
  instructions.Stop();
  Counters(state, g_allocs.load() - before, instructions, "Headless/" + scene);
}

// The runner is not stepped, so each iteration builds the list of the same unchanged frame.
void DrawListOnly(benchmark::State& state, const std::string& scene) {
  bench::BenchWorld w(scene);
  w.Build();
  bench::InstructionCounter instructions;
  long long before = g_allocs.load();
  if (const char* n = std::getenv("BENCH_ALLOC_TRACE")) g_traceLeft = std::atoi(n);
  instructions.Start();
  for (auto _ : state) benchmark::DoNotOptimize(w.Build().world.size());
  instructions.Stop();
  // Drops what is left of the trace budget, so the reporting below prints no stacks.
  g_traceLeft = 0;
  Counters(state, g_allocs.load() - before, instructions, "DrawList/" + scene);
  state.counters["items"] = static_cast<double>(w.list().world.size() + w.list().ui.size());
}

// Render builds the list and then draws it, so the time covers both; DrawList shows the share of
// the build.
void Software(benchmark::State& state, const std::string& scene) {
  bench::BenchWorld w(scene);
  bench::InstructionCounter instructions;
  long long before = g_allocs.load();
  instructions.Start();
  for (auto _ : state) w.Render();
  instructions.Stop();
  Counters(state, g_allocs.load() - before, instructions, "Software/" + scene);
  const auto& s = w.renderer().stats();
  state.counters["sprites"] = s.sprites;
  state.counters["texts"] = s.texts;
  state.counters["maskedRuns"] = s.maskedRuns;
}

// The recorded textures belong to the world's renderer, so w has to stay alive for as long as ops
// is replayed.
void RawSdl(benchmark::State& state, const std::string& scene) {
  bench::BenchWorld w(scene);
  std::vector<Op> ops = Record(w);
  bench::InstructionCounter instructions;
  instructions.Start();
  for (auto _ : state) Replay(w.sdl(), ops);
  instructions.Stop();
  // Recorded SDL calls per frame, state changes included, and not a total over the iterations.
  state.counters["calls"] = static_cast<double>(ops.size());
  Instructions(state, instructions, "RawSdl/" + scene);
}

// Makes four benchmarks per scene, named kind plus scene, such as "Headless/busy". The scene name
// is also passed on, so each run can build its own world.
bool Register() {
  for (const auto& s : bench::BenchScenes()) {
    for (auto [kind, fn] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&, const std::string&)>>{
             {"Headless/", Headless}, {"DrawList/", DrawListOnly}, {"Software/", Software}, {"RawSdl/", RawSdl}}) {
      benchmark::RegisterBenchmark((std::string(kind) + s.name).c_str(), fn, s.name)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}
// The initialiser registers everything before main starts. BenchScenes fills its list on first
// use, so the order in which the source files are initialised does not matter.
const bool g_registered = Register();

}  // namespace
