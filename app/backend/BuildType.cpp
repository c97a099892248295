#include "app/backend/BuildType.h"

#include "core/DebugCustom.h"

namespace {
std::function<EBuildType()>& Source() {
  static std::function<EBuildType()> source;
  return source;
}
}  // namespace

EBuildType BuildTypeSource::Get() {
  auto& src = Source();
  return src ? src() : EBuildType::Publish;
}

void BuildTypeSource::Set(std::function<EBuildType()> source) {
  Source() = std::move(source);
  if (Source()) {
    DebugCustom::SetBuildTypeSource([] { return static_cast<int>(BuildTypeSource::Get()); });
  } else {
    DebugCustom::SetBuildTypeSource({});
  }
}

bool BuildTypeSource::IsDevelopment() {
  EBuildType t = Get();
  return t == EBuildType::Dev || t == EBuildType::Local;
}
