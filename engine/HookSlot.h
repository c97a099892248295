#pragma once
// A replaceable implementation of an interface with a built-in default: the
// layer above installs its own (`hook = ...`), nullptr restores the default.
// Lower layers reach upward through these (see docs/architecture.md).
#include <memory>
#include <type_traits>

namespace engine {

template <typename I, typename Default>
struct HookSlot {
  std::shared_ptr<I> hook;

  I& Get() { return *Shared(); }
  std::shared_ptr<I>& Shared() {
    if (!hook) {
      if constexpr (std::is_default_constructible_v<Default>) hook = std::make_shared<Default>();
      else hook = std::make_shared<Default>(typename Default::Options{});
    }
    return hook;
  }
  // One process-wide slot per interface and default.
  static HookSlot& Global() {
    static HookSlot slot;
    return slot;
  }
};

}  // namespace engine
