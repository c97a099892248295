#include "engine/Services.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

Services::~Services() { Clear(); }

Services& Services::Current() {
  if (Runtime* rt = Runtime::CurrentOrNull()) return rt->services();
  return Detached();
}

Services& Services::Detached() {
  static Services detached;
  return detached;
}

size_t Services::NextId() {
  static size_t next = 0;
  return next++;
}

void Services::Clear() {
  // A service's destructor may look services up or register new ones: take
  // them out first, release them newest first, and repeat until none is left.
  for (int round = 0; round < 16 && !Empty(); ++round) {
    std::vector<Entry> taken;
    taken.swap(entries_);
    std::vector<Entry*> order;
    for (auto& e : taken)
      if (e.ptr) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->order > b->order; });
    for (Entry* e : order) e->ptr.reset();
  }
  entries_.clear();
}

bool Services::Empty() const {
  return std::none_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.ptr != nullptr; });
}

}  // namespace engine
