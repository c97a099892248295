/*
 * Names the allocator selected at build time by GAME_MIMALLOC; the mimalloc text is built on the
 * first call and, being static, keeps the returned pointer valid.
 */
#include "engine/Allocator.h"

#ifdef GAME_MIMALLOC
#include <mimalloc.h>

#include <string>
#endif

namespace engine {

const char* AllocatorName() {
#ifdef GAME_MIMALLOC
  // mi_version() is 100 * major + 10 * minor + patch.
  static const std::string name = [] {
    const int v = mi_version();
    std::string text = "mimalloc ";
    // 209 splits into 2, 0 and 9.
    text += std::to_string(v / 100);
    text += '.';
    text += std::to_string(v / 10 % 10);
    text += '.';
    text += std::to_string(v % 10);
    return text;
  }();
  return name.c_str();
#else
  return "system";
#endif
}

}  // namespace engine
