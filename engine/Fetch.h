#pragma once
// Asking for memory ahead of its use: passes over many objects that lie far
// apart fetch the next ones while they work on the current one. A hint only:
// fetching an address that is no longer in use is harmless.
#include <cstddef>

namespace engine {

// The cache lines of the `bytes` bytes at p (for reading, or for writing).
inline void Fetch(const void* p, size_t bytes, bool forWriting = false) {
  const char* c = static_cast<const char*>(p);
  for (size_t b = 0; b < bytes; b += 64) {
    if (forWriting) __builtin_prefetch(c + b, 1);
    else __builtin_prefetch(c + b);
  }
}

// The same for an object made by std::make_shared: its reference counts sit
// just before it in the same block, and reading a reference touches them.
constexpr size_t kSharedCountBytes = 16;
inline void FetchShared(const void* object, size_t bytes) {
  Fetch(static_cast<const char*>(object) - kSharedCountBytes, kSharedCountBytes + bytes);
}

// How far ahead the passes over every task, tween, component or root fetch:
// the entry itself at kFetchFar, what it points to at kFetchNear (its own
// lines have arrived by then).
constexpr size_t kFetchFar = 6;
constexpr size_t kFetchNear = 3;

}  // namespace engine
