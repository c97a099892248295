#include "core/DebugCustom.h"

namespace {
std::function<int()>& BuildTypeSource() {
  static std::function<int()> source;
  return source;
}
}  // namespace

bool DebugCustom::IsLogConsole() {
  auto& src = BuildTypeSource();
  int type = src ? src() : 0;
  return type == 1 || type == 2;
}

void DebugCustom::SetBuildTypeSource(std::function<int()> source) { BuildTypeSource() = std::move(source); }

void DebugCustom::StartProfilerFunction() {
  startTime_ = std::chrono::system_clock::now();
  startMemory_ = 0;  // no managed heap here; memory growth reads as 0
}

void DebugCustom::LogProfilerFunction(const std::string& functionName) {
  auto elapsed = std::chrono::system_clock::now() - startTime_;
  double ms = std::chrono::duration<double, std::milli>(elapsed).count();
  Log(functionName, "memory", 0 - startMemory_, "time", ms);
}
