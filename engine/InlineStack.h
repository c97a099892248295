#pragma once
// A stack of small trivially copyable values (coroutine handles) whose first N
// live in the stack itself: only a deeper stack takes a heap block, which it
// keeps until it goes. Moving one takes the other's values and leaves it empty.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

namespace engine {

template <typename T, uint32_t N>
class InlineStack {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  static_assert(N >= 1);

 public:
  InlineStack() = default;
  InlineStack(InlineStack&& o) noexcept { Take(o); }
  InlineStack& operator=(InlineStack&& o) noexcept {
    if (this != &o) {
      Free();
      Take(o);
    }
    return *this;
  }
  InlineStack(const InlineStack&) = delete;
  InlineStack& operator=(const InlineStack&) = delete;
  ~InlineStack() { Free(); }

  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }
  void push_back(const T& v) {
    if (size_ == cap_) Grow();
    data()[size_++] = v;
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }  // (a heap block is kept)
  // Whether the values have moved to a heap block.
  bool spilled() const { return cap_ > N; }

  T* begin() { return data(); }
  T* end() { return data() + size_; }
  std::reverse_iterator<T*> rbegin() { return std::reverse_iterator<T*>(end()); }
  std::reverse_iterator<T*> rend() { return std::reverse_iterator<T*>(begin()); }

 private:
  T* data() { return spilled() ? slots_.heap : slots_.local; }
  const T* data() const { return spilled() ? slots_.heap : slots_.local; }
  void Grow() {
    const uint32_t cap = cap_ * 2;
    T* p = std::allocator<T>().allocate(cap);
    std::uninitialized_copy(data(), data() + size_, p);
    Free();
    slots_.heap = p;
    cap_ = cap;
  }
  void Free() {
    if (spilled()) std::allocator<T>().deallocate(slots_.heap, cap_);
    cap_ = N;
  }
  void Take(InlineStack& o) {
    slots_ = o.slots_;
    size_ = o.size_;
    cap_ = o.cap_;
    o.size_ = 0;
    o.cap_ = N;
  }

  union Slots {
    Slots() {}
    T local[N];
    T* heap;
  } slots_;
  uint32_t size_ = 0;
  uint32_t cap_ = N;
};

}  // namespace engine
