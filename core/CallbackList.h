#pragma once
// A list of callbacks without arguments (an authored or code-filled event):
// added callbacks get an id for removal; Invoke runs them in the order they
// were added. A callback added during Invoke first runs at the next Invoke;
// one removed during Invoke does not run after its removal.
#include <functional>
#include <memory>
#include <vector>

class CallbackList {
 public:
  using Id = int;
  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;
  ~CallbackList() { *alive_ = false; }

  Id Add(std::function<void()> fn) {
    if (!fn) return 0;
    Id id = next_++;
    entries_.push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
  }
  void Remove(Id id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }

  void Invoke() const {
    std::vector<Entry> snapshot = entries_;
    std::shared_ptr<bool> alive = alive_;  // a callback may destroy the list's owner
    for (const auto& e : snapshot) {
      if (!*alive) return;
      if (!Contains(e.id)) continue;
      (*e.fn)();
    }
  }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<std::function<void()>> fn;
  };
  bool Contains(Id id) const {
    for (const auto& e : entries_)
      if (e.id == id) return true;
    return false;
  }
  std::vector<Entry> entries_;
  Id next_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
