#include "burger/BurgerHooks.h"

#include "engine/HookSlot.h"

namespace {
class NoHomeHints : public IBurgerHomeHints {
 public:
  void ShowPlayButtonHint(const std::string&, EBanerPosition) override {}
};
engine::HookSlot<IBurgerHomeHints, NoHomeHints> g_homeHints;
}  // namespace

IBurgerHomeHints& BurgerHooks::HomeHints() { return g_homeHints.Get(); }
void BurgerHooks::SetHomeHints(std::shared_ptr<IBurgerHomeHints> hook) { g_homeHints.hook = std::move(hook); }
