/*
 * Resolves the build type at each call: an installed function wins, then the game manager, then
 * Publish. The function is kept in the current engine services.
 */
#include "app/backend/BuildType.h"

#include "app/startup/GameManager.h"
#include "core/DebugCustom.h"
#include "engine/Services.h"

namespace {
struct BuildTypeFn {
  std::function<EBuildType()> fn;
};
std::function<EBuildType()>& Source() { return engine::Services::Current().Get<BuildTypeFn>().fn; }
}  // namespace

EBuildType BuildTypeSource::Get() {
  if (auto& src = Source()) return src();
  GameManager* gm = GameManager::Instance();
  return gm ? gm->BuildType() : EBuildType::Publish;
}

void BuildTypeSource::Set(std::function<EBuildType()> source) {
  Source() = std::move(source);
  if (Source()) {
    // The lambda asks Get() at each call, so the console log follows a later change of source.
    DebugCustom::SetBuildTypeSource([] { return static_cast<int>(BuildTypeSource::Get()); });
  } else {
    DebugCustom::SetBuildTypeSource({});
  }
}

bool BuildTypeSource::IsDevelopment() {
  EBuildType t = Get();
  return t == EBuildType::Dev || t == EBuildType::Local;
}
