/*
 * Stores the home screen's hint hook in the current engine services, with a do-nothing
 * implementation as the default so callers need no null check.
 */
#include "burger/BurgerHooks.h"

#include "engine/Services.h"

namespace {
class NoHomeHints : public IBurgerHomeHints {
 public:
  void ShowPlayButtonHint(const std::string&, EBanerPosition) override {}
};
}  // namespace

IBurgerHomeHints& BurgerHooks::HomeHints() { return engine::Services::Current().Get<IBurgerHomeHints, NoHomeHints>(); }
void BurgerHooks::SetHomeHints(std::shared_ptr<IBurgerHomeHints> hook) {
  engine::Services::Current().Set<IBurgerHomeHints>(std::move(hook));
}
