#pragma once
// Taking entries out of a list of shared pointers in one pass, keeping the
// others' order. Each entry that goes is let go at its turn, so what its
// destructor adds to the list meanwhile (entries are read by index) is looked
// at too, and stays unless it goes as well.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// `ahead(i)` runs first at each index (to fetch what is ahead); `goes(entry)`
// says whether the entry at i leaves.
template <typename T, typename Ahead, typename Goes>
void DropEach(std::vector<std::shared_ptr<T>>& list, Ahead&& ahead, Goes&& goes) {
  size_t w = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    ahead(i);
    if (goes(*list[i])) {
      std::shared_ptr<T> doomed = std::move(list[i]);
      doomed.reset();
      continue;
    }
    if (w != i) list[w] = std::move(list[i]);  // (onto an emptied entry)
    ++w;
  }
  list.resize(w);
}

}  // namespace engine
