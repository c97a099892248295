#pragma once
// Which allocator serves malloc/free and new/delete in this program: the
// programs link mimalloc in place of the C library's (not the sanitizer build).

namespace engine {

// "mimalloc 2.0.9" (the version of the library loaded) or "system".
const char* AllocatorName();

}  // namespace engine
