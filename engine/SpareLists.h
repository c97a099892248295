#pragma once
// Scratch lists kept for reuse, for code that needs a list per call and may
// be re-entered (each call takes its own): once the lists have grown, taking
// and giving back allocate nothing.
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class SpareLists {
 public:
  std::vector<T> Take() {
    if (lists_.empty()) return {};
    std::vector<T> v = std::move(lists_.back());
    lists_.pop_back();
    return v;
  }
  // Empties `v` and keeps its storage.
  void Give(std::vector<T>& v) {
    v.clear();
    lists_.push_back(std::move(v));
  }

 private:
  std::vector<std::vector<T>> lists_;
};

}  // namespace engine
