// The libFuzzer entry of one target (GAME_FUZZ_TARGET names it); scripts/fuzz
// builds one program per target.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

#ifndef GAME_FUZZ_TARGET
#error "GAME_FUZZ_TARGET names the target"
#endif

namespace {
fuzz::TargetFn target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  target = fuzz::FindTarget(GAME_FUZZ_TARGET);
  if (!target) {
    std::fprintf(stderr, "no fuzz target named %s\n", GAME_FUZZ_TARGET);
    std::exit(2);
  }
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  target(data, size);
  return 0;
}
