// The programs' allocator: with mimalloc linked, blocks from new, malloc and
// the C library's own allocations (strdup) all come from mimalloc's heap, so the
// override holds in the real link. Without it (the sanitizer build) the test is skipped.
#include "engine/Allocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#ifdef GAME_MIMALLOC
#include <mimalloc.h>
#endif

namespace {

TEST(EngineAllocator, NewMallocAndTheCLibraryAllocateFromMimalloc) {
#ifdef GAME_MIMALLOC
  EXPECT_TRUE(std::string_view(engine::AllocatorName()).starts_with("mimalloc 2.")) << engine::AllocatorName();
  const auto object = std::make_unique<long[]>(16);
  void* block = std::malloc(4000);
  char* copy = strdup("engine");
  EXPECT_TRUE(mi_is_in_heap_region(object.get()));
  EXPECT_TRUE(mi_is_in_heap_region(block));
  EXPECT_TRUE(mi_is_in_heap_region(copy));
  std::free(copy);
  std::free(block);
#else
  EXPECT_STREQ(engine::AllocatorName(), "system");
  GTEST_SKIP() << "built with the system allocator";
#endif
}

}  // namespace
