#include "core/DebugCustom.h"

#include "engine/Services.h"

namespace {
// The build type hook (the application frame registers it) and the
// profiler's start, in the current runtime's services.
struct DebugState {
  std::function<int()> buildType;
  std::chrono::system_clock::time_point startTime{};
  int64_t startMemory = 0;
};
DebugState& State() { return engine::Services::Current().Get<DebugState>(); }
std::function<int()>& BuildTypeSource() { return State().buildType; }
}  // namespace

bool DebugCustom::IsLogConsole() {
  auto& src = BuildTypeSource();
  int type = src ? src() : 0;
  return type == 1 || type == 2;
}

void DebugCustom::SetBuildTypeSource(std::function<int()> source) { BuildTypeSource() = std::move(source); }

void DebugCustom::StartProfilerFunction() {
  State().startTime = std::chrono::system_clock::now();
  State().startMemory = 0;  // no managed heap here; memory growth reads as 0
}

void DebugCustom::LogProfilerFunction(const std::string& functionName) {
  auto elapsed = std::chrono::system_clock::now() - State().startTime;
  double ms = std::chrono::duration<double, std::milli>(elapsed).count();
  Log(functionName, "memory", 0 - State().startMemory, "time", ms);
}
